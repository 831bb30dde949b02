// The caret of a document editor across a finder or the quote import: a pick by double click closes the
// window, the editor comes back with the caret in the box that had it, and keys typed next land there. The
// list may lie over any control of the editor: the press that ends a user's quick click series on the list
// reaches the editor only after the list has gone, and must neither move the caret nor tick a box.
#include "EditorWindows.h"
#include "Fixture.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "document_services/ImportaPreventivi.h"
#include "document_services/TrovaDocumenti.h"
#include "documents/EditorOfKind.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/ListTesting.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using documents::TTipoDocumento;

namespace {

// The editors open maximised: laid out on the smallest screen a user has, as the program shows them.
const bool smallestScreen = test::useSmallestScreen();

struct Case {
    const char *name;
    TTipoDocumento tipo;
    const char *opener; // cmdTrova or cmdImporta
    const char *caret;  // the box the caret is in when the window opens
    const char *under;  // the editor's control that the picked entry lies over; "" for a plain double click
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

Record stored(const char *number, const char *cliente)
{
    return fixture::document({{"NumFatt", QString::fromLatin1(number)},
                              {"Data", "07/03/2025"},
                              {"Cliente", QString::fromLatin1(cliente)},
                              {"Libero01", "dal documento"},
                              {"Desc01", "Pulizia caldaia"},
                              {"Desc07", "Sonda esterna"},
                              {"TotFattura", "122,00"}});
}

class PickFixture : public EditorWindows
{
protected:
    void SetUp() override
    {
        EditorWindows::SetUp();
        registerDialog<TfrmTrovaFatture>("TfrmTrovaFatture");
        registerDialog<TfrmTrovaRicevute>("TfrmTrovaRicevute");
        registerDialog<TfrmTrovaPreventivi>("TfrmTrovaPreventivi");
        registerDialog<TfrmImportaPreventivi>("TfrmImportaPreventivi");
        for (const char *extension : {".pre", ".ric", ".fat"})
            fixture::writeArchive(folder.file(QStringLiteral("2025") + QLatin1String(extension)),
                                  {stored("4", "Rossi Mario")});
    }
    void openEditor(TTipoDocumento tipo)
    {
        editor = documents_test::editorOfKind(tipo);
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        QLineEdit *anno = test::lineEdit(editor.get(), QStringLiteral("txtAnno"));
        anno->selectAll();
        QTest::keyClicks(anno, QStringLiteral("2025"));
        test::click(editor.get(), QStringLiteral("btnApri"));
    }

    QWidget *control(const char *name) const { return test::child(editor.get(), QLatin1String(name)); }

    // Where on the screen a press on the control lands (a check box: on its square).
    QPoint spotOf(const char *name) const
    {
        QWidget *w = control(name);
        if (auto *box = qobject_cast<QCheckBox *>(w))
            return box->mapToGlobal(QPoint(8, box->height() / 2));
        return w->mapToGlobal(w->rect().center());
    }

    // Searches every document, puts the list over the editor's control `under` (where one is named) and
    // double-clicks the first entry there, as a user selects it and double-clicks it.
    void pickFirst(QDialog &d, const char *under)
    {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        if (QWidget *apri = d.findChild<QWidget *>(QStringLiteral("btnApri")); apri && apri->isVisible())
            test::click(&d, QStringLiteral("btnApri"));
        test::click(&d, QStringLiteral("btnCerca"));
        auto *list = d.findChild<QListView *>(QStringLiteral("lstRecords"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(test::rowCount(list), 1);
        const QRect row = test::rowRect(list, 0);
        QPoint at(row.left() + 30, row.center().y());
        if (*under) {
            const QPoint target = spotOf(under);
            d.move(d.pos() + target - list->viewport()->mapToGlobal(at));
            at = list->viewport()->mapFromGlobal(target);
            ASSERT_EQ(list->indexAt(at).row(), 0);
        }
        pickedAt = list->viewport()->mapToGlobal(at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    QPoint pickedAt;
};

class PickFocus : public PickFixture, public ::testing::WithParamInterface<Case>
{
};

TEST_P(PickFocus, TheCaretIsBackInItsBoxAndTypedKeysLandThere)
{
    const Case c = GetParam();
    openEditor(c.tipo);
    test::click(editor.get(), QStringLiteral("cmdNuovo"));
    if (QString::fromLatin1(c.caret) == QLatin1String("txtDesc07"))
        test::click(editor.get(), QStringLiteral("imgAvanti_A")); // line 7 is on the second page
    if (QString::fromLatin1(c.caret) != QLatin1String("txtCliente"))
        QTest::mouseClick(control(c.caret), Qt::LeftButton);
    ASSERT_EQ(test::focusedControl(), QString::fromLatin1(c.caret));

    forms::setDialogRunner([&](QDialog &d) { pickFirst(d, c.under); });
    test::click(editor.get(), QLatin1String(c.opener));
    forms::setDialogRunner({});

    // The pick did its work: a found document is loaded, an imported quote copied.
    EXPECT_EQ(forms::controlText(editor.get(), QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
    const QString held = forms::controlText(editor.get(), QString::fromLatin1(c.caret));
    editor->activateWindow(); // as the window manager gives it back
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    QWindow *window = editor->windowHandle();
    if (*c.under) {
        // The last press of the user's click series, where the list was: it belongs to the pick.
        const QPoint spot = window->mapFromGlobal(pickedAt);
        QTest::mousePress(window, Qt::LeftButton, {}, spot);
        QTest::mouseRelease(window, Qt::LeftButton, {}, spot);
    }
    EXPECT_EQ(test::focusedControl(), QString::fromLatin1(c.caret));
    QTest::keyClick(window, 'W');
    QTest::keyClick(window, 'W');
    EXPECT_EQ(forms::controlText(editor.get(), QString::fromLatin1(c.caret)), held + QStringLiteral("WW"));
    EXPECT_EQ(forms::controlText(editor.get(), QStringLiteral("txtLibero01")), QStringLiteral("dal documento"));
    EXPECT_EQ(forms::controlText(editor.get(), QStringLiteral("txtLibero02")), QString());
    EXPECT_FALSE(forms::controlChecked(editor.get(), QStringLiteral("chkSaldata")));
}

// Only the presses of the picking click series are held back: the user's next click, a moment later at the
// same spot or at once elsewhere, goes where it is aimed.
TEST_F(PickFixture, TheUsersNextClickReachesTheEditor)
{
    openEditor(TTipoDocumento::Fattura);
    test::click(editor.get(), QStringLiteral("cmdNuovo"));
    ASSERT_EQ(test::focusedControl(), QStringLiteral("txtCliente"));
    QWindow *window = editor->windowHandle();
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();

    forms::setDialogRunner([&](QDialog &d) { pickFirst(d, "txtLibero01"); });
    test::click(editor.get(), QStringLiteral("cmdTrova"));
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    QPoint spot = window->mapFromGlobal(pickedAt);
    QTest::mousePress(window, Qt::LeftButton, {}, spot, interval + 50);
    QTest::mouseRelease(window, Qt::LeftButton, {}, spot);
    EXPECT_EQ(test::focusedControl(), QStringLiteral("txtLibero01"));

    QTest::mouseClick(control("txtCliente"), Qt::LeftButton);
    test::click(editor.get(), QStringLiteral("cmdTrova"));
    forms::setDialogRunner({});
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    spot = window->mapFromGlobal(spotOf("txtNote"));
    QTest::mousePress(window, Qt::LeftButton, {}, spot);
    QTest::mouseRelease(window, Qt::LeftButton, {}, spot);
    EXPECT_EQ(test::focusedControl(), QStringLiteral("txtNote"));
}

const Case kCases[] = {
    {"InvoiceImportCaretInCustomerListOverFreeField1", TTipoDocumento::Fattura, "cmdImporta", "txtCliente",
     "txtLibero01"},
    {"InvoiceImportCaretInCustomerListOverFreeField2", TTipoDocumento::Fattura, "cmdImporta", "txtCliente",
     "txtLibero02"},
    {"ReceiptImportCaretInDescription", TTipoDocumento::Ricevuta, "cmdImporta", "txtDesc01", "txtLibero01"},
    {"InvoiceImportPlainDoubleClick", TTipoDocumento::Fattura, "cmdImporta", "txtCliente", ""},
    {"InvoiceFinderCaretInCustomerListOverPaidBox", TTipoDocumento::Fattura, "cmdTrova", "txtCliente", "chkSaldata"},
    {"InvoiceFinderCaretInDescription", TTipoDocumento::Fattura, "cmdTrova", "txtDesc01", "txtLibero01"},
    {"ReceiptFinderCaretInDescriptionOfLine7", TTipoDocumento::Ricevuta, "cmdTrova", "txtDesc07", "txtLibero01"},
    {"QuoteFinderCaretInCustomer", TTipoDocumento::Preventivo, "cmdTrova", "txtCliente", "txtLibero02"},
    {"QuoteFinderPlainDoubleClick", TTipoDocumento::Preventivo, "cmdTrova", "txtDesc01", ""},
};

INSTANTIATE_TEST_SUITE_P(Picks, PickFocus, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
