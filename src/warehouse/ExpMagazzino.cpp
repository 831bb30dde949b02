/*
 * Builds the article-archive export window by filling an ExportDescription and handing it to
 * ExportForm. The columns, cells, file name and sheet name come from the warehouse operations, and
 * the help text names the same file.
 */
#include "warehouse/ExpMagazzino.h"
#include "common/ProgramFolder.h"
#include "warehouse/Articoli.h"
#include "warehouse/SchedaArticolo.h"

TfrmExpMagazzino *frmExpMagazzino = nullptr;

namespace {

ExportDescription description()
{
    ExportDescription d;
    d.objectName = QStringLiteral("frmExpMagazzino");
    d.caption = QStringLiteral(" Esporta archivio magazzino in Microsoft Excel");
    d.size = QSize(1100, 650);
    d.columns = warehouse::exportColumns();
    d.fileName = warehouse::kFileExport;
    d.sheetName = warehouse::kFoglioExport;
    // The path is built inside a lambda, so the program folder is read each time the path is asked
    // for rather than once here.
    d.archivePath = [] { return warehouse::archivePath(programFolder()); };
    d.table = &warehouse::TSchedaArticolo();
    d.cells = warehouse::exportCells();
    d.helpTitle = QStringLiteral("Esportazione archivio magazzino in Microsoft Excel.");
    d.helpText = exportHelpText(QStringLiteral("tutte le schede dell'archivio di magazzino, una per riga, "
                                               "nell'ordine in cui sono registrate, comprese le schede vuote"),
                                warehouse::kFileExport);
    return d;
}

} // namespace

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *owner) : ExportForm(description(), owner)
{
}
