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
    d.archivePath = [] { return warehouse::archivePath(programFolder()); };
    d.table = &warehouse::TSchedaArticolo();
    d.cells = warehouse::exportCells();
    d.helpTitle = QStringLiteral("Esportazione archivio magazzino in Microsoft Excel.");
    d.helpText = QStringLiteral(
        "La tabella mostra tutte le schede dell'archivio di magazzino, una per riga, nell'ordine in cui sono "
        "registrate, comprese le schede vuote.\r\n\r\n"
        "Il pulsante Esporta scrive le schede nel file Magazzino.xls, nella cartella di installazione del "
        "programma, in un formato che Microsoft Excel apre come un normale foglio di lavoro. Un file esportato in "
        "precedenza viene sostituito: se il file \u00E8 aperto in Excel occorre chiuderlo prima di esportare di "
        "nuovo.\r\n\r\n"
        "Al termine dell'esportazione \u00E8 possibile aprire subito il file con Excel.");
    return d;
}

} // namespace

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *owner) : ExportForm(description(), owner)
{
}
