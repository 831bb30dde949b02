#include "common/WholeFile.h"

#include "common/Disk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QByteArray kOld =
    "[Impresa Manutentrice]\r\nRagione Sociale=Termo Srl\r\n[Numerazione Allegati II]\r\nInizio=101\r\n";
const QByteArray kNew = "[Numerazione Allegati II]\r\nInizio=7\r\n";

struct FaultCase {
    const char *name;
    test::FailingWholeFile::Step step;
    int error;
    bool diskFull;
};
const FaultCase kFaults[] = {
    {"a full disk at the last write", test::FailingWholeFile::Write, ENOSPC, true},
    {"a full quota at the last write", test::FailingWholeFile::Write, EDQUOT, true},
    {"an error of the disk at the last write", test::FailingWholeFile::Write, EIO, false},
    {"a full disk at the sync", test::FailingWholeFile::Sync, ENOSPC, true},
    {"an error of the disk at the sync", test::FailingWholeFile::Sync, EIO, false},
};

// Whatever step fails, the earlier file keeps every byte, no temporary file stays, and the caller learns
// whether the disk was full; with no earlier file, none appears.
TEST(WholeFile, AFailedStepKeepsTheEarlierFileAndLeavesNothingBehind)
{
    for (const FaultCase &c : kFaults) {
        for (const bool earlier : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (earlier ? ", earlier file" : ", no earlier file"));
            test::TempFolder folder;
            const QString path = folder.file("Orvantis.ini");
            if (earlier)
                folder.write("Orvantis.ini", kOld);
            FileWritten written;
            {
                test::FailingWholeFile disk(path, c.step, c.error);
                written = writeWholeFile(path, kNew);
                EXPECT_EQ(disk.faults(), 1);
            }
            EXPECT_FALSE(written.ok);
            EXPECT_EQ(written.diskFull, c.diskFull);
            EXPECT_EQ(QFile::exists(path), earlier);
            if (earlier)
                EXPECT_EQ(folder.read("Orvantis.ini"), kOld);
            EXPECT_EQ(test::filesIn(folder.path()), earlier ? QStringList{"Orvantis.ini"} : QStringList{});
        }
    }
}

// A file written in pieces (an export) fails at any of them the same way.
TEST(WholeFile, AWriterThatFailsMidwayRefusesTheRestAndKeepsTheEarlierFile)
{
    test::TempFolder folder;
    folder.write("Clienti.xls", kOld);
    const QString path = folder.file("Clienti.xls");
    int writes = 0;
    setDiskFaultHook([&](const QString &file, qint64, qint64 length) -> std::optional<DiskFault> {
        if (file != path || length <= 0 || ++writes < 3)
            return std::nullopt;
        return DiskFault{1, ENOSPC};
    });
    WholeFileWriter writer(path);
    EXPECT_TRUE(writer.write("uno"));
    EXPECT_TRUE(writer.write("due"));
    EXPECT_FALSE(writer.write("tre"));
    EXPECT_FALSE(writer.write("quattro"));
    EXPECT_EQ(writes, 3); // nothing more reaches the disk once a write failed
    const FileWritten written = writer.commit();
    setDiskFaultHook({});
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.diskFull);
    EXPECT_EQ(folder.read("Clienti.xls"), kOld);
    EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Clienti.xls"});
}

// The kernel itself refusing the bytes (a file-size limit here) is caught as well, with no hook.
TEST(WholeFile, ARealFailedWriteKeepsTheEarlierFile)
{
    test::TempFolder folder;
    folder.write("Logo.bmp", kOld);
    FileWritten written;
    {
        test::FileSizeLimit limit(16);
        written = writeWholeFile(folder.file("Logo.bmp"), QByteArray(4096, 'x'));
    }
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.diskFull); // a file too large is no full disk
    EXPECT_EQ(folder.read("Logo.bmp"), kOld);
    EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Logo.bmp"});
}

TEST(WholeFile, ReplacesTheFileWithTheNewBytesAndKeepsPermissions)
{
    test::TempFolder folder;
    folder.write("Altro.txt", "x");
    const QString path = folder.file("Orvantis.ini");
    ASSERT_TRUE(writeWholeFile(path, kOld));
    EXPECT_EQ(folder.read("Orvantis.ini"), kOld);
    // A new file gets what any new file of the user gets; a replaced one keeps its own.
    EXPECT_EQ(QFile(path).permissions(), QFile(folder.file("Altro.txt")).permissions());
    const auto own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, own));
    ASSERT_TRUE(writeWholeFile(path, kNew));
    EXPECT_EQ(folder.read("Orvantis.ini"), kNew);
    EXPECT_EQ(QFile(path).permissions() & ~QFileDevice::Permissions(0x0F00), own);
    EXPECT_EQ(test::filesIn(folder.path()), QStringList({"Altro.txt", "Orvantis.ini"}));
}

TEST(WholeFile, ALinkKeepsPointingAtTheReplacedFile)
{
    test::TempFolder folder;
    folder.write("vero.ini", kOld);
    ASSERT_TRUE(QFile::link(folder.file("vero.ini"), folder.file("Orvantis.ini")));
    ASSERT_TRUE(writeWholeFile(folder.file("Orvantis.ini"), kNew));
    EXPECT_TRUE(QFileInfo(folder.file("Orvantis.ini")).isSymLink());
    EXPECT_EQ(folder.read("vero.ini"), kNew);
}

TEST(WholeFile, WhatCannotBeReplacedIsNotWritten)
{
    test::TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("cartella.xls"));
    for (const QString &path : {folder.file("manca/Clienti.xls"), folder.file("cartella.xls")}) {
        SCOPED_TRACE(path.toStdString());
        const FileWritten written = writeWholeFile(path, kNew);
        EXPECT_FALSE(written.ok);
        EXPECT_FALSE(written.diskFull);
    }
    EXPECT_TRUE(QFileInfo(folder.file("cartella.xls")).isDir());
    EXPECT_EQ(test::filesIn(folder.path()), QStringList{});
    if (QFile::exists("/dev/full"))
        EXPECT_FALSE(writeWholeFile("/dev/full", kNew));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file another writer made under a reserved name takes the target's place only once synced.
TEST(WholeFile, AReservedFileIsPutInPlaceOrRemoved)
{
    test::TempFolder folder;
    folder.write("Elenco.pdf", kOld);
    const QString path = folder.file("Elenco.pdf");
    for (const FaultCase &c : kFaults) {
        if (c.step != test::FailingWholeFile::Sync)
            continue;
        SCOPED_TRACE(c.name);
        ReservedFile reserved(path);
        ASSERT_TRUE(reserved.name().startsWith(path + '.'));
        writeFile(reserved.name(), kNew);
        test::FailingWholeFile disk(path, c.step, c.error);
        const FileWritten written = reserved.putInPlace();
        EXPECT_EQ(disk.faults(), 1);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.diskFull, c.diskFull);
        EXPECT_EQ(folder.read("Elenco.pdf"), kOld);
        EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Elenco.pdf"});
    }
    {
        ReservedFile dropped(path); // its writer never finished
        writeFile(dropped.name(), kNew);
    }
    EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Elenco.pdf"});
    ReservedFile reserved(path);
    writeFile(reserved.name(), kNew);
    EXPECT_TRUE(reserved.putInPlace());
    EXPECT_EQ(folder.read("Elenco.pdf"), kNew);
    EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Elenco.pdf"});
}

// A reserved file its writer could not finish goes; whether the disk was full is learnt from the disk itself,
// by trying to add to the file, since the writer does not tell.
TEST(WholeFile, ADiscardedReservedFileTellsWhetherTheDiskWasFull)
{
    const FaultCase cases[] = {
        {"a full disk", test::FailingWholeFile::Write, ENOSPC, true},
        {"a full quota", test::FailingWholeFile::Write, EDQUOT, true},
        {"an error of the disk", test::FailingWholeFile::Write, EIO, false},
        {"a disk with room", test::FailingWholeFile::Sync, ENOSPC, false}, // no write fails
    };
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        folder.write("Elenco.pdf", kOld);
        const QString path = folder.file("Elenco.pdf");
        ReservedFile reserved(path);
        writeFile(reserved.name(), "%PDF-1.4 tagliato");
        test::FailingWholeFile disk(path, c.step, c.error);
        const FileWritten written = reserved.discard();
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.diskFull, c.diskFull);
        EXPECT_EQ(folder.read("Elenco.pdf"), kOld);
        EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Elenco.pdf"});
    }
    // A file cut short by a limit of its own is no full disk.
    test::TempFolder folder;
    ReservedFile reserved(folder.file("Elenco.pdf"));
    writeFile(reserved.name(), "%PDF-1.4 tagliato");
    test::FileSizeLimit limit(64);
    EXPECT_FALSE(reserved.discard().diskFull);
}

const QRegularExpression kOwnTemporary(QStringLiteral("^Clienti\\.xls\\.orvantis-[A-Za-z0-9]{6}\\.tmp$"));

// Another running copy of the program that holds a temporary file: its lock lives in an open file of its own.
class OtherCopy
{
public:
    explicit OtherCopy(const QString &path) : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC))
    {
        locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~OtherCopy()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OtherCopy(const OtherCopy &) = delete;
    OtherCopy &operator=(const OtherCopy &) = delete;
    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

bool heldByAnother(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (fd >= 0)
        ::close(fd);
    return held;
}

// The temporary file is named as the program's own and is held locked while it is written.
TEST(WholeFile, TheTemporaryFileBearsTheProgramsNameAndIsHeldWhileWritten)
{
    test::TempFolder folder;
    const QString path = folder.file("Clienti.xls");
    {
        WholeFileWriter writer(path);
        ASSERT_TRUE(writer.write(kNew));
        const QStringList files = test::filesIn(folder.path());
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(kOwnTemporary.match(files[0]).hasMatch()) << files[0].toStdString();
        EXPECT_TRUE(heldByAnother(folder.file(files[0])));
        ASSERT_TRUE(writer.commit());
    }
    EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Clienti.xls"});
    ReservedFile reserved(path);
    EXPECT_TRUE(kOwnTemporary.match(QFileInfo(reserved.name()).fileName()).hasMatch()) << reserved.name().toStdString();
    EXPECT_TRUE(heldByAnother(reserved.name()));
}

// A temporary file a crash left (the program's name, no lock) goes the next time its target is written, by
// either writer. One that another running copy still holds stays, and so does every file the program did
// not make or made for another target, a link of the program's name and whatever it points to.
TEST(WholeFile, TheNextWriteRemovesOnlyTheLeftoversOfItsOwnTargetThatNoOneHolds)
{
    const QByteArray crashed(20 * 1024, 'x');
    const struct {
        const char *name;
        bool removed;
    } files[] = {
        {"Clienti.xls.orvantis-A41JK8.tmp", true},
        {"Clienti.xls.orvantis-zz09QQ.tmp", true},
        {"Clienti.xls.orvantis-Held00.tmp", false}, // another copy is writing it
        {"Clienti.xls.A41JK8", false},
        {"Clienti.xls.bak", false},
        {"Clienti.xls.orvantis-A41JK.tmp", false},
        {"Clienti.xls.orvantis-A41JK8.tmp.bak", false},
        {"Clienti.xls.orvantis-A4-JK8.tmp", false},
        {"Clienti.xls.orvantis-A41JK8.TMP", false},
        {"Clienti.xls.ORVANTIS-A41JK8.tmp", false},
        {"Vecchio Clienti.xls.orvantis-A41JK8.tmp", false},
        {"Fornitori.xls.orvantis-A41JK8.tmp", false},
        {"Clienti.xl.orvantis-A41JK8.tmp", false},
    };
    for (const bool reserving : {false, true}) {
        SCOPED_TRACE(reserving ? "a reserved file" : "a whole file");
        test::TempFolder folder;
        test::TempFolder outside;
        const QString path = folder.file("Clienti.xls");
        folder.write("Clienti.xls", kOld);
        for (const auto &f : files)
            folder.write(f.name, crashed);
        OtherCopy other(folder.file("Clienti.xls.orvantis-Held00.tmp"));
        ASSERT_TRUE(other.locked());
        // The program's name on what is not a file of its own: a link out of the folder, a folder.
        outside.write("Clienti.xls.orvantis-L1nk00.tmp", crashed);
        ASSERT_TRUE(QFile::link(outside.file("Clienti.xls.orvantis-L1nk00.tmp"),
                                folder.file("Clienti.xls.orvantis-L1nk00.tmp")));
        ASSERT_TRUE(QDir(folder.path()).mkdir("Clienti.xls.orvantis-Dir000.tmp"));

        if (reserving) {
            ReservedFile reserved(path);
            writeFile(reserved.name(), kNew);
            ASSERT_TRUE(reserved.putInPlace());
        } else {
            ASSERT_TRUE(writeWholeFile(path, kNew));
        }

        EXPECT_EQ(folder.read("Clienti.xls"), kNew);
        QStringList expected{"Clienti.xls", "Clienti.xls.orvantis-L1nk00.tmp"};
        for (const auto &f : files)
            if (!f.removed)
                expected << f.name;
        expected.sort();
        EXPECT_EQ(test::filesIn(folder.path()), expected);
        for (const auto &f : files)
            if (!f.removed)
                EXPECT_EQ(folder.read(f.name), crashed) << f.name;
        EXPECT_TRUE(QFileInfo(folder.file("Clienti.xls.orvantis-L1nk00.tmp")).isSymLink());
        EXPECT_EQ(outside.read("Clienti.xls.orvantis-L1nk00.tmp"), crashed);
        EXPECT_TRUE(QFileInfo(folder.file("Clienti.xls.orvantis-Dir000.tmp")).isDir());
    }
}

// Once the other copy has stopped (its lock gone with it), its leftover goes with the next write.
TEST(WholeFile, ALeftoverGoesOnceTheCopyThatHeldItHasStopped)
{
    test::TempFolder folder;
    const QString path = folder.file("Clienti.xls");
    folder.write("Clienti.xls.orvantis-Held00.tmp", "parziale");
    {
        OtherCopy other(folder.file("Clienti.xls.orvantis-Held00.tmp"));
        ASSERT_TRUE(other.locked());
        ASSERT_TRUE(writeWholeFile(path, kOld));
        EXPECT_EQ(test::filesIn(folder.path()), QStringList({"Clienti.xls", "Clienti.xls.orvantis-Held00.tmp"}));
    }
    ASSERT_TRUE(writeWholeFile(path, kNew));
    EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Clienti.xls"});
    EXPECT_EQ(folder.read("Clienti.xls"), kNew);
}

TEST(WholeFile, TheMessageNamesTheFileOnlyWhenTheDiskWasFull)
{
    const QString other = QStringLiteral("altro");
    EXPECT_EQ(msg::fileNotWritten({false, true}, "/opt/orvantis/Allegati_II.xls", other),
              QStringLiteral("Attenzione: il disco \u00E8 pieno, il file Allegati_II.xls non \u00E8 stato scritto."
                             "\n\r\n\rLiberare spazio sul disco e ripetere l'operazione."));
    EXPECT_EQ(msg::fileNotWritten({false, false}, "/opt/orvantis/Allegati_II.xls", other), other);
}

} // namespace
