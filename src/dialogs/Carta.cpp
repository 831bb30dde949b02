/*
 * Runs the payment-card check dialog. The shared check frame provides the widgets, and key hooks
 * on the number edit rewrite its text through the checks functions after each key release and on
 * leaving it. Return moves the focus to the check button and is not passed on. The check shows the
 * answer from checks::controllaCarta, then either closes the dialog or puts the focus back in the
 * edit.
 */
#include "dialogs/Carta.h"
#include "common/FormHelpers.h"
#include "dialogs/Checks.h"
#include "dialogs/DialogKit.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmCarta *frmCarta = nullptr;

using namespace dialogkit;

TfrmCarta::TfrmCarta(QWidget *owner) : QDialog(owner)
{
    const CheckFrame f = buildCheckFrame(
        this, QStringLiteral(" Controllo carta di credito"), QSize(519, 254), QStringLiteral("txtNumero"),
        QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
        QStringLiteral("Controllo della carta di credito"));
    imgLogo = f.imgLogo;
    lblTitolo = f.lblTitolo;
    txtNumero = f.edit;
    btnControlla = f.btnControlla;
    btnChiudi = f.btnChiudi;

    formhelpers::digitsOnly(txtNumero);
    KeyHooks *keys = KeyHooks::on(txtNumero);
    keys->keyDown = [this](QKeyEvent *e) { return txtNumeroKeyDown(e); };
    keys->keyUp = [this](QKeyEvent *e) { txtNumeroKeyUp(e); };
    keys->exit = [this] { txtNumeroExit(); };
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCarta::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCarta::btnChiudiClick);
}

TfrmCarta::~TfrmCarta()
{
    // The hooks' lambdas capture this, so they are detached while the dialog is being destroyed.
    KeyHooks::detachAll(this);
}

void TfrmCarta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCarta::FormShow()
{
    centreOnScreen(this);
    txtNumero->setFocus();
}

bool TfrmCarta::txtNumeroKeyDown(QKeyEvent *event)
{
    if (isReturn(event)) {
        btnControlla->setFocus();
        return true;
    }
    return false;
}

void TfrmCarta::txtNumeroKeyUp(QKeyEvent *)
{
    formhelpers::rewriteText(txtNumero, checks::cartaKeyUp(txtNumero->text()));
}

void TfrmCarta::txtNumeroExit()
{
    formhelpers::rewriteText(txtNumero, checks::cartaExit(txtNumero->text()));
}

void TfrmCarta::btnControllaClick()
{
    const checks::Answer answer = checks::controllaCarta(txtNumero->text());
    showAnswer(answer);
    // Only the empty-number warning keeps the dialog open; an invalid or valid number closes it
    // once the answer is shown.
    if (!answer.close) {
        txtNumero->setFocus();
        return;
    }
    close();
}

void TfrmCarta::btnChiudiClick()
{
    close();
}
