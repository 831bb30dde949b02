#pragma once
// The export window of every archive: the records in a grid (column 0 the record number, rows read as
// they are shown), written on request to an Excel-readable file in the program folder, which the user
// may then open. An export is a thin subclass that only describes itself.
#include "common/Export.h"
#include <QDialog>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;
class QTableView;
class QToolButton;
class RecordModel;

struct ExportDescription {
    QString objectName; // "frmExpClienti"
    QString caption;    // " Esporta archivio Clienti in Microsoft Excel"
    QSize size;
    bool fixedSize = false;
    std::vector<exports::Column> columns; // the grid's columns 1..N
    QString fileName;                     // in the program folder: "Clienti.xls"
    QString sheetName;
    // The archive (its path asked each time the window is shown and at each export), its records and
    // the cells of the grid's columns 1..N.
    std::function<QString()> archivePath;
    const RecordTable *table = nullptr;
    exports::Cells cells;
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

    void cmdInterrompiClick(); // stops an export being written

protected:
    void showEvent(QShowEvent *event) override;
    // While an export is being written, closing stops it first and then closes.
    void done(int result) override;

private:
    exports::Source source() const;
    bool exportProgress(int done, int total);

    ExportDescription d_;
    RecordModel *model_ = nullptr;
    QTableView *grdRecords = nullptr;
    QLabel *panInfo = nullptr;
    QToolButton *cmdEsporta = nullptr;
    QProgressBar *prgEsporta = nullptr;
    QToolButton *cmdInterrompi = nullptr;
    bool busy_ = false;
    bool stop_ = false;
    std::optional<int> closeAfter_; // the result to close with once the export has stopped
};
