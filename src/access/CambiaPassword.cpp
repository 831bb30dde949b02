/*
 * Implements the change-password window. The constructor builds three labelled masked entries and
 * the OK and Chiudi buttons through the accesslook helpers, then frames the window. An event
 * filter sends each entry's focus and key events to that entry's own handlers. These show its
 * yellow highlight while it has focus, move focus in a ring on Return, and enable OK only while
 * all three trimmed entries are non-empty. OK passes the three texts to accesslock::changePassword
 * and turns each result into a message and a reset of fields. Closing the window clears and shows
 * the login form again.
 */
#include "access/CambiaPassword.h"
#include "access/Access.h"
#include "access/AccessLook.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "common/Text.h"
#include <QCloseEvent>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    // Sizes are client sizes; addFrame later enlarges the window by the border and caption band.
    accesslook::setupWindow(this, QStringLiteral(" Modifica Password"), 434, 371);
    accesslook::addHeader(this, QStringLiteral("imgChiave"), QStringLiteral(":/shell/login/chiave.svg"),
                          QRect(370, 112, 44, 44));
    accesslook::addText(this, QStringLiteral("lblRigo01"),
                        QStringLiteral("Per cambiare la password, compilare i campi"), 112);
    accesslook::addText(this, QStringLiteral("lblRigo02"), QStringLiteral("sottostanti e premere il pulsante OK."),
                        134);

    // Each label sits 8 px below its entry's top, so the 22 px text lines up beside the 38 px
    // entry; rows are 48 px apart.
    const struct {
        const char *caption;
        const char *label;
        const char *entry;
        const char *highlight;
        int y;
    } rows[] = {{"Vecchia PW:", "lblRigo05", "txtPasswordOld", "effPasswordOld", 174},
                {"Nuova PW:", "lblRigo06", "txtPasswordNew", "effPasswordNew", 222},
                {"Conferma nuova PW:", "lblRigo07", "txtConferma", "effConferma", 270}};
    QLineEdit *entries[3];
    for (int i = 0; i < 3; ++i) {
        auto *label =
            accesslook::addText(this, QLatin1String(rows[i].label), QString::fromUtf8(rows[i].caption), rows[i].y + 8);
        // Narrowed to 150 px so the label ends before the entry, which starts at x 170.
        label->setGeometry(16, rows[i].y + 8, 150, 22);
        entries[i] = accesslook::addEntry(this, QLatin1String(rows[i].entry), QLatin1String(rows[i].highlight),
                                          QRect(170, rows[i].y, 244, 38));
        // Without the filter, eventFilter would never see the entries' focus and key events.
        entries[i]->installEventFilter(this);
    }
    txtPasswordOld = entries[0];
    txtPasswordNew = entries[1];
    txtConferma = entries[2];
    // Found by name because addEntry returns only the entry, not its highlight frame.
    effPasswordOld = findChild<QFrame *>(QStringLiteral("effPasswordOld"));
    effPasswordNew = findChild<QFrame *>(QStringLiteral("effPasswordNew"));
    effConferma = findChild<QFrame *>(QStringLiteral("effConferma"));

    cmdOK = accesslook::addButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(16, 322, 130, 38));
    cmdEsci =
        accesslook::addButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), QRect(288, 322, 130, 38));
    // Stays disabled until updateOK sees all three entries filled.
    cmdOK->setEnabled(false);
    lblMemory = accesslook::addMemory(this);
    // Must follow every control, since it shifts only the children that already exist.
    accesslook::addFrame(this);

    connect(txtPasswordOld, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordOldChange);
    connect(txtPasswordNew, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordNewChange);
    connect(txtConferma, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtConfermaChange);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

bool TfrmCambiaPassword::eventFilter(QObject *watched, QEvent *event)
{
    // Each entry's events go to its own handlers, named after the entry.
    struct Handlers {
        QLineEdit *entry;
        void (TfrmCambiaPassword::*enter)();
        void (TfrmCambiaPassword::*exit)();
        void (TfrmCambiaPassword::*keyDown)(int);
        void (TfrmCambiaPassword::*keyUp)();
    };
    const Handlers all[] = {
        {txtPasswordOld, &TfrmCambiaPassword::txtPasswordOldEnter, &TfrmCambiaPassword::txtPasswordOldExit,
         &TfrmCambiaPassword::txtPasswordOldKeyDown, &TfrmCambiaPassword::txtPasswordOldKeyUp},
        {txtPasswordNew, &TfrmCambiaPassword::txtPasswordNewEnter, &TfrmCambiaPassword::txtPasswordNewExit,
         &TfrmCambiaPassword::txtPasswordNewKeyDown, &TfrmCambiaPassword::txtPasswordNewKeyUp},
        {txtConferma, &TfrmCambiaPassword::txtConfermaEnter, &TfrmCambiaPassword::txtConfermaExit,
         &TfrmCambiaPassword::txtConfermaKeyDown, &TfrmCambiaPassword::txtConfermaKeyUp},
    };
    // The base result is returned, so events are only observed and each entry still handles them
    // as usual.
    for (const Handlers &h : all) {
        if (watched == h.entry)
            accesslook::dispatchEntryEvent(this, event, h.enter, h.exit, h.keyDown, h.keyUp);
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmCambiaPassword::showEvent(QShowEvent *event)
{
    // Only shows requested by the program clear the fields and recentre the window. A spontaneous
    // show coming from the window system leaves the fields as they were.
    if (!event->spontaneous()) {
        accesslook::centreOnScreen(this);
        FormShow();
    }
    QWidget::showEvent(event);
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    FormClose();
    // The close is always accepted, so FormClose runs on every close and the login form comes back
    // each time.
    event->accept();
}

void TfrmCambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::FormClose()
{
    // The login form is looked up by name, its entry and memory label are emptied, and it is shown
    // again with focus in its entry.
    QWidget *login = forms::module(QStringLiteral("frmPassword"));
    forms::setControlText(login, QStringLiteral("txtPassword"), QString());
    forms::setControlText(login, QStringLiteral("lblMemory"), QString());
    forms::showModule(QStringLiteral("frmPassword"), this);
    if (QWidget *entry = forms::control(login, QStringLiteral("txtPassword")))
        entry->setFocus();
}

void TfrmCambiaPassword::cmdOKClick()
{
    const auto result = accesslock::changePassword(programFolder(), txtPasswordOld->text(), txtPasswordNew->text(),
                                                   txtConferma->text());
    switch (result) {
    case accesslock::ChangeResult::WrongOld:
        services().message(accesslock::wrongOldPasswordText());
        // Only the old entry is cleared; the new password and its confirmation are kept for
        // another try.
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        break;
    case accesslock::ChangeResult::NotConfirmed:
    // Both cases clear the new password and its confirmation and put focus back in the new entry.
    case accesslock::ChangeResult::Unstorable:
        services().message(result == accesslock::ChangeResult::NotConfirmed ? accesslock::notConfirmedText()
                                                                            : accesslock::unstorablePasswordText());
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        break;
    case accesslock::ChangeResult::Done:
        services().message(accesslock::changeDoneText());
        // Closing runs closeEvent, which returns the user to the login form.
        close();
        break;
    case accesslock::ChangeResult::Failure:
        // The entries are left as typed, since nothing was changed and the same values can be
        // retried.
        services().message(accesslock::changeFailureText());
        break;
    case accesslock::ChangeResult::DiskFull:
        // The warning names the access file that could not be saved.
        services().warning(msg::kDiscoPienoFile.arg(accessFileName()));
        break;
    }
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

void TfrmCambiaPassword::updateOK()
{
    // Only presence is checked here; a wrong old password, a mismatch and characters that cannot
    // be stored are reported by changePassword after OK.
    cmdOK->setEnabled(!text::trim(txtPasswordOld->text()).isEmpty() && !text::trim(txtPasswordNew->text()).isEmpty() &&
                      !text::trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::txtPasswordOldChange()
{
    updateOK();
}

void TfrmCambiaPassword::txtPasswordOldKeyUp()
{
    // Repeats the text-change check on key release, so OK's state also follows keys that leave the
    // text as it was.
    updateOK();
}

void TfrmCambiaPassword::txtPasswordOldKeyDown(int key)
{
    // Return moves focus old → new → confirmation → old; it never presses OK.
    if (accesslook::isReturn(key))
        txtPasswordNew->setFocus();
}

void TfrmCambiaPassword::txtPasswordOldEnter()
{
    // The highlight is visible only while this entry has focus; the exit handler hides it again.
    effPasswordOld->show();
}

void TfrmCambiaPassword::txtPasswordOldExit()
{
    effPasswordOld->hide();
}

void TfrmCambiaPassword::txtPasswordNewChange()
{
    updateOK();
}

void TfrmCambiaPassword::txtPasswordNewKeyUp()
{
    updateOK();
}

void TfrmCambiaPassword::txtPasswordNewKeyDown(int key)
{
    if (accesslook::isReturn(key))
        txtConferma->setFocus();
}

void TfrmCambiaPassword::txtPasswordNewEnter()
{
    effPasswordNew->show();
}

void TfrmCambiaPassword::txtPasswordNewExit()
{
    effPasswordNew->hide();
}

void TfrmCambiaPassword::txtConfermaChange()
{
    updateOK();
}

void TfrmCambiaPassword::txtConfermaKeyUp()
{
    updateOK();
}

void TfrmCambiaPassword::txtConfermaKeyDown(int key)
{
    if (accesslook::isReturn(key))
        txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::txtConfermaEnter()
{
    effConferma->show();
}

void TfrmCambiaPassword::txtConfermaExit()
{
    effConferma->hide();
}
