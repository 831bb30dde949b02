/*
 * Declares the customer editor window. Its public slots answer the toolbar buttons, the four
 * browse arrows and the check buttons beside the fiscal code, VAT number, card, IBAN and e-mail
 * boxes. The card is read into a customers::Card, filled from a record's transfers or cleared, and
 * browsing moves from the position shown in lblPosizione. The show, close and event-filter
 * overrides hook the window into Qt's event flow.
 */
#pragma once
// TfrmAnagrafica: the customer editor, one card of Clienti.pro on screen.
#include "common/Record.h"
#include "common/Transfers.h"
#include "customers/Clienti.h"
#include "customers/SchedaCliente.h"
#include <QHash>
#include <QLabel>
#include <QWidget>

class TfrmAnagrafica : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAnagrafica(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdPubblicitaClick();
    void cmdRicontattaClick();
    void cmdEliminaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installInput();
    void installHints(QWidget *toolbar);

    customers::Card readCard();
    void showCard(const Transfers &values); // the card's controls from a record's values
    void clearCard();
    void browse(customers::Move move);
    void focusControl(const QString &name);
    QString text(const QString &control);

    // Holds the shown record's number as text; it is blank for a card not yet stored, and browsing
    // starts from this text.
    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;
    // Key rules for the card's controls, looked up by the control's object.
    QHash<QObject *, customers::KeyRule> rules_;
};

extern TfrmAnagrafica *frmAnagrafica;
