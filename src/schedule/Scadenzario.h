#pragma once
// TfrmScadenzario: the maintenance schedule. A start panel chooses the year, shows the reminder's banner
// and opens the due-date lists of the calendar's day and month; the editor panel shows one card of the
// year's archive <yyyy>.sca.
#include "common/Transfers.h"
#include "schedule/Scadenze.h"
#include "schedule/SchedaScadenza.h"
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmScadenzario : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);

    QDate calendarDate() const;  // the date chosen on calAppuntamenti
    QString archiveFile() const; // lblFile: the archive the editor works on

public slots:
    void FormShow();
    void btnApriClick();
    void btnGiornoClick();
    void btnMeseClick();
    void btnOKClick();
    void imgGuidaClick();
    void imgEsciClick();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdImportaClick();
    void cmdConfermatiClick();
    void cmdNonConfermatiClick();
    void cmdRicontattaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildStartPanel();
    QWidget *buildEditorPanel();
    void installInput();

    void runReminder();
    schedule::Card readCard();
    void showCard(const Transfers &values);
    void releaseSelections();
    void browse(schedule::Move move);
    void focusControl(const QString &name);

    QWidget *panAvvio = nullptr;
    QWidget *panScheda = nullptr;
    QLineEdit *txtAnno = nullptr;
    QCalendarWidget *calAppuntamenti = nullptr;
    QLabel *imgAssenti = nullptr;
    QLabel *imgPresenti = nullptr;
    QLabel *lblAvanzamento = nullptr;
    QPushButton *btnOK = nullptr;
    QLabel *lblFile = nullptr;
    QLabel *lblAnno = nullptr;
    QLabel *lblData = nullptr;
    QLabel *lblOra = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;
    bool calendarSet_ = false;
};

extern TfrmScadenzario *frmScadenzario;
