#pragma once
// What every export window shares: its texts, the column description, the rows of an archive's
// records for the grid, and the Excel-readable file written from the archive.
#include "common/ArchiveScan.h"
#include "common/ExcelHtml.h"
#include "common/Record.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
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

// A cell of an export row (one per column 1..N): the record's fields joined by one blank and trimmed,
// or, when computed is set, a text worked out from the record. Fields are written to the file straight
// from the record's bytes, with no text made for them.
struct Cell {
    std::vector<const FieldInfo *> fields;
    std::function<QString(const Record &)> computed;
};
using Cells = std::vector<Cell>;
QStringList rowOf(const Cells &cells, const Record &r);

// A choice of rows in an order of their own (the due-date lists): the records keep accepts (every record
// when unset), ordered on sortKey as list entries are (stable: equal keys keep file order; file order when
// unset).
struct Selector {
    std::function<bool(const Record &)> keep;
    std::function<QString(const Record &)> sortKey;
    bool chooses() const { return bool(keep) || bool(sortKey); }
};

// Where an export's rows come from: the archive, its record table, the cells of a row and, when it
// chooses, which records are rows and in which order.
struct Source {
    QString path;
    const RecordTable *table = nullptr;
    Cells cells;
    Selector select;
};

// A chosen row: the record it shows, and its number among the chosen records in file order (what the
// grid's column 0 shows; the record number itself when every record is chosen in file order).
struct Chosen {
    int position = 0;
    int number = 0;
};
using Selection = std::vector<Chosen>;
// The chosen rows in display order, read a block at a time: what stays in memory grows with the rows
// chosen (their numbers and, while sorting, their keys), not with the archive. nullopt when the archive
// cannot be read or the progress asked to stop.
std::optional<Selection> select(const Source &source, const scan::Progress &progress = {});

// The number of records (the archive is created empty when missing); nullopt when it cannot be opened.
std::optional<int> countRows(const Source &source);
// The rows of records first..first + n - 1 (1-based, within the archive); nullopt on a failure.
std::optional<std::vector<QStringList>> readRows(const Source &source, int first, int n);
// The rows of chosen[first..first + n - 1] (0-based), read from the archive as it is now; nullopt on a
// failure (a chosen record no longer in the archive included).
std::optional<std::vector<QStringList>> readRows(const Source &source, const Selection &chosen, std::size_t first,
                                                 std::size_t n);

// Why a write of the file failed: the disk was full, or the archive could not be read; neither when the
// file itself could not be written.
struct WriteTrouble {
    bool diskFull = false;
    bool archive = false;
};

// Creates or replaces the file with a row for every record of the archive, in file order (the chosen
// rows in their order, for a source that chooses), read and written a block at a time. Done: the file is complete.
// Failed or Stopped: no part of it was written and an older file is kept; trouble, when given, tells why
// it failed.
scan::Outcome writeRows(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
                        const Source &source, const scan::Progress &progress = {}, WriteTrouble *trouble = nullptr);
// The same with a row for each chosen record, in the order chosen (the records read as they are now);
// progress counts the rows written. A chosen record no longer in the archive fails the export.
scan::Outcome writeRows(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
                        const Source &source, const Selection &chosen, const scan::Progress &progress = {},
                        WriteTrouble *trouble = nullptr);

} // namespace exports
