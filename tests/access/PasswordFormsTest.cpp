/*
 * Drives the login and change-password forms with real key and mouse events, against an access
 * file in a temporary program folder. The fixture writes a file whose password is "segreto" and
 * points the program folder at it. It creates both forms and a plain widget for the start menu,
 * registers all three under the names the forms switch between, and shows the active login.
 * FakeServices records every message box. Each test states the box it expects before the action
 * that raises it, and an empty call list means no box was shown. Tests then check visibility,
 * focus, enabled buttons, entry text and what checkLogin reads back from the file.
 */
#include "access/Access.h"
#include "access/AccessLook.h"
#include "access/CambiaPassword.h"
#include "access/Password.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The full-disk test expects this name inside the warning text.
const QString fileName = QStringLiteral("unins000.dll");

// Types like a user, also the characters QTest::keyClicks cannot map to a key ("€", "è").
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // ASCII goes through keyClick. Other characters are sent as a key event carrying the text
        // with Qt::Key_unknown, so the line edit still inserts them.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The login and change-password forms on screen, with a stand-in start menu, in a program folder
// whose access file holds "segreto".
class PasswordForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file holds "segreto" in the delivered form, so checkLogin and the login form both
        // read it as the right password.
        folder.write(fileName, accesslock::deliveredAccessFile(QStringLiteral("segreto")));
        setProgramFolder(folder.path());
        login = std::make_unique<TfrmPassword>();
        change = std::make_unique<TfrmCambiaPassword>();
        startMenu = std::make_unique<QWidget>();
        // The forms show and hide one another by these names, so all three must be registered
        // before any click that switches forms.
        forms::registerModule(QStringLiteral("frmPassword"), login.get());
        forms::registerModule(QStringLiteral("frmCambiaPassword"), change.get());
        forms::registerModule(QStringLiteral("frmAvvio"), startMenu.get());
        showAndActivate(login.get());
    }
    void TearDown() override
    {
        // The registry is emptied before the fixture's forms are destroyed, so it never keeps
        // pointers to deleted widgets.
        forms::clearModules();
        setProgramFolder(QString());
    }

    static void showAndActivate(QWidget *form)
    {
        form->show();
        // Focus and key events need an active window. An ASSERT here only leaves this helper; the
        // failure is still recorded on the test.
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    template <class T = QLineEdit> T *in(QWidget *form, const char *name)
    {
        // A wrong object name is reported with the name, and a null pointer is returned.
        auto *w = form->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit *entry() { return in(login.get(), "txtPassword"); }
    QPushButton *ok() { return in<QPushButton>(login.get(), "cmdOK"); }
    void typeLogin(const QString &text)
    {
        // The entry gets the focus first, as it would for a user clicking into it.
        entry()->setFocus();
        type(entry(), text);
    }
    void openChangeForm()
    {
        // The change form is activated so its focus checks run on the window that has the
        // keyboard.
        QTest::mouseClick(in<QPushButton>(login.get(), "btnCambiaPassword"), Qt::LeftButton);
        ASSERT_TRUE(change->isVisible());
        QApplication::setActiveWindow(change.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(change.get()));
    }
    void fillChange(const QString &oldPassword, const QString &newPassword, const QString &confirmation)
    {
        // Each entry is cleared before typing, so a second round in the same test replaces the
        // earlier text.
        for (auto [name, text] : {std::pair{"txtPasswordOld", oldPassword}, std::pair{"txtPasswordNew", newPassword},
                                  std::pair{"txtConferma", confirmation}}) {
            QLineEdit *e = in(change.get(), name);
            e->setFocus();
            e->clear();
            type(e, text);
        }
    }
    void clickChangeOK() { QTest::mouseClick(in<QPushButton>(change.get(), "cmdOK"), Qt::LeftButton); }

    test::TempFolder folder;
    test::FakeServices svc;
    std::unique_ptr<TfrmPassword> login;
    std::unique_ptr<TfrmCambiaPassword> change;
    std::unique_ptr<QWidget> startMenu;
};

TEST_F(PasswordForms, StartsWithTheFocusInTheEntryAndOKDisabled)
{
    EXPECT_EQ(QApplication::focusWidget(), entry());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_TRUE(in<QWidget>(login.get(), "effPassword")->isVisible());
    EXPECT_EQ(in<QLabel>(login.get(), "lblRigo04")->text(),
              QStringLiteral("usare la password \"velpromaskudor\" (senza le virgolette)."));
    EXPECT_EQ(entry()->echoMode(), QLineEdit::Password);
}

TEST_F(PasswordForms, BlanksKeepOKDisabledAndReturnDoesNothing)
{
    // OK is enabled only while the entry holds something other than blanks, and Return does
    // nothing while it is disabled.
    typeLogin(QStringLiteral("   "));
    EXPECT_FALSE(ok()->isEnabled());
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_TRUE(login->isVisible());
    EXPECT_TRUE(svc.calls().empty());
    QTest::keyClicks(entry(), QStringLiteral("a"));
    EXPECT_TRUE(ok()->isEnabled());
    QTest::keyClick(entry(), Qt::Key_Backspace);
    EXPECT_FALSE(ok()->isEnabled());
}

TEST_F(PasswordForms, RightPasswordInAnyCaseShowsTheStartMenu)
{
    // Blanks around the text and letter case are ignored, so " SeGreTo " matches "segreto".
    typeLogin(QStringLiteral(" SeGreTo "));
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_TRUE(startMenu->isVisible());
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(entry()->text(), QStringLiteral(" SeGreTo ")); // the entry keeps its text
}

TEST_F(PasswordForms, WrongPasswordWarnsAndEmptiesTheEntry)
{
    // The warning is expected before the click that shows it.
    svc.expectWarning(QStringLiteral("Attenzione: password errata."));
    typeLogin(QStringLiteral("segreta"));
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(startMenu->isVisible());
    EXPECT_EQ(entry()->text(), QString());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), entry());
}

TEST_F(PasswordForms, DamagedAccessFileShowsTheReadFailureAndKeepsTheEntry)
{
    // "ZZ" is not a hex pair, so the stored value cannot be unscrambled. The read failure keeps
    // the typed text, where a wrong password empties it.
    folder.write(fileName, QByteArray("[Accesso]\r\nValore=ZZ\r\n"));
    svc.expectMessage(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                     "password. Si consiglia di reinstallare il software."));
    typeLogin(QStringLiteral("segreto"));
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(entry()->text(), QStringLiteral("segreto"));
}

TEST_F(PasswordForms, EsciEndsTheRun)
{
    // runEnded must be emitted exactly once by Esci.
    QSignalSpy ended(login.get(), &TfrmPassword::runEnded);
    QTest::mouseClick(in<QPushButton>(login.get(), "cmdEsci"), Qt::LeftButton);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(login->isVisible());
}

TEST_F(PasswordForms, ChangeFormOpensEmptyAndOKNeedsAllThreeEntries)
{
    // Text typed into the login must not carry over into the change form.
    typeLogin(QStringLiteral("qualcosa"));
    openChangeForm();
    EXPECT_FALSE(login->isVisible());
    QLineEdit *oldEntry = in(change.get(), "txtPasswordOld");
    EXPECT_EQ(QApplication::focusWidget(), oldEntry);
    auto *changeOK = in<QPushButton>(change.get(), "cmdOK");
    EXPECT_FALSE(changeOK->isEnabled());
    // A confirmation of blanks counts as empty; one real character is enough to enable OK.
    fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("  "));
    EXPECT_FALSE(changeOK->isEnabled());
    QTest::keyClicks(in(change.get(), "txtConferma"), QStringLiteral("c"));
    EXPECT_TRUE(changeOK->isEnabled());
}

TEST_F(PasswordForms, ReturnMovesAlongTheEntriesAndNeverRunsOK)
{
    openChangeForm();
    fillChange(QStringLiteral("segreto"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QLineEdit *oldEntry = in(change.get(), "txtPasswordOld");
    QLineEdit *newEntry = in(change.get(), "txtPasswordNew");
    QLineEdit *confirmation = in(change.get(), "txtConferma");
    oldEntry->setFocus();
    // Return only moves the focus, from old to new to confirmation and back to old. The decoration
    // shows on the focused entry only, and the file keeps "segreto".
    QTest::keyClick(oldEntry, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), newEntry);
    EXPECT_TRUE(in<QWidget>(change.get(), "effPasswordNew")->isVisible());
    EXPECT_FALSE(in<QWidget>(change.get(), "effPasswordOld")->isVisible());
    QTest::keyClick(newEntry, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), confirmation);
    QTest::keyClick(confirmation, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), oldEntry);
    EXPECT_TRUE(svc.calls().empty());
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("segreto")), accesslock::LoginResult::Right);
}

TEST_F(PasswordForms, WrongOldPasswordEmptiesOnlyTheOldEntry)
{
    openChangeForm();
    svc.expectMessage(QStringLiteral("Attenzione: vecchia password errata."));
    fillChange(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    clickChangeOK();
    EXPECT_EQ(in(change.get(), "txtPasswordOld")->text(), QString());
    EXPECT_EQ(in(change.get(), "txtPasswordNew")->text(), QStringLiteral("nuova"));
    EXPECT_EQ(in(change.get(), "txtConferma")->text(), QStringLiteral("nuova"));
    EXPECT_EQ(QApplication::focusWidget(), in(change.get(), "txtPasswordOld"));
    EXPECT_TRUE(change->isVisible());
}

TEST_F(PasswordForms, RefusedNewPasswordEmptiesNewAndConfirmation)
{
    // Two refusals. A confirmation that differs only in case, so this check does not ignore case
    // as the login does. And a password with "€", which the file cannot hold; the Crypt tests show
    // "€" does not come back as itself.
    struct Case {
        const char *newPassword;
        const char *confirmation;
        QString message;
    } cases[] = {
        {"Nuova", "nuova",
         QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
                        "reinserire entrambi i valori.")},
        {"caldaia€", "caldaia€", accesslock::unstorablePasswordText()},
    };
    openChangeForm();
    for (const Case &c : cases) {
        svc.expectMessage(c.message);
        fillChange(QStringLiteral("segreto"), QString::fromUtf8(c.newPassword), QString::fromUtf8(c.confirmation));
        clickChangeOK();
        // Only the new password and its confirmation are emptied; the old one stays and the focus
        // returns to the new entry.
        EXPECT_EQ(in(change.get(), "txtPasswordOld")->text(), QStringLiteral("segreto"));
        EXPECT_EQ(in(change.get(), "txtPasswordNew")->text(), QString());
        EXPECT_EQ(in(change.get(), "txtConferma")->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), in(change.get(), "txtPasswordNew"));
    }
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("segreto")), accesslock::LoginResult::Right);
}

TEST_F(PasswordForms, SuccessfulChangeReturnsToAnEmptyLogin)
{
    typeLogin(QStringLiteral("qualcosa"));
    openChangeForm();
    svc.expectMessage(QStringLiteral("Modifica della password completata con successo."));
    // The old password is accepted in capitals. Afterwards "segreto" is refused and "caldaia 2024"
    // logs in, case ignored.
    fillChange(QStringLiteral("SEGRETO"), QStringLiteral("Caldaia 2024"), QStringLiteral("Caldaia 2024"));
    clickChangeOK();
    EXPECT_FALSE(change->isVisible());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(entry()->text(), QString());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(login->focusWidget(), entry());

    svc.expectWarning(QStringLiteral("Attenzione: password errata."));
    typeLogin(QStringLiteral("segreto"));
    QTest::keyClick(entry(), Qt::Key_Return);
    typeLogin(QStringLiteral("caldaia 2024"));
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_TRUE(startMenu->isVisible());
}

TEST_F(PasswordForms, ChangeFailureKeepsTheFormAndItsEntries)
{
    openChangeForm();
    // "G1" cannot be unscrambled, so the change fails. The form, its entries and the file's bytes
    // all stay as they were.
    folder.write(fileName, QByteArray("[Accesso]\r\nValore=G1\r\n"));
    svc.expectMessage(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                     "password. Si consiglia di reinstallare il software."));
    fillChange(QStringLiteral("segreto"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    clickChangeOK();
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(in(change.get(), "txtPasswordOld")->text(), QStringLiteral("segreto"));
    EXPECT_EQ(in(change.get(), "txtConferma")->text(), QStringLiteral("nuova"));
    EXPECT_EQ(folder.read(fileName), QByteArray("[Accesso]\r\nValore=G1\r\n"));
}

// A disk that cannot take the new access file keeps the old one, password and all, and says it is full.
TEST_F(PasswordForms, AFullDiskKeepsTheOldPasswordAndSaysSo)
{
    const QByteArray before = folder.read(fileName);
    openChangeForm();
    // Once the write fails with ENOSPC and once the sync does, each exactly once. Both times the
    // old bytes remain and no other file is left in the folder.
    for (const auto step : {test::FailingWholeFile::Write, test::FailingWholeFile::Sync}) {
        test::FailingWholeFile disk(folder.file(fileName), step, ENOSPC);
        svc.expectWarning(QStringLiteral("Attenzione: il disco \u00E8 pieno, il file unins000.dll non \u00E8 stato "
                                         "scritto.\n\r\n\rLiberare spazio sul disco e ripetere l'operazione."));
        fillChange(QStringLiteral("segreto"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        clickChangeOK();
        EXPECT_FALSE(svc.pending());
        EXPECT_EQ(disk.faults(), 1);
        EXPECT_TRUE(change->isVisible());
        EXPECT_EQ(folder.read(fileName), before);
        EXPECT_EQ(test::filesIn(folder.path()), QStringList{fileName});
    }
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("segreto")), accesslock::LoginResult::Right);
}

TEST_F(PasswordForms, ChiudiWritesNothingAndEmptiesTheLoginEntry)
{
    typeLogin(QStringLiteral("qualcosa"));
    openChangeForm();
    fillChange(QStringLiteral("segreto"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    // Esci writes nothing and empties the login entry.
    QTest::mouseClick(in<QPushButton>(change.get(), "cmdEsci"), Qt::LeftButton);
    EXPECT_FALSE(change->isVisible());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(entry()->text(), QString());
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("segreto")), accesslock::LoginResult::Right);

    // The change form starts with empty entries each time it is shown.
    openChangeForm(); // shown again: its entries start empty
    for (const char *name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        EXPECT_EQ(in(change.get(), name)->text(), QString()) << name;
}

} // namespace

TEST_F(PasswordForms, TheLoginComesBackToTheSamePlaceCentredOnTheScreen)
{
    const QRect first = login->geometry();
    // The client area of 434 x 419 under the form's own caption band, inside a border of one pixel.
    EXPECT_EQ(first.size(), QSize(434 + 2, 419 + accesslook::kCaptionHeight + 2));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // A Manhattan distance of 1 allows for a half pixel lost when an odd size is centred.
    EXPECT_LE((first.center() - screenCentre).manhattanLength(), 1);
    // Two rounds through the change form must leave the login at exactly its first geometry.
    for (int round = 0; round < 2; ++round) {
        openChangeForm();
        EXPECT_LE((change->geometry().center() - screenCentre).manhattanLength(), 1);
        QTest::mouseClick(in<QPushButton>(change.get(), "cmdEsci"), Qt::LeftButton);
        ASSERT_TRUE(login->isVisible());
        EXPECT_EQ(login->geometry(), first) << "round " << round;
    }
}

// No window buttons under any window manager: the window system draws no frame, and the caption shows in
// the form's own band above the client area, whose controls keep their places within it.
TEST_F(PasswordForms, LoginAndChangeFormsHaveNoWindowButtons)
{
    const struct {
        QWidget *form;
        const char *caption;
        QSize client;
    } windows[] = {{login.get(), " Orvantis Pro - Accesso", QSize(434, 419)},
                   {change.get(), " Modifica Password", QSize(434, 371)}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.caption);
        const Qt::WindowFlags flags = w.form->windowFlags();
        EXPECT_TRUE(flags & Qt::FramelessWindowHint);
        // Frameless, and none of the window-button hints.
        EXPECT_FALSE(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
        EXPECT_EQ(w.form->windowTitle(), QString::fromUtf8(w.caption));
        auto *band = w.form->findChild<QLabel *>(QStringLiteral("panTitolo"));
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->text(), QString::fromUtf8(w.caption));
        // The caption band starts inside the one-pixel border and is as wide as the client area.
        EXPECT_EQ(band->geometry(), QRect(1, 1, w.client.width(), accesslook::kCaptionHeight));
        const QRect client(QPoint(1, 1 + accesslook::kCaptionHeight), w.client);
        EXPECT_EQ(w.form->size(), QSize(w.client.width() + 2, w.client.height() + accesslook::kCaptionHeight + 2));
        // Every other direct child except the border shape must lie within the client rectangle,
        // which starts at (1, 1 + kCaptionHeight).
        for (QWidget *child : w.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child != band && child->objectName() != QLatin1String("shpBordo"))
                EXPECT_TRUE(client.contains(child->geometry())) << child->objectName().toStdString();
        auto *header = w.form->findChild<QWidget *>(QStringLiteral("bkgIntestazione"));
        ASSERT_NE(header, nullptr);
        // The header background fills the top 100 pixels of the client area.
        EXPECT_EQ(header->geometry(), QRect(client.topLeft(), QSize(w.client.width(), 100)));
    }
}
