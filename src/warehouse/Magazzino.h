/*
 * Declares the article editor window: slots for the record, browsing, calculation and stock
 * buttons, overridden show, close and event-filter handlers, and private helpers that move a
 * warehouse::Card between the screen and the code.
 */
#pragma once
// TfrmMagazzino: the article editor, one card of Magazzino.pro on screen.
#include "common/Transfers.h"
#include "warehouse/Articoli.h"
#include "warehouse/SchedaArticolo.h"
#include <QHash>
#include <QLabel>
#include <QWidget>

class TfrmMagazzino : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdWebClick();
    void cmdSottoscortaClick();
    void cmdEliminaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnCalcolaClick();
    void btnScorporaClick();
    void btnValoreClick();
    void btnAggiungiClick();
    void btnSottraiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildCard();
    warehouse::Card readCard();
    void showCard(const warehouse::Card &card);
    void showTransfers(const Transfers &values);
    void browse(warehouse::Move move);
    void openStockDialog(const QString &mode);
    void focusControl(const QString &name);

    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;
    // Edit rule per watched object; afterLeave normalises Whole and Amount text with its own
    // function and returns Text unchanged.
    QHash<QObject *, warehouse::BoxRule> rules_;
};

extern TfrmMagazzino *frmMagazzino;
