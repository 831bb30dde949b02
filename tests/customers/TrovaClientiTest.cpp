// The customer finder driven like a user: criteria, the result list, find-next, printing, and the
// pick that writes the chosen customer into the form named by the caller tag.
#include "customers/TrovaClienti.h"
#include "CustomerFixtures.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "customers/Anagrafica.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Pubblicita.h"
#include "customers/Register.h"
#include "customers/Ricontatta.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/ListTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using test::customer;

namespace {

using test::child;
using test::click;
using test::entries;

// The exact warning the finder is expected to raise when Clienti.pro cannot be read.
// AFailedSearchIsReportedAndKeepsThePanels provokes it by creating a folder under that name, and
// the text must match as written.
const QString kIlleggibile =
    "Attenzione: il sistema non permette di leggere l'archivio Clienti.pro.\n\r\n\rAccertarsi di "
    "possedere i privilegi di lettura nella cartella di installazione del programma.";

// Keeps the first 30 characters of each list entry, trimmed. In the tests below those columns hold
// surname and name, e.g. "rossi Mario", so the later columns play no part in the comparisons.
QStringList surnames(QWidget *form)
{
    QStringList out;
    for (const QString &line : entries(form))
        out << line.left(30).trimmed();
    return out;
}

// Row of the current selection in lstRecords, read through the shared list helper.
int selectedRow(QWidget *form)
{
    auto *list = child<QListView>(form, "lstRecords");
    return test::selectedRow(list);
}

// A double click on an entry of the list, or on the empty area below the entries (row -1).
void doubleClick(QWidget *form, int row)
{
    auto *list = child<QListView>(form, "lstRecords");
    // Row -1 aims 10 pixels in and 5 above the bottom of the viewport, which lies below the
    // entries only while the list is short, as it is in every test here.
    const QPoint at = row >= 0 ? test::rowRect(list, row).center() : QPoint(10, list->viewport()->height() - 5);
    // A real row is clicked once before the double click so it is selected first; the empty-area
    // case skips this, so nothing gets selected.
    if (row >= 0)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Every test gets a fresh temporary folder as the program folder and its own FakeServices, which
// receive the messages, questions and print dialogs the finder raises.
class CustomersFinder : public ::testing::Test
{
protected:
    void SetUp() override { setProgramFolder(folder.path()); }
    void TearDown() override
    {
        // The dialog runner, the module registry and the program folder are process-wide, so each
        // is reset here; otherwise a later test would see forms or a runner left behind by an
        // earlier one.
        forms::setDialogRunner({});
        forms::clearModules();
        setProgramFolder({});
    }
    // Records go into Clienti.pro in the given order, and that file order gives the 1-based
    // positions the editor shows in lblPosizione: the third record reads "3".
    void put(const std::vector<Record> &records) { folder.write("Clienti.pro", test::archiveBytes(records)); }

    // The tag goes into lblMemory before the form is shown, because the pick uses it to choose
    // which form to write into. Waiting for activation lets the focus checks hold.
    std::unique_ptr<TfrmTrovaClienti> open(const QString &tag)
    {
        auto finder = std::make_unique<TfrmTrovaClienti>();
        forms::setControlText(finder.get(), "lblMemory", tag);
        finder->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finder.get()));
        return finder;
    }
    // Types the criteria (box name, text) and presses "Cerca".
    void search(QWidget *finder, std::initializer_list<std::pair<const char *, QString>> criteria = {})
    {
        // Each text is typed key by key into the named box. With no criteria, "Cerca" is pressed
        // with every box blank.
        for (const auto &[box, typed] : criteria)
            QTest::keyClicks(child(finder, box), typed);
        click(finder, "btnCerca");
    }

    test::TempFolder folder;
    test::FakeServices svc;
};

TEST_F(CustomersFinder, SearchShowsTheSortedListAndItsCount)
{
    put({customer({{"Cognome", "Rossini"}, {"Nome", "Anna"}}), customer({{"Cognome", "Verdi"}}),
         customer({{"Cognome", "rossi"}, {"Nome", "Mario"}}), customer({{"Cognome", "De Rossi"}})});
    auto finder = open("anagrafica");
    EXPECT_EQ(finder->windowTitle(), " Trova Clienti in archivio");
    EXPECT_TRUE(child(finder.get(), "panAvvio")->isVisible());
    EXPECT_FALSE(child(finder.get(), "panContainer")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), child(finder.get(), "txtCognome"));

    // "ROSSI" matches every surname containing rossi in any case, so Verdi drops out. The three
    // others come back ordered without regard to case.
    search(finder.get(), {{"txtCognome", "ROSSI"}});
    EXPECT_EQ(surnames(finder.get()), QStringList({"De Rossi", "rossi Mario", "Rossini Anna"}));
    EXPECT_EQ(forms::controlText(finder.get(), "lblTrovate"), "Il presente elenco contiene 3 schede.");
    EXPECT_EQ(forms::controlText(finder.get(), "lblConta"), "1");
    EXPECT_FALSE(child(finder.get(), "panAvvio")->isVisible());
    EXPECT_TRUE(child(finder.get(), "panContainer")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), child(finder.get(), "txtTrova"));
    // Every entry is 1400 pixels wide: the list scrolls sideways over that width.
    auto *list = child<QListView>(finder.get(), "lstRecords");
    // Entry 2 is checked, but the test pins every entry at 1400 pixels. The scroll range plus the
    // visible width adds up to exactly that width.
    EXPECT_EQ(test::rowRect(list, 2).width(), 1400);
    EXPECT_EQ(list->horizontalScrollBar()->maximum() + list->viewport()->width(), 1400);
}

TEST_F(CustomersFinder, BlankCriteriaListEveryRecord)
{
    // A record from blankRecord has no surname and is listed as "SCHEDA VUOTA", which sorts
    // between Bianchi and Verdi.
    put({customer({{"Cognome", "Verdi"}}), customers::blankRecord(), customer({{"Cognome", "Bianchi"}})});
    auto finder = open("anagrafica");
    // A name made only of spaces counts as blank, so all three records come back.
    search(finder.get(), {{"txtNome", "   "}});
    EXPECT_EQ(surnames(finder.get()), QStringList({"Bianchi", "SCHEDA VUOTA", "Verdi"}));
    EXPECT_EQ(forms::controlText(finder.get(), "lblConta"), "0");
    EXPECT_EQ(forms::controlText(finder.get(), "lblTrovate"), "Il presente elenco contiene 3 schede.");
}

TEST_F(CustomersFinder, ReturnWalksTheCriteriaWithoutClosing)
{
    auto finder = open("anagrafica");
    const QStringList order = {"txtCognome",    "txtNome",      "txtComune",  "txtRagione",   "txtCodFisc",
                               "txtPartitaIva", "txtMatricola", "txtCatasto", "txtQuestioni", "txtNote"};
    // The finder opens with focus in txtCognome. Each Return moves one box on, and i % size makes
    // the tenth press expect the wrap from txtNote back to txtCognome (index 0).
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i % order.size()]);
    }
    EXPECT_TRUE(finder->isVisible());
    EXPECT_TRUE(child(finder.get(), "panAvvio")->isVisible());
}

TEST_F(CustomersFinder, AFailedSearchIsReportedAndKeepsThePanels)
{
    // A folder named like the archive makes the read fail. The search then stops with both panels
    // unchanged.
    QDir(folder.path()).mkdir("Clienti.pro");
    auto finder = open("anagrafica");
    svc.expectWarning(kIlleggibile);
    search(finder.get(), {{"txtCognome", "rossi"}});
    EXPECT_TRUE(child(finder.get(), "panAvvio")->isVisible());
    EXPECT_FALSE(child(finder.get(), "panContainer")->isVisible());
}

TEST_F(CustomersFinder, FindNextStepsAndWraps)
{
    put({customer({{"Cognome", "Alfa"}, {"Nome", "Mario"}}), customer({{"Cognome", "Beta"}}),
         customer({{"Cognome", "Gamma"}, {"Nome", "Mariolina"}})});
    auto finder = open("anagrafica");
    // With no criteria all three records are listed: Alfa, Beta, Gamma.
    search(finder.get());
    // "MARIO" matches Alfa's "Mario" and Gamma's "Mariolina" in any case. Each press of "Trova"
    // moves to the next match after the selection, skipping Beta and wrapping from row 2 back to
    // row 0.
    QTest::keyClicks(child(finder.get(), "txtTrova"), "MARIO");
    click(finder.get(), "btnTrova");
    EXPECT_EQ(selectedRow(finder.get()), 0);
    click(finder.get(), "btnTrova");
    EXPECT_EQ(selectedRow(finder.get()), 2);
    click(finder.get(), "btnTrova");
    EXPECT_EQ(selectedRow(finder.get()), 0);
    // Return in the find box goes to "Trova".
    child(finder.get(), "txtTrova")->setFocus();
    QTest::keyClick(child(finder.get(), "txtTrova"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child(finder.get(), "btnTrova"));
}

TEST_F(CustomersFinder, AnEmptyListAnswersFindAndPrint)
{
    // No archive is written here. The search still ends with an empty list rather than the read
    // warning.
    auto finder = open("anagrafica");
    search(finder.get(), {{"txtCognome", "nessuno"}});
    EXPECT_EQ(forms::controlText(finder.get(), "lblTrovate"), "Il presente elenco contiene 0 schede.");
    svc.expectMessage("Ricerca non applicabile: la lista non contiene nessuna voce.");
    click(finder.get(), "btnTrova");
    svc.expectMessage("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
    click(finder.get(), "btnStampa");
}

TEST_F(CustomersFinder, PrintsTheListUnderItsTitle)
{
    put({customer({{"Cognome", "Rossi"}, {"Nome", "Mario"}}), customer({{"Cognome", "Bianchi"}})});
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    auto finder = open("anagrafica");
    search(finder.get());
    // The finder asks, then wants a copy count, then shows the print dialog; the fakes are queued
    // in that order.
    svc.expectQuestion("Si vuole stampare il presente elenco?", true);
    svc.expectInput("Numero copie da stampare", QString("1"));
    svc.expectPrintDialog(1);
    click(finder.get(), "btnStampa");
    ASSERT_EQ(printer.jobs().size(), 1u);
    // The first printed text is the title, followed by the entries in the order the list shows
    // them.
    const QStringList texts = printer.job(0).textList();
    EXPECT_EQ(texts.value(0), "Rubrica Clienti");
    EXPECT_EQ(texts.value(1), entries(finder.get()).value(0));
    EXPECT_EQ(texts.value(2), entries(finder.get()).value(1));
}

// Records that share surname, name and Matricola and differ only in note, Pubblicita and the first
// file.
Record twin(const QString &note, const QString &pubblicita, const QString &file)
{
    return customer({{"Cognome", "Rossi"},
                     {"Nome", "Mario"},
                     {"Matricola", "M1"},
                     {"Note", note},
                     {"Pubblicita", pubblicita},
                     {"File01", file}});
}

TEST_F(CustomersFinder, PickLoadsTheEditorAppliedInFileOrder)
{
    TfrmAnagrafica editor;
    forms::registerModule("frmAnagrafica", &editor);
    editor.show();
    // The twins sit at file positions 1 and 3. Verdi, at 2, keeps them apart in the file and drops
    // out of the search.
    put({twin("primo", QString::fromUtf8("Sì"), "/a.pdf"), customer({{"Cognome", "Verdi"}}),
         twin("secondo", "Si", "")});
    auto finder = open("anagrafica");
    search(finder.get(), {{"txtCognome", "rossi"}});
    ASSERT_EQ(entries(finder.get()).size(), 2);
    // Row 1 is the second of the two alike "Rossi Mario" entries. The results below show that
    // every archive record equal to the pick is applied, in file order.
    doubleClick(finder.get(), 1);
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(finder->result(), QDialog::Accepted);
    EXPECT_TRUE(entries(finder.get()).isEmpty()); // closing empties the list
    // Both equal records were applied in turn: the later one wins, and its "Si" left the box as the
    // earlier one had set it.
    EXPECT_EQ(forms::controlText(&editor, "txtNote"), "secondo");
    // The later twin's empty File01 replaced "/a.pdf": empty fields are written, not skipped.
    EXPECT_EQ(forms::controlText(&editor, "lblFile01"), "");
    EXPECT_EQ(forms::controlText(&editor, "lblPosizione"), "3");
    EXPECT_TRUE(forms::controlChecked(&editor, "chkPubblicita"));
}

TEST_F(CustomersFinder, ADoubleClickWithNothingSelectedLoadsNothing)
{
    TfrmAnagrafica editor;
    forms::registerModule("frmAnagrafica", &editor);
    editor.show();
    put({customer({{"Cognome", "Rossi"}})});
    auto finder = open("anagrafica");
    search(finder.get());
    // With no row current, the double click still closes the finder, but the editor stays empty.
    doubleClick(finder.get(), -1);
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(forms::controlText(&editor, "txtCognome"), "");
    EXPECT_EQ(forms::controlText(&editor, "lblPosizione"), "");
}

TEST_F(CustomersFinder, TheCloseButtonsWriteNothing)
{
    TfrmAnagrafica editor;
    forms::registerModule("frmAnagrafica", &editor);
    put({customer({{"Cognome", "Rossi"}})});
    auto finder = open("anagrafica");
    // "Annulla" is pressed before any search; "Chiudi" comes after a row is made current. Neither
    // writes into the editor.
    click(finder.get(), "btnAnnulla");
    EXPECT_FALSE(finder->isVisible());
    finder = open("anagrafica");
    search(finder.get());
    test::setCurrentRow(child<QListView>(finder.get(), "lstRecords"), 0);
    click(finder.get(), "btnChiudi");
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(forms::controlText(&editor, "txtCognome"), "");
}

// Stand-ins for the calling forms of the other areas: a bare window with every control any transfer
// names, so a test sees exactly which ones a tag writes.
const QStringList kTextControls = {
    "txtCliente",       "txtViaCliente",  "txtCapCliente", "txtCittaCliente", "txtProvCliente", "txtCodFiscCliente",
    "txtIvaCliente",    "memImpianto",    "memCatasto",    "memMatricola",    "memFabbricante", "memModello",
    "memPotenzaMax",    "txtRagione",     "txtRecapito",   "txtImpianto",     "txtFabbricante", "txtMatricola",
    "txtIndirizzo",     "txtCognomeResp", "txtNomeResp",   "txtCodFiscResp",  "txtRagioneResp", "txtIvaResp",
    "txtIndirizzoResp", "txtNumResp",     "txtComuneResp", "txtProvResp",     "txtModello",     "lblPosizione",
    "txtCognome",       "txtNome",        "txtNote"};
const QStringList kChecks = {"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"};
const QStringList kForms = {"frmFatture", "frmRicevute", "frmPreventivi", "frmScadenzario", "frmTipo1",
                            "frmTipo2",   "frmTipo3",    "frmTipo4",      "frmAnagrafica"};
// Starting text for every text control. Any write, even an empty string, differs from it, so
// written() can see it.
const QString kUntouched = "~";

// Owns one bare window per name in kForms, each registered under that name, so a pick can reach
// any of them. Build it only after the fixture is set up, and clear the registry before it is
// destroyed.
class StandIns
{
public:
    StandIns()
    {
        for (const QString &name : kForms) {
            auto form = std::make_unique<QWidget>();
            for (const QString &control : kTextControls) {
                // Controls are parented to their window and are freed with it when forms_ is
                // destroyed.
                auto *edit = new QLineEdit(kUntouched, form.get());
                edit->setObjectName(control);
            }
            for (const QString &control : kChecks) {
                auto *box = new QCheckBox(form.get());
                box->setObjectName(control);
                // Owner and occupant start opposite to the customer; the other two stay as they are.
                box->setChecked(control != "chkProprietario");
            }
            forms::registerModule(name, form.get());
            forms_.push_back(std::move(form));
        }
    }
    // Every control of every stand-in that no longer holds its first value, as "form.control".
    QStringList written() const
    {
        QStringList out;
        // Index i lines up with kForms because the constructor builds the windows in that order.
        for (size_t i = 0; i < forms_.size(); ++i) {
            for (const QString &c : kTextControls)
                if (forms::controlText(forms_[i].get(), c) != kUntouched)
                    out << kForms[int(i)] + "." + c;
            // A box counts as written only if it left its starting state. A write of the same
            // value cannot be seen, which is why owner and occupant start opposite to the test
            // customer.
            for (const QString &c : kChecks)
                if (forms::controlChecked(forms_[i].get(), c) != (c != "chkProprietario"))
                    out << kForms[int(i)] + "." + c;
        }
        return out;
    }
    QString text(const QString &form, const QString &control) const
    {
        // Finds the window by its position in kForms, so form must be one of those names.
        return forms::controlText(forms_[size_t(kForms.indexOf(form))].get(), control);
    }

private:
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// Joins each control to the form name, e.g. ("frmTipo1", {"txtModello"}) gives
// {"frmTipo1.txtModello"}.
QStringList prefixed(const QString &form, const QStringList &controls)
{
    QStringList out;
    for (const QString &c : controls)
        out << form + "." + c;
    return out;
}

TEST_F(CustomersFinder, EachTagWritesExactlyItsControls)
{
    put({customer({{"Cognome", "Rossi"},
                   {"Nome", "Mario"},
                   {"Ragione", "Alfa Srl"},
                   {"Proprietario", QString::fromUtf8("Sì")},
                   {"Occupante", "No"},
                   {"Terzo", "Si"}})});
    const QStringList document = {"txtCliente",     "txtViaCliente",     "txtCapCliente",  "txtCittaCliente",
                                  "txtProvCliente", "txtCodFiscCliente", "txtIvaCliente",  "memImpianto",
                                  "memCatasto",     "memMatricola",      "memFabbricante", "memModello",
                                  "memPotenzaMax"};
    const QStringList schedule = {"txtCliente",     "txtRagione",   "txtRecapito", "txtImpianto",
                                  "txtFabbricante", "txtMatricola", "txtIndirizzo"};
    const QStringList plant = {"txtCognomeResp",  "txtNomeResp",      "txtCodFiscResp", "txtRagioneResp",
                               "txtIvaResp",      "txtIndirizzoResp", "txtNumResp",     "txtComuneResp",
                               "txtProvResp",     "txtFabbricante",   "txtModello",     "txtMatricola",
                               "chkProprietario", "chkOccupante"}; // Amministratore empty, Terzo "Si": kept
    const QStringList editor = {"txtCognome",   "txtNome",         "txtRagione",  "txtIndirizzo", "txtRecapito",
                                "txtImpianto",  "txtFabbricante",  "txtModello",  "txtMatricola", "txtNote",
                                "lblPosizione", "chkProprietario", "chkOccupante"};
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"fatture", prefixed("frmFatture", document)},
        {"ricevute", prefixed("frmRicevute", document)},
        {"preventivi", prefixed("frmPreventivi", document)},
        {"scadenzario", prefixed("frmScadenzario", schedule)},
        {"tipo1", prefixed("frmTipo1", plant)},
        {"tipo2", prefixed("frmTipo2", plant)},
        {"tipo3", prefixed("frmTipo3", plant)},
        {"tipo4", prefixed("frmTipo4", plant)},
        {"anagrafica", prefixed("frmAnagrafica", editor)},
        {"Fatture", {}},
        {"tipo5", {}},
        {"magazzino", {}},
        {"", {}},
    };
    for (const auto &[tag, expected] : cases) {
        SCOPED_TRACE(tag.toStdString());
        StandIns standIns;
        auto finder = open(tag);
        search(finder.get());
        doubleClick(finder.get(), 0);
        EXPECT_FALSE(finder->isVisible());
        QStringList got = standIns.written();
        QStringList want = expected;
        // Both lists are sorted because the order in which controls are written does not matter.
        got.sort();
        want.sort();
        EXPECT_EQ(got, want);
        if (tag == "fatture")
            EXPECT_EQ(standIns.text("frmFatture", "txtCliente"), "Alfa Srl di Rossi Mario");
        if (tag == "anagrafica")
            EXPECT_EQ(standIns.text("frmAnagrafica", "lblPosizione"), "1");
        forms::clearModules();
    }
}

// The area's registration, and the editor's finder end to end.
TEST_F(CustomersFinder, RegisteredFormsWorkTogether)
{
    customers::registerForms();
    // registerForms creates these start-up instances.
    ASSERT_TRUE(frmAnagrafica && frmPubblicita && frmRicontatta && frmExpClienti && frmTrovaClienti);
    EXPECT_EQ(forms::module("frmAnagrafica"), frmAnagrafica);
    // The dialog classes must be registered so they can be opened by class name.
    for (const QString cls : {"TfrmPubblicita", "TfrmRicontatta", "TfrmExpClienti", "TfrmTrovaClienti"})
        EXPECT_TRUE(forms::hasDialog(cls)) << cls.toStdString();
    EXPECT_FALSE(frmTrovaClienti->isVisible()); // start-up instances of dialogs are never shown

    put({customer({{"Cognome", "Verdi"}}), customer({{"Cognome", "Rossi"}, {"Nome", "Mario"}})});
    frmAnagrafica->show();
    // The runner stands in for the modal loop. It checks that the editor opened a new finder
    // tagged "anagrafica", then searches for "mario" and picks the single match.
    forms::setDialogRunner([this](QDialog &d) {
        EXPECT_NE(&d, frmTrovaClienti); // a fresh instance
        EXPECT_EQ(forms::controlText(&d, "lblMemory"), "anagrafica");
        search(&d, {{"txtNome", "mario"}});
        doubleClick(&d, 0);
    });
    QTest::mouseClick(child<QAbstractButton>(frmAnagrafica, "cmdTrova"), Qt::LeftButton);
    EXPECT_EQ(forms::controlText(frmAnagrafica, "txtCognome"), "Rossi");
    // "2" because Rossi is the second record in the file.
    EXPECT_EQ(forms::controlText(frmAnagrafica, "lblPosizione"), "2");
    // The start-up editor lives on after the test, so it is hidden again here.
    frmAnagrafica->hide();
}

} // namespace
