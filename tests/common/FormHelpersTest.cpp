#include "common/FormHelpers.h"
#include "common/Numbers.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace formhelpers;

namespace {

template <typename T> T *add(QWidget *parent, const QString &name, QRect geometry = {})
{
    auto *w = new T(parent);
    w->setObjectName(name);
    if (!geometry.isNull())
        w->setGeometry(geometry);
    return w;
}

// A window on screen and active, so focus and key events reach its controls.
void showActive(QWidget &w)
{
    w.resize(400, 300);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

} // namespace

// ---- Return chains ----

class ReturnChain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = add<QLineEdit>(&form, "txtA", {10, 10, 100, 20});
        b = add<QComboBox>(&form, "txtB", {10, 40, 100, 20});
        b->setEditable(true);
        c = add<QLineEdit>(&form, "txtC", {10, 70, 100, 20});
        other = add<QLineEdit>(&form, "txtFuori", {10, 100, 100, 20});
        showActive(form);
    }
    QDialog form;
    QLineEdit *a = nullptr;
    QComboBox *b = nullptr;
    QLineEdit *c = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(ReturnChain, ReturnMovesAlongTheChainAndTheLastWrapsToTheFirst)
{
    installReturnChain({a, b, c});
    a->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a);
}

TEST_F(ReturnChain, WithoutWrapTheLastKeepsTheFocus)
{
    installReturnChain({a, c}, false);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), c);
}

TEST_F(ReturnChain, AChainClosingOnAnEarlierBoxIsTwoChains)
{
    installReturnChain({other, a}, false);
    installReturnChain({a, b, c});
    other->setFocus();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({"txtA", "txtB", "txtC", "txtA"}));
}

TEST_F(ReturnChain, TheControlStillGetsTheKeyButTheDefaultButtonIsNotPressed)
{
    auto *ok = add<QPushButton>(&form, "btnOK", {200, 10, 80, 25});
    ok->setDefault(true);
    ok->show();
    QSignalSpy clicked(ok, &QPushButton::clicked);
    QSignalSpy returned(a, &QLineEdit::returnPressed);
    installReturnChain({a, c});
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), c);
    EXPECT_EQ(clicked.count(), 0);
    installReturnChain({b, c});
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), c);
    EXPECT_EQ(clicked.count(), 0);
    // A box outside any chain keeps the dialog's usual Return.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ReturnChain, OtherKeysAreLeftAlone)
{
    installReturnChain({a, c});
    a->setFocus();
    QTest::keyClicks(a, "abc");
    EXPECT_EQ(a->text(), "abc");
    EXPECT_EQ(QApplication::focusWidget(), a);
}

// ---- numeric key filters ----

struct KeyCase {
    bool comma;
    const char *typed;
    const char *expected;
};

class NumericFilter : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(NumericFilter, LetsThroughOnlyTheAllowedCharacters)
{
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtImporto", {10, 10, 100, 20});
    showActive(form);
    GetParam().comma ? digitsAndComma(edit) : digitsOnly(edit);
    edit->setFocus();
    test::typeText(edit, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericFilter,
                         ::testing::Values(KeyCase{false, "1a2,3-4 5.6", "123456"},
                                           KeyCase{true, "1a2,3-4 5.6", "12,3456"}, KeyCase{true, "12,50€", "12,50"},
                                           KeyCase{false, "é+0", "0"}, KeyCase{true, ",,", ",,"}));

TEST(NumericFilterKeys, EditingKeysWorkAndOthersAreBlocked)
{
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtIva", {10, 10, 100, 20});
    showActive(form);
    digitsOnly(edit);
    edit->setFocus();
    QTest::keyClicks(edit, "1234");
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace); // removes 3
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Delete); // removes 2
    EXPECT_EQ(edit->text(), "14");
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Home); // blocked: the cursor stays at the end
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(edit->text(), "145");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); // shortcuts pass: select all
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(edit->text(), "9");
}

// Text pasted into a box for a code of digits keeps only its allowed characters; the box's own text stays. A
// number box takes a paste only when all of it, blanks around aside, is made of its keys.
struct PasteCase {
    bool comma;
    const char *shown;
    int cursor;
    int maxLength;
    const char *clipboard;
    const char *expected;
    int cursorAfter;
};

class FilteredPaste : public ::testing::TestWithParam<PasteCase>
{
protected:
    void SetUp() override
    {
        edit = add<QLineEdit>(&form, "txtPartitaIva", {10, 10, 200, 20});
        showActive(form);
        GetParam().comma ? digitsAndComma(edit) : digitsOnly(edit);
        if (GetParam().maxLength > 0)
            edit->setMaxLength(GetParam().maxLength);
        edit->setText(QString::fromUtf8(GetParam().shown));
        edit->setCursorPosition(GetParam().cursor);
        edit->setFocus();
        QApplication::clipboard()->setText(QString::fromUtf8(GetParam().clipboard));
    }
    void check()
    {
        EXPECT_EQ(edit->text(), QString::fromUtf8(GetParam().expected));
        EXPECT_EQ(edit->cursorPosition(), GetParam().cursorAfter);
    }
    QWidget form;
    QLineEdit *edit = nullptr;
};

TEST_P(FilteredPaste, ByCtrlV)
{
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    check();
}

TEST_P(FilteredPaste, ByShiftInsert)
{
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    check();
}

TEST_P(FilteredPaste, ByTheContextMenu)
{
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, {5, 5}, edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &menuEvent);
    QMenu *menu = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().endsWith(QLatin1Char('\t') + pasteKeys))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    check();
}

INSTANTIATE_TEST_SUITE_P(Cases, FilteredPaste,
                         ::testing::Values(PasteCase{false, "", 0, 0, "IT12AB", "12", 2},
                                           PasteCase{false, "15", 1, 0, "a2 b3-4", "12345", 4},
                                           // the characters dropped do not count against the box's length
                                           PasteCase{false, "", 0, 11, "IT 017 4311 0157", "01743110157", 11},
                                           PasteCase{true, "7", 1, 0, " 1,5 ", "71,5", 4},
                                           PasteCase{true, "7", 1, 0, "1,5 \u20AC", "7", 1},
                                           // the text the program wrote stays as it is around the paste
                                           PasteCase{false, "ab", 1, 0, "x9y", "a9b", 2},
                                           PasteCase{false, "12", 2, 0, "abc", "12", 2}));

TEST(NumericFilterKeys, TextInsertedAnyOtherWayIsFilteredAroundTheInsertion)
{
    // A drop or the mouse's middle button inserts text without a key: what was inserted is filtered.
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtCopie", {10, 10, 100, 20});
    showActive(form);
    digitsOnly(edit);
    edit->setText("1x9");
    edit->setCursorPosition(1);
    edit->insert("2a3");
    EXPECT_EQ(edit->text(), "123x9");
    EXPECT_EQ(edit->cursorPosition(), 3);
    edit->setSelection(0, 2); // replacing a selection
    edit->insert("b5");
    EXPECT_EQ(edit->text(), "53x9");
    EXPECT_EQ(edit->cursorPosition(), 1);
    edit->setText("ab"); // the program's own text is never filtered
    EXPECT_EQ(edit->text(), "ab");
}

TEST(NumericFilterKeys, PasteIntoAComboEditIsFiltered)
{
    QWidget form;
    auto *combo = add<QComboBox>(&form, "txtAnno", {10, 10, 100, 20});
    combo->setEditable(true);
    showActive(form);
    digitsOnly(combo);
    combo->setFocus();
    QApplication::clipboard()->setText("anno 2024");
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), "2024");
    QTest::keyClicks(combo, "a5");
    EXPECT_EQ(combo->currentText(), "20245");
}

// A number box takes a paste, a drop or a middle-button paste only when every character of it (blanks around it
// aside) is one its keys take: nothing is dropped to make a number of what is left, and the box keeps its text,
// cursor and selection. Text inserted any other way is put back as it was.
enum class Insert { CtrlV, Drop, MiddleButton };

class NumberBoxPaste : public ::testing::TestWithParam<Insert>
{
protected:
    void insert(QLineEdit *edit, const QString &text)
    {
        switch (GetParam()) {
        case Insert::CtrlV:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case Insert::Drop: {
            // A drag enters the box before it drops there: the drop goes to the box the drag entered.
            QMimeData data;
            data.setText(text);
            const QPoint at(edit->width() - 2, edit->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            break;
        }
        case Insert::MiddleButton:
            QApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, QPoint(edit->width() - 2, edit->height() / 2));
            break;
        }
    }
};

TEST_P(NumberBoxPaste, GoesInOnlyWhenMadeOfTheBoxsKeys)
{
    if (GetParam() == Insert::MiddleButton && !QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "this platform has no selection to paste with the middle button";
    QWidget form;
    auto *whole = add<QLineEdit>(&form, "txtGiacenza", {10, 10, 200, 20});
    auto *decimal = add<QLineEdit>(&form, "txtQuant01", {10, 40, 200, 20});
    showActive(form);
    wholeNumberOnly(whole, NormalizzaQuantita);
    whole->setMaxLength(15);
    digitsAndComma(decimal, NormalizzaDecimale);
    decimal->setMaxLength(10);
    const struct {
        QLineEdit *box;
        const char *pasted, *shown;
    } cases[] = {
        {whole, "0.75", "5"},       {whole, "-10", "5"},
        {whole, "1e5", "5"},        {whole, "-2,5e1", "5"},
        {whole, "1.05", "5"},       {whole, "12a", "5"},
        {whole, "20,26", "5"},      {whole, "99999999999999,5", "5"},
        {whole, "1.234,56", "5"},   {whole, "2026", "52026"},
        {whole, " 12 ", "512"},     {whole, "12,5", "5"},
        {decimal, "0.75", "5"},     {decimal, "-10", "5"},
        {decimal, "1e5", "5"},      {decimal, "-2,5e1", "5"},
        {decimal, "1.05", "5"},     {decimal, "12a", "5"},
        {decimal, "1.234,56", "5"}, {decimal, "99999999999999,5", "5"},
        {decimal, "12,5", "512,5"}, {decimal, "\t,25 ", "5,25"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        c.box->setText("5");
        c.box->setFocus();
        c.box->setCursorPosition(1);
        insert(c.box, QString::fromLatin1(c.pasted));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown));
        if (c.box->text() == QLatin1String("5")) {
            EXPECT_EQ(c.box->cursorPosition(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, NumberBoxPaste, ::testing::Values(Insert::CtrlV, Insert::Drop, Insert::MiddleButton));

// A box of the form, shown and active, that holds a whole number rounded on leaving.
QLineEdit *roundedWholeBox(QWidget &form, const char *name, int width)
{
    auto *edit = add<QLineEdit>(&form, name, {10, 10, width, 20});
    showActive(form);
    wholeNumberOnly(edit, NormalizzaQuantita);
    return edit;
}

TEST(NumericFilterKeys, ANumberBoxPutsBackTextInsertedWithOtherCharacters)
{
    QWidget form;
    QLineEdit *edit = roundedWholeBox(form, "txtInizio", 100);
    edit->setFocus();
    QTest::keyClicks(edit, "1,2a");
    EXPECT_EQ(edit->text(), "12"); // the keys give digits only
    edit->setCursorPosition(1);
    edit->insert("x3,5"); // text inserted without a key
    EXPECT_EQ(edit->text(), "12");
    edit->insert("3");
    EXPECT_EQ(edit->text(), "132");
}

// A box whose own rule empties it past a length takes no paste that would make it longer.
TEST(NumericFilterKeys, APasteLongerThanTheBoxKeepsIsRefused)
{
    QWidget form;
    QLineEdit *edit = roundedWholeBox(form, "txtAggiunta", 200);
    refuseLongerPastes(edit, 15);
    setTextWhole(edit, "-1");
    edit->setFocus();
    edit->setCursorPosition(2);
    QApplication::clipboard()->setText("23456789012345"); // 16 characters with the sign
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "-1");
    QApplication::clipboard()->setText("2345678901234");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "-12345678901234");
}

// A paste that makes a number is judged by what the box's leave rule makes of it: it goes in whole when that
// fits (the box widening for its decimals until the rule rounds them), and is refused when it does not, the
// box keeping its text, cursor and selection. The box's own limit is back once the text fits it again.
TEST(NumericFilterKeys, APasteGoesInWholeWhenItsRoundingFitsAndIsRefusedOtherwise)
{
    QWidget form;
    QLineEdit *edit = roundedWholeBox(form, "txtPercIva", 100);
    edit->setMaxLength(2);
    edit->setFocus();
    const struct {
        const char *before;
        int from, length; // the selection the paste replaces (length 0: the cursor at from)
        const char *pasted, *shown;
    } cases[] = {
        {"", 0, 0, "76", "76"},
        {"22", 0, 2, " 9 ", "9"},
        {"", 0, 0, "007", "007"}, // 7 once the rule has run
        // refused: not made of digits, the digits do not fit
        {"", 0, 0, "7,6", ""},
        {"22", 0, 2, "IVA 9,5%", "22"},
        {"1", 1, 0, ",5", "1"},
        {"", 0, 0, "123", ""},
        {"22", 0, 1, "123", "22"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        edit->setText(QString::fromLatin1(c.before));
        if (c.length > 0)
            edit->setSelection(c.from, c.length);
        else
            edit->setCursorPosition(c.from);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        if (edit->text() == QLatin1String(c.before) && c.length > 0) { // a refusal keeps the selection
            EXPECT_EQ(edit->selectionStart(), c.from);
            EXPECT_EQ(edit->selectedText().size(), c.length);
        }
        setTextWhole(edit, NormalizzaQuantita(edit->text())); // the leave rule's rounding
        EXPECT_EQ(edit->maxLength(), 2);
        edit->selectAll();
        QTest::keyClicks(edit, "345");
        EXPECT_EQ(edit->text(), "34");
    }
}

// The same judgement in boxes of the other families: digits and comma with a rule of four decimals, amounts
// whose validator keeps the whole figures their field holds, and boxes with no leave rule at all.
struct JudgedPaste {
    enum Rule { None, Decimale, Importo } rule;
    int maxLength;
    int wholeDigits; // 0: no validator
    const char *before, *pasted, *shown;
};

class PasteJudged : public ::testing::TestWithParam<JudgedPaste>
{
};

TEST_P(PasteJudged, ByCtrlV)
{
    const JudgedPaste &c = GetParam();
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtQuant01", {10, 10, 200, 20});
    showActive(form);
    LeaveRule rule;
    if (c.rule == JudgedPaste::Decimale)
        rule = NormalizzaDecimale;
    else if (c.rule == JudgedPaste::Importo)
        rule = NormalizzaImporto;
    digitsAndComma(edit, rule);
    if (c.wholeDigits > 0)
        limitWholeDigits(edit, c.wholeDigits);
    edit->setMaxLength(c.maxLength);
    edit->setText(QString::fromLatin1(c.before));
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    if (rule)
        setTextWhole(edit, rule(edit->text()));
    EXPECT_EQ(edit->maxLength(), c.maxLength);
    EXPECT_LE(edit->text().size(), c.maxLength);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasteJudged,
    ::testing::Values(JudgedPaste{JudgedPaste::Decimale, 6, 0, "5", "2,5", "2,5"},
                      JudgedPaste{JudgedPaste::Decimale, 6, 0, "5", "1,23456789", "1,23456789"},
                      JudgedPaste{JudgedPaste::Decimale, 6, 0, "5", "99999999,5", "5"},
                      JudgedPaste{JudgedPaste::Decimale, 6, 0, "5", "9999,99999", "9999,99999"}, // 10000
                      JudgedPaste{JudgedPaste::Decimale, 6, 0, "5", "1,2,3", "1,2,3"},           // left to the rule
                      JudgedPaste{JudgedPaste::Importo, 10, 7, "5", "1234567,1", "1234567,1"},
                      JudgedPaste{JudgedPaste::Importo, 10, 7, "5", "12,345678", "12,345678"},
                      JudgedPaste{JudgedPaste::Importo, 10, 7, "5", "99999999,5", "5"},
                      JudgedPaste{JudgedPaste::Importo, 10, 7, "5", "1234567,125", "5"},
                      JudgedPaste{JudgedPaste::Importo, 10, 7, "5", "9999999,999", "5"},
                      JudgedPaste{JudgedPaste::None, 6, 0, "5", "123456", "123456"},
                      JudgedPaste{JudgedPaste::None, 6, 0, "5", "1234567", "5"}));

// A box for a whole number takes a paste only when it is one: dropping a comma or a sign would make another.
TEST(NumericFilterKeys, AWholeNumberBoxTakesOnlyAWholeNumber)
{
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtAvviso", {10, 10, 100, 20});
    showActive(form);
    wholeNumberOnly(edit);
    edit->setMaxLength(3);
    edit->setFocus();
    const struct {
        const char *pasted, *shown;
    } cases[] = {{" 15 ", "15"}, {"1,5", "7"}, {"-5", "7"}, {"5 giorni", "7"}, {"1234", "7"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        edit->setText("7");
        edit->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    }
    QTest::keyClicks(edit, "a9,");
    EXPECT_EQ(edit->text(), "9");
}

// Text the program writes is shown whole, past the box's length; the box takes its own length back as soon as
// its text fits it again, whether the program writes a shorter text or the user edits it (the caret stays).
TEST(NumericFilterKeys, ATextWrittenWholeWidensTheBoxUntilItsTextFitsAgain)
{
    QWidget form;
    QLineEdit *edit = roundedWholeBox(form, "txtGiacenza", 200);
    edit->setMaxLength(15);
    setTextWhole(edit, "-999999999999996");
    EXPECT_EQ(edit->text(), "-999999999999996");
    EXPECT_EQ(edit->maxLength(), 16);
    setTextWhole(edit, "5");
    EXPECT_EQ(edit->maxLength(), 15);
    edit->setFocus();
    QTest::keyClicks(edit, "9999999999999999");
    EXPECT_EQ(edit->text(), "599999999999999");

    setTextWhole(edit, "-999999999999996");
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "999999999999996");
    EXPECT_EQ(edit->maxLength(), 15);
    EXPECT_EQ(edit->cursorPosition(), 0);
    QTest::keyClick(edit, Qt::Key_1);
    EXPECT_EQ(edit->text(), "999999999999996");
}

// ---- Return on a focused button, program-wide ----

TEST(ReturnOnButtons, ReturnOrEnterOnAFocusedButtonPressesItInEveryKindOfWindow)
{
    returnPressesFocusedButtons();
    returnPressesFocusedButtons(); // installed once: still one click per key
    QWidget window;
    auto *plain = add<QPushButton>(&window, "cmdOK", {10, 10, 80, 25});
    QDialog dialog;
    auto *inDialog = add<QPushButton>(&dialog, "btnChiudi", {10, 10, 80, 25}); // a dialog's auto-default button
    for (QWidget *form : {static_cast<QWidget *>(&window), static_cast<QWidget *>(&dialog)}) {
        showActive(*form);
        auto *button = form->findChild<QPushButton *>();
        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicked.count(), 2) << button->objectName().toStdString();
        button->setEnabled(false);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicked.count(), 2);
        form->hide();
    }
    Q_UNUSED(plain);
    Q_UNUSED(inDialog);
}

TEST(ReturnOnButtons, AButtonInAChainThatMovesOnIsNotPressed)
{
    returnPressesFocusedButtons();
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtAnno", {10, 10, 80, 22});
    auto *open = add<QPushButton>(&form, "cmdApri", {100, 10, 80, 25});
    auto *other = add<QPushButton>(&form, "cmdAltro", {200, 10, 80, 25});
    installReturnChain({open, edit}, false);
    installReturnChain({edit, other}, false);
    showActive(form);
    QSignalSpy openClicked(open, &QPushButton::clicked);
    QSignalSpy otherClicked(other, &QPushButton::clicked);
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(openClicked.count(), 0);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), other);
    QTest::keyClick(other, Qt::Key_Return); // the last of a chain without wrap is pressed
    EXPECT_EQ(otherClicked.count(), 1);
}

// ---- leave rules ----

// Counts the focus-outs of a box that are a leave.
class LeaveCounter : public QObject
{
public:
    explicit LeaveCounter(QWidget *box) : QObject(box) { box->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (isLeave(watched, event))
            ++leaves;
        return false;
    }
    int leaves = 0;
};

TEST(LeaveRule, OnlyTheFocusMovingOnWithinTheWindowIsALeave)
{
    QWidget form;
    auto *prezzo = add<QLineEdit>(&form, "txtPrezzo", {10, 10, 100, 20});
    auto *quant = add<QLineEdit>(&form, "txtQuant", {10, 40, 100, 20});
    auto *counter = new LeaveCounter(prezzo);
    showActive(form);
    prezzo->setFocus();

    // A message or any other window coming up takes the activation, and gives it back.
    QDialog message(&form);
    message.show();
    QApplication::setActiveWindow(&message);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    message.hide();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(QApplication::focusWidget(), prezzo);
    EXPECT_EQ(counter->leaves, 0);

    // A pop-up menu over the box.
    QMenu menu;
    menu.addAction("Incolla");
    menu.popup(prezzo->mapToGlobal(QPoint(0, 0)));
    menu.hide();
    ASSERT_EQ(QApplication::focusWidget(), prezzo);
    EXPECT_EQ(counter->leaves, 0);

    // A focus-out for a control of another window, whatever the reason given.
    QWidget other;
    auto *elsewhere = add<QLineEdit>(&other, "txtAltrove", {10, 10, 100, 20});
    showActive(other);
    elsewhere->setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(prezzo, &out);
    EXPECT_EQ(counter->leaves, 0);
    other.hide();
    showActive(form);
    ASSERT_EQ(QApplication::focusWidget(), prezzo);

    // The focus moving on to another control of the window, by Tab, a click or the program.
    QTest::keyClick(prezzo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), quant);
    EXPECT_EQ(counter->leaves, 1);
    prezzo->setFocus();
    QTest::mouseClick(quant, Qt::LeftButton);
    EXPECT_EQ(counter->leaves, 2);
    prezzo->setFocus();
    quant->setFocus();
    EXPECT_EQ(counter->leaves, 3);
}

// After a message the program sends the focus to another control before the window manager gives the
// window the activation back: the box gets no focus-out then, yet it was left, and its rule runs once, when
// the other control gets the focus.
TEST(LeaveRule, TheProgramMovingTheFocusWhileTheWindowIsInactiveIsALeave)
{
    QWidget form;
    auto *prezzo = add<QLineEdit>(&form, "txtPrezzo", {10, 10, 100, 20});
    auto *codice = add<QLineEdit>(&form, "txtCodice", {10, 40, 100, 20});
    auto *counter = new LeaveCounter(prezzo);
    showActive(form);
    prezzo->setFocus();

    QDialog message;
    message.setWindowModality(Qt::ApplicationModal);
    message.show();
    message.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    message.hide();
    ASSERT_FALSE(form.isActiveWindow());
    codice->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(counter->leaves, 0);

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), codice);
    EXPECT_EQ(counter->leaves, 1);
    QTest::keyClick(codice, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), prezzo);
    QTest::keyClick(prezzo, Qt::Key_Tab);
    EXPECT_EQ(counter->leaves, 2);
}

// ---- focus highlight ----

TEST(FocusHighlight, ShownAroundTheFocusedFieldOnly)
{
    QWidget form;
    auto *panel = add<QWidget>(&form, "grpDati", {0, 0, 300, 200});
    auto *cognome = add<QLineEdit>(panel, "txtCognome", {20, 20, 120, 22});
    auto *nome = add<QLineEdit>(panel, "txtNome", {20, 60, 120, 22});
    QWidget *effCognome = installFocusHighlight(cognome);
    QWidget *effNome = installFocusHighlight(nome);
    showActive(form);
    ASSERT_NE(effCognome, nullptr);
    EXPECT_EQ(panel->findChild<QWidget *>("effCognome"), effCognome);
    EXPECT_EQ(panel->findChild<QWidget *>("effNome"), effNome);
    EXPECT_TRUE(effCognome->geometry().contains(cognome->geometry()));
    EXPECT_FALSE(effCognome->geometry().intersects(nome->geometry()));

    cognome->setFocus();
    EXPECT_TRUE(effCognome->isVisible());
    EXPECT_FALSE(effNome->isVisible());
    QTest::keyClick(cognome, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), nome);
    EXPECT_FALSE(effCognome->isVisible());
    EXPECT_TRUE(effNome->isVisible());
    EXPECT_EQ(effNome->palette().color(QPalette::Window), QColor(Qt::yellow));

    nome->move(20, 120); // the rectangle follows its field
    EXPECT_TRUE(effNome->geometry().contains(nome->geometry()));
}

TEST(FocusHighlight, AnExistingRectangleIsUsedAsItIs)
{
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtPassword", {20, 20, 120, 22});
    auto *other = add<QLineEdit>(&form, "txtAltro", {20, 80, 120, 22});
    auto *designed = add<QWidget>(&form, "effPassword", {10, 10, 140, 42});
    EXPECT_EQ(installFocusHighlight(edit), designed);
    showActive(form);
    other->setFocus();
    EXPECT_FALSE(designed->isVisible());
    edit->setFocus();
    EXPECT_TRUE(designed->isVisible());
    EXPECT_EQ(designed->geometry(), QRect(10, 10, 140, 42));
    EXPECT_EQ(form.findChildren<QWidget *>("effPassword").size(), 1);
}

// ---- hints ----

TEST(Hints, EnteringAControlShowsItsHintAndMovingOverTheFormClearsIt)
{
    QWidget form;
    auto *status = add<QLabel>(&form, "infStato", {0, 280, 400, 20});
    auto *salva = add<QLabel>(&form, "cmdSalva", {10, 10, 40, 40});
    salva->setPixmap(QPixmap(40, 40));
    auto *stampa = add<QLabel>(&form, "cmdStampa", {60, 10, 40, 40});
    stampa->setPixmap(QPixmap(40, 40));
    auto *edit = add<QLineEdit>(&form, "txtCognome", {10, 100, 120, 22});
    auto *panel = add<QWidget>(&form, "panAltro", {10, 150, 100, 100});
    auto *background = add<QLabel>(&form, "bkgTestata", {150, 100, 200, 100});
    background->setPixmap(QPixmap(200, 100));
    installHints(status, {{salva, "Salva la scheda"}, {stampa, "Stampa la scheda"}}, {&form, background});
    showActive(form);

    QTest::mouseMove(salva, {20, 20});
    EXPECT_EQ(status->text(), "Salva la scheda");
    QTest::mouseMove(stampa, {20, 20});
    EXPECT_EQ(status->text(), "Stampa la scheda");
    QTest::mouseMove(stampa, {22, 22}); // moving over the image keeps its hint
    EXPECT_EQ(status->text(), "Stampa la scheda");
    QTest::mouseMove(edit, {5, 5}); // an edit box leaves it as it is
    EXPECT_EQ(status->text(), "Stampa la scheda");
    QTest::mouseMove(panel, {5, 5}); // so does a panel that is not a clearer
    EXPECT_EQ(status->text(), "Stampa la scheda");
    QTest::mouseMove(background, {5, 5}); // a background picture bound to the same handler
    EXPECT_EQ(status->text(), "");
    QTest::mouseMove(salva, {20, 20});
    EXPECT_EQ(status->text(), "Salva la scheda");
    QTest::mouseMove(&form, {300, 250});
    EXPECT_EQ(status->text(), "");
}

// ---- ASCII upper-casing ----

TEST(AsciiUpper, UpperCasesPlainLettersAsTypedAndKeepsTheCursor)
{
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtCodFisc", {10, 10, 200, 22});
    showActive(form);
    asciiUpperOnKey(edit);
    edit->setFocus();
    test::typeText(edit, "città è");
    EXPECT_EQ(edit->text(), "CITTà è");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->text(), "CXITTà è");
    EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST(AsciiUpper, TypingInTheMiddleStaysInTheMiddle)
{
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtIban", {10, 10, 200, 22});
    showActive(form);
    asciiUpperOnKey(edit, true);
    edit->setFocus();
    QTest::keyClicks(edit, "abcdef");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClicks(edit, "xy");
    EXPECT_EQ(edit->text(), "ABCXYDEF");
    EXPECT_EQ(edit->cursorPosition(), 5);
}

TEST(AsciiUpper, TheSelectionStaysOnTheSameCharacters)
{
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtCodFisc", {10, 10, 200, 22});
    showActive(form);
    asciiUpperOnKey(edit, true);
    edit->setFocus();
    edit->setText("  rssmra80");
    edit->setCursorPosition(8);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier); // selects "8" leftwards
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier); // and "a"
    EXPECT_EQ(edit->text(), "RSSMRA80");
    EXPECT_EQ(edit->selectedText(), "RA");
    EXPECT_EQ(edit->cursorPosition(), 4); // the cursor is still at the selection's start
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), "A");
}

// What a rule's rewrite does to the cursor and the selection.
struct RewriteCase {
    const char *before;
    int start;  // selection start, or the cursor when length is 0
    int length; // negative: the cursor at the selection's start
    const char *after;
    int cursor;
    const char *selected;
};

class Rewrite : public ::testing::TestWithParam<RewriteCase>
{
};

TEST_P(Rewrite, KeepsTheCursorAndTheSelectionOnTheirCharacters)
{
    const RewriteCase &c = GetParam();
    QLineEdit edit;
    edit.setText(QString::fromUtf8(c.before));
    if (c.length == 0)
        edit.setCursorPosition(c.start);
    else
        edit.setSelection(c.start, c.length);
    rewriteText(&edit, QString::fromUtf8(c.after));
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.after));
    EXPECT_EQ(edit.cursorPosition(), c.cursor);
    EXPECT_EQ(edit.selectedText(), QString::fromUtf8(c.selected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rewrite,
    ::testing::Values(RewriteCase{"abcxdef", 4, 0, "ABCXDEF", 4, ""},    // upper-casing
                      RewriteCase{"  ab cd", 5, 0, "AB CD", 3, ""},      // leading blanks trimmed
                      RewriteCase{"ab cd  ", 7, 0, "ab cd", 5, ""},      // trailing blanks trimmed
                      RewriteCase{"abcdefgh", 3, 0, "abcdef", 3, ""},    // the tail cut
                      RewriteCase{"abcdefgh", 8, 0, "abcdef", 6, ""},    // cursor in the part cut off
                      RewriteCase{" abcdef", 2, 3, "ABCDEF", 4, "BCD"},  // selection kept
                      RewriteCase{" abcdef", 5, -3, "ABCDEF", 1, "BCD"}, // cursor at the start kept
                      RewriteCase{"abcdefgh", 5, 3, "abcdef", 6, "f"},   // selection cut with the tail
                      RewriteCase{"xyz", 1, 0, "totally new", 1, ""}));  // no stretch in common

TEST(AsciiUpper, TrimmedVariantOnAComboEdit)
{
    QWidget form;
    auto *prov = add<QComboBox>(&form, "txtProvImp", {10, 10, 80, 22});
    prov->setEditable(true);
    showActive(form);
    asciiUpperOnKey(prov, true);
    prov->setFocus();
    QTest::keyClicks(prov, " mi");
    EXPECT_EQ(prov->currentText(), "MI");
    EXPECT_EQ(prov->lineEdit()->cursorPosition(), 2);
}
