#pragma once
// The customer export: the grid's 25 columns, their values from a record, and the file Clienti.xls.
#include "common/ExcelHtml.h"
#include "common/Record.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace customers {

inline const QString kFileExport = QStringLiteral("Clienti.xls");
inline const QString kFoglioExport = QStringLiteral("Anagrafica Clienti");

inline const QString kDomandaEsporta =
    QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del numero di "
                   "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kDomandaApri =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kEsportazioneFallita =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di "
                   "Excel non sia gi\u00E0 aperto.");

// One exported column: what the grid shows and what the file's header says.
struct ExportColumnDef {
    QString gridHeader;
    int gridWidth = 0;
    QString fileHeader;
    int fileWidth = 0;
};
const std::vector<ExportColumnDef> &exportColumns(); // the 25 columns after the grid's "N."
inline constexpr int kNumberColumnWidth = 60;        // the grid's column 0, never exported

QStringList exportRow(const Record &r); // the 25 values, trimmed

// Every record of the archive as a grid row, in file order; nullopt when the archive cannot be read.
std::optional<std::vector<QStringList>> exportRows(const QString &folder);

// Writes folder/Clienti.xls from the rows shown (the grid's columns 1..25); false on any failure.
QString exportPath(const QString &folder);
bool writeExport(const QString &folder, const std::vector<QStringList> &rows);

} // namespace customers
