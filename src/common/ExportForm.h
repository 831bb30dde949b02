#pragma once
// The export window of every archive: the records in a grid (column 0 the record number), written on
// request to an Excel-readable file in the program folder, which the user may then open. An export is a
// thin subclass that only describes itself.
#include "common/Export.h"
#include <QDialog>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QTableWidget;

struct ExportDescription {
    QString objectName; // "frmExpClienti"
    QString caption;    // " Esporta archivio Clienti in Microsoft Excel"
    QSize size;
    bool fixedSize = false;
    std::vector<exports::Column> columns; // the grid's columns 1..N
    QString fileName;                     // in the program folder: "Clienti.xls"
    QString sheetName;
    std::function<exports::Rows()> readRows; // the grid's rows, read each time the window is shown
    QString helpTitle;
    QString helpText;
};

class ExportForm : public QDialog
{
    Q_OBJECT
public:
    ExportForm(ExportDescription description, QWidget *owner);

public slots:
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::vector<QStringList> shownRows() const; // the grid's columns 1..N, top to bottom

    ExportDescription d_;
    QTableWidget *grdRecords = nullptr;
    QLabel *panInfo = nullptr;
};
