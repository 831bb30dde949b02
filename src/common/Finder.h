#pragma once
// The finders' and lists' rules over an archive: the criteria search, the entries of a list, and the
// pick that finds a listed entry again (RichiamoScheda). Each call opens and closes the archive, which
// is created empty when missing, and reads it a block at a time: only the lines it lists (or the records
// it picks) stay in memory. A progress that asks to stop ends the call with nullopt, as a failure does.
#include "common/ArchiveScan.h"
#include "common/Record.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace finder {

// A list entry built from a record (FormatRigaElenco).
using LineBuilder = std::function<QString(const Record &)>;

// Builds a list line straight from a record's bytes, with no text made per field: the same line as
// lists::piece over Record::get, at a fraction of the cost (a finder builds one for every record it
// lists, a pick one for every record of the archive). Control characters show as blanks.
class LineWriter
{
public:
    explicit LineWriter(const Record &r);
    LineWriter &field(const FieldInfo &f); // the field as Record::get reads it (trimmed)
    LineWriter &text(QLatin1StringView s); // a caption
    LineWriter &open();                    // starts a piece
    LineWriter &close(int width);          // pads with blanks or cuts the piece to width
    LineWriter &piece(const FieldInfo &f, int width) { return open().field(f).close(width); }
    // Two fields joined by one blank, padded and cut.
    LineWriter &piece(const FieldInfo &a, const FieldInfo &b, int width)
    {
        return open().field(a).text(QLatin1StringView(" ")).field(b).close(width);
    }
    QString take() { return std::move(line_); }

private:
    const char *bytes_;
    QString line_;
    qsizetype pieceStart_ = 0;
};

// A criterion box of a finder: its control, the caption beside it and the record field it searches.
struct CriterionBox {
    QString control;
    QString caption;
    QString field;
};

// The criteria of a search, prepared once and tested on the record's bytes: the same answer as
// lists::matches on the decoded fields, without decoding them.
class Criteria
{
public:
    Criteria(const RecordTable &table, const std::vector<CriterionBox> &boxes, const QStringList &typed);
    bool met(const Record &r) const;

private:
    struct Check {
        const FieldInfo *field = nullptr;
        QByteArray lowered;      // the typed text in Windows-1252, A-Z lowered
        bool impossible = false; // typed text the archive cannot hold is found in no field
    };
    std::vector<Check> checks_;
};

// The line of every record that meets every criterion not blank after trimming (typed: the boxes' texts
// in the order of boxes), sorted; nullopt when the archive cannot be read.
std::optional<QStringList> search(const QString &path, const RecordTable &table, const std::vector<CriterionBox> &boxes,
                                  const QStringList &typed, const LineBuilder &line,
                                  const scan::Progress &progress = {});

// The line of every record that keep accepts, sorted as lists::sortEntries does; nullopt when the archive
// cannot be read. The sort runs block by block with the scan, and the progress is told again (done =
// total) between its last steps, so a window stays answering and can stop it up to the end.
std::optional<QStringList> entries(const QString &path, const RecordTable &table,
                                   const std::function<bool(const Record &)> &keep, const LineBuilder &line,
                                   const scan::Progress &progress = {});

// The pick: every record whose rebuilt line equals the selected entry (both trimmed), in file order,
// with its number; nullopt when the archive cannot be read. The caller applies them all in turn, so
// with equal lines the last record wins.
struct Picked {
    int position = 0;
    Record record;
};
std::optional<std::vector<Picked>> pick(const QString &path, const RecordTable &table, const QString &selected,
                                        const LineBuilder &line, const scan::Progress &progress = {});

} // namespace finder
