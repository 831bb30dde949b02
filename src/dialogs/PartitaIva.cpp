/*
 * Dialog that checks a VAT number typed into its single edit box, which accepts digits only. The
 * constructor takes its widgets from the shared check frame and routes the edit's key-down, key-up
 * and focus-exit events through KeyHooks to the handlers below. Key release and exit both pass the
 * text through checks::partitaIvaCut. Controlla shows the answer of checks::controllaPartitaIva,
 * then closes or gives the edit focus again.
 */
#include "dialogs/PartitaIva.h"
#include "common/FormHelpers.h"
#include "dialogs/Checks.h"
#include "dialogs/DialogKit.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Start-up instance, replaced and cleared by the dialog registration code.
TfrmPartitaIva *frmPartitaIva = nullptr;

using namespace dialogkit;

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner) : QDialog(owner)
{
    const CheckFrame f = buildCheckFrame(
        this, QStringLiteral(" Controllo partita IVA"), QSize(480, 254), QStringLiteral("txtPartitaIva"),
        QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
        QStringLiteral("Controllo della partita IVA"));
    imgLogo = f.imgLogo;
    lblTitolo = f.lblTitolo;
    txtPartitaIva = f.edit;
    btnControlla = f.btnControlla;
    btnChiudi = f.btnChiudi;

    // Filter set before the key hooks, so the hooks only ever see digits the edit has accepted.
    formhelpers::digitsOnly(txtPartitaIva);
    KeyHooks *keys = KeyHooks::on(txtPartitaIva);
    keys->keyDown = [this](QKeyEvent *e) { return txtPartitaIvaKeyDown(e); };
    keys->keyUp = [this](QKeyEvent *e) { txtPartitaIvaKeyUp(e); };
    keys->exit = [this] { txtPartitaIvaExit(); };
    connect(btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
}

// Hooks capture this; detaching them all keeps none from calling into the destroyed dialog.
TfrmPartitaIva::~TfrmPartitaIva()
{
    KeyHooks::detachAll(this);
}

void TfrmPartitaIva::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmPartitaIva::FormShow()
{
    centreOnScreen(this);
    txtPartitaIva->setFocus();
}

// Return is swallowed and only moves focus to Controlla; the check itself runs from that button.
bool TfrmPartitaIva::txtPartitaIvaKeyDown(QKeyEvent *event)
{
    if (isReturn(event)) {
        btnControlla->setFocus();
        return true;
    }
    return false;
}

// Key release and focus exit apply the same cut, so the stored text obeys the same rule whichever
// way the user leaves the edit.
void TfrmPartitaIva::txtPartitaIvaKeyUp(QKeyEvent *)
{
    formhelpers::rewriteText(txtPartitaIva, checks::partitaIvaCut(txtPartitaIva->text()));
}

void TfrmPartitaIva::txtPartitaIvaExit()
{
    formhelpers::rewriteText(txtPartitaIva, checks::partitaIvaCut(txtPartitaIva->text()));
}

// A result that does not ask to close keeps the dialog open with focus back in the edit for
// correction.
void TfrmPartitaIva::btnControllaClick()
{
    const checks::Answer answer = checks::controllaPartitaIva(txtPartitaIva->text());
    showAnswer(answer);
    if (!answer.close) {
        txtPartitaIva->setFocus();
        return;
    }
    close();
}

void TfrmPartitaIva::btnChiudiClick()
{
    close();
}
