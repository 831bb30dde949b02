#pragma once
// The finders' and lists' rules over an archive: the criteria search, the entries of a list, and the
// pick that finds a listed entry again (RichiamoScheda). Each call opens and closes the archive, which
// is created empty when missing.
#include "common/Record.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace finder {

// A list entry built from a record (FormatRigaElenco).
using LineBuilder = std::function<QString(const Record &)>;

// A criterion box of a finder: its control, the caption beside it and the record field it searches.
struct CriterionBox {
    QString control;
    QString caption;
    QString field;
};

// The line of every record that meets every criterion not blank after trimming (typed: the boxes' texts
// in the order of boxes), sorted; nullopt when the archive cannot be read.
std::optional<QStringList> search(const QString &path, const RecordTable &table, const std::vector<CriterionBox> &boxes,
                                  const QStringList &typed, const LineBuilder &line);

// The line of every record that keep accepts, sorted; nullopt when the archive cannot be read.
std::optional<QStringList> entries(const QString &path, const RecordTable &table,
                                   const std::function<bool(const Record &)> &keep, const LineBuilder &line);

// The pick: every record whose rebuilt line equals the selected entry (both trimmed), in file order,
// with its number; nullopt when the archive cannot be read. The caller applies them all in turn, so
// with equal lines the last record wins.
struct Picked {
    int position = 0;
    Record record;
};
std::optional<std::vector<Picked>> pick(const QString &path, const RecordTable &table, const QString &selected,
                                        const LineBuilder &line);

} // namespace finder
