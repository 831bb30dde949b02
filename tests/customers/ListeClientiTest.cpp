// The advertising and call-back lists: one design, run once per list.
#include "CustomerFixtures.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "customers/Anagrafica.h"
#include "customers/Pubblicita.h"
#include "customers/Ricontatta.h"
#include "support/FakeServices.h"
#include "support/ListTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using test::customer;

namespace {

// One entry per list under test, so each test runs once as the advertising list and once as the
// call-back list; caption is the expected window title and title is the expected first printed
// text.
struct ListKind {
    const char *name;
    std::function<TfrmListaClienti *()> make;
    QString caption;
    QString flag;  // the list's own flag
    QString other; // the other list's flag
    QString title;
};

// Both lists differ only in these values; flag and other swap between the two entries, so a record
// ticked for one list is the "other" record in the twin run.
const ListKind kKinds[] = {
    {"Pubblicita", [] { return new TfrmPubblicita; }, QString::fromUtf8(" Clienti che accettano pubblicità"),
     "Pubblicita", "Ricontatta", QString::fromUtf8("Clienti che accettano pubblicità")},
    {"Ricontatta", [] { return new TfrmRicontatta; }, " Clienti da ricontattare", "Ricontatta", "Pubblicita",
     "Clienti da ricontattare"},
};

// The row currently selected in the form's list view, or -1 when none is, as the picking and
// finding tests check.
int selectedRow(QWidget *form)
{
    auto *l = form->findChild<QListView *>("lstRecords");
    return test::selectedRow(l);
}

class CustomersLists : public ::testing::TestWithParam<ListKind>
{
protected:
    // Points the program folder at a fresh temporary folder so the list reads the Clienti.pro that
    // put() writes there, and registers the shown editor so a picked record is loaded into it.
    void SetUp() override
    {
        setProgramFolder(folder.path());
        forms::registerModule("frmAnagrafica", &editor);
        editor.show();
    }
    // Undoes the registration and the program folder so the next test starts with neither this
    // editor nor this temporary folder.
    void TearDown() override
    {
        forms::clearModules();
        setProgramFolder({});
    }
    // Replaces the whole archive with exactly these records, in this order; positions in the
    // editor count from these.
    void put(const std::vector<Record> &records) { folder.write("Clienti.pro", test::archiveBytes(records)); }
    // A customer whose own-list flag holds the given text, so tests can try spellings other than
    // kSi; the other list's flag is left as customer() builds it.
    Record flagged(std::initializer_list<std::pair<const char *, QString>> fields, const QString &flag)
    {
        Record r = customer(fields);
        r.set(GetParam().flag, flag);
        return r;
    }
    // The list reads the archive while opening, which is why warnings must be expected before this
    // call; waiting for the active window lets the focus checks below hold.
    std::unique_ptr<TfrmListaClienti> open()
    {
        std::unique_ptr<TfrmListaClienti> list(GetParam().make());
        list->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(list.get()));
        return list;
    }
    static QListView *lst(QWidget *form) { return form->findChild<QListView *>("lstRecords"); }
    // Every row text of the list view, top to bottom.
    static QStringList entries(QWidget *form)
    {
        QStringList out;
        for (int i = 0; i < test::rowCount(lst(form)); ++i)
            out << test::rowText(lst(form), i);
        return out;
    }
    static void click(QWidget *form, const QString &name)
    {
        QTest::mouseClick(form->findChild<QAbstractButton *>(name), Qt::LeftButton);
    }
    // A negative row double-clicks near the bottom-left of the viewport, below the single entry
    // those tests list, with no single click first, so nothing is selected; a real row is clicked
    // once first so it is selected before the double click.
    static void doubleClick(QWidget *form, int row)
    {
        QListView *list = lst(form);
        const QPoint at = row >= 0 ? test::rowRect(list, row).center() : QPoint(10, list->viewport()->height() - 5);
        if (row >= 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    test::TempFolder folder;
    test::FakeServices svc;
    TfrmAnagrafica editor;
};

// A folder in place of Clienti.pro is told, naming it, and lists nothing; printing answers as for an empty
// list.
TEST_P(CustomersLists, AnArchiveThatCannotBeReadIsTold)
{
    // A folder with the archive's name cannot be read as a file, so opening must raise the warning
    // naming Clienti.pro.
    QDir(folder.path()).mkdir("Clienti.pro");
    svc.expectWarning("Attenzione: il sistema non permette di leggere l'archivio Clienti.pro.\n\r\n\rAccertarsi di "
                      "possedere i privilegi di lettura nella cartella di installazione del programma.");
    auto list = open();
    // The warning must already have been shown during open(), not left waiting.
    EXPECT_FALSE(svc.pending());
    EXPECT_TRUE(entries(list.get()).isEmpty());
    svc.expectMessage("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
    click(list.get(), "btnStampa");
}

TEST_P(CustomersLists, ListsTheFlaggedCustomersSorted)
{
    // A customer in both lists still appears once here; onlyOther, the "No" record, the unaccented
    // "Si" and the upper-case "SÌ" are all left out, as the three expected entries show.
    Record both = flagged({{"Cognome", "Zanon"}}, kSi);
    both.set(GetParam().other, kSi);
    Record onlyOther = customer({{"Cognome", "Altro"}});
    onlyOther.set(GetParam().other, kSi);
    put({flagged({{"Cognome", "Rossi"},
                  {"Nome", "Mario"},
                  {"Recapito", "Ufficio"},
                  {"Fabbricante", "Baxi"},
                  {"Modello", "Luna 3"},
                  {"Matricola", "AB123"}},
                 kSi),
         flagged({{"Cognome", "Senza accento"}}, "Si"), flagged({{"Cognome", "Maiuscolo"}}, QString::fromUtf8("SÌ")),
         flagged({{"Cognome", "No"}}, "No"), onlyOther, both, flagged({{"Cognome", "bianchi"}}, kSi)});
    auto list = open();
    EXPECT_EQ(list->windowTitle(), GetParam().caption);
    // Sorting ignores case: "bianchi" comes before "Rossi"; each entry pads name, recapito, plant
    // and serial number into fixed columns, so empty fields still leave their labels.
    EXPECT_EQ(entries(list.get()),
              QStringList({"bianchi                                               Impianto:   Matr. ",
                           "Rossi Mario                     Ufficio               Impianto: Baxi Luna 3 Matr. AB123",
                           "Zanon                                                 Impianto:   Matr. "}));
    // The list opens with the find box focused and no row selected.
    EXPECT_EQ(QApplication::focusWidget(), list->findChild<QLineEdit *>("txtTrova"));
    EXPECT_EQ(selectedRow(list.get()), -1);
    // Each entry is 1400 pixels wide, with the scroll bars shown.
    EXPECT_EQ(test::rowRect(lst(list.get()), 0).width(), 1400);
    EXPECT_TRUE(lst(list.get())->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(lst(list.get())->verticalScrollBar()->isVisible());
}

// Only the second record is listed, yet the pick loads the third, which has the same entry text;
// lblPosizione shows 3, its 1-based place in the archive.
TEST_P(CustomersLists, PickLoadsTheLastEqualRecordIntoTheEditor)
{
    // A flagged customer and a later unflagged one with the same line: the pick loads the later.
    put({customer({{"Cognome", "Verdi"}}), flagged({{"Cognome", "Rossi"}, {"Note", "listato"}}, kSi),
         flagged({{"Cognome", "Rossi"}, {"Note", "non listato"}, {"File01", "/a.pdf"}}, "No")});
    auto list = open();
    ASSERT_EQ(entries(list.get()).size(), 1);
    doubleClick(list.get(), 0);
    // Picking closes the list and empties it.
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(entries(list.get()).isEmpty());
    EXPECT_EQ(forms::controlText(&editor, "txtNote"), "non listato");
    EXPECT_EQ(forms::controlText(&editor, "lblFile01"), "/a.pdf");
    EXPECT_EQ(forms::controlText(&editor, "lblPosizione"), "3");
    // The loaded record is the unflagged one, so its box for this list is cleared.
    EXPECT_FALSE(forms::controlChecked(&editor, "chk" + GetParam().flag));
}

TEST_P(CustomersLists, ADoubleClickWithNothingSelectedLoadsNothing)
{
    put({flagged({{"Cognome", "Rossi"}}, kSi)});
    auto list = open();
    // Closes the list even though nothing is picked, and the editor stays empty.
    doubleClick(list.get(), -1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(forms::controlText(&editor, "txtCognome"), "");
}

TEST_P(CustomersLists, AnEmptyListAnswersFindAndPrint)
{
    // The unaccented "Si" does not count as flagged, so the list is empty.
    put({flagged({{"Cognome", "Rossi"}}, "Si")});
    auto list = open();
    EXPECT_TRUE(entries(list.get()).isEmpty());
    svc.expectMessage("Ricerca non applicabile: la lista non contiene nessuna voce.");
    click(list.get(), "btnTrova");
    svc.expectMessage("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
    click(list.get(), "btnStampa");
}

TEST_P(CustomersLists, FindNextAndPrint)
{
    // Matricola matching ignores case: "x1" finds "X1" (row 0) and then "x11" (row 2), skipping
    // Beta.
    put({flagged({{"Cognome", "Alfa"}, {"Matricola", "X1"}}, kSi), flagged({{"Cognome", "Beta"}}, kSi),
         flagged({{"Cognome", "Gamma"}, {"Matricola", "x11"}}, kSi)});
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    auto list = open();
    QTest::keyClicks(list->findChild<QLineEdit *>("txtTrova"), "x1");
    click(list.get(), "btnTrova");
    EXPECT_EQ(selectedRow(list.get()), 0);
    // A second find starts after the current selection.
    click(list.get(), "btnTrova");
    EXPECT_EQ(selectedRow(list.get()), 2);

    // Printing asks for confirmation, then the copy count, then shows the print dialog, in that
    // order.
    svc.expectQuestion("Si vuole stampare il presente elenco?", true);
    svc.expectInput("Numero copie da stampare", QString("1"));
    svc.expectPrintDialog(1);
    click(list.get(), "btnStampa");
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.job(0).textList().value(0), GetParam().title);
    // Printed text 3 is the third listed entry, with the title at text 0.
    EXPECT_EQ(printer.job(0).textList().value(3), entries(list.get()).value(2));
}

// The name generator turns each ListKind's name into the test-name suffix.
INSTANTIATE_TEST_SUITE_P(BothLists, CustomersLists, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
