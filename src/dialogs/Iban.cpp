/*
 * Dialog that checks an IBAN typed into its single edit box. The constructor takes its widgets
 * from the shared check frame and routes the edit's key-down, key-up and focus-exit events through
 * KeyHooks to the handlers below. Each key release and each exit rewrites the text through the
 * checks module. Controlla asks checks::controllaIban for an answer, shows it, and either closes
 * or returns focus to the edit.
 */
#include "dialogs/Iban.h"
#include "common/FormHelpers.h"
#include "dialogs/Checks.h"
#include "dialogs/DialogKit.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Start-up instance, replaced and cleared by the dialog registration code.
TfrmIban *frmIban = nullptr;

using namespace dialogkit;

TfrmIban::TfrmIban(QWidget *owner) : QDialog(owner)
{
    const CheckFrame f = buildCheckFrame(
        this, QStringLiteral(" Controllo IBAN"), QSize(608, 270), QStringLiteral("txtIban"),
        QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), QStringLiteral("Controllo dell'IBAN"));
    imgLogo = f.imgLogo;
    lblTitolo = f.lblTitolo;
    txtIban = f.edit;
    btnControlla = f.btnControlla;
    btnChiudi = f.btnChiudi;

    // The lambdas capture this; the destructor detaches every hook tied to this dialog so none can
    // call into a destroyed object.
    KeyHooks *keys = KeyHooks::on(txtIban);
    keys->keyDown = [this](QKeyEvent *e) { return txtIbanKeyDown(e); };
    keys->keyUp = [this](QKeyEvent *e) { txtIbanKeyUp(e); };
    keys->exit = [this] { txtIbanExit(); };
    connect(btnControlla, &QPushButton::clicked, this, &TfrmIban::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmIban::btnChiudiClick);
}

TfrmIban::~TfrmIban()
{
    KeyHooks::detachAll(this);
}

void TfrmIban::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmIban::FormShow()
{
    centreOnScreen(this);
    txtIban->setFocus();
}

// Return only moves focus to Controlla and is swallowed, so the edit never acts on it; the check
// runs when that button is pressed.
bool TfrmIban::txtIbanKeyDown(QKeyEvent *event)
{
    if (isReturn(event)) {
        btnControlla->setFocus();
        return true;
    }
    return false;
}

// After each key release the text is replaced by what checks::ibanKeyUp returns;
// formhelpers::rewriteText handles the edit itself.
void TfrmIban::txtIbanKeyUp(QKeyEvent *)
{
    formhelpers::rewriteText(txtIban, checks::ibanKeyUp(txtIban->text()));
}

void TfrmIban::txtIbanExit()
{
    formhelpers::rewriteText(txtIban, checks::ibanExit(txtIban->text()));
}

// When the answer does not ask to close, focus goes back to the edit so the value can be corrected
// and checked again.
void TfrmIban::btnControllaClick()
{
    const checks::Answer answer = checks::controllaIban(txtIban->text());
    showAnswer(answer);
    if (!answer.close) {
        txtIban->setFocus();
        return;
    }
    close();
}

void TfrmIban::btnChiudiClick()
{
    close();
}
