#pragma once
// Reading a whole archive a block at a time: the finders, lists and exports visit every record in file
// order while only one block of records (about a megabyte) is in memory, and report their progress so
// that a window can keep painting and offer to stop.
#include "common/Record.h"
#include <QString>
#include <functional>

namespace scan {

// Told the records visited so far and the total, before the first block and after each one; returning
// false stops the scan there.
using Progress = std::function<bool(int done, int total)>;

enum class Outcome {
    Done,    // every record visited and the archive closed cleanly
    Failed,  // the archive could not be opened or read
    Stopped, // the progress asked to stop
};

// visit(position, record): position is 1-based; the record views the block being read and is valid only
// during the call (copy its bytes to keep it). A torn record at the end of the file is not visited.
using Visitor = std::function<void(int position, const Record &record)>;
Outcome forEachRecord(const QString &path, const RecordTable &table, const Visitor &visit,
                      const Progress &progress = {});

// A record that owns a copy of the bytes of one a visitor was given.
Record keep(const Record &viewed);

} // namespace scan
