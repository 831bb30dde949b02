#include "common/FormHelpers.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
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

TEST(NumericFilterKeys, PasteIsNotFiltered)
{
    QWidget form;
    auto *edit = add<QLineEdit>(&form, "txtIva", {10, 10, 100, 20});
    showActive(form);
    digitsOnly(edit);
    edit->setFocus();
    QApplication::clipboard()->setText("12ab");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "12ab");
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
