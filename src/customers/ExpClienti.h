#pragma once
// TfrmExpClienti: the customer archive in a grid, written to Clienti.xls for Microsoft Excel.
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <vector>

class TfrmExpClienti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner = nullptr);

public slots:
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::vector<QStringList> shownRows() const; // the grid's columns 1..25, top to bottom

    QTableWidget *grdRecords = nullptr;
    QLabel *panInfo = nullptr;
};

extern TfrmExpClienti *frmExpClienti;
