// How every box takes input: key filters, Return chain, wiping of stale amounts, leave rules, pages,
// highlight and hints.
#include "EditorFixture.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "support/FormTesting.h"
#include <QClipboard>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

using namespace documents;

namespace {
// The order matters: TheCalculateButtonComputesTheCard compares these boxes by index with its list
// of expected totals.
const QStringList kTotals = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};
}

// Each test in this suite starts with the year 2025 already open, so the card and its pages are on
// screen.
class DocumentInput : public DocumentEditorTest
{
protected:
    void SetUp() override
    {
        DocumentEditorTest::SetUp();
        openYear();
    }
    void fillAmounts()
    {
        for (const QString &name : kTotals + QStringList{"txtImporto02", "txtImporto03"})
            setText(name, "9,99");
    }
    QStringList emptied() const
    {
        // Lists which of those same seven boxes are now empty.
        QStringList out;
        for (const QString &name : kTotals + QStringList{"txtImporto02", "txtImporto03"})
            if (text(name).isEmpty())
                out << name;
        return out;
    }
};

TEST_F(DocumentInput, KeyFiltersLetOnlyTheirKeysIn)
{
    const struct {
        const char *box, *typed, *shown;
    } cases[] = {
        {"txtQuant01", "a1.2,5- ", "12,5"}, {"txtPrezzo18", "1x0,,5", "10,,5"}, {"txtPercSconto30", "+5e", "5"},
        {"txtPercIva", "2.2a", "22"},       {"txtIvaDitta", "12,a3", "123"},    {"txtIvaCliente", "0 1", "01"},
        {"txtDesc01", "a.b -1", "a.b -1"},  {"txtNumFatt", "4/2025", "4/2025"}, {"txtCodice05", "AB-1", "AB-1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        editor->showPage((QString(c.box).right(2).toInt() + 4) / 5);
        type(c.box, c.typed);
        EXPECT_EQ(text(c.box), c.shown);
    }
    // None of these keys moves the focus away from the quantity box.
    for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_Home, Qt::Key_Up, Qt::Key_Escape}) {
        key("txtQuant01", k);
        EXPECT_EQ(focused(), "txtQuant01");
    }
}

TEST_F(DocumentInput, TheYearBoxTakesDigitsOnly)
{
    // Esci hides the editor, and showing it again brings back the year panel where txtAnno can be
    // typed into.
    click("cmdEsci");
    showEditor();
    QLineEdit *anno = edit("txtAnno");
    anno->clear();
    anno->setFocus();
    QTest::keyClicks(anno, "20,2a5");
    EXPECT_EQ(anno->text(), "2025");
    QTest::keyClick(anno, Qt::Key_Return);
    EXPECT_EQ(focused(), "btnApri");
}

TEST_F(DocumentInput, AKeyWipesTheAmountsItMakesStale)
{
    const struct {
        const char *box;
        Qt::Key key;
        QStringList wiped;
    } cases[] = {
        {"txtPrezzo03", Qt::Key_Left, kTotals + QStringList{"txtImporto03"}},
        {"txtQuant02", Qt::Key_A, kTotals + QStringList{"txtImporto02"}},
        {"txtPercSconto03", Qt::Key_Return, kTotals + QStringList{"txtImporto03"}},
        {"txtPercIva", Qt::Key_Return, kTotals},
        {"txtDesc03", Qt::Key_5, {}},
        {"txtCliente", Qt::Key_5, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        // Each case starts from a fresh fill, so only what that one key wiped is empty.
        fillAmounts();
        key(c.box, c.key);
        QStringList want = c.wiped;
        QStringList got = emptied();
        // Both lists are sorted so the check does not depend on the order of the names.
        want.sort();
        got.sort();
        EXPECT_EQ(got, want);
    }
    fillAmounts();
    // Ticking an exemption box and setting today's date wipe nothing; the date matches the one a
    // new card gets in the save tests.
    click("chkEs03");
    click("impOggi");
    EXPECT_TRUE(emptied().isEmpty());
    EXPECT_EQ(text("txtData"), "12/12/2026");
}

// Each case presses Return in one box and checks where the focus lands; the last case shows that
// Return on chkEs05 leaves the focus where it is.
TEST_F(DocumentInput, ReturnFollowsTheChain)
{
    const struct {
        const char *from, *to;
    } cases[] = {
        {"txtNumFatt", "txtData"},
        {"txtIban", "txtNote"},
        {"txtNote", "txtDitta"},
        {"txtLibero02", "txtCliente"},
        {"txtProvCliente", "txtIvaCliente"},
        {"txtRiferimenti", "txtNumFatt"},
        {"txtPercIva", "txtNote"},
        {"txtQuant01", "txtCodice01"},
        {"txtCodice01", "txtDesc01"},
        {"txtDesc01", "txtPrezzo01"},
        {"txtPrezzo01", "txtPercSconto01"},
        {"txtPercSconto05", "chkEs05"},
        {"chkEs05", "chkEs05"},
    };
    for (const auto &c : cases) {
        key(c.from, Qt::Key_Return);
        EXPECT_EQ(focused(), c.to) << c.from;
    }
}

TEST_F(DocumentInput, LeavingABoxNormalisesItsNumber)
{
    const struct {
        const char *box, *typed, *after;
    } cases[] = {
        {"txtQuant01", "2,50", "2,5"},
        {"txtQuant01", "007", "7"},
        {"txtQuant01", ",,", ""},
        {"txtQuant01", ",", "0"},
        {"txtQuant01", "12,", "12"},
        {"txtPercIva", "1,23456", "1,2346"},
        {"txtPercIva", "10,00", "10"},
        {"txtPrezzo01", "2,50", "2,50"},
        {"txtPrezzo01", "3", "3,00"},
        {"txtPrezzo01", "12,345", "12,345"},
        {"txtPrezzo01", "12,34567", "12,3457"},
        {"txtPrezzo01", ",,", "0,00"},
        {"txtPrezzo01", ",5", "0,50"},
        {"txtPrezzo01", "", ""},
    };
    // Each case empties the box, types into it, then moves the focus to txtCodice02 so that the
    // box's leave rule runs; for example, a quantity of 2,50 loses its trailing zero, while a
    // price of 3 is padded to 3,00 and 12,34567 is rounded to four decimals.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        setText(c.box, "");
        type(c.box, c.typed);
        control("txtCodice02")->setFocus();
        EXPECT_EQ(text(c.box), c.after);
    }
    // setText puts the blanks in directly, since typing would drop them; focusing the box and then
    // another box is the leave.
    setText("txtQuant01", "   ");
    control("txtQuant01")->setFocus();
    control("txtCodice02")->setFocus();
    EXPECT_EQ(text("txtQuant01"), "   "); // blanks stay in a quantity
    setText("txtPrezzo01", "   ");
    control("txtPrezzo01")->setFocus();
    control("txtCodice02")->setFocus();
    EXPECT_EQ(text("txtPrezzo01"), ""); // and become empty in a price
}

TEST_F(DocumentInput, UpperCaseWhileTypingAndOnLeaving)
{
    type("txtIban", "ab12");
    EXPECT_EQ(text("txtIban"), "AB12");
    type("txtProvCliente", "mi");
    EXPECT_EQ(text("txtProvCliente"), "MI");
    type("txtCodFiscDitta", "rss");
    EXPECT_EQ(text("txtCodFiscDitta"), "RSS");
    // On leaving, the blanks around the province are trimmed and the letters become capitals.
    setText("txtProvDitta", " rm ");
    control("txtProvDitta")->setFocus();
    control("txtDitta")->setFocus();
    EXPECT_EQ(text("txtProvDitta"), "RM");
    // The payment box keeps lower case.
    type("txtPagamento", "bonifico");
    EXPECT_EQ(text("txtPagamento"), "bonifico");
}

TEST_F(DocumentInput, EveryLineRefusesACharacterBeyondItsField)
{
    for (int n : {1, 18, 30}) {
        editor->showPage((n + 4) / 5);
        const struct {
            const char *prefix;
            const char *typed;
            const char *shown;
        } boxes[] = {{"txtQuant", "1111111", "111111"},
                     {"txtCodice", "ccccccccccccccccccccc", "cccccccccccccccccccc"},
                     {"txtPrezzo", "1234567,8901", "1234567,89"},
                     {"txtPercSconto", "3333333", "333333"}};
        for (const auto &b : boxes) {
            const QString name = lineName(b.prefix, n);
            type(name, b.typed);
            EXPECT_EQ(text(name), b.shown) << name.toStdString();
        }
        const QString desc = lineName("txtDesc", n);
        // Fifty-six characters are typed and fifty-five are kept.
        type(desc, QString(56, 'd'));
        EXPECT_EQ(text(desc).size(), 55);
    }
}

// A price leaves its box with two decimals at least: a box that took ten figures would hold a price that its
// field of ten characters cannot keep, so an eighth figure before the comma is refused, typed or pasted. A
// pasted price written with thousands points is refused whole, never read as its digits run together.
TEST_F(DocumentInput, APriceTakesNoMoreFiguresThanItsFieldKeeps)
{
    // Ten figures are typed and the first seven are kept; typing into the quantity box is a leave
    // for the price box, which then gains ",00".
    type("txtPrezzo04", "1234567890");
    EXPECT_EQ(text("txtPrezzo04"), "1234567");
    type("txtQuant04", "1");
    EXPECT_EQ(text("txtPrezzo04"), "1234567,00");
    type("txtPrezzo05", ",5");
    // Two Left presses from the end of ",5" put the cursor before the comma, so the typed 9s go in
    // front of it and stop at seven.
    key("txtPrezzo05", Qt::Key_Left);
    key("txtPrezzo05", Qt::Key_Left);
    type("txtPrezzo05", "99999999");
    EXPECT_EQ(text("txtPrezzo05"), "9999999,5");
    QGuiApplication::clipboard()->setText(QStringLiteral("12345678"));
    // Typing nothing only focuses the box, ready for the pastes below.
    type("txtPrezzo06", "");
    QTest::keyClick(edit("txtPrezzo06"), Qt::Key_V, Qt::ControlModifier);
    // Eight figures with no comma would need an eighth figure before the comma, so the whole paste
    // is refused.
    EXPECT_EQ(text("txtPrezzo06"), "");
    QGuiApplication::clipboard()->setText(QStringLiteral("1.234.567,5"));
    QTest::keyClick(edit("txtPrezzo06"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("txtPrezzo06"), "");
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567,5"));
    QTest::keyClick(edit("txtPrezzo06"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("txtPrezzo06"), "1234567,5");
}

TEST_F(DocumentInput, PagesMoveOnePageAtATime)
{
    EXPECT_EQ(editor->shownPage(), 1);
    EXPECT_FALSE(control("imgIndietro_A")->isEnabled());
    EXPECT_FALSE(control("imgAvanti_F")->isEnabled());
    // The letter after each arrow's name is its page: _A on page 1, _B on page 2, and so on.
    click("imgAvanti_A");
    EXPECT_EQ(editor->shownPage(), 2);
    type("txtPrezzo07", "5");
    // Leaving page 2 is a leave for the price box, which turns 5 into 5,00; the focus moves to the
    // first quantity of the new page, txtQuant11 on page 3.
    click("imgAvanti_B");
    EXPECT_EQ(text("txtPrezzo07"), "5,00");
    EXPECT_EQ(editor->shownPage(), 3);
    EXPECT_EQ(focused(), "txtQuant11");
    EXPECT_TRUE(visible("effQuant11"));
    EXPECT_FALSE(visible("effPrezzo07"));
    EXPECT_FALSE(visible("txtQuant06"));
    click("imgIndietro_C");
    EXPECT_EQ(focused(), "txtQuant06");
    click("imgAvanti_B");
    click("imgAvanti_C");
    EXPECT_EQ(editor->shownPage(), 4);
    // The archive is written while the year is open, so cmdAvanti finds a document to load.
    writeArchive({document({{"Cliente", "Uno"}})});
    click("cmdAvanti");
    EXPECT_EQ(editor->shownPage(), 4); // moving through the archive keeps the page
    click("cmdNuovo");
    EXPECT_EQ(editor->shownPage(), 1);
    EXPECT_EQ(focused(), "txtCliente");
}

TEST_F(DocumentInput, ALineOnAHiddenPageIsComputedAndSaved)
{
    fillRequired();
    setText("txtQuant23", "2");
    setText("txtPrezzo23", "4,5");
    svc.expectNotice(::msg::kSchedaInserita);
    click("cmdSalva");
    EXPECT_EQ(editor->shownPage(), 1);
    EXPECT_EQ(record(1).get("Importo23"), "9,00");
    EXPECT_EQ(record(1).get("TotFattura"), "9,00");
}

TEST_F(DocumentInput, HintsAreShownOverButtonsAndClearedOverTheBackground)
{
    showEditor();
    // enter moves the pointer to the middle of a control and processes events, while moveOver goes
    // to the right edge without processing them. A box with no hint of its own, such as
    // txtCliente, leaves the previous hint in place, while the background shape and the page
    // arrows clear it.
    auto enter = [this](const QString &name) {
        QWidget *w = control(name);
        QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
        QApplication::processEvents(); // the window's own enter, when the pointer first comes in
    };
    auto moveOver = [this](const QString &name) {
        QWidget *w = control(name);
        QTest::mouseMove(w, QPoint(w->width() - 3, w->height() / 2));
    };
    enter("cmdSalva");
    EXPECT_EQ(text("panInfo"), "Salva o aggiorna la fattura corrente.");
    enter("txtCliente");
    EXPECT_EQ(text("panInfo"), "Salva o aggiorna la fattura corrente.");
    editor->showPage(4);
    enter("impMag17");
    EXPECT_EQ(text("panInfo"), "Importa i dati dell'articolo dal magazzino.");
    editor->showPage(6);
    enter("chkEs30");
    EXPECT_EQ(text("panInfo"), "Contrassegna come articolo esente da IVA.");
    enter("cmdCalcola");
    EXPECT_EQ(text("panInfo"), "Effettua il calcolo dei totali.");
    moveOver("shpInfo");
    EXPECT_EQ(text("panInfo"), "");
    editor->showPage(1);
    enter("imgIndietro_A");
    EXPECT_EQ(text("panInfo"), "");
}

TEST_F(DocumentInput, TheCalculateButtonComputesTheCard)
{
    setText("txtQuant01", "2");
    setText("txtPrezzo01", "100,00");
    setText("txtQuant02", "1");
    setText("txtPrezzo02", "15");
    setText("txtPercSconto02", "10");
    check("chkEs02")->setChecked(true);
    setText("txtPercIva", "22");
    click("cmdCalcola");
    EXPECT_EQ(text("txtImporto01"), "200,00");
    EXPECT_EQ(text("txtImporto02"), "13,50");
    const QStringList want = {"200,00", "44,00", "244,00", "13,50", "257,50"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(text(kTotals[i]), want[i]);
}

// A paste into a number box goes in whole when it, or what leaving the box makes of it, fits the box; one that
// does not fit is refused, the box keeping what it had, and the next save stores the document byte for byte.
struct NumberPaste {
    // left is the box's text after leaving it; when it equals before, the paste was refused.
    const char *box, *before, *pasted, *left;
};

class DocumentNumberPaste : public DocumentInput, public ::testing::WithParamInterface<NumberPaste>
{
};

TEST_P(DocumentNumberPaste, GoesInWholeOrIsRefused)
{
    const NumberPaste &c = GetParam();
    const QString box = QString::fromLatin1(c.box);
    // The first save inserts the document, so the save after the paste is an update of the same
    // record, and its bytes can be compared with this one.
    fillRequired();
    setText(box, QString::fromLatin1(c.before));
    svc.expectNotice(::msg::kSchedaInserita);
    click("cmdSalva");
    const QByteArray saved = bytes();

    QLineEdit *e = edit(box);
    const int maxLength = e->maxLength();
    e->setFocus();
    test::pasteOver(e, QString::fromLatin1(c.pasted));
    // A refused paste leaves the old text in the box at once; an accepted one shows the pasted
    // text until the box is left.
    const bool refused = QLatin1String(c.left) == QLatin1String(c.before);
    EXPECT_EQ(text(box), QString::fromLatin1(refused ? c.before : c.pasted));
    // Return moves the focus along the chain, which is a leave and applies the rule that turns
    // pasted into left.
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(text(box), QString::fromLatin1(c.left));
    EXPECT_EQ(e->maxLength(), maxLength);
    svc.expectNotice(::msg::kSchedaSalvata);
    click("cmdSalva");
    // mid(3) drops the "txt" prefix to give the field's name in the record.
    EXPECT_EQ(record(1).get(box.mid(3)), QString::fromLatin1(c.left));
    // A refused paste stores nothing new, so the update rewrites the file unchanged.
    if (refused)
        EXPECT_EQ(bytes(), saved);
}

// For example, a quantity pasted as 1,234567 is rounded to four decimals on leaving and stored as
// 1,2346, while 99999,5-style pastes too long for a box leave its old value in place.
INSTANTIATE_TEST_SUITE_P(Boxes, DocumentNumberPaste,
                         ::testing::Values(NumberPaste{"txtQuant01", "2", "2,5", "2,5"},
                                           NumberPaste{"txtQuant01", "2", "1,234567", "1,2346"},
                                           NumberPaste{"txtQuant01", "2", "99999999,5", "2"},
                                           NumberPaste{"txtPercSconto02", "10", "12,5", "12,5"},
                                           NumberPaste{"txtPercSconto02", "10", "99999999,5", "10"},
                                           NumberPaste{"txtPrezzo03", "10,00", "12,345678", "12,3457"},
                                           NumberPaste{"txtPrezzo03", "10,00", "99999999,5", "10,00"},
                                           NumberPaste{"txtPrezzo03", "10,00", "1234567,125", "10,00"},
                                           NumberPaste{"txtPercIva", "22", "7,6", "7,6"},
                                           NumberPaste{"txtPercIva", "22", "12345678901", "22"}));

// A quantity, a price, a discount and the VAT rate take a paste only when every character of it (blanks around
// it aside) is a digit or the decimal comma: a point, a sign, an exponent or a letter is never dropped to make a
// number of the rest, and the box keeps what it had. A number with a decimal comma goes in, and the document is
// computed and saved from what the boxes show.
TEST_F(DocumentInput, ANumberBoxTakesOnlyAPasteMadeOfItsKeys)
{
    fillRequired();
    const struct {
        const char *box, *before, *stored;
    } boxes[] = {{"txtQuant01", "2", "12,5"},
                 {"txtPrezzo01", "10,00", "12,50"},
                 {"txtPercSconto01", "5", "12,5"},
                 {"txtPercIva", "22", "12,5"}};
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box);
        setText(b.box, b.before);
        QLineEdit *e = edit(b.box);
        e->setFocus();
        // The shared list of pastes that are not made only of digits and the decimal comma must
        // each leave the box unchanged.
        test::expectPastesRefused(e, test::kNoNumberPastes);
        // "20,26" goes in as is, then "12,5" replaces it, and the second value is the one computed
        // and saved.
        for (const char *pasted : {"20,26", "12,5"}) {
            test::pasteOver(e, QString::fromLatin1(pasted));
            EXPECT_EQ(text(b.box), pasted);
        }
    }
    click("cmdCalcola");
    // 12,5 at 12,50 less 12,5 % is 136,71875, kept to four decimals; the VAT is 12,5 % of it.
    EXPECT_EQ(text("txtImporto01"), "136,7188");
    svc.expectNotice(::msg::kSchedaInserita);
    click("cmdSalva");
    const Record stored = record(1);
    for (const auto &b : boxes)
        EXPECT_EQ(stored.get(QString::fromLatin1(b.box).mid(3)), b.stored) << b.box;
    EXPECT_EQ(stored.get("Importo01"), "136,7188");
    // The VAT is 12,5 % of 136,7188, that is 17,08985, stored as 17,09, and the total of 136,7188
    // + 17,09 = 153,8088 is stored as 153,81.
    EXPECT_EQ(stored.get("TotImposta"), "17,09");
    EXPECT_EQ(stored.get("TotFattura"), "153,81");
}
