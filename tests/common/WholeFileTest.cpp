#include "common/WholeFile.h"

#include "common/Disk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>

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
        const QString temporary = reserveTemporaryFile(path);
        ASSERT_TRUE(temporary.startsWith(path + '.'));
        QFile file(temporary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kNew);
        file.close();
        test::FailingWholeFile disk(path, c.step, c.error);
        const FileWritten written = putInPlace(temporary, path);
        EXPECT_EQ(disk.faults(), 1);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.diskFull, c.diskFull);
        EXPECT_EQ(folder.read("Elenco.pdf"), kOld);
        EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Elenco.pdf"});
    }
    const QString temporary = reserveTemporaryFile(path);
    QFile file(temporary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kNew);
    file.close();
    EXPECT_TRUE(putInPlace(temporary, path));
    EXPECT_EQ(folder.read("Elenco.pdf"), kNew);
    EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Elenco.pdf"});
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
