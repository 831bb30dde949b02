/*
 * Tests the access file unins000.dll through accesslock: the build tool writes the delivered file
 * only when none exists, login compares the typed password trimmed and with ASCII letters
 * upper-cased, and a password change checks the old password, the confirmation and whether the
 * text can be stored, in that order, writing nothing on a refusal. A stored value that is missing
 * or empty accepts no password, a value that is not hexadecimal or a file that cannot be read is a
 * read failure, and a failing disk or a read-only folder leaves the old file unchanged. Each test
 * works in its own temporary folder.
 */
#include "access/Access.h"
#include "BuildSettings.h"
#include "access/Crypt.h"
#include "support/TestSupport.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <gtest/gtest.h>

using accesslock::ChangeResult;
using accesslock::LoginResult;

namespace {

const QString fileName = QStringLiteral("unins000.dll");

QByteArray accessFile(const QString &password)
{
    return accesslock::deliveredAccessFile(password);
}

// Runs the build's tool that writes the delivered access file; its exit code.
int runMakeAccessFile(const QString &output)
{
    QProcess tool;
    tool.start(QStringLiteral(ORVANTIS_MAKE_ACCESS_FILE), {output});
    // A tool that does not finish within 30 seconds, or that crashes, gives -1, which fails the
    // assertions expecting 0.
    if (!tool.waitForFinished(30000))
        return -1;
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

TEST(AccessFile, BuildToolWritesTheDefaultPasswordScrambled)
{
    test::TempFolder folder;
    ASSERT_EQ(runMakeAccessFile(folder.file(fileName)), 0);
    const QByteArray bytes = folder.read(fileName);
    const auto keys = TCrypt::shippedKeys();
    // The exact bytes are checked only with the build's shipped password and keys; any other build
    // still runs the login checks below.
    if (QString::fromUtf8(buildsettings::defaultPassword) == QLatin1String("velpromaskudor") && keys.start == 18475 &&
        keys.multiplier == 52845 && keys.increment == 22719)
        EXPECT_EQ(bytes, QByteArray("[Accesso]\r\nValore=1E98B834CE58CA7DB7B49198CD49\r\n"));

    const QString shipped = QString::fromUtf8(buildsettings::defaultPassword);
    EXPECT_EQ(accesslock::checkLogin(folder.path(), shipped), LoginResult::Right);
    // Surrounding spaces and upper case still log in.
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("  ") + shipped.toUpper() + QStringLiteral(" ")),
              LoginResult::Right);
    EXPECT_EQ(accesslock::checkLogin(folder.path(), shipped + QStringLiteral("x")), LoginResult::Wrong);
}

TEST(AccessFile, BuildToolLeavesAnExistingAccessFileAlone)
{
    // The user changed the password: a rebuild runs the tool again and must not put the default back.
    test::TempFolder folder;
    const QByteArray changed = accessFile(QStringLiteral("segreta"));
    folder.write(fileName, changed);
    // The time stamp shows the tool did not even rewrite the same bytes.
    const QDateTime written = QFileInfo(folder.file(fileName)).lastModified();
    ASSERT_EQ(runMakeAccessFile(folder.file(fileName)), 0);
    EXPECT_EQ(folder.read(fileName), changed);
    EXPECT_EQ(QFileInfo(folder.file(fileName)).lastModified(), written);
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("segreta")), LoginResult::Right);
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QString::fromUtf8(buildsettings::defaultPassword)),
              LoginResult::Wrong);

    // Even an empty file is the user's: only a missing one is written.
    folder.write(fileName, QByteArray());
    ASSERT_EQ(runMakeAccessFile(folder.file(fileName)), 0);
    EXPECT_TRUE(folder.read(fileName).isEmpty());
}

TEST(AccessFile, LoginComparesTrimmedAsciiUpperCase)
{
    test::TempFolder folder;
    // A password with an accented letter shows that upper-casing touches ASCII letters only: à
    // stays à, so CITTà is right while CITTÀ is wrong.
    folder.write(fileName, accessFile(QStringLiteral("città")));
    struct Case {
        const char *typed;
        LoginResult expected;
    } cases[] = {
        {"città", LoginResult::Right},      {"CITTà", LoginResult::Right},
        {"\t Città  ", LoginResult::Right}, {"CITTÀ", LoginResult::Wrong}, // accented letters must match exactly
        {"citta", LoginResult::Wrong},      {"", LoginResult::Wrong},
    };
    for (const Case &c : cases)
        EXPECT_EQ(accesslock::checkLogin(folder.path(), QString::fromUtf8(c.typed)), c.expected) << c.typed;
}

TEST(AccessFile, MissingOrEmptyValueAcceptsNoPassword)
{
    // An empty file, a section without Valore, Valore in another section, an empty Valore and
    // binary garbage all hold no stored password: login is Wrong, a change is WrongOld, and the
    // file is left as it was.
    const QByteArray variants[] = {QByteArray(), QByteArray("[Accesso]\r\n"), QByteArray("[Altro]\r\nValore=09\r\n"),
                                   QByteArray("[Accesso]\r\nValore=\r\n"), QByteArray("\x00\x01garbage", 9)};
    for (const QByteArray &content : variants) {
        test::TempFolder folder;
        folder.write(fileName, content);
        EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("A")), LoginResult::Wrong) << content.data();
        EXPECT_EQ(
            accesslock::changePassword(folder.path(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")),
            ChangeResult::WrongOld);
        EXPECT_EQ(folder.read(fileName), content);
    }
    // A folder with no access file behaves the same, and the change does not create one.
    test::TempFolder empty;
    EXPECT_EQ(accesslock::checkLogin(empty.path(), QStringLiteral("A")), LoginResult::Wrong);
    EXPECT_EQ(accesslock::changePassword(empty.path(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")),
              ChangeResult::WrongOld);
    EXPECT_FALSE(QFileInfo::exists(empty.file(fileName))); // never created
}

TEST(AccessFile, ValueThatIsNotHexadecimalIsAReadFailure)
{
    test::TempFolder folder;
    // Unlike an empty value, text that does not decode as hexadecimal is reported as ReadFailure,
    // and the change as Failure rather than WrongOld.
    const QByteArray content("[Accesso]\r\nValore=09XY\r\n");
    folder.write(fileName, content);
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("A")), LoginResult::ReadFailure);
    EXPECT_EQ(accesslock::changePassword(folder.path(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")),
              ChangeResult::Failure);
    EXPECT_EQ(folder.read(fileName), content);
}

TEST(AccessFile, UnreadableFileIsAReadFailure)
{
    test::TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(fileName)); // a folder in the file's place cannot be read
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("A")), LoginResult::ReadFailure);
    EXPECT_EQ(accesslock::changePassword(folder.path(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")),
              ChangeResult::Failure);
}

// The new access file on a failing disk: the old one stays with every byte, and a full disk is told apart.
TEST(AccessFile, AChangeOnAFailingDiskKeepsTheOldFile)
{
    // ENOSPC at the write and EDQUOT at the sync both map to DiskFull; EIO at the sync maps to
    // Failure.
    const struct {
        test::FailingWholeFile::Step step;
        int error;
        ChangeResult result;
    } cases[] = {
        {test::FailingWholeFile::Write, ENOSPC, ChangeResult::DiskFull},
        {test::FailingWholeFile::Sync, EDQUOT, ChangeResult::DiskFull},
        {test::FailingWholeFile::Sync, EIO, ChangeResult::Failure},
    };
    for (const auto &c : cases) {
        test::TempFolder folder;
        const QByteArray original = accessFile(QStringLiteral("vecchia"));
        folder.write(fileName, original);
        test::FailingWholeFile disk(folder.file(fileName), c.step, c.error);
        EXPECT_EQ(accesslock::changePassword(folder.path(), QStringLiteral("vecchia"), QStringLiteral("nuova"),
                                             QStringLiteral("nuova")),
                  c.result);
        // The injected fault fired exactly once, so the failing step was really reached.
        EXPECT_EQ(disk.faults(), 1);
        EXPECT_EQ(folder.read(fileName), original);
        // No file besides the access file is left in the folder after the failed change.
        EXPECT_EQ(test::filesIn(folder.path()), QStringList{fileName});
    }
}

TEST(AccessFile, ChangeChecksInTheirOrderAndWritesNothingOnARefusal)
{
    test::TempFolder folder;
    const QByteArray original = accessFile(QStringLiteral("vecchia"));
    folder.write(fileName, original);
    struct Case {
        const char *oldPassword;
        const char *newPassword;
        const char *confirmation;
        ChangeResult expected;
    } cases[] = {
        {"sbagliata", "nuova", "altra", ChangeResult::WrongOld}, // the old password is checked first
        {" VECCHIA ", "nuova", "NUOVA", ChangeResult::NotConfirmed},
        {"vecchia", " nuova", "nuovà ", ChangeResult::NotConfirmed},
        {"vecchia", "caldaia€", "caldaia€", ChangeResult::Unstorable},
        {"vecchia", "Łódź", "Łódź", ChangeResult::Unstorable},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(accesslock::changePassword(folder.path(), QString::fromUtf8(c.oldPassword),
                                             QString::fromUtf8(c.newPassword), QString::fromUtf8(c.confirmation)),
                  c.expected)
            << c.oldPassword << " " << c.newPassword;
        // Every refusal leaves the file byte for byte as it was.
        EXPECT_EQ(folder.read(fileName), original);
    }
}

TEST(AccessFile, ChangeStoresTheNewPasswordAndKeepsTheRestOfTheFile)
{
    test::TempFolder folder;
    // The comment line, the other sections, the other key and the blank line before [Accesso]
    // check that only the Valore value is replaced.
    folder.write(fileName, QByteArray("; access\r\n[Prima]\r\nChiave=1\r\n\r\n[Accesso]\r\nAltro=x\r\nValore=") +
                               TCrypt::Encripta(QStringLiteral("VECCHIA")).toLatin1() +
                               QByteArray("\r\n[Dopo]\r\nZ=2\r\n"));
    // The new password is stored trimmed and with ASCII letters upper-cased, so " Nuova Pw è "
    // becomes NUOVA PW è; the confirmation matches after trimming.
    EXPECT_EQ(accesslock::changePassword(folder.path(), QStringLiteral("vecchia"), QStringLiteral(" Nuova Pw è "),
                                         QStringLiteral("Nuova Pw è")),
              ChangeResult::Done);
    const QByteArray expected = QByteArray("; access\r\n[Prima]\r\nChiave=1\r\n\r\n[Accesso]\r\nAltro=x\r\nValore=") +
                                TCrypt::Encripta(QStringLiteral("NUOVA PW è")).toLatin1() +
                                QByteArray("\r\n[Dopo]\r\nZ=2\r\n");
    EXPECT_EQ(folder.read(fileName), expected);
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("nuova pw è")), LoginResult::Right);
    EXPECT_EQ(accesslock::checkLogin(folder.path(), QStringLiteral("vecchia")), LoginResult::Wrong);
}

TEST(AccessFile, UnwritableFolderFailsAndKeepsTheOldFile)
{
    test::TempFolder folder;
    const QByteArray original = accessFile(QStringLiteral("vecchia"));
    folder.write(fileName, original);
    {
        // Unprivileged makes the folder read-only for this block; where that cannot be enforced
        // the test is skipped rather than passing without checking anything.
        test::Unprivileged readOnly({folder.path()});
        if (!readOnly.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        EXPECT_EQ(accesslock::changePassword(folder.path(), QStringLiteral("vecchia"), QStringLiteral("nuova"),
                                             QStringLiteral("nuova")),
                  ChangeResult::Failure);
    }
    EXPECT_EQ(folder.read(fileName), original);
    // No extra file is left in the folder after the refused write.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{fileName});
}

} // namespace
