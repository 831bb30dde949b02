/*
 * Tests the fixed-size record archive: opening, one-based reads, and saveRecord's appends and
 * overwrites chosen by a position string, with the message each returns. A save goes through a
 * journal beside the archive (its name plus ".jnl"). The later tests break writes with a file size
 * limit, removed write rights or the FailingDisk hook, then check that the archive ends wholly old
 * or wholly new, or keeps a journal that the next opening completes. cutOffAppend makes real
 * journals that other tests copy onto fresh archives, and each test works in its own temporary
 * folder.
 */
#include "common/Archive.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <deque>
#include <gtest/gtest.h>

namespace {

// A = 4, B = 2, F flag: 5 + 3 + 3 = 11 bytes.
const RecordTable &table()
{
    // Every record of this table is 11 bytes, so n records fill 11n bytes and a shorter tail after
    // them is not counted.
    static const RecordTable t({Text("A", 4), Text("B", 2), Flag("F")}, 11);
    return t;
}

// B stays empty and F unticked unless given. The record is built on table(), so its bytes are
// always 11 long.
Record rec(const QString &a, const QString &b = {}, bool f = false)
{
    Record r(table());
    r.set(QStringLiteral("A"), a);
    r.set(QStringLiteral("B"), b);
    r.setFlag(QStringLiteral("F"), f);
    return r;
}

// These are expected file contents built the same way as the saves below. r3 equals
// rec("tre").bytes(), the record those tests save.
const QByteArray r1 = rec(QStringLiteral("uno"), QStringLiteral("MI"), true).bytes();
const QByteArray r2 = rec(QStringLiteral("due"), QStringLiteral("TO")).bytes();
const QByteArray r3 = rec(QStringLiteral("tre")).bytes();

TEST(Archive, OpeningCreatesOnlyAMissingFileAndNeverTruncates)
{
    test::TempFolder dir;
    {
        // Opening a missing path creates it empty, with count 0.
        Archive a(dir.file(QStringLiteral("new.pro")), table());
        ASSERT_TRUE(a.ok());
        EXPECT_EQ(a.count(), 0);
        EXPECT_TRUE(a.close());
    }
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("new.pro"))));
    EXPECT_EQ(dir.read(QStringLiteral("new.pro")), QByteArray());

    // This is 22 bytes of records plus a 4-byte tail, so the count is 26 / 11 = 2 rounded down,
    // and opening leaves the tail in place.
    const QByteArray old = r1 + r2 + "tail";
    dir.write(QStringLiteral("old.pro"), old);
    {
        Archive a(dir.file(QStringLiteral("old.pro")), table());
        ASSERT_TRUE(a.ok());
        EXPECT_EQ(a.count(), 2);
    }
    EXPECT_EQ(dir.read(QStringLiteral("old.pro")), old);
}

TEST(Archive, ReadsOneBasedRecordsWithinTheCount)
{
    test::TempFolder dir;
    // "xyz" is shorter than a record, so only two records are counted.
    dir.write(QStringLiteral("a.pro"), r1 + r2 + "xyz");
    Archive a(dir.file(QStringLiteral("a.pro")), table());
    ASSERT_EQ(a.count(), 2);
    const auto first = a.read(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get(QStringLiteral("A")), QStringLiteral("uno"));
    EXPECT_EQ(first->flag(QStringLiteral("F")), FlagState::Ticked);
    EXPECT_EQ(a.read(2)->get(QStringLiteral("B")), QStringLiteral("TO"));
    // Positions are one-based and bounded by the count, so 0, negatives and anything past 2 give
    // no record.
    for (int n : {0, -1, 3, 4})
        EXPECT_FALSE(a.read(n)) << n;

    const auto all = readArchive(dir.file(QStringLiteral("a.pro")), table());
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0].bytes(), r1);
    EXPECT_EQ((*all)[1].bytes(), r2);
}

TEST(Archive, ReadAllAcrossManyChunks)
{
    // 40 fields of 255 characters (256 bytes each) make 10,240-byte records. 250 of them plus a
    // 100-byte tail make a 2,560,100-byte file. The numbered first and last field of each record
    // show any record that is split, shifted or repeated between reads.
    std::vector<FieldDef> fields;
    for (int i = 0; i < 40; ++i)
        fields.push_back(Text(QStringLiteral("F%1").arg(i), 255));
    const RecordTable big(fields, 40 * 256);
    QByteArray file;
    for (int n = 1; n <= 250; ++n) {
        Record r(big);
        r.set(QStringLiteral("F0"), QString::number(n));
        r.set(QStringLiteral("F39"), QStringLiteral("fine %1").arg(n));
        file += r.bytes();
    }
    test::TempFolder dir;
    dir.write(QStringLiteral("big.pro"), file + QByteArray(100, 'x'));
    const auto all = readArchive(dir.file(QStringLiteral("big.pro")), big);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 250u);
    for (int n = 1; n <= 250; ++n) {
        EXPECT_EQ((*all)[std::size_t(n - 1)].get(QStringLiteral("F0")), QString::number(n));
        EXPECT_EQ((*all)[std::size_t(n - 1)].get(QStringLiteral("F39")), QStringLiteral("fine %1").arg(n));
    }
}

TEST(Archive, AppendLandsAtCountTimesSizeOverTheTornTail)
{
    test::TempFolder dir;
    dir.write(QStringLiteral("a.pro"), r1 + r2 + "GARBAGE");
    // An empty position appends at count × size = 2 × 11 = 22. That overwrites the 7-byte GARBAGE,
    // so the file ends exactly 33 bytes long.
    const auto saved = saveRecord(dir.file(QStringLiteral("a.pro")), rec(QStringLiteral("tre")), QString());
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.position, 3);
    EXPECT_EQ(saved.message, msg::kSchedaInserita);
    EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2 + r3);
}

TEST(Archive, SaveAtTheShownPositionOverwrites)
{
    // Position strings are trimmed and read as decimal, so " 2 " and "02" both mean card 2. "3" is
    // count + 1 and appends, yet as a given position it reports kSchedaSalvata. Only an empty or
    // blank position reports kSchedaInserita.
    const struct {
        const char *position;
        QByteArray after;
        int stored;
        QString message;
    } cases[] = {
        {"1", r3 + r2, 1, msg::kSchedaSalvata},      {" 2 ", r1 + r3, 2, msg::kSchedaSalvata},
        {"02", r1 + r3, 2, msg::kSchedaSalvata},     {"3", r1 + r2 + r3, 3, msg::kSchedaSalvata},
        {"", r1 + r2 + r3, 3, msg::kSchedaInserita}, {"  ", r1 + r2 + r3, 3, msg::kSchedaInserita},
    };
    for (const auto &c : cases) {
        test::TempFolder dir;
        dir.write(QStringLiteral("a.pro"), r1 + r2);
        const auto saved =
            saveRecord(dir.file(QStringLiteral("a.pro")), rec(QStringLiteral("tre")), QString::fromLatin1(c.position));
        EXPECT_TRUE(saved.ok) << c.position;
        EXPECT_EQ(saved.position, c.stored) << c.position;
        EXPECT_EQ(saved.message, c.message) << c.position;
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), c.after) << c.position;
        // A successful save leaves no journal behind.
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("a.pro.jnl")))) << c.position;
    }
}

TEST(Archive, APositionOutsideOneToCountPlusOneIsAnError)
{
    test::TempFolder dir;
    dir.write(QStringLiteral("a.pro"), r1 + r2);
    // A position must be a whole unsigned number from 1 to count + 1 = 3. Signs, commas, inner
    // spaces, overflow and "00" (zero, though "02" is taken) are refused, with the file untouched.
    for (const char *position : {"0", "4", "-1", "+1", "abc", "1,5", "1 2", "99999999999", "00"}) {
        const auto saved =
            saveRecord(dir.file(QStringLiteral("a.pro")), rec(QStringLiteral("tre")), QString::fromLatin1(position));
        EXPECT_FALSE(saved.ok) << position;
        EXPECT_EQ(saved.message, msg::kAccessoArchivio) << position;
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2) << position;
    }
    Archive a(dir.file(QStringLiteral("a.pro")), table());
    // Archive::write refuses 0 and 4 as well, and closing still succeeds with the file unchanged.
    EXPECT_FALSE(a.write(0, rec(QStringLiteral("x"))));
    EXPECT_FALSE(a.write(4, rec(QStringLiteral("x"))));
    EXPECT_TRUE(a.close());
    EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2);
}

TEST(Archive, ARecordOfAnotherTableIsNotWritten)
{
    test::TempFolder dir;
    dir.write(QStringLiteral("a.pro"), r1);
    // Against this table's 11-byte records, append refuses a 10-byte record of another table
    // instead of writing it.
    const RecordTable other({Text("A", 9)}, 10);
    Archive a(dir.file(QStringLiteral("a.pro")), table());
    EXPECT_FALSE(a.append(Record(other)));
    EXPECT_TRUE(a.close());
    EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1);
}

TEST(Archive, ReadOnlyFileIsReadButASaveFailsAndLeavesItAsItWas)
{
    test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.pro"));
    dir.write(QStringLiteral("a.pro"), r1 + r2);
    {
        // Unprivileged takes write access to the path away for this block. Where that cannot be
        // enforced, the test is skipped.
        test::Unprivileged user({path});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        // An append, an overwrite and a save at count + 1 all fail with the access message, while
        // reading still gives both records.
        for (const char *position : {"", "1", "3"}) {
            const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QString::fromLatin1(position));
            EXPECT_FALSE(saved.ok) << position;
            EXPECT_EQ(saved.message, msg::kAccessoArchivio) << position;
        }
        const auto all = readArchive(path, table());
        ASSERT_TRUE(all);
        EXPECT_EQ(all->size(), 2u);
    }
    EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2);
}

TEST(Archive, ReadOnlyFolderGivesAFailedSaveAndNoFile)
{
    test::TempFolder dir;
    const QString sub = dir.file(QStringLiteral("ro"));
    QDir().mkdir(sub);
    const QString path = sub + QStringLiteral("/a.pro");
    {
        test::Unprivileged user({sub});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        // The folder admits no new file, so the save, the read and the opening all fail, and no
        // file exists once the rights return.
        const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QString());
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.message, msg::kAccessoArchivio);
        EXPECT_FALSE(readArchive(path, table()));
        EXPECT_FALSE(Archive(path, table()).ok());
    }
    EXPECT_FALSE(QFile::exists(path));
}

// Six records: an archive larger than one journal, so that a size limit can let the journal through
// and cut the record off in place.
const QByteArray six = r1 + r2 + r3 + r1 + r2 + r3;
// This fourth record differs from r1 to r3, so a journal's record can be told apart from what the
// archive already held.
const QByteArray r4 = rec(QStringLiteral("quat"), QStringLiteral("BO"), true).bytes();

// A real limit on the file's size: a write beyond it fails, as on a full disk, with "file too large".
TEST(Archive, AFailedWriteIsReportedAndTheOldRecordsSurvive)
{
    const struct {
        const char *what;
        QByteArray before;
    } cases[] = {
        {"no room for the journal", r1 + r2}, // a journal is 59 bytes
        {"the card torn after 4 bytes", six},
    };
    for (const auto &c : cases) {
        test::TempFolder dir;
        const QString path = dir.file(QStringLiteral("a.pro"));
        dir.write(QStringLiteral("a.pro"), c.before);
        {
            // Case one: a limit of 22 + 4 = 26 bytes leaves no room for the 59-byte journal. Case
            // two: six is 66 bytes and the limit 70, so the journal fits but the appended card
            // stops 4 bytes in.
            test::FileSizeLimit limit(c.before.size() + 4);
            const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QString());
            EXPECT_FALSE(saved.ok) << c.what;
            EXPECT_EQ(saved.message, msg::kAccessoArchivio) << c.what;
        }
        // Cut back to its former size: the failed card never turns up later.
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), c.before) << c.what;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".jnl"))) << c.what;
        // The count is back to 22 / 11 = 2 or 66 / 11 = 6, and a retry without the limit appends
        // at 3 or 7.
        EXPECT_EQ(Archive(path, table()).count(), c.before.size() / r1.size()) << c.what;

        const auto retry = saveRecord(path, rec(QStringLiteral("tre")), QString());
        EXPECT_TRUE(retry.ok) << c.what;
        EXPECT_EQ(retry.position, c.before.size() / r1.size() + 1) << c.what;
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), c.before + r3) << c.what;
    }
}

// Stands in for a failing disk under the archive files of a test. The archive's writes meet the
// scripted faults in turn (nullopt lets one through), and every write after the script the fault `after`;
// cutting the archive back meets `cut`, the journal's write `journal`. Every write asked is counted.
struct FailingDisk {
    explicit FailingDisk(QString archive) : archive(std::move(archive))
    {
        setDiskFaultHook([this](const QString &file, qint64, qint64 length) -> std::optional<DiskFault> {
            // Every file other than the archive, here the journal, meets `journal`. A write of
            // length 0 to the archive is the cut back; it meets `cut` and is not counted.
            if (file != this->archive)
                return journal;
            if (length == 0)
                return cut;
            // The count is taken before the fault is chosen, so a write that fails still counts.
            ++writes;
            if (script.empty())
                return after;
            const auto fault = script.front();
            script.pop_front();
            return fault;
        });
    }
    // The hook is cleared, so writes after the block reach the disk untouched.
    ~FailingDisk() { setDiskFaultHook({}); }
    // The hook captures this, so a copy would leave it pointing at the original object.
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

    QString archive;
    std::deque<std::optional<DiskFault>> script;
    std::optional<DiskFault> after;
    std::optional<DiskFault> cut;
    std::optional<DiskFault> journal;
    int writes = 0;
};

// Appends `record` to the archive `bytes` on a disk that fails every write to the archive four bytes
// into it and cannot cut it back: the save leaves the archive with a torn tail and its journal, as a
// power loss in the middle of the write would. Returns that journal.
QByteArray cutOffAppend(const test::TempFolder &dir, const QString &name, const QByteArray &bytes, const Record &record)
{
    dir.write(name, bytes);
    {
        FailingDisk disk(dir.file(name));
        // Every archive write fails after 4 bytes and the cut back fails too, so neither the card
        // nor the old size can be restored.
        disk.after = DiskFault{4, EIO};
        disk.cut = DiskFault{0, EIO};
        const auto saved = saveRecord(dir.file(name), record, QString());
        EXPECT_TRUE(saved.pending);
        EXPECT_EQ(saved.message, msg::kSchedaInSospeso);
    }
    // The archive keeps its old bytes plus the card's first 4, while the journal beside it holds
    // the whole card.
    EXPECT_EQ(dir.read(name), bytes + record.bytes().left(4));
    return dir.read(name + QStringLiteral(".jnl"));
}

TEST(ArchiveJournal, AWriteCutOffInPlaceIsCompletedByTheNextOpening)
{
    test::TempFolder dir;
    // This journal appends r4 at position 7 of a six-record archive.
    const QByteArray journal = cutOffAppend(dir, QStringLiteral("a.pro"), six, Record(table(), r4));
    ASSERT_FALSE(journal.isEmpty());
    // Created like any new file of the program: with the user's default permissions.
    dir.write(QStringLiteral("fresh"), "x");
    // The journal's permissions equal those of a file the test has just written.
    EXPECT_EQ(QFileInfo(dir.file(QStringLiteral("a.pro.jnl"))).permissions(),
              QFileInfo(dir.file(QStringLiteral("fresh"))).permissions());

    // Reading opens the archive, which applies the journal: seven records with r4 last, and the
    // journal removed.
    const auto all = readArchive(dir.file(QStringLiteral("a.pro")), table());
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 7u);
    EXPECT_EQ(all->back().bytes(), r4);
    EXPECT_EQ(dir.read(QStringLiteral("a.pro")), six + r4);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("a.pro.jnl"))));
}

TEST(ArchiveJournal, AWholeJournalIsCompletedWhateverTheStateOfItsRecord)
{
    test::TempFolder source;
    const QByteArray journal = cutOffAppend(source, QStringLiteral("a.pro"), six, Record(table(), r4));
    // The journal puts r4 at position 7.
    const struct {
        const char *state;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"not begun", six, six + r4},
        {"torn tail", six + r4.left(7), six + r4},
        {"half old, half new", six + r4.left(5) + r1.mid(5) + r2, six + r4 + r2},
        {"already written", six + r4 + r3, six + r4 + r3},
    };
    // The journal is applied whatever position 7 holds: nothing, 7 bytes of r4, r4's first 5 bytes
    // over r1 followed by an eighth card r2 that is kept, or r4 already whole followed by r3.
    for (const auto &c : cases) {
        test::TempFolder dir;
        dir.write(QStringLiteral("a.pro"), c.before);
        dir.write(QStringLiteral("a.pro.jnl"), journal);
        {
            Archive a(dir.file(QStringLiteral("a.pro")), table());
            ASSERT_TRUE(a.ok()) << c.state;
            // value_or turns a failed read into an empty record, so a missing card 7 fails this
            // comparison instead of the whole test.
            EXPECT_EQ(a.read(7).value_or(Record(table())).bytes(), r4) << c.state;
            // After the recovery the archive takes writes again, and card 1 becomes r2.
            EXPECT_TRUE(a.write(1, Record(table(), r2))) << c.state;
        }
        // The expected file is r2 for card 1, followed by the case's result from byte 11 on.
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r2 + c.after.mid(r1.size())) << c.state;
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("a.pro.jnl")))) << c.state;
    }
}

TEST(ArchiveJournal, ATornJournalIsDroppedAndTheArchiveKept)
{
    test::TempFolder source;
    const QByteArray journal = cutOffAppend(source, QStringLiteral("a.pro"), six, Record(table(), r4));
    std::vector<std::pair<std::string, QByteArray>> torn;
    // The cases are truncations at several lengths, one bit flipped at several offsets, and one
    // byte added. Each must be refused as a journal.
    for (int keep : {0, 1, 8, 15, 16, 20, int(journal.size()) - 1})
        torn.emplace_back("cut to " + std::to_string(keep) + " bytes", journal.left(keep));
    for (int at : {0, 9, 13, 20, int(journal.size()) - 1}) {
        QByteArray changed = journal;
        changed[at] = char(changed[at] ^ 0x20);
        torn.emplace_back("byte " + std::to_string(at) + " changed", changed);
    }
    torn.emplace_back("one byte more", journal + "x");
    for (const auto &[what, bytes] : torn) {
        test::TempFolder dir;
        dir.write(QStringLiteral("a.pro"), six);
        dir.write(QStringLiteral("a.pro.jnl"), bytes);
        // A refused journal is deleted, the six records are kept as they were, and a save then
        // succeeds.
        const auto all = readArchive(dir.file(QStringLiteral("a.pro")), table());
        ASSERT_TRUE(all) << what;
        EXPECT_EQ(all->size(), 6u) << what;
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), six) << what;
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("a.pro.jnl")))) << what;
        EXPECT_TRUE(saveRecord(dir.file(QStringLiteral("a.pro")), Record(table(), r4), QStringLiteral("1")).ok) << what;
    }
}

TEST(ArchiveJournal, AJournalTheArchiveCannotTakeStaysAndWritesFail)
{
    // A journal of a record of another size, and one for a position past the end of this archive.
    test::TempFolder source;
    // The journal made from o.pro therefore holds a 10-byte record, not one of this table's 11
    // bytes.
    const RecordTable other({Text("A", 9)}, 10);
    QByteArray otherRecords;
    for (int i = 0; i < 6; ++i)
        otherRecords += Record(other).bytes();
    Record otherRecord(other);
    otherRecord.set(QStringLiteral("A"), QStringLiteral("altro"));
    const struct {
        const char *what;
        QByteArray journal;
    } cases[] = {
        {"other size", cutOffAppend(source, QStringLiteral("o.pro"), otherRecords, otherRecord)},
        {"past the end", cutOffAppend(source, QStringLiteral("a.pro"), six + r1, Record(table(), r4))},
    };
    // The second journal was made on seven records and targets position 8, past this six-record
    // archive's count + 1 = 7.
    for (const auto &c : cases) {
        ASSERT_FALSE(c.journal.isEmpty()) << c.what;
        test::TempFolder dir;
        dir.write(QStringLiteral("a.pro"), six);
        dir.write(QStringLiteral("a.pro.jnl"), c.journal);
        // Such a journal is neither applied nor deleted: reads give the six records, every save
        // fails, and both files keep their bytes.
        const auto all = readArchive(dir.file(QStringLiteral("a.pro")), table());
        ASSERT_TRUE(all) << c.what;
        EXPECT_EQ(all->size(), 6u) << c.what;
        for (const char *position : {"", "1"}) {
            const auto saved =
                saveRecord(dir.file(QStringLiteral("a.pro")), Record(table(), r4), QString::fromLatin1(position));
            EXPECT_FALSE(saved.ok) << c.what;
            EXPECT_EQ(saved.message, msg::kAccessoArchivio) << c.what;
        }
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), six) << c.what;
        EXPECT_EQ(dir.read(QStringLiteral("a.pro.jnl")), c.journal) << c.what;
    }
}

TEST(ArchiveJournal, AReadOnlyArchiveWithAJournalIsReadAndRefusesWrites)
{
    test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.pro"));
    const QByteArray journal = cutOffAppend(dir, QStringLiteral("a.pro"), six, Record(table(), r4));
    {
        test::Unprivileged user({path});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        // Without write access the journal cannot be applied, so the read counts the six whole
        // records of the 70-byte file and the journal stays as it was.
        const auto all = readArchive(path, table());
        ASSERT_TRUE(all);
        EXPECT_EQ(all->size(), 6u);
        const auto saved = saveRecord(path, rec(QStringLiteral("x")), QStringLiteral("1"));
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.message, msg::kAccessoArchivio);
        EXPECT_EQ(dir.read(QStringLiteral("a.pro.jnl")), journal);
    }
    // Writable again: the next opening completes the interrupted write.
    EXPECT_EQ(readArchive(path, table()).value_or(std::vector<Record>{}).size(), 7u);
    // Once the file is writable, the read above applied the journal: r4 is whole at position 7 and
    // the torn bytes are gone.
    EXPECT_EQ(dir.read(QStringLiteral("a.pro")), six + r4);
}

TEST(ArchiveJournal, AFolderWithoutWriteRightMakesTheSaveFailAndChangesNothing)
{
    // The archive itself may be written, but no journal can be made beside it.
    test::TempFolder dir;
    const QString sub = dir.file(QStringLiteral("ro"));
    QDir().mkdir(sub);
    const QString path = sub + QStringLiteral("/a.pro");
    // The archive is written before the folder loses its write right, so only the creation of the
    // journal fails.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(r1 + r2);
    file.close();
    {
        test::Unprivileged user({sub});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        for (const char *position : {"", "1", "3"}) {
            const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QString::fromLatin1(position));
            EXPECT_FALSE(saved.ok) << position;
            EXPECT_EQ(saved.message, msg::kAccessoArchivio) << position;
        }
        // Both records still read, and no journal is left.
        EXPECT_EQ(readArchive(path, table()).value_or(std::vector<Record>{}).size(), 2u);
    }
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".jnl")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), r1 + r2);
}

// A failed save on a full disk: the archive keeps its exact bytes (a torn tail before the save too),
// no journal is left, the message says the disk is full, and once there is room the card is saved once.
TEST(ArchiveFullDisk, AnAppendThatFindsNoRoomIsCutBackAndNeverAppearsLater)
{
    const struct {
        const char *what;
        QByteArray before;
        DiskFault fault;
        int writes; // the card, no second try, then the torn tail it landed on put back
    } cases[] = {
        {"no byte written", r1 + r2, {0, ENOSPC}, 1},
        {"torn after 5 bytes", r1 + r2, {5, ENOSPC}, 1},
        {"written, not synced", r1 + r2, {11, ENOSPC}, 1},
        {"over a torn tail", r1 + r2 + "GARBA", {7, ENOSPC}, 2},
        {"quota", r1 + r2, {3, EDQUOT}, 1},
    };
    // Counted writes are the card once, never retried on a full disk, plus one more when the
    // failed append landed on a torn tail that must be put back, as with GARBA. A fault at 11
    // bytes lets the whole card through and fails after it, and EDQUOT counts as a full disk just
    // as ENOSPC does.
    for (const auto &c : cases) {
        test::TempFolder dir;
        const QString path = dir.file(QStringLiteral("a.pro"));
        dir.write(QStringLiteral("a.pro"), c.before);
        {
            FailingDisk disk(path);
            disk.script = {c.fault};
            const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QString());
            EXPECT_FALSE(saved.ok) << c.what;
            EXPECT_FALSE(saved.pending) << c.what;
            EXPECT_EQ(saved.message, msg::kDiscoPieno) << c.what;
            EXPECT_EQ(disk.writes, c.writes) << c.what;
        }
        // The exact old bytes, torn tail included, remain with no journal, so a later opening
        // cannot bring the card back.
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), c.before) << c.what;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".jnl"))) << c.what;
        EXPECT_EQ(readArchive(path, table()).value_or(std::vector<Record>{}).size(), 2u) << c.what;

        // With room again the same card is saved once, at 3, over any torn tail.
        const auto again = saveRecord(path, rec(QStringLiteral("tre")), QString());
        EXPECT_TRUE(again.ok) << c.what;
        EXPECT_EQ(again.position, 3) << c.what;
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2 + r3) << c.what;
    }
}

TEST(ArchiveFullDisk, AJournalThatFindsNoRoomLeavesEverythingAsItWas)
{
    for (const char *position : {"", "1"}) {
        test::TempFolder dir;
        const QString path = dir.file(QStringLiteral("a.pro"));
        dir.write(QStringLiteral("a.pro"), r1 + r2);
        {
            FailingDisk disk(path);
            // The journal fails 20 bytes in, and no archive write is counted after that, for an
            // append as for an overwrite.
            disk.journal = DiskFault{20, ENOSPC};
            const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QString::fromLatin1(position));
            EXPECT_FALSE(saved.ok) << position;
            EXPECT_EQ(saved.message, msg::kDiscoPieno) << position;
            EXPECT_EQ(disk.writes, 0) << position;
        }
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2) << position;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".jnl"))) << position;
    }
}

// An overwrite needs no new room: an error of the disk after the journal is safe is met by one more
// try, then by putting the old card back; the answer is what the archive holds from then on.
TEST(ArchiveDiskError, AnOverwriteThatFailsIsCompletedOrUndoneBeforeTheAnswer)
{
    const DiskFault torn{5, EIO};
    const DiskFault unsynced{11, EIO}; // every byte written, the sync fails
    const struct {
        const char *what;
        std::deque<std::optional<DiskFault>> script;
        bool ok;
        QString message;
        QByteArray stored;
        int writes;
    } cases[] = {
        {"fails once: written again", {torn}, true, msg::kSchedaSalvata, r1 + r3, 2},
        {"fails twice: the old card back", {torn, torn}, false, msg::kAccessoArchivio, r1 + r2, 3},
        {"full disk: no second try", {DiskFault{5, ENOSPC}}, false, msg::kDiscoPieno, r1 + r2, 2},
        {"sync fails twice", {unsynced, unsynced}, false, msg::kAccessoArchivio, r1 + r2, 3},
    };
    for (const auto &c : cases) {
        test::TempFolder dir;
        const QString path = dir.file(QStringLiteral("a.pro"));
        dir.write(QStringLiteral("a.pro"), r1 + r2);
        {
            FailingDisk disk(path);
            disk.script = c.script;
            // This overwrites card 2 of r1 + r2 with r3. Counted writes are one try and one retry
            // on EIO, then one more to restore the old card. A full disk skips the retry, hence 2.
            const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QStringLiteral("2"));
            EXPECT_EQ(saved.ok, c.ok) << c.what;
            EXPECT_FALSE(saved.pending) << c.what;
            EXPECT_EQ(saved.message, c.message) << c.what;
            EXPECT_EQ(disk.writes, c.writes) << c.what;
        }
        // Whatever the answer, the file already holds what was reported: r3 on success, r2
        // restored otherwise.
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), c.stored) << c.what;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".jnl"))) << c.what;
        // Opening again changes nothing: no journal waits to apply a card the user was told was not saved.
        EXPECT_EQ(readArchive(path, table()).value_or(std::vector<Record>{}).size(), 2u) << c.what;
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), c.stored) << c.what;
    }
}

// A disk that lets the card be neither finished nor put back: the journal holds it whole, the user is
// told it will be completed, and the next opening does so, once.
TEST(ArchiveDiskError, AWriteThatCanBeNeitherFinishedNorUndoneIsCompletedByTheNextOpening)
{
    const struct {
        const char *position;
        QByteArray stored;
        int at;
    } cases[] = {{"2", r1 + r3, 2}, {"", r1 + r2 + r3, 3}};
    for (const auto &c : cases) {
        test::TempFolder dir;
        const QString path = dir.file(QStringLiteral("a.pro"));
        dir.write(QStringLiteral("a.pro"), r1 + r2);
        {
            FailingDisk disk(path);
            disk.after = DiskFault{4, EIO};
            disk.cut = DiskFault{0, EIO};
            // After the first 4 bytes every archive write and the cut back fail, so neither the
            // card nor the old state can be written. The journal stays, and the save reports
            // success still pending, at 2 for the overwrite and 3 for the append.
            const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QString::fromLatin1(c.position));
            EXPECT_TRUE(saved.ok) << c.position;
            EXPECT_TRUE(saved.pending) << c.position;
            EXPECT_EQ(saved.position, c.at) << c.position;
            EXPECT_EQ(saved.message, msg::kSchedaInSospeso) << c.position;
            // While the journal waits, no other write goes through this archive.
            EXPECT_FALSE(saveRecord(path, rec(QStringLiteral("x")), QStringLiteral("1")).ok) << c.position;
        }
        EXPECT_TRUE(QFile::exists(path + QStringLiteral(".jnl"))) << c.position;
        // This read applies the journal: 2 cards for the overwrite, 3 for the append, r3 in its
        // place, and the journal gone.
        EXPECT_EQ(readArchive(path, table()).value_or(std::vector<Record>{}).size(), std::size_t(c.at)) << c.position;
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), c.stored) << c.position;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".jnl"))) << c.position;
    }
}

} // namespace
