/*
 * Runs the tax-code check dialog. The shared check frame provides the widgets. Key hooks on the
 * edit keep its text trimmed, upper-cased and at most 16 characters after each key release, and
 * cut it to 16 on leaving it. Return jumps to the check button. The check answers through
 * checks::controllaCodFisc: a wrong length leaves the dialog open with the focus in the edit, and
 * any other answer closes it.
 */
#include "dialogs/CodFisc.h"
#include "common/FormHelpers.h"
#include "dialogs/Checks.h"
#include "dialogs/DialogKit.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmCodFisc *frmCodFisc = nullptr;

using namespace dialogkit;

TfrmCodFisc::TfrmCodFisc(QWidget *owner) : QDialog(owner)
{
    const CheckFrame f = buildCheckFrame(
        this, QStringLiteral(" Controllo codice fiscale"), QSize(478, 254), QStringLiteral("txtCodFisc"),
        QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
        QStringLiteral("Controllo del codice fiscale"));
    imgLogo = f.imgLogo;
    lblTitolo = f.lblTitolo;
    txtCodFisc = f.edit;
    btnControlla = f.btnControlla;
    btnChiudi = f.btnChiudi;

    KeyHooks *keys = KeyHooks::on(txtCodFisc);
    keys->keyDown = [this](QKeyEvent *e) { return txtCodFiscKeyDown(e); };
    keys->keyUp = [this](QKeyEvent *e) { txtCodFiscKeyUp(e); };
    keys->exit = [this] { txtCodFiscExit(); };
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
}

TfrmCodFisc::~TfrmCodFisc()
{
    // The hooks' lambdas capture this, so they are detached while the dialog is being destroyed.
    KeyHooks::detachAll(this);
}

void TfrmCodFisc::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base handler, so each time the dialog appears it is centred and the edit
    // takes the focus.
    FormShow();
}

void TfrmCodFisc::FormShow()
{
    centreOnScreen(this);
    txtCodFisc->setFocus();
}

bool TfrmCodFisc::txtCodFiscKeyDown(QKeyEvent *event)
{
    if (isReturn(event)) {
        btnControlla->setFocus();
        return true;
    }
    return false;
}

void TfrmCodFisc::txtCodFiscKeyUp(QKeyEvent *)
{
    formhelpers::rewriteText(txtCodFisc, checks::codFiscKeyUp(txtCodFisc->text()));
}

void TfrmCodFisc::txtCodFiscExit()
{
    formhelpers::rewriteText(txtCodFisc, checks::codFiscExit(txtCodFisc->text()));
}

void TfrmCodFisc::btnControllaClick()
{
    const checks::Answer answer = checks::controllaCodFisc(txtCodFisc->text());
    showAnswer(answer);
    if (!answer.close) {
        txtCodFisc->setFocus();
        return;
    }
    close();
}

void TfrmCodFisc::btnChiudiClick()
{
    close();
}
