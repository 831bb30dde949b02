// The four check dialogs driven like a user: typing, Return, "Controlla" and "Chiudi", with the
// messages recorded by the services fake.
#include "common/Forms.h"
#include "dialogs/Apri.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Iban.h"
#include "dialogs/PartitaIva.h"
#include "dialogs/Register.h"
#include "support/FakeServices.h"
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Takes the dialog as a template so the concrete dialog classes and plain QDialog both work; the
// `template` keyword is needed because findChild is called on a dependent type. It looks the box
// up by object name and yields nullptr when no child has that name.
template <typename T> QLineEdit *edit(T &dialog, const char *name)
{
    return dialog.template findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Callers dereference the result without checking it, so the name passed must match an object name
// the dialog really gives its button.
QPushButton *button(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Shown and active, as the modal loop would have it.
void showActive(QDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    // Waiting for activation makes the later hasFocus checks meaningful. An ASSERT in a void
    // helper leaves only this helper, so the calling test records the failure but carries on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// The exact notice Controlla gives for a valid tax code. It is shared by every test that expects
// that message, so one edit keeps them in step.
const QString kValido = QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO.");

} // namespace

TEST(DialogsCheckDialogs, FrameCaptionsAndPrompts)
{
    // Declared before the dialogs, so it is destroyed after them and outlives anything they show.
    test::FakeServices svc;
    TfrmCodFisc codFisc;
    TfrmPartitaIva partitaIva;
    TfrmCarta carta;
    TfrmIban iban;
    // One row per dialog: the exact caption, the fixed size, the object name of its input box and
    // the prompt text.
    const struct {
        QDialog *dialog;
        const char *caption;
        QSize client;
        const char *edit;
        QString prompt;
    } rows[] = {
        {&codFisc,
         " Controllo codice fiscale",
         {478, 254},
         "txtCodFisc",
         QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo.")},
        {&partitaIva,
         " Controllo partita IVA",
         {480, 254},
         "txtPartitaIva",
         QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo.")},
        {&carta,
         " Controllo carta di credito",
         {519, 254},
         "txtNumero",
         QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo.")},
        {&iban,
         " Controllo IBAN",
         {608, 270},
         "txtIban",
         QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo.")},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.caption);
        // The captions are compared with their leading blank.
        EXPECT_EQ(r.dialog->windowTitle(), QString::fromLatin1(r.caption));
        EXPECT_EQ(r.dialog->size(), r.client);
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        EXPECT_EQ(r.dialog->minimumSize(), r.dialog->maximumSize());
        // With no close button in the title bar, Chiudi or Escape are the only ways shown here to
        // close a dialog.
        EXPECT_FALSE(r.dialog->windowFlags() & Qt::WindowCloseButtonHint);
        // The prompt label is dereferenced without a check, so each dialog must have a child named
        // "lblTitolo".
        EXPECT_EQ(r.dialog->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), r.prompt);
        QLineEdit *e = r.dialog->findChild<QLineEdit *>(QString::fromLatin1(r.edit));
        ASSERT_NE(e, nullptr);
        // Every input box uses bold Courier New, whichever dialog it is in.
        EXPECT_EQ(e->font().family(), QStringLiteral("Courier New"));
        EXPECT_TRUE(e->font().bold());
        EXPECT_EQ(button(*r.dialog, "btnControlla")->text(), QStringLiteral("Controlla"));
        EXPECT_EQ(button(*r.dialog, "btnChiudi")->text(), QStringLiteral("Chiudi"));
        EXPECT_NE(r.dialog->findChild<QLabel *>(QStringLiteral("imgLogo")), nullptr);
    }
}

// Typing is upper-cased as it goes and stops at sixteen characters. Return in the box only moves
// focus, and Return on the focused button runs the check.
TEST(DialogsCodFisc, TypingUpperCasesCutsAtSixteenAndReturnMovesToControlla)
{
    test::FakeServices svc;
    TfrmCodFisc dlg;
    showActive(dlg);
    QLineEdit *txt = edit(dlg, "txtCodFisc");
    // The box has focus as soon as the dialog is active, without any setFocus call.
    EXPECT_TRUE(txt->hasFocus());

    QTest::keyClicks(txt, QStringLiteral("rssmra85t10a562s"));
    EXPECT_EQ(txt->text(), QStringLiteral("RSSMRA85T10A562S"));
    // At sixteen characters a further key changes nothing.
    QTest::keyClicks(txt, QStringLiteral("x"));
    EXPECT_EQ(txt->text(), QStringLiteral("RSSMRA85T10A562S"));

    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_TRUE(button(dlg, "btnControlla")->hasFocus());
    EXPECT_TRUE(svc.calls().empty()); // Return does not run the check
    EXPECT_TRUE(dlg.isVisible());

    // The expected message is registered before the key press that makes the dialog show it.
    svc.expectNotice(kValido);
    QTest::keyClick(button(dlg, "btnControlla"), Qt::Key_Return);
    // A valid code closes the dialog once the notice is shown.
    EXPECT_FALSE(dlg.isVisible());
}

// "RSSMRA85T10A562" has fifteen characters, so the check warns about the length and keeps the
// dialog open. The typed "t" becomes "T", and the resulting sixteen-character code has a wrong
// control letter, so it is rejected and the dialog closes.
TEST(DialogsCodFisc, ShortCodeWarnsAndStaysOpenWrongCodeWarnsAndCloses)
{
    test::FakeServices svc;
    TfrmCodFisc dlg;
    showActive(dlg);
    QLineEdit *txt = edit(dlg, "txtCodFisc");
    QTest::keyClicks(txt, QStringLiteral("RSSMRA85T10A562"));

    svc.expectWarning(
        QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    // After the length warning, focus goes back to the box so the user can go on typing.
    EXPECT_TRUE(txt->hasFocus());

    QTest::keyClicks(txt, QStringLiteral("t"));
    svc.expectWarning(QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO."));
    QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(DialogsCodFisc, PrefilledLowerCaseIsCheckedUpperCased)
{
    test::FakeServices svc;
    TfrmCodFisc dlg;
    // setText before showing skips the typing rule, so the box really holds lower case. Controlla
    // still upper-cases the text before checking it.
    edit(dlg, "txtCodFisc")->setText(QStringLiteral("rssmra85t10a562s"));
    showActive(dlg);
    svc.expectNotice(kValido);
    QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

// Only digits survive typing, and the box stops at eleven. "07a6b4-3 520567" keeps "07643520567",
// and the extra "9" is ignored.
TEST(DialogsPartitaIva, OnlyDigitsCanBeTypedAndTheOfficeIsNamed)
{
    test::FakeServices svc;
    TfrmPartitaIva dlg;
    showActive(dlg);
    QLineEdit *txt = edit(dlg, "txtPartitaIva");
    QTest::keyClicks(txt, QStringLiteral("07a6b4-3 520567"));
    EXPECT_EQ(txt->text(), QStringLiteral("07643520567"));
    QTest::keyClicks(txt, QStringLiteral("9"));
    EXPECT_EQ(txt->text(), QStringLiteral("07643520567"));

    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_TRUE(button(dlg, "btnControlla")->hasFocus());
    svc.expectNotice(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                    "E' stato rilasciato dall'Ufficio IVA del Comune di Viterbo."));
    QTest::keyClick(button(dlg, "btnControlla"), Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
}

// setText does not go through the per-key rule. A key release (here Left) cuts a pasted text to
// eleven characters, and so does focus leaving the box.
TEST(DialogsPartitaIva, PastedTextIsCutOnKeyReleaseAndOnLeaving)
{
    test::FakeServices svc;
    TfrmPartitaIva dlg;
    showActive(dlg);
    QLineEdit *txt = edit(dlg, "txtPartitaIva");
    txt->setText(QStringLiteral("0764352056712345"));
    QTest::keyClick(txt, Qt::Key_Left);
    EXPECT_EQ(txt->text(), QStringLiteral("07643520567"));

    txt->setText(QStringLiteral("1234567890123"));
    button(dlg, "btnChiudi")->setFocus();
    // Moving focus to Chiudi triggers the cut: thirteen digits become the first eleven.
    EXPECT_EQ(txt->text(), QStringLiteral("12345678901"));
}

TEST(DialogsPartitaIva, PrefilledLetterIsWrongAndUnknownOfficeIsEmpty)
{
    {
        test::FakeServices svc;
        TfrmPartitaIva dlg;
        // A letter set directly gets past the digit filter, and Controlla rejects it.
        edit(dlg, "txtPartitaIva")->setText(QStringLiteral("0764352056A"));
        showActive(dlg);
        svc.expectWarning(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                         "Non \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA "
                                         "che lo ha rilasciato."));
        QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    }
    {
        test::FakeServices svc;
        TfrmPartitaIva dlg;
        // The office code is the three characters after the seventh, here "103". That code has no
        // name, so the notice ends with "di ." and nothing in between.
        edit(dlg, "txtPartitaIva")->setText(QStringLiteral("00000001032"));
        showActive(dlg);
        svc.expectNotice(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                        "E' stato rilasciato dall'Ufficio IVA del Comune di ."));
        QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
    }
}

TEST(DialogsCarta, TypesAndEmptyNumber)
{
    // One fake serves all four dialogs, so the second block compares call counts rather than
    // testing for emptiness.
    test::FakeServices svc;
    {
        TfrmCarta dlg;
        showActive(dlg);
        QLineEdit *txt = edit(dlg, "txtNumero");
        svc.expectWarning(QStringLiteral(
            "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
        // With the box empty, the warning keeps the dialog open and gives the box focus again.
        QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(txt->hasFocus());

        // Blanks typed between groups are dropped, so the stored number has fifteen digits.
        QTest::keyClicks(txt, QStringLiteral("3782 8224 6310 005"));
        EXPECT_EQ(txt->text(), QStringLiteral("378282246310005"));
        svc.expectNotice(QStringLiteral("Il numero di carta di credito 378282246310005 risulta valido.\r\n\r\n"
                                        "La carta di credito \u00E8 del tipo American Express."));
        QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    }
    {
        // Luhn-valid, first two characters "32": the dialog closes without a word.
        TfrmCarta dlg;
        edit(dlg, "txtNumero")->setText(QStringLiteral("3200000000000002"));
        showActive(dlg);
        const size_t before = svc.calls().size();
        QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(svc.calls().size(), before);
    }
    {
        TfrmCarta dlg;
        edit(dlg, "txtNumero")->setText(QStringLiteral("4111-1111-1111-1111"));
        showActive(dlg);
        // The notice quotes the number as it stands in the box, dashes included.
        svc.expectNotice(QStringLiteral("Il numero di carta di credito 4111-1111-1111-1111 risulta valido.\r\n\r\n"
                                        "La carta di credito \u00E8 del tipo Visa."));
        QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
    }
    {
        TfrmCarta dlg;
        // This number passes the Luhn test, but its first digit 2 gives Vc 0, so it is reported as
        // wrong.
        edit(dlg, "txtNumero")->setText(QStringLiteral("2223003122003222"));
        showActive(dlg);
        svc.expectWarning(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                         "Non \u00E8 quindi possibile fornire informazioni relative al tipo di carta "
                                         "di credito."));
        QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    }
}

TEST(DialogsIban, LowerCaseIsUpperCasedAndLengthIsChecked)
{
    test::FakeServices svc;
    TfrmIban dlg;
    showActive(dlg);
    QLineEdit *txt = edit(dlg, "txtIban");
    // Twenty-six characters are upper-cased as typed, one short of the required twenty-seven.
    QTest::keyClicks(txt, QStringLiteral("it60x054281110100000012345"));
    EXPECT_EQ(txt->text(), QStringLiteral("IT60X054281110100000012345"));

    svc.expectWarning(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
    // A length warning leaves the dialog open for more typing.
    EXPECT_TRUE(dlg.isVisible());

    QTest::keyClicks(txt, QStringLiteral("67"));
    EXPECT_EQ(txt->text(), QStringLiteral("IT60X0542811101000000123456"));
    QTest::keyClick(txt, Qt::Key_Return);
    svc.expectNotice(QStringLiteral("L'IBAN digitato \u00E8 VALIDO."));
    QTest::keyClick(button(dlg, "btnControlla"), Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(DialogsIban, WrongIbanWarnsAndCloses)
{
    test::FakeServices svc;
    TfrmIban dlg;
    // This is the valid IBAN with its last digit changed from 6 to 7.
    edit(dlg, "txtIban")->setText(QStringLiteral("IT60X0542811101000000123457"));
    showActive(dlg);
    svc.expectWarning(QStringLiteral("Attenzione: l'IBAN digitato \u00E8 ERRATO!"));
    QTest::mouseClick(button(dlg, "btnControlla"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

// Chiudi closes each dialog without running a check, so the fake records no call across all four.
TEST(DialogsCheckDialogs, ChiudiClosesWithoutAWord)
{
    test::FakeServices svc;
    TfrmCodFisc codFisc;
    TfrmPartitaIva partitaIva;
    TfrmCarta carta;
    TfrmIban iban;
    for (QDialog *d : std::initializer_list<QDialog *>{&codFisc, &partitaIva, &carta, &iban}) {
        showActive(*d);
        QTest::mouseClick(button(*d, "btnChiudi"), Qt::LeftButton);
        EXPECT_FALSE(d->isVisible()) << d->windowTitle().toStdString();
    }
    EXPECT_TRUE(svc.calls().empty());
}

// Escape closes the dialog both from a box holding text and from the focused Controlla button. The
// spy shows that the first Escape goes through Chiudi's clicked signal exactly once.
TEST(DialogsCheckDialogs, EscapeClosesAsChiudiDoes)
{
    test::FakeServices svc;
    TfrmCodFisc codFisc;
    TfrmPartitaIva partitaIva;
    TfrmCarta carta;
    TfrmIban iban;
    const std::pair<QDialog *, const char *> rows[] = {
        {&codFisc, "txtCodFisc"}, {&partitaIva, "txtPartitaIva"}, {&carta, "txtNumero"}, {&iban, "txtIban"}};
    for (const auto &[d, editName] : rows) {
        SCOPED_TRACE(editName);
        showActive(*d);
        QSignalSpy chiudi(button(*d, "btnChiudi"), &QPushButton::clicked);
        QLineEdit *e = edit(*d, editName);
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("123"));
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(chiudi.count(), 1);
        // Each dialog is shown again, so the second Escape is tested on the same instance.
        showActive(*d);
        button(*d, "btnControlla")->setFocus();
        QTest::keyClick(button(*d, "btnControlla"), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    }
    EXPECT_TRUE(svc.calls().empty()); // no check ran
}

// Typing in the middle of the text goes on in the middle: the box's rule rewrites the text on every key
// without moving the cursor.
struct MiddleCase {
    const char *dialog;
    const char *edit;
    const char *typed;
    int lefts;
    const char *inserted;
    const char *expected;
};

class DialogsTypingInTheMiddle : public ::testing::TestWithParam<MiddleCase>
{
};

TEST_P(DialogsTypingInTheMiddle, KeepsTheCursorWhereTheUserIsTyping)
{
    const MiddleCase &c = GetParam();
    test::FakeServices svc;
    std::unique_ptr<QDialog> d;
    const QString name = QString::fromLatin1(c.dialog);
    // The dialog is picked by class name, and any name not listed falls back to TfrmPartitaIva.
    if (name == u"TfrmCodFisc")
        d = std::make_unique<TfrmCodFisc>();
    else if (name == u"TfrmIban")
        d = std::make_unique<TfrmIban>();
    else if (name == u"TfrmCarta")
        d = std::make_unique<TfrmCarta>();
    else
        d = std::make_unique<TfrmPartitaIva>();
    showActive(*d);
    QLineEdit *e = edit(*d, c.edit);
    QTest::keyClicks(e, QString::fromUtf8(c.typed));
    for (int i = 0; i < c.lefts; ++i)
        QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClicks(e, QString::fromUtf8(c.inserted));
    EXPECT_EQ(e->text(), QString::fromUtf8(c.expected));
    // The cursor ends after the inserted text. For "abcdef", three lefts and "xy" that is 6 − 3 +
    // 2 = 5, right after "XY". In the full-length case it is 16 − 14 + 1 = 3, after "RSX", while
    // the last "S" is cut.
    EXPECT_EQ(e->cursorPosition(), int(std::strlen(c.typed)) - c.lefts + int(std::strlen(c.inserted)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogsTypingInTheMiddle,
    ::testing::Values(MiddleCase{"TfrmCodFisc", "txtCodFisc", "abcdef", 3, "xy", "ABCXYDEF"},
                      MiddleCase{"TfrmIban", "txtIban", "abcdef", 3, "xy", "ABCXYDEF"},
                      MiddleCase{"TfrmCarta", "txtNumero", "411111", 2, "22", "41112211"},
                      MiddleCase{"TfrmPartitaIva", "txtPartitaIva", "123456", 3, "78", "12378456"},
                      // at full length a character typed in the middle goes in; the last one is cut
                      MiddleCase{"TfrmCodFisc", "txtCodFisc", "rssmra85t10a562s", 14, "x", "RSXSMRA85T10A562"}));

// Ctrl+V pastes through the box, and only digits are kept. "IT12AB" leaves "12", and blanks and
// dashes in a card number go.
TEST(DialogsCheckDialogs, PasteInANumberBoxKeepsOnlyTheDigits)
{
    test::FakeServices svc;
    TfrmPartitaIva partitaIva;
    TfrmCarta carta;
    const struct {
        QDialog *dialog;
        const char *edit;
        const char *pasted;
        const char *expected;
    } rows[] = {{&partitaIva, "txtPartitaIva", "IT12AB", "12"},
                {&partitaIva, "txtPartitaIva", "IT 076 4352 0567", "07643520567"},
                {&carta, "txtNumero", "4111 1111-1111 1111", "4111111111111111"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.pasted);
        // The VAT dialog appears in two rows, so it is re-shown, cleared before each paste and
        // closed afterwards.
        showActive(*r.dialog);
        QLineEdit *e = edit(*r.dialog, r.edit);
        e->clear();
        QApplication::clipboard()->setText(QString::fromUtf8(r.pasted));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), QString::fromUtf8(r.expected));
        r.dialog->close();
    }
}

// The openers as the editors use them: a fresh dialog with the trimmed field, the field untouched.
class DialogsOpeners : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialogs::registerForms();
        previous_ = forms::setDialogRunner([this](QDialog &d) {
            opened_ = d.metaObject()->className();
            // When run_ is empty the dialog is only recorded, and nothing is clicked.
            if (run_)
                run_(d);
        });
    }
    void TearDown() override { forms::setDialogRunner(previous_); }

    forms::DialogRunner previous_;
    QString opened_;
    std::function<void(QDialog &)> run_;
};

TEST_F(DialogsOpeners, TaxCodeButtonSendsDigitsToTheVatDialog)
{
    test::FakeServices svc;
    QWidget editor;
    // The editor is the field's parent and deletes it. The blanks around the digits test that the
    // dialog gets the trimmed text.
    auto *field = new QLineEdit(QStringLiteral(" 07643520567 "), &editor);
    QString shown;
    run_ = [&](QDialog &d) {
        shown = d.findChild<QLineEdit *>(QStringLiteral("txtPartitaIva"))->text();
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnControlla")), Qt::LeftButton);
    };
    svc.expectNotice(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                    "E' stato rilasciato dall'Ufficio IVA del Comune di Viterbo."));
    // The tax-code opener sends an all-digit field to the VAT dialog, and Controlla there gives
    // the VAT notice.
    dialogs::ApriControlloCodFisc(&editor, field->text());
    EXPECT_EQ(opened_, QStringLiteral("TfrmPartitaIva"));
    EXPECT_EQ(shown, QStringLiteral("07643520567"));
    // The field itself keeps its blanks, because only the dialog's copy is trimmed.
    EXPECT_EQ(field->text(), QStringLiteral(" 07643520567 "));
}

// Every opener starts its own dialog class with the field trimmed but not otherwise changed: case,
// inner blanks and letters stay. A field of blanks gives an empty box.
TEST_F(DialogsOpeners, EachButtonOpensItsDialogWithTheTrimmedField)
{
    test::FakeServices svc;
    QWidget editor;
    QString shown;
    const struct {
        std::function<void(QWidget *, const QString &)> open;
        QString field;
        const char *className;
        const char *edit;
        const char *text;
    } rows[] = {
        {dialogs::ApriControlloCodFisc, QStringLiteral(" rssmra85t10a562s "), "TfrmCodFisc", "txtCodFisc",
         "rssmra85t10a562s"},
        {dialogs::ApriControlloCodFisc, QStringLiteral("   "), "TfrmCodFisc", "txtCodFisc", ""},
        {dialogs::ApriControlloPartitaIva, QStringLiteral(" 0764352056A"), "TfrmPartitaIva", "txtPartitaIva",
         "0764352056A"},
        {dialogs::ApriControlloCarta, QStringLiteral(" 4111 1111 "), "TfrmCarta", "txtNumero", "4111 1111"},
        {dialogs::ApriControlloIban, QStringLiteral("\tIT60X0542811101000000123456 "), "TfrmIban", "txtIban",
         "IT60X0542811101000000123456"},
    };
    for (const auto &r : rows) {
        // run_ captures r by reference and is replaced on every row, so it always reads the
        // current row's box.
        run_ = [&](QDialog &d) { shown = d.findChild<QLineEdit *>(QString::fromLatin1(r.edit))->text(); };
        // Clearing opened_ first means a row whose opener starts nothing fails, instead of passing
        // on the previous row's name.
        opened_.clear();
        r.open(&editor, r.field);
        EXPECT_EQ(opened_, QString::fromLatin1(r.className)) << r.text;
        EXPECT_EQ(shown, QString::fromLatin1(r.text)) << r.className;
    }
}
