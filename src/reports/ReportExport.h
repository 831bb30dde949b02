#pragma once
// The report exports: the 25 columns a year of reports shows in the export grid and writes to the
// Excel-readable file in the program folder (the four types export the same columns).
#include "common/Export.h"
#include "common/Record.h"
#include "reports/ReportTypes.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace reports {

// A column: headers and widths (the grid is as wide as the file's cell), and where its value comes from.
struct ReportColumn {
    enum class Kind {
        Field,  // the trimmed field
        Joined, // the trimmed fields joined by one blank
        Role    // the label of the last flag that holds "Sì"; empty when none
    };
    exports::Column shown;
    Kind kind = Kind::Field;
    QStringList fields;
    QStringList labels; // Role: one label per flag
};

const std::vector<ReportColumn> &exportColumns(const ReportType &type);
std::vector<exports::Column> shownColumns(const std::vector<ReportColumn> &columns);

// A column's cell: its fields in the type's record table, the role worked out from its flags.
exports::Cell exportCell(const ReportColumn &column, const RecordTable &table);
exports::Cells exportCells(const ReportType &type);
QString columnValue(const ReportColumn &column, const Record &r);
QStringList exportRow(const std::vector<ReportColumn> &columns, const Record &r); // grid columns 1..25

// A year archive of the type with its rows: what the grid shows and the file holds.
exports::Source exportSource(const QString &archive, const ReportType &type);

// Creates or replaces the type's file (path) with a row for every report of the year archive, in file
// order; anything but Done leaves an older file as it was.
scan::Outcome writeExport(const QString &path, const QString &archive, const ReportType &type,
                          const scan::Progress &progress = {});

// The export window's help.
QString exportHelpText();

} // namespace reports
