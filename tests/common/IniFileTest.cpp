/*
 * Tests IniFile, which reads a Windows-style settings file and writes back only what changed.
 * Section and key names match without regard to case, and the first match wins. Saving an
 * unchanged file reproduces its bytes, including endings and trailing line ends. Edits replace a
 * line in place or append at the end of a section or of the file, and use the file's own line
 * ending. Text that is not UTF-8 is read as Windows-1252 and always saved as UTF-8. A file that
 * cannot be read, or a save that fails, leaves the disk as it was. SettingsSession writes the
 * whole file back when released or destroyed.
 */
#include "common/IniFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The file name also appears in the disk-full message checked at the end of the file.
const QString kIni = QStringLiteral("Orvantis.ini");

// Comments, a line that is no key, odd spacing, a key before any section, a duplicate section,
// a blank line before the next section and no line end after the last line.
const QByteArray kSample = "; settings\r\n"
                           "orphan=1\r\n"
                           "[Ditta Emittente]\r\n"
                           "Ragione Sociale = Rossi Impianti \r\n"
                           "just a line\r\n"
                           "  Citta=Milano\r\n"
                           "\r\n"
                           "[Numerazione Fatture]\r\n"
                           "Inizio=5\r\n"
                           "[ditta emittente]\r\n"
                           "Citta=Roma\r\n"
                           "Extra=a=b";

// Keys and values are trimmed around "=", and a key may be indented. In the duplicate sections
// only the first counts, so Citta reads "Milano" and Extra, which lives only in the second one,
// reads empty. A line without "=" is no key, and a key before any section cannot be read even with
// an empty section name.
TEST(IniFile, ReadsKeysOfASectionIgnoringCase)
{
    test::TempFolder dir;
    dir.write(kIni, kSample);
    const IniFile ini(dir.file(kIni));
    ASSERT_TRUE(ini.loaded());
    const struct {
        const char *section, *key, *value;
    } cases[] = {
        {"Ditta Emittente", "Ragione Sociale", "Rossi Impianti"},
        {"DITTA EMITTENTE", "citta", "Milano"}, // the first section of that name wins
        {"Numerazione Fatture", "Inizio", "5"},
        {"Numerazione Fatture", "Citta", ""},
        {"Ditta Emittente", "Extra", ""},
        {"ditta emittente", "just a line", ""},
        {"Missing", "Inizio", ""},
        {"", "orphan", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ini.read(QString::fromLatin1(c.section), QString::fromLatin1(c.key)), QString::fromLatin1(c.value))
            << c.section << "/" << c.key;
    }
}

TEST(IniFile, SavingUnchangedKeepsEveryByte)
{
    // Covers a file ending without and with a line end, an LF file whose "#" lines are plain
    // lines, and one starting with extra leading bytes; each must come back unchanged after save.
    const QByteArray files[] = {
        kSample,
        kSample + "\r\n",
        QByteArray("[A]\nx=1\n# not a comment to us\n\n[B]\ny = 2\n"),
        QByteArray("\xEF\xBB\xBF[A]\r\nk=v\r\n"),
    };
    for (const QByteArray &bytes : files) {
        test::TempFolder dir;
        dir.write(kIni, bytes);
        IniFile ini(dir.file(kIni));
        EXPECT_TRUE(ini.save());
        EXPECT_EQ(dir.read(kIni), bytes);
    }
}

TEST(IniFile, WritesInPlaceAppendAtSectionEndOrFileEnd)
{
    test::TempFolder dir;
    dir.write(kIni, kSample);
    IniFile ini(dir.file(kIni));
    // Section and key are both matched without case; the replaced line keeps the file's spelling
    // of the key, "Ragione Sociale", and loses the blanks around "=".
    ini.write(QStringLiteral("ditta emittente"), QStringLiteral("RAGIONE SOCIALE"), QStringLiteral("Bianchi & C."));
    // A new key goes after the last non-blank line of the first matching section, so "Cap" lands
    // before the blank line, not after it.
    ini.write(QStringLiteral("Ditta Emittente"), QStringLiteral("Cap"), QStringLiteral("20100"));
    ini.write(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare"),
              QStringLiteral("S\u00EC"));
    // An unknown section is added at the end of the file after one blank line, and the
    // unterminated last line "Extra=a=b" first gets its line end.
    ini.write(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"), QStringLiteral("1"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(dir.read(kIni), QByteArray("; settings\r\n"
                                         "orphan=1\r\n"
                                         "[Ditta Emittente]\r\n"
                                         "Ragione Sociale=Bianchi & C.\r\n"
                                         "just a line\r\n"
                                         "  Citta=Milano\r\n"
                                         "Cap=20100\r\n"
                                         "\r\n"
                                         "[Numerazione Fatture]\r\n"
                                         "Inizio=5\r\n"
                                         "Indicazione Anno Solare=S\xC3\xAC\r\n"
                                         "[ditta emittente]\r\n"
                                         "Citta=Roma\r\n"
                                         "Extra=a=b\r\n"
                                         "\r\n"
                                         "[Numerazione Ricevute]\r\n"
                                         "Inizio=1\r\n"));
    const IniFile again(dir.file(kIni));
    EXPECT_EQ(again.read(QStringLiteral("Ditta Emittente"), QStringLiteral("Ragione Sociale")),
              QStringLiteral("Bianchi & C."));
    EXPECT_EQ(again.read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare")),
              QStringLiteral("S\u00EC"));
}

// A file using LF gets LF on every added line, including the blank line before a new section.
TEST(IniFile, KeepsTheFilesOwnLineEnds)
{
    test::TempFolder dir;
    dir.write(kIni, "[A]\nx=1");
    IniFile ini(dir.file(kIni));
    ini.write(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"));
    ini.write(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("3"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(dir.read(kIni), QByteArray("[A]\nx=1\ny=2\n\n[B]\nz=3\n"));
}

// A missing file still counts as loaded and reads empty; the first save creates it with CRLF line
// ends.
TEST(IniFile, MissingFileReadsEmptyAndIsWrittenWithCrLf)
{
    test::TempFolder dir;
    IniFile ini(dir.file(kIni));
    EXPECT_TRUE(ini.loaded());
    EXPECT_EQ(ini.read(QStringLiteral("A"), QStringLiteral("x")), QString());
    ini.write(QStringLiteral("Ditta Emittente"), QStringLiteral("Citta"), QStringLiteral("Citt\u00E0"));
    ini.write(QStringLiteral("Ditta Emittente"), QStringLiteral("Prov"), QStringLiteral("MI"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(dir.read(kIni), QByteArray("[Ditta Emittente]\r\nCitta=Citt\xC3\xA0\r\nProv=MI\r\n"));
}

// The file's bytes are not valid UTF-8, so both values decode as Windows-1252, and save re-encodes
// the whole file as UTF-8.
TEST(IniFile, ReadsWindows1252WhenNotUtf8AndWritesUtf8)
{
    test::TempFolder dir;
    dir.write(kIni, "[Ditta Emittente]\r\nCitta=Citt\xE0\r\nValuta=\x80\r\n");
    IniFile ini(dir.file(kIni));
    EXPECT_EQ(ini.read(QStringLiteral("Ditta Emittente"), QStringLiteral("Citta")), QStringLiteral("Citt\u00E0"));
    EXPECT_EQ(ini.read(QStringLiteral("Ditta Emittente"), QStringLiteral("Valuta")), QStringLiteral("\u20AC"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(dir.read(kIni), QByteArray("[Ditta Emittente]\r\nCitta=Citt\xC3\xA0\r\nValuta=\xE2\x82\xAC\r\n"));
}

TEST(IniFile, ALineBreakInAValueStaysInItsKey)
{
    test::TempFolder dir;
    IniFile ini(dir.file(kIni));
    // Each CR and each LF in a value becomes a blank, so "1\r\n[B]\r\ny=2" is stored as "1  [B]
    // y=2" and no section B is created.
    ini.write(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1\r\n[B]\r\ny=2"));
    ASSERT_TRUE(ini.save());
    const IniFile again(dir.file(kIni));
    EXPECT_EQ(again.read(QStringLiteral("B"), QStringLiteral("y")), QString());
    EXPECT_EQ(again.read(QStringLiteral("A"), QStringLiteral("x")), QStringLiteral("1  [B]  y=2"));
}

TEST(IniFile, AFileThatCannotBeReadIsNeverReplaced)
{
    test::TempFolder dir;
    // A folder at the file's path exists but cannot be read, so loaded() is false and save
    // refuses, leaving the folder in place.
    QDir().mkdir(dir.file(kIni)); // a folder where the file should be: it exists but cannot be read
    IniFile ini(dir.file(kIni));
    EXPECT_FALSE(ini.loaded());
    ini.write(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_FALSE(ini.save());
    EXPECT_TRUE(QFileInfo(dir.file(kIni)).isDir());
}

TEST(IniFile, ReadOnlyFolderFailsTheSaveAndKeepsTheFile)
{
    test::TempFolder dir;
    const QString sub = dir.file(QStringLiteral("ro"));
    QDir().mkdir(sub);
    const QString path = sub + u'/' + kIni;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[A]\r\nx=1\r\n");
    f.close();
    {
        // Write access to the folder is taken away for this scope; where that cannot be enforced
        // the test is skipped rather than passing vacuously.
        test::Unprivileged user({sub});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        IniFile ini(path);
        ASSERT_TRUE(ini.loaded());
        ini.write(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
        EXPECT_FALSE(ini.save());
    }
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("[A]\r\nx=1\r\n"));
    // The folder must hold only the settings file afterwards, so a failed save leaves no other
    // file behind.
    EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{kIni}); // no temporary left behind
}

TEST(SettingsSession, WritesTheWholeFileBackOnRelease)
{
    test::TempFolder dir;
    {
        // A session that only reads still creates the file at the end of its scope.
        SettingsSession s(dir.file(kIni));
        EXPECT_EQ(s.read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QString());
    }
    EXPECT_TRUE(QFile::exists(dir.file(kIni))); // a routine that only read still writes the file

    SettingsSession s(dir.file(kIni));
    s.write(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("7"));
    EXPECT_TRUE(s.release());
    EXPECT_EQ(dir.read(kIni), QByteArray("[Numerazione Fatture]\r\nInizio=7\r\n"));
}

} // namespace

// The settings file on a disk that fails its last write or its sync: a routine that only read (and
// writes back on release or at its end) and one that changed a key both leave every byte of it.
TEST(SettingsSession, AFailingDiskLeavesTheWholeFileAsItWas)
{
    // Runs the same checks with the fault at the last write and at the sync, both reporting
    // ENOSPC.
    for (const auto step : {test::FailingWholeFile::Write, test::FailingWholeFile::Sync}) {
        SCOPED_TRACE(step == test::FailingWholeFile::Write ? "last write" : "sync");
        test::TempFolder dir;
        dir.write(kIni, kSample);
        const QString path = dir.file(kIni);
        test::FailingWholeFile disk(path, step, ENOSPC);
        {
            // Its write-back at scope end fails, which accounts for the first of the two faults
            // counted below.
            SettingsSession reader(path); // written back at the end of its routine
            EXPECT_EQ(reader.read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), "5");
        }
        SettingsSession s(path);
        s.write(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("7"));
        // release() returns a FileWritten whose diskFull flag comes from the ENOSPC error; the
        // file keeps the sample's bytes and no other file is left in the folder.
        const FileWritten written = s.release();
        EXPECT_FALSE(written.ok);
        EXPECT_TRUE(written.diskFull);
        EXPECT_EQ(disk.faults(), 2);
        EXPECT_EQ(dir.read(kIni), kSample);
        EXPECT_EQ(test::filesIn(dir.path()), QStringList{kIni});
        EXPECT_EQ(msg::settingsNotWritten(written),
                  QStringLiteral("Attenzione: il disco \u00E8 pieno, il file Orvantis.ini non \u00E8 stato scritto."
                                 "\n\r\n\rLiberare spazio sul disco e ripetere l'operazione."));
    }
}
