/*
 * Sets up the customer export window by filling an ExportDescription from the ClientiExcel tables
 * and passing it to the shared ExportForm, which adds nothing of its own.
 */
#include "customers/ExpClienti.h"
#include "common/ProgramFolder.h"
#include "customers/ClientiExcel.h"
#include "customers/SchedaCliente.h"

// Starts as null.
TfrmExpClienti *frmExpClienti = nullptr;

namespace {

ExportDescription description()
{
    ExportDescription d;
    d.objectName = QStringLiteral("frmExpClienti");
    d.caption = QStringLiteral(" Esporta archivio Clienti in Microsoft Excel");
    d.size = QSize(1100, 650);
    d.columns = customers::exportColumns();
    d.fileName = customers::kFileExport;
    d.sheetName = customers::kFoglioExport;
    // The archive path is worked out from programFolder() on each call, not fixed when the
    // description is built.
    d.archivePath = [] { return customers::archivePath(programFolder()); };
    d.table = &customers::TSchedaCliente();
    d.cells = customers::exportCells();
    d.helpTitle = QStringLiteral("Esportazione archivio Clienti in Microsoft Excel.");
    d.helpText = exportHelpText(
        QStringLiteral("tutte le schede dell'archivio Clienti, una per riga, nell'ordine in cui sono registrate"),
        customers::kFileExport);
    return d;
}

} // namespace

TfrmExpClienti::TfrmExpClienti(QWidget *owner) : ExportForm(description(), owner)
{
}
