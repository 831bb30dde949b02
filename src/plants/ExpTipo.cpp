/*
 * Builds the four plant export dialogs. Each constructor hands the shared ExportForm a description
 * assembled from plant kind 1 to 4: caption, grid columns and cells, file and sheet names, archive
 * location and help page.
 */
#include "plants/ExpTipo.h"
#include "common/ProgramFolder.h"
#include "plants/Impianti.h"

TfrmExpTipo1 *frmExpTipo1 = nullptr;
TfrmExpTipo2 *frmExpTipo2 = nullptr;
TfrmExpTipo3 *frmExpTipo3 = nullptr;
TfrmExpTipo4 *frmExpTipo4 = nullptr;

namespace {

ExportDescription description(int number)
{
    const plants::PlantKind &kind = plants::plantKind(number);
    ExportDescription d;
    // The object name is the kind's export class name without its first character.
    d.objectName = kind.exportClass.mid(1);
    d.caption = kind.exportCaption;
    d.size = QSize(1100, 650);
    d.columns = plants::exportHeaders(kind);
    d.fileName = kind.exportFile;
    d.sheetName = kind.exportSheet;
    // The path is computed each time this runs, from the program folder at that moment, not when
    // the description is built.
    d.archivePath = [&kind] { return plants::archivePath(programFolder(), kind); };
    d.table = kind.record;
    d.cells = plants::exportCells(kind);
    d.helpTitle = QStringLiteral("Esportazione archivio impianti termici in Microsoft Excel.");
    // The help describes the export as every card of the archive, one per row in stored order, and
    // names the kind's own file.
    d.helpText = exportHelpText(
        QStringLiteral("tutte le schede dell'archivio, una per riga, nell'ordine in cui sono registrate"),
        kind.exportFile);
    return d;
}

} // namespace

TfrmExpTipo1::TfrmExpTipo1(QWidget *owner) : ExportForm(description(1), owner)
{
}

TfrmExpTipo2::TfrmExpTipo2(QWidget *owner) : ExportForm(description(2), owner)
{
}

TfrmExpTipo3::TfrmExpTipo3(QWidget *owner) : ExportForm(description(3), owner)
{
}

TfrmExpTipo4::TfrmExpTipo4(QWidget *owner) : ExportForm(description(4), owner)
{
}
