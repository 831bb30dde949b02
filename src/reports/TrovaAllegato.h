#pragma once
// TfrmTrovaAllegatoII..V: the report finder. Ten criteria search the year archive named by the editor;
// the sorted list can be searched, printed, and a double click loads the report into the editor.
#include "common/Lists.h"
#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace reports {
struct ReportType;
}

class TfrmTrovaAllegato : public QDialog
{
    Q_OBJECT
public:
    TfrmTrovaAllegato(int type, QWidget *owner);

public slots:
    void FormShow();
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    void btnChiudiClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void FormClose();
    QWidget *buildCriteria();
    QWidget *buildList();

    const reports::ReportType &type_;
    lists::FindNext find_;
    QWidget *panAvvio = nullptr;
    QWidget *panContainer = nullptr;
    QList<QLineEdit *> criteria_;
    QLabel *lblAttendere = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblMemory = nullptr;
    QLabel *lblTrovate = nullptr;
    QListWidget *lstRecords = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnCerca = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnTrova = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;
};

class TfrmTrovaAllegatoII : public TfrmTrovaAllegato
{
    Q_OBJECT
public:
    explicit TfrmTrovaAllegatoII(QWidget *owner = nullptr) : TfrmTrovaAllegato(1, owner) {}
};
class TfrmTrovaAllegatoIII : public TfrmTrovaAllegato
{
    Q_OBJECT
public:
    explicit TfrmTrovaAllegatoIII(QWidget *owner = nullptr) : TfrmTrovaAllegato(2, owner) {}
};
class TfrmTrovaAllegatoIV : public TfrmTrovaAllegato
{
    Q_OBJECT
public:
    explicit TfrmTrovaAllegatoIV(QWidget *owner = nullptr) : TfrmTrovaAllegato(3, owner) {}
};
class TfrmTrovaAllegatoV : public TfrmTrovaAllegato
{
    Q_OBJECT
public:
    explicit TfrmTrovaAllegatoV(QWidget *owner = nullptr) : TfrmTrovaAllegato(4, owner) {}
};

// Start-up instances (created by reports::registerForms; never shown).
extern TfrmTrovaAllegatoII *frmTrovaAllegatoII;
extern TfrmTrovaAllegatoIII *frmTrovaAllegatoIII;
extern TfrmTrovaAllegatoIV *frmTrovaAllegatoIV;
extern TfrmTrovaAllegatoV *frmTrovaAllegatoV;
