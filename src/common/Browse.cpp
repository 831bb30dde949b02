/*
 * Answers the editors' arrows and Delete by opening the archive, reading or blanking one record at
 * the shown position, and closing it. The helpers close the archive before answering, so a failed
 * close turns a read or an end into Failed.
 */
#include "common/Browse.h"
#include "common/Archive.h"
#include "common/Text.h"

namespace browsing {

namespace {

BrowseResult failed()
{
    return {BrowseResult::Outcome::Failed, std::nullopt, 0, false};
}

BrowseResult shown(Archive &archive, int n)
{
    auto record = archive.read(n);
    if (!archive.close() || !record)
        return failed();
    return {BrowseResult::Outcome::Show, std::move(record), n, false};
}

BrowseResult ended(Archive &archive, BrowseResult::Outcome outcome, bool clearPosition = false)
{
    if (!archive.close())
        return failed();
    return {outcome, std::nullopt, 0, clearPosition};
}

} // namespace

std::optional<int> positionNumber(const QString &position)
{
    const QString t = text::trim(position);
    if (t.isEmpty())
        return 0;
    // A trimmed text longer than nine characters is refused even when it passes IsStrANumber.
    if (!IsStrANumber(t) || t.size() > 9)
        return std::nullopt;
    return t.toInt();
}

BrowseResult browse(const QString &path, const RecordTable &table, Move move, const QString &position)
{
    const auto n = positionNumber(position);
    // Only the neighbours need the shown position, so a bad one fails them before the archive is
    // opened, while First and Last go on.
    if (!n && (move == Move::Next || move == Move::Previous))
        return failed();
    Archive archive(path, table);
    if (!archive.ok())
        return failed();
    const int count = archive.count();
    using O = BrowseResult::Outcome;
    switch (move) {
    case Move::First:
        return count == 0 ? ended(archive, O::Empty) : shown(archive, 1);
    case Move::Last:
        return count == 0 ? ended(archive, O::Empty) : shown(archive, count);
    case Move::Next:
        if (count == 0)
            return ended(archive, O::Empty, true);
        // A blank position (0) shows card 1. With count 5: position 3 shows 4, and position 5 or 7
        // is Nothing.
        if (*n >= count)
            return ended(archive, O::Nothing);
        return shown(archive, *n + 1);
    case Move::Previous:
        // Tested before count, so at card 1 the arrow does nothing even on an empty archive.
        // Position 9 with count 5 asks for 8, which read refuses, so shown answers Failed.
        if (*n == 1)
            return ended(archive, O::Nothing);
        if (count == 0)
            return ended(archive, O::Empty);
        return shown(archive, *n == 0 ? 1 : *n - 1);
    }
    return failed();
}

SaveResult blankAt(const QString &path, const Record &blank, const QString &position)
{
    const SaveResult failed{false, 0, msg::kAccessoArchivio};
    const auto n = positionNumber(position);
    Archive archive(path, blank.table());
    // A blank position gives 0, so it is refused here like one past count.
    if (!n || !archive.ok() || *n < 1 || *n > archive.count())
        return failed;
    if (!archive.write(*n, blank)) {
        // A pending blank counts as done: it is ok at its position, with the message the caller
        // must still show.
        if (archive.failure() == WriteFailure::Pending)
            return {true, *n, msg::kSchedaInSospeso, true};
        return {false, 0, archive.failure() == WriteFailure::DiskFull ? msg::kDiscoPieno : msg::kAccessoArchivio};
    }
    if (!archive.close())
        return failed;
    return {true, *n, QString()};
}

bool touchArchive(const QString &path, const RecordTable &table)
{
    Archive archive(path, table);
    return archive.ok() && archive.close();
}

} // namespace browsing
