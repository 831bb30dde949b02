/*
 * Checks the browsing functions against a small archive in a temporary folder: browse moves to the
 * first, last, next or previous record from a position given as text, blankAt overwrites one
 * stored record with a blank one in place, and touchArchive creates an empty archive. Each test
 * writes the archive bytes itself from one-field records, calls one function, and compares the
 * outcome and the file bytes. A disk fault hook, set before a call and cleared right after it,
 * makes the journal or archive writes of blankAt fail.
 */
#include "common/Browse.h"
#include "common/Archive.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

using browsing::BrowseResult;
using browsing::Move;
using O = BrowseResult::Outcome;

namespace {

// One text field A of capacity 4, and each record takes 5 bytes in the file, the stride the
// blank-card test uses for its offsets. It is built once on the first call and shared by all
// tests.
const RecordTable &table()
{
    static const RecordTable t({Text("A", 4)}, 5);
    return t;
}

// Encodes a single record with A set, so three calls joined make a three-record archive of 15
// bytes.
QByteArray recordBytes(const QString &a)
{
    Record r(table());
    r.set(QStringLiteral("A"), a);
    return r.bytes();
}

struct Case {
    Move move;
    const char *position;
    O outcome;
    int shown; // the record read; "uno", "due", "tre" are 1, 2, 3
};

// Positions are 1-based text, trimmed before use: Next from " 2 " reads record 3, so shown is 3
// and names[2] gives "tre". An empty position gives record 1 for both Next and Previous.
TEST(Browse, ArrowsOverThreeRecords)
{
    test::TempFolder dir;
    dir.write(QStringLiteral("a.pro"), recordBytes("uno") + recordBytes("due") + recordBytes("tre"));
    const Case cases[] = {
        {Move::First, "", O::Show, 1},
        {Move::First, "2", O::Show, 1},
        {Move::Last, "", O::Show, 3},
        {Move::Last, "1", O::Show, 3},
        {Move::Next, "", O::Show, 1},
        {Move::Next, " 2 ", O::Show, 3},
        {Move::Next, "3", O::Nothing, 0},
        {Move::Next, "9", O::Nothing, 0},
        {Move::Previous, "", O::Show, 1},
        {Move::Previous, "1", O::Nothing, 0},
        {Move::Previous, "3", O::Show, 2},
        // A position past the end is not a record: reading its neighbour is an access failure.
        {Move::Previous, "9", O::Failed, 0},
        // The first and last card do not depend on the shown position; the neighbours need a number.
        {Move::First, "x", O::Show, 1},
        {Move::Last, "-1", O::Show, 3},
        {Move::Next, "x", O::Failed, 0},
        {Move::Previous, "2x", O::Failed, 0},
    };
    const QStringList names = {"uno", "due", "tre"};
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 from '%2'").arg(int(c.move)).arg(c.position).toStdString());
        const BrowseResult r = browsing::browse(dir.file(QStringLiteral("a.pro")), table(), c.move, c.position);
        // ASSERT ends the test on a wrong outcome, so the record checks below run only for a
        // result whose outcome is Show.
        ASSERT_EQ(r.outcome, c.outcome);
        // With the archive present, no move asks the caller to clear the shown position.
        EXPECT_FALSE(r.clearPosition);
        if (c.outcome == O::Show) {
            EXPECT_EQ(r.position, c.shown);
            EXPECT_EQ(r.record->get("A"), names[c.shown - 1]);
        }
    }
}

TEST(Browse, AMissingArchiveIsCreatedEmptyAndSaysSo)
{
    const Case cases[] = {
        {Move::First, "", O::Empty, 0},    {Move::Last, "4", O::Empty, 0},       {Move::Next, "4", O::Empty, 0},
        {Move::Previous, "", O::Empty, 0}, {Move::Previous, "1", O::Nothing, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 from '%2'").arg(int(c.move)).arg(c.position).toStdString());
        // Each case gets a fresh folder, because every browse creates the missing file and the
        // next case needs it absent again.
        test::TempFolder dir;
        const QString path = dir.file(QStringLiteral("a.pro"));
        const BrowseResult r = browsing::browse(path, table(), c.move, c.position);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.clearPosition, c.move == Move::Next); // only the arrow to the next card empties it
        EXPECT_TRUE(QFile::exists(path));
    }
}

// Any move fails when the path names a folder, even with an empty position.
TEST(Browse, AnArchiveThatCannotBeOpenedFails)
{
    test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.pro"));
    ASSERT_TRUE(QDir().mkdir(path)); // a folder where the file should be
    for (Move m : {Move::First, Move::Previous, Move::Next, Move::Last})
        EXPECT_EQ(browsing::browse(path, table(), m, "").outcome, O::Failed) << int(m);
}

// Positions 1 to 3 overwrite that record's 5 bytes with a blank record and report success with an
// empty message. Anything else leaves the bytes unchanged and reports the access message.
TEST(Browse, DeleteBlanksOnlyAStoredCardInPlace)
{
    const QByteArray three = recordBytes("uno") + recordBytes("due") + recordBytes("tre");
    const struct {
        const char *position;
        bool blanked;
    } cases[] = {
        {"2", true},
        {" 3 ", true},
        {"1", true},
        // Not a card of the archive: a blank card is never appended, nothing else changes.
        {"4", false},
        {"0", false},
        {"", false},
        {"x", false},
        {"-1", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        test::TempFolder dir;
        dir.write(QStringLiteral("a.pro"), three);
        const auto done = browsing::blankAt(dir.file(QStringLiteral("a.pro")), Record(table()), c.position);
        EXPECT_EQ(done.ok, c.blanked);
        EXPECT_EQ(done.message, c.blanked ? QString() : msg::kAccessoArchivio);
        QByteArray expected = three;
        if (c.blanked) {
            const int n = QString::fromLatin1(c.position).trimmed().toInt();
            // For " 3 ", n is 3, so bytes 10 to 14 become the blank record and the first two
            // records stay as written.
            expected.replace((n - 1) * 5, 5, Record(table()).bytes());
        }
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), expected);
    }
}

// A delete the disk will not take says why, and the archive is as it was; one the disk lets neither
// finish nor undo is done through its journal at the next opening, and says so.
TEST(Browse, ADeleteTheDiskRefusesSaysWhy)
{
    const QByteArray three = recordBytes("uno") + recordBytes("due") + recordBytes("tre");
    const struct {
        const char *what;
        DiskFault journal; // errno 0: the journal is written
        DiskFault archive;
        bool ok;
        bool pending;
        QString message;
        QByteArray after;
    } cases[] = {
        {"no room for the journal", {0, ENOSPC}, {0, 0}, false, false, msg::kDiscoPieno, three},
        {"a journal that cannot be written", {0, EIO}, {0, 0}, false, false, msg::kAccessoArchivio, three},
        {"the card neither written nor put back",
         {0, 0},
         {2, EIO},
         true,
         true,
         msg::kSchedaInSospeso,
         recordBytes("uno") + Record(table()).bytes() + recordBytes("tre")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder dir;
        const QString path = dir.file(QStringLiteral("a.pro"));
        dir.write(QStringLiteral("a.pro"), three);
        // The archive path gets the archive fault and any other file gets the journal fault. A
        // zero errno returns nullopt, so that write goes through.
        setDiskFaultHook([&](const QString &file, qint64, qint64) -> std::optional<DiskFault> {
            const DiskFault fault = file == path ? c.archive : c.journal;
            return fault.error ? std::optional<DiskFault>(fault) : std::nullopt;
        });
        const auto done = browsing::blankAt(path, Record(table()), QStringLiteral("2"));
        // The hook is cleared before the checks, so readArchive and the byte comparison below run
        // on an unfaulted disk.
        setDiskFaultHook({});
        EXPECT_EQ(done.ok, c.ok);
        EXPECT_EQ(done.pending, c.pending);
        EXPECT_EQ(done.message, c.message);
        EXPECT_EQ(done.position, c.ok ? 2 : 0);
        // This read is the next opening. In the pending case it completes the journal, so the
        // bytes compared next already show record 2 blanked, and the count stays 3 in every case.
        EXPECT_EQ(readArchive(path, table()).value_or(std::vector<Record>{}).size(), 3u);
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), c.after);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".jnl")));
    }
}

// A new archive is an empty file; a folder at the path makes both touchArchive and blankAt fail.
TEST(Browse, TouchingAnArchiveCreatesItOrFails)
{
    test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.pro"));
    EXPECT_TRUE(browsing::touchArchive(path, table()));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);

    const QString folder = dir.file(QStringLiteral("b.pro"));
    ASSERT_TRUE(QDir().mkdir(folder)); // a folder where the file should be
    EXPECT_FALSE(browsing::touchArchive(folder, table()));
    EXPECT_FALSE(browsing::blankAt(folder, Record(table()), QStringLiteral("1")).ok);
}

} // namespace
