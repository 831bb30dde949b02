#include "customers/ExpClienti.h"
#include "common/ProgramFolder.h"
#include "customers/ClientiExcel.h"
#include "customers/SchedaCliente.h"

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
    d.archivePath = [] { return customers::archivePath(programFolder()); };
    d.table = &customers::TSchedaCliente();
    d.cells = customers::exportCells();
    d.helpTitle = QStringLiteral("Esportazione archivio Clienti in Microsoft Excel.");
    d.helpText = QStringLiteral(
        "La tabella mostra tutte le schede dell'archivio Clienti, una per riga, nell'ordine in cui sono "
        "registrate.\r\n\r\n"
        "Il pulsante Esporta scrive le schede nel file Clienti.xls, nella cartella di installazione del programma, "
        "in un formato che Microsoft Excel apre come un normale foglio di lavoro. Un file esportato in precedenza "
        "viene sostituito: se il file \u00E8 aperto in Excel occorre chiuderlo prima di esportare di nuovo.\r\n\r\n"
        "Al termine dell'esportazione \u00E8 possibile aprire subito il file con Excel.");
    return d;
}

} // namespace

TfrmExpClienti::TfrmExpClienti(QWidget *owner) : ExportForm(description(), owner)
{
}
