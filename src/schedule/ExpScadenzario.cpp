/*
 * Builds the export dialog for the whole schedule archive by filling one ExportDescription and
 * passing it to ExportForm. The archive path is a lambda, so it is asked for each time it is
 * needed rather than fixed at construction. The dialog therefore follows whichever year is open in
 * the schedule window at that moment.
 */
#include "schedule/ExpScadenzario.h"
#include "schedule/Satellites.h"
#include "schedule/Scadenze.h"
#include "schedule/SchedaScadenza.h"

// Starts null; registerForms assigns the instance it creates.
TfrmExpScadenzario *frmExpScadenzario = nullptr;

namespace {

ExportDescription description()
{
    ExportDescription d;
    d.objectName = QStringLiteral("frmExpScadenzario");
    d.caption = QStringLiteral(" Esporta archivio scadenzario manutenzioni");
    d.size = QSize(1100, 650);
    d.columns = schedule::exportColumns();
    d.fileName = schedule::kFileExport;
    d.sheetName = schedule::kFoglioExport;
    // openArchive gives an empty string when the schedule window does not exist.
    d.archivePath = [] { return schedule::openArchive(); };
    d.table = &schedule::TSchedaScadenza();
    d.cells = schedule::exportCells();
    d.helpTitle = QStringLiteral("Esportazione archivio scadenzario manutenzioni in Microsoft Excel.");
    d.helpText = QStringLiteral(
        "L'esportazione scrive tutte le schede di un anno dello scadenzario in un foglio di lavoro di Microsoft "
        "Excel.\r\n\r\n"
        "Il file viene creato al momento e pu\u00F2 essere aperto subito rispondendo S\u00EC alla domanda che "
        "segue l'esportazione.\r\n\r\n"
        "Il file pu\u00F2 poi essere salvato con qualsiasi nome.");
    return d;
}

} // namespace

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *owner) : ExportForm(description(), owner)
{
}
