#pragma once
// What every export window shares: its texts, the column description, the rows read from an archive
// for the grid and the Excel-readable file written from the rows the grid shows.
#include "common/ExcelHtml.h"
#include "common/Record.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace exports {

inline const QString kDomandaEsporta =
    QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kEsportazioneRiuscita =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kEsportazioneFallita =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel "
                   "non sia gi\u00E0 aperto.");

// The status text as the window opens, and the hints of the three toolbar images.
inline const QString kStato = QStringLiteral("Esportazione archivio in Microsoft Excel.");
inline const QString kHintEsporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
inline const QString kHintGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
inline const QString kHintEsci = QStringLiteral("Esci da questo ambiente di lavoro.");

// The grid's column 0 ("N."): the record number, shown and never exported.
inline const QString kNumberHeader = QStringLiteral("N.");
inline constexpr int kNumberWidth = 60;

// One exported column: what the grid shows above it and how wide, and the file's header cell.
struct Column {
    QString gridHeader;
    int gridWidth = 0;
    QString fileHeader;
    int fileWidth = 0;
    bool rightAligned = false; // of the data cells in the file
};
std::vector<ExcelColumn> excelColumns(const std::vector<Column> &columns);

// The grid's rows below the header, columns 1..N. A failure while reading stops the filling: the rows
// read so far stay and complete is false.
struct Rows {
    std::vector<QStringList> rows;
    // Column 0 of each row; empty when the rows are numbered 1, 2, 3 from the top (a list sorted after
    // reading keeps with each row the number it was read with).
    std::vector<int> numbers;
    bool complete = false;
};

// Every record of the archive in file order, one row each (the archive is created empty when missing).
Rows readRows(const QString &path, const RecordTable &table, const std::function<QStringList(const Record &)> &row);

// Creates or replaces the file with the rows shown (the grid's columns 1..N); false on any failure.
bool writeRows(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
               const std::vector<QStringList> &rows);

} // namespace exports
