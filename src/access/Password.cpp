/*
 * Builds the login window from the accesslook helpers and routes the entry's events through an
 * event filter to its Enter, Exit, KeyDown and KeyUp slots. OK passes the typed text to
 * accesslock::checkLogin with the program folder. A right password shows frmAvvio, a wrong one
 * warns and empties the entry, and a read failure only shows a message. Closing emits runEnded.
 */
#include "access/Password.h"
#include "BuildSettings.h"
#include "access/Access.h"
#include "access/AccessLook.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include <QCloseEvent>

// Set by accesslock::registerLoginForm.
TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    accesslook::setupWindow(this, QStringLiteral(" Orvantis Pro - Accesso"), 434, 419);
    accesslook::addHeader(this, QStringLiteral("imgPadlock"), QStringLiteral(":/shell/login/padlock.svg"),
                          QRect(24, 244, 48, 60));
    accesslook::addText(this, QStringLiteral("lblRigo01"),
                        QStringLiteral("E' possibile proteggere l'accesso al programma"), 114);
    accesslook::addText(this, QStringLiteral("lblRigo02"), QStringLiteral("con una password di propria scelta."), 136);
    accesslook::addText(this, QStringLiteral("lblRigo03"),
                        QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), 166, true);
    // The same build value make_access_file scrambles into the delivered access file, so this hint
    // matches a fresh installation.
    accesslook::addText(this, QStringLiteral("lblRigo04"),
                        QStringLiteral("usare la password \"%1\" (senza le virgolette).")
                            .arg(QString::fromUtf8(buildsettings::defaultPassword)),
                        188, true);
    // Overrides the helper's placement so the line is 330 wide and starts at x 88, level with the
    // entry below it.
    accesslook::addText(this, QStringLiteral("lblRigo05"), QStringLiteral("Immettere la password e premere OK."), 232)
        ->setGeometry(88, 232, 330, 22);

    txtPassword = accesslook::addEntry(this, QStringLiteral("txtPassword"), QStringLiteral("effPassword"),
                                       QRect(88, 258, 326, 40));
    // addEntry returns only the line edit, so its focus frame is looked up by the object name
    // given just above.
    effPassword = findChild<QFrame *>(QStringLiteral("effPassword"));
    cmdOK = accesslook::addButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(16, 352, 112, 40));
    btnCambiaPassword = accesslook::addButton(this, QStringLiteral("btnCambiaPassword"),
                                              QStringLiteral("Cambia Password"), QRect(140, 352, 154, 40));
    cmdEsci = accesslook::addButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QRect(306, 352, 112, 40));
    // Stays disabled until txtPasswordChange sees a non-blank entry.
    cmdOK->setEnabled(false);
    lblMemory = accesslook::addMemory(this);
    accesslook::addFrame(this);

    // Without this filter the entry's focus and key events would never reach the slots below.
    txtPassword->installEventFilter(this);
    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

bool TfrmPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPassword)
        accesslook::dispatchEntryEvent(this, event, &TfrmPassword::txtPasswordEnter, &TfrmPassword::txtPasswordExit,
                                       &TfrmPassword::txtPasswordKeyDown, &TfrmPassword::txtPasswordKeyUp);
    // The filter never consumes an event; Qt's own handling always follows.
    return QWidget::eventFilter(watched, event);
}

void TfrmPassword::showEvent(QShowEvent *event)
{
    // Only show() calls made by the program centre the window and focus the entry; a window-system
    // restore leaves position and focus alone.
    if (!event->spontaneous()) {
        accesslook::centreOnScreen(this);
        FormShow();
    }
    QWidget::showEvent(event);
}

void TfrmPassword::closeEvent(QCloseEvent *event)
{
    // This form is the main window, and createForms connects runEnded to the end of the run.
    event->accept();
    emit runEnded();
}

void TfrmPassword::FormShow()
{
    txtPassword->setFocus();
}

void TfrmPassword::txtPasswordChange()
{
    // Text is trimmed, so an entry of only spaces keeps OK disabled.
    cmdOK->setEnabled(!text::trim(txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordKeyUp()
{
    txtPasswordChange();
}

void TfrmPassword::txtPasswordKeyDown(int key)
{
    // Return follows the same blank rule as the OK button, so it can never submit what a disabled
    // button would refuse.
    if (accesslook::isReturn(key) && !text::trim(txtPassword->text()).isEmpty())
        cmdOKClick();
}

void TfrmPassword::txtPasswordEnter()
{
    effPassword->show();
}

void TfrmPassword::txtPasswordExit()
{
    effPassword->hide();
}

void TfrmPassword::cmdOKClick()
{
    // The untrimmed text is checked, so leading or trailing spaces count as part of the password.
    switch (accesslock::checkLogin(programFolder(), txtPassword->text())) {
    case accesslock::LoginResult::Right:
        forms::showModule(QStringLiteral("frmAvvio"), this);
        break;
    case accesslock::LoginResult::Wrong:
        services().warning(accesslock::wrongPasswordText());
        // Clearing fires textChanged, which disables OK again.
        txtPassword->clear();
        txtPassword->setFocus();
        break;
    case accesslock::LoginResult::ReadFailure:
        // The entry is kept, so the user can retry without typing again.
        services().message(accesslock::loginReadFailureText());
        break;
    }
}

void TfrmPassword::cmdEsciClick()
{
    // Goes through closeEvent, which emits runEnded.
    close();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    forms::showModule(QStringLiteral("frmCambiaPassword"), this);
}
