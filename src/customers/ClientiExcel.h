#pragma once
// The customer export: the grid's 25 columns, their values from a record, and the file Clienti.xls.
#include "common/Export.h"
#include "common/Record.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace customers {

inline const QString kFileExport = QStringLiteral("Clienti.xls");
inline const QString kFoglioExport = QStringLiteral("Anagrafica Clienti");

const std::vector<exports::Column> &exportColumns(); // the 25 columns after the grid's "N."

const exports::Cells &exportCells();    // where the 25 values come from
QStringList exportRow(const Record &r); // the 25 values, trimmed

// The archive of the folder with its rows: what the grid shows and the file holds.
exports::Source exportSource(const QString &folder);

} // namespace customers
