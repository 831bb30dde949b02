#pragma once
// TfrmExpAllegatiII..V: the year archive of a report type in a grid, exported on request to the
// Excel-readable file of the type in the program folder.
#include <QDialog>

class QLabel;
class QTableWidget;
class QToolButton;

namespace reports {
struct ReportType;
}

class TfrmExpAllegati : public QDialog
{
    Q_OBJECT
public:
    TfrmExpAllegati(int type, QWidget *owner);

public slots:
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const reports::ReportType &type_;
    QTableWidget *grdRecords = nullptr;
    QLabel *panInfo = nullptr;
    QToolButton *cmdEsporta = nullptr;
    QToolButton *cmdGuida = nullptr;
    QToolButton *cmdEsci = nullptr;
};

class TfrmExpAllegatiII : public TfrmExpAllegati
{
    Q_OBJECT
public:
    explicit TfrmExpAllegatiII(QWidget *owner = nullptr) : TfrmExpAllegati(1, owner) {}
};
class TfrmExpAllegatiIII : public TfrmExpAllegati
{
    Q_OBJECT
public:
    explicit TfrmExpAllegatiIII(QWidget *owner = nullptr) : TfrmExpAllegati(2, owner) {}
};
class TfrmExpAllegatiIV : public TfrmExpAllegati
{
    Q_OBJECT
public:
    explicit TfrmExpAllegatiIV(QWidget *owner = nullptr) : TfrmExpAllegati(3, owner) {}
};
class TfrmExpAllegatiV : public TfrmExpAllegati
{
    Q_OBJECT
public:
    explicit TfrmExpAllegatiV(QWidget *owner = nullptr) : TfrmExpAllegati(4, owner) {}
};

// Start-up instances (created by reports::registerForms; never shown).
extern TfrmExpAllegatiII *frmExpAllegatiII;
extern TfrmExpAllegatiIII *frmExpAllegatiIII;
extern TfrmExpAllegatiIV *frmExpAllegatiIV;
extern TfrmExpAllegatiV *frmExpAllegatiV;
