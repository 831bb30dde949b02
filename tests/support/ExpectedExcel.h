#pragma once
// What the Excel-readable exports must hold, written down from the export tables themselves (not from
// the program's code), so the area tests and the journeys compare files against one source.
#include <QString>
#include <QStringList>
#include <vector>

namespace test {

struct SheetColumn {
    QString heading;
    int width = 0;
};

const std::vector<SheetColumn> &customerSheetColumns(); // Clienti.xls
const std::vector<SheetColumn> &reportSheetColumns();   // Allegati_II.xls .. Allegati_V.xls

// "<table x:str>", the bold heading row, one left-aligned row per data row (each cell kept as text for
// LibreOffice by sdnum="1040;0;@"; & < > escaped), "</table>". The text is encoded by the caller (Windows-1252).
QString excelTable(const std::vector<SheetColumn> &columns, const std::vector<QStringList> &rows);

} // namespace test
