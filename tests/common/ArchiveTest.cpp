#include "common/Archive.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// A = 4, B = 2, F flag: 5 + 3 + 3 = 11 bytes.
const RecordTable &table()
{
    static const RecordTable t({Text("A", 4), Text("B", 2), Flag("F")}, 11);
    return t;
}

Record rec(const QString &a, const QString &b = {}, bool f = false)
{
    Record r(table());
    r.set(QStringLiteral("A"), a);
    r.set(QStringLiteral("B"), b);
    r.setFlag(QStringLiteral("F"), f);
    return r;
}

const QByteArray r1 = rec(QStringLiteral("uno"), QStringLiteral("MI"), true).bytes();
const QByteArray r2 = rec(QStringLiteral("due"), QStringLiteral("TO")).bytes();
const QByteArray r3 = rec(QStringLiteral("tre")).bytes();

TEST(Archive, OpeningCreatesOnlyAMissingFileAndNeverTruncates)
{
    test::TempFolder dir;
    {
        Archive a(dir.file(QStringLiteral("new.pro")), table());
        ASSERT_TRUE(a.ok());
        EXPECT_EQ(a.count(), 0);
        EXPECT_TRUE(a.close());
    }
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("new.pro"))));
    EXPECT_EQ(dir.read(QStringLiteral("new.pro")), QByteArray());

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
    dir.write(QStringLiteral("a.pro"), r1 + r2 + "xyz");
    Archive a(dir.file(QStringLiteral("a.pro")), table());
    ASSERT_EQ(a.count(), 2);
    const auto first = a.read(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get(QStringLiteral("A")), QStringLiteral("uno"));
    EXPECT_EQ(first->flag(QStringLiteral("F")), FlagState::Ticked);
    EXPECT_EQ(a.read(2)->get(QStringLiteral("B")), QStringLiteral("TO"));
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
    const auto saved = saveRecord(dir.file(QStringLiteral("a.pro")), rec(QStringLiteral("tre")), QString());
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.position, 3);
    EXPECT_EQ(saved.message, msg::kSchedaInserita);
    EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2 + r3);
}

TEST(Archive, SaveAtTheShownPositionOverwrites)
{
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
    }
}

TEST(Archive, APositionOutsideOneToCountPlusOneIsAnError)
{
    test::TempFolder dir;
    dir.write(QStringLiteral("a.pro"), r1 + r2);
    for (const char *position : {"0", "4", "-1", "+1", "abc", "1,5", "1 2", "99999999999", "00"}) {
        const auto saved =
            saveRecord(dir.file(QStringLiteral("a.pro")), rec(QStringLiteral("tre")), QString::fromLatin1(position));
        EXPECT_FALSE(saved.ok) << position;
        EXPECT_EQ(saved.message, msg::kAccessoArchivio) << position;
        EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2) << position;
    }
    Archive a(dir.file(QStringLiteral("a.pro")), table());
    EXPECT_FALSE(a.write(0, rec(QStringLiteral("x"))));
    EXPECT_FALSE(a.write(4, rec(QStringLiteral("x"))));
    EXPECT_TRUE(a.close());
    EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2);
}

TEST(Archive, ARecordOfAnotherTableIsNotWritten)
{
    test::TempFolder dir;
    dir.write(QStringLiteral("a.pro"), r1);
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
        test::Unprivileged user({path});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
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
        const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QString());
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.message, msg::kAccessoArchivio);
        EXPECT_FALSE(readArchive(path, table()));
        EXPECT_FALSE(Archive(path, table()).ok());
    }
    EXPECT_FALSE(QFile::exists(path));
}

// The file may grow only by `bytes` more while this lives: a write beyond fails like a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(Archive, AFailedWriteIsReportedAndTheOldRecordsSurvive)
{
    test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.pro"));
    dir.write(QStringLiteral("a.pro"), r1 + r2);
    {
        FileSizeLimit limit(r1.size() * 2 + 5); // the appended record is torn after 5 bytes
        const auto saved = saveRecord(path, rec(QStringLiteral("tre")), QString());
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.message, msg::kAccessoArchivio);
    }
    const QByteArray after = dir.read(QStringLiteral("a.pro"));
    EXPECT_EQ(after.left(r1.size() * 2), r1 + r2);
    EXPECT_EQ(Archive(path, table()).count(), 2);

    const auto retry = saveRecord(path, rec(QStringLiteral("tre")), QString());
    EXPECT_TRUE(retry.ok);
    EXPECT_EQ(retry.position, 3);
    EXPECT_EQ(dir.read(QStringLiteral("a.pro")), r1 + r2 + r3);
}

} // namespace
