#pragma once
// The report exports: the 25 columns a year of reports shows in the export grid and writes to the
// Excel-readable file in the program folder (the four types export the same columns).
#include "common/ExcelHtml.h"
#include "common/Record.h"
#include "reports/ReportTypes.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace reports {

inline const QString kDomandaEsporta =
    QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kEsportazioneRiuscita =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kEsportazioneFallita =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel "
                   "non sia gi\u00E0 aperto.");

struct ReportColumn {
    enum class Kind {
        Field,  // the trimmed field
        Joined, // the trimmed fields joined by one blank
        Role    // the label of the last flag that holds "Sì"; empty when none
    };
    QString gridHeader;
    QString fileHeader;
    int width = 0; // of the file's header cell
    Kind kind = Kind::Field;
    QStringList fields;
    QStringList labels; // Role: one label per flag
};

const std::vector<ReportColumn> &exportColumns(const ReportType &type);
std::vector<ExcelColumn> excelColumns(const std::vector<ReportColumn> &columns);

QString columnValue(const ReportColumn &column, const Record &r);
QStringList exportRow(const std::vector<ReportColumn> &columns, const Record &r); // grid columns 1..25

// The grid's rows, one per record in file order. A read failure stops the filling: the rows read so
// far stay and complete is false.
struct ExportRows {
    std::vector<QStringList> rows;
    bool complete = false;
};
ExportRows readExportRows(const QString &path, const ReportType &type);

// The export file of a type: program folder + "Allegati_II.xls" (III, IV, V).
QString exportPath(const ReportType &type);
// Creates or replaces the file with the rows shown in the grid; false when the file cannot be written.
bool writeExport(const QString &path, const ReportType &type, const std::vector<QStringList> &rows);

// The export window's help.
QString exportHelpText();

} // namespace reports
