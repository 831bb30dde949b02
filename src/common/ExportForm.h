#pragma once
// The export window of every archive: the records in a grid (column 0 the record number, rows read as
// they are shown), written on request to an Excel-readable file in the program folder, which the user
// may then open. A window that chooses its rows (a filtered and sorted list) shows and writes only those,
// in their order. An export is a thin subclass that only describes itself.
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
    // When set, the grid shows only the records it keeps, in its order (made each time the window is
    // shown, so that it may depend on the day), and the file holds the grid's rows as shown.
    std::function<exports::Selector()> select;
    QString helpTitle;
    QString helpText;
};

// The help of an export window that shows a whole archive: "La tabella mostra " + what the table shows, then
// where the button Esporta writes fileName and what becomes of an earlier file.
QString exportHelpText(const QString &tableShows, const QString &fileName);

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
    // Shows the progress and the stop button while the grid is chosen or a file written.
    void startWork();
    // Hides them again; true when the window was closed meanwhile (and is now closed).
    bool endWork();

    ExportDescription d_;
    RecordModel *model_ = nullptr;
    exports::Source shown_; // where the grid's chosen rows come from
    bool gridRead_ = false; // the grid shows the archive as it was read when the window was shown
    QTableView *grdRecords = nullptr;
    QLabel *panInfo = nullptr;
    QToolButton *cmdEsporta = nullptr;
    QProgressBar *prgEsporta = nullptr;
    QToolButton *cmdInterrompi = nullptr;
    bool busy_ = false;
    bool stop_ = false;
    std::optional<int> closeAfter_; // the result to close with once the export has stopped
};
