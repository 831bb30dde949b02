// A program killed while it saves never leaves a card half new and half old: a save loop runs as a
// child process and is killed at random points; each time, the archive is opened again (which completes
// or drops an interrupted write) and every card must be wholly one save.
#include "SaveLoopCard.h"
#include "common/Archive.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace {

// Customer cards are 2,935 bytes: all but the first cross a 4 KiB page boundary of the file.
constexpr int kCards = 6;

int kills()
{
    // ORVANTIS_KILLS=1000 for a longer run by hand.
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("ORVANTIS_KILLS", &ok);
    return ok && wanted > 0 ? wanted : 200;
}

TEST(ArchiveKill, ACardSavedWhileTheProgramIsKilledIsWhollyOldOrWhollyNew)
{
    ASSERT_GT(customers::TSchedaCliente().size(), 2 * 1024);
    test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("Clienti.pro"));
    const QString journal = path + QStringLiteral(".jnl");
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> savesBeforeKill(1, 6);

    std::vector<qint64> last(kCards + 1, 0); // the save each card came from after the previous kill
    int cutOffWithAJournal = 0;
    const int total = kills();
    for (int k = 0; k < total; ++k) {
        QProcess loop;
        loop.setProcessChannelMode(QProcess::SeparateChannels);
        loop.start(QStringLiteral(ORVANTIS_SAVE_LOOP),
                   {path, QString::number(qint64(k + 1) * 1000000), QString::number(kCards)});
        ASSERT_TRUE(loop.waitForStarted()) << loop.errorString().toStdString();
        // The kill lands wherever the loop is once it has reported a few saves.
        const int wait = savesBeforeKill(random);
        QByteArray out;
        while (out.count('\n') < wait) {
            ASSERT_TRUE(loop.waitForReadyRead(30000)) << loop.readAllStandardError().toStdString();
            out += loop.readAllStandardOutput();
        }
        ASSERT_EQ(::kill(pid_t(loop.processId()), SIGKILL), 0);
        ASSERT_TRUE(loop.waitForFinished(30000));
        ASSERT_EQ(loop.exitStatus(), QProcess::CrashExit) << loop.readAllStandardError().toStdString();
        if (QFile::exists(journal))
            ++cutOffWithAJournal;

        Archive archive(path, customers::TSchedaCliente());
        ASSERT_TRUE(archive.ok());
        EXPECT_FALSE(QFile::exists(journal)) << "kill " << k;
        EXPECT_EQ(QFile(path).size() % customers::TSchedaCliente().size(), 0) << "kill " << k;
        const int count = archive.count();
        ASSERT_GE(count, std::min(kCards, k + 1)) << "kill " << k; // a reported save is kept
        ASSERT_LE(count, kCards);
        for (int n = 1; n <= count; ++n) {
            const auto card = archive.read(n);
            ASSERT_TRUE(card);
            const auto save = test::saveLoopNumber(*card, n);
            ASSERT_TRUE(save) << "card " << n << " is torn after kill " << k;
            EXPECT_GE(*save, last[std::size_t(n)]) << "card " << n << " went back after kill " << k;
            last[std::size_t(n)] = *save;
        }
    }
    std::cout << total << " kills, " << cutOffWithAJournal << " of them while a journal was on disk\n";
}

} // namespace
