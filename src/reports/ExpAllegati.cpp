/*
 * Builds each report type's export form from that type's table. The form is fixed at 900×560 and
 * takes the type's shown export columns, file, sheet, record table, cells and help. It reads the
 * archive path from the open editor each time the path is asked for. The four subclasses differ
 * only in the type number they pass.
 */
#include "reports/ExpAllegati.h"
#include "reports/ReportExport.h"
#include "reports/ReportTypes.h"
#include "reports/Satellites.h"

TfrmExpAllegatiII *frmExpAllegatiII = nullptr;
TfrmExpAllegatiIII *frmExpAllegatiIII = nullptr;
TfrmExpAllegatiIV *frmExpAllegatiIV = nullptr;
TfrmExpAllegatiV *frmExpAllegatiV = nullptr;

namespace {

ExportDescription description(const reports::ReportType &type)
{
    ExportDescription d;
    // mid(1) drops the first character of exportClass to form the object name.
    d.objectName = type.exportClass.mid(1);
    d.caption = type.exportCaption;
    d.size = QSize(900, 560);
    d.fixedSize = true;
    d.columns = reports::shownColumns(reports::exportColumns(type));
    d.fileName = type.exportFile;
    d.sheetName = type.exportSheet;
    // The year archive the editor has open.
    d.archivePath = [&type] { return reports::satellite::archivePathOf(type); };
    d.table = type.record;
    d.cells = reports::exportCells(type);
    d.helpTitle = type.exportHelpTitle;
    d.helpText = reports::exportHelpText();
    return d;
}

} // namespace

// type is 1 to 4 (II gives 1, V gives 4); the description is built in full before ExportForm's
// constructor runs.
TfrmExpAllegati::TfrmExpAllegati(int type, QWidget *owner) : ExportForm(description(reports::reportType(type)), owner)
{
}
