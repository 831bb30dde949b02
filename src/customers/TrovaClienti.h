#pragma once
// TfrmTrovaClienti: the customer finder. Searches Clienti.pro by up to ten criteria and, on a double
// click, writes the chosen customer into the form named by the caller tag in lblMemory.
#include "common/Lists.h"
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

class TfrmTrovaClienti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner = nullptr);

public slots:
    void FormShow();
    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    void btnAnnullaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildCriteria();
    QWidget *buildResults();

    QWidget *panAvvio = nullptr;
    QWidget *panContainer = nullptr;
    QLabel *lblMemory = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblAttendere = nullptr;
    QLabel *lblTrovate = nullptr;
    QListWidget *lstRecords = nullptr;
    QLineEdit *txtTrova = nullptr;
    lists::FindNext find_;
};

extern TfrmTrovaClienti *frmTrovaClienti;
