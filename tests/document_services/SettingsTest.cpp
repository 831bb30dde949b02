// The numbering settings of each kind, the company logo file and the export columns.
#include "common/IniFile.h"
#include "document_services/DocumentSettings.h"
#include "support/TestSupport.h"
#include <QImage>
#include <cerrno>
#include <gtest/gtest.h>

using namespace docservices;

TEST(Numbering, ReadsAndWritesOnlyItsKindsSection)
{
    test::TempFolder folder;
    // The settings file holds the issuer section, a receipts section with start 40 and an accented
    // yes, and an invoices section with an empty start and a plain "si", followed by a comment
    // line that a rewrite must keep.
    folder.write(QStringLiteral("Orvantis.ini"),
                 "[Ditta Emittente]\r\nNome=Termo Srl\r\n[Numerazione Ricevute]\r\nInizio=40\r\n"
                 "Indicazione Anno Solare=S\xC3\xAC\r\n[Numerazione Fatture]\r\nInizio=\r\n"
                 "Indicazione Anno Solare=si\r\n; nota\r\n");
    // Inizio is present but empty, and the invoices start still comes back as "1" rather than
    // blank.
    const NumberingRead fat = readNumbering(folder.path(), QStringLiteral("fatture"));
    EXPECT_EQ(fat.numbering.inizio, QStringLiteral("1"));
    EXPECT_FALSE(fat.numbering.solare); // 'si' is not "Sì"
    // The kind name is trimmed before it picks a section, so " ricevute " reaches the receipts
    // section and its start of 40.
    const NumberingRead ric = readNumbering(folder.path(), QStringLiteral(" ricevute "));
    EXPECT_EQ(ric.numbering.inizio, QStringLiteral("40"));
    EXPECT_TRUE(ric.numbering.solare);
    // A capitalised kind name gives the same invoice start, so the section is found regardless of
    // case as well as surrounding spaces.
    EXPECT_EQ(readNumbering(folder.path(), QStringLiteral("Fatture")).numbering.inizio, QStringLiteral("1"));

    // The start " 7 " must come back trimmed and the false flag as kNo, while the receipts and
    // issuer sections keep their values.
    ASSERT_TRUE(writeNumbering(folder.path(), QStringLiteral("fatture"), {QStringLiteral(" 7 "), false}));
    const IniFile ini(folder.file(QStringLiteral("Orvantis.ini")));
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("7"));
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare")), kNo);
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QStringLiteral("40"));
    EXPECT_EQ(ini.read(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")), QStringLiteral("Termo Srl"));
    // The comment belongs to no key, so it is looked for in the raw text of the file.
    EXPECT_TRUE(folder.read(QStringLiteral("Orvantis.ini")).contains("; nota"));
}

TEST(Numbering, ASettingsFileThatCannotBeWrittenIsToldAndKept)
{
    test::TempFolder folder;
    folder.write(QStringLiteral("Orvantis.ini"), "[Numerazione Fatture]\r\nInizio=3\r\n");
    // Write access is taken from both the file and its folder, so neither a rewrite in place nor a
    // new file beside it can succeed; where the platform does not enforce this the test is skipped
    // instead of passing on writes that worked.
    test::Unprivileged user({folder.file(QStringLiteral("Orvantis.ini")), folder.path()});
    if (!user.enforced())
        GTEST_SKIP() << test::Unprivileged::kNotEnforced;
    // The refusal is reported through the return value, and the file must still hold its original
    // bytes exactly, so no partial rewrite is left.
    EXPECT_FALSE(writeNumbering(folder.path(), QStringLiteral("fatture"), {QStringLiteral("9"), true}));
    EXPECT_EQ(folder.read(QStringLiteral("Orvantis.ini")), QByteArray("[Numerazione Fatture]\r\nInizio=3\r\n"));
}

TEST(Logo, APictureIsStoredAsABitmapAtItsOwnSize)
{
    test::TempFolder folder;
    // A one-colour 600 by 400 picture saved as JPEG, so the logo has to be converted from a format
    // other than bitmap.
    QImage jpeg(600, 400, QImage::Format_RGB32);
    jpeg.fill(QColor(10, 120, 200));
    ASSERT_TRUE(jpeg.save(folder.file(QStringLiteral("marchio.jpg")), "JPG"));
    const auto loaded = loadPicture(folder.file(QStringLiteral("marchio.jpg")));
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(saveLogo(folder.path(), *loaded));
    // "BM" opens every Windows bitmap file, which shows the JPEG was converted, not copied.
    EXPECT_TRUE(folder.read(QStringLiteral("Logo.bmp")).startsWith("BM"));
    // The stored logo keeps the source's 600 by 400, so saving does not rescale it.
    EXPECT_EQ(printedLogo(folder.path()).size(), QSize(600, 400));
}

TEST(Logo, WhatIsNotAPictureIsRefusedAndTheOldLogoStays)
{
    test::TempFolder folder;
    // A blank logo is saved first so there is an old Logo.bmp whose bytes can be compared after
    // each refused input.
    ASSERT_TRUE(saveLogo(folder.path(), blankLogo()));
    const QByteArray before = folder.read(QStringLiteral("Logo.bmp"));
    folder.write(QStringLiteral("finto.jpg"), "questo non \xC3\xA8 un'immagine");
    // Text bytes under a .jpg name do not load, so the extension alone does not make a picture.
    EXPECT_EQ(loadPicture(folder.file(QStringLiteral("finto.jpg"))), std::nullopt);
    // A header that claims a picture far beyond what can be held in memory is refused too.
    QByteArray huge("BM");
    huge += QByteArray(12, '\0');
    huge += QByteArray::fromHex("28000000"
                                "a0860100"
                                "a0860100"
                                "0100"
                                "2000"
                                "00000000");
    huge += QByteArray(16, '\0');
    folder.write(QStringLiteral("enorme.bmp"), huge);
    EXPECT_EQ(loadPicture(folder.file(QStringLiteral("enorme.bmp"))), std::nullopt);
    // A null image is refused by saveLogo itself, and none of the refusals touched the earlier
    // Logo.bmp.
    EXPECT_FALSE(saveLogo(folder.path(), QImage()));
    EXPECT_EQ(folder.read(QStringLiteral("Logo.bmp")), before);
    // The blank logo is 2 by 2 and the built-in default is 297 by 184.
    EXPECT_EQ(blankLogo().size(), QSize(2, 2));
    EXPECT_EQ(defaultLogo().size(), QSize(297, 184));
}

// The new logo on a failing disk: the old Logo.bmp keeps every byte and nothing else is left beside it.
TEST(Logo, AFailingDiskKeepsTheOldLogo)
{
    // Each of the two failing steps is tried with each of the two errors, four runs in all, each
    // in a fresh folder so one run's leftovers cannot affect the next.
    for (const auto step : {test::FailingWholeFile::Write, test::FailingWholeFile::Sync}) {
        for (const int error : {ENOSPC, EIO}) {
            test::TempFolder folder;
            ASSERT_TRUE(saveLogo(folder.path(), defaultLogo()));
            const QByteArray before = folder.read(QStringLiteral("Logo.bmp"));
            // The fault is armed on the logo's path only after the first good save, so only the
            // replacing write meets the error.
            test::FailingWholeFile disk(logoPath(folder.path()), step, error);
            const FileWritten written = saveLogo(folder.path(), blankLogo());
            // Exactly one fault fired, so the save did reach the failing step instead of stopping
            // earlier.
            EXPECT_EQ(disk.faults(), 1);
            EXPECT_FALSE(written.ok);
            // diskFull is set only for ENOSPC; EIO gives a plain failure.
            EXPECT_EQ(written.diskFull, error == ENOSPC);
            EXPECT_EQ(folder.read(QStringLiteral("Logo.bmp")), before);
            // Logo.bmp is the only file in the folder, so the failed replacement left no temporary
            // file beside it.
            EXPECT_EQ(test::filesIn(folder.path()), QStringList{QStringLiteral("Logo.bmp")});
        }
    }
}

TEST(Logo, AMissingOrDamagedLogoPrintsTheDefaultOne)
{
    test::TempFolder folder;
    // With no Logo.bmp at all, the default logo is what gets printed.
    EXPECT_EQ(printedLogo(folder.path()), defaultLogo());
    // A file that starts with the bitmap signature but has no usable body is treated like a
    // missing one.
    folder.write(QStringLiteral("Logo.bmp"), "BMrotto");
    EXPECT_EQ(printedLogo(folder.path()), defaultLogo());
}

TEST(ExportColumns, MoneyColumnsAreRightAlignedAndTheGrandTotalIsTheKinds)
{
    // One row per kind: the headers expected for the number, grand-total and last columns, and the
    // width of the grand-total column.
    const struct {
        documents::TTipoDocumento tipo;
        const char *number;
        const char *total;
        int width;
        const char *flag;
    } kinds[] = {{documents::TTipoDocumento::Preventivo, "Preventivo n.", "TOTALE PREVENTIVO", 180, "In sospeso"},
                 {documents::TTipoDocumento::Ricevuta, "Ricevuta n.", "TOTALE RICEVUTA", 150, "Saldata"},
                 {documents::TTipoDocumento::Fattura, "Fattura n.", "TOTALE FATTURA", 150, "Saldata"}};
    for (const auto &k : kinds) {
        const auto columns = exportColumns(serviceKind(k.tipo));
        // Columns and cells both have 25 entries, so each header lines up with one cell by index.
        ASSERT_EQ(columns.size(), 25u);
        ASSERT_EQ(exportCells().size(), 25u);
        EXPECT_EQ(columns[0].fileHeader, QString::fromLatin1(k.number));
        EXPECT_EQ(columns[22].fileHeader, QString::fromLatin1(k.total));
        EXPECT_EQ(columns[22].fileWidth, k.width);
        EXPECT_EQ(columns[24].fileHeader, QString::fromLatin1(k.flag));
        // Only columns 17 to 22, the money columns ending with the grand total, are right-aligned;
        // the streamed c names the column that fails.
        for (int c = 0; c < 25; ++c)
            EXPECT_EQ(columns[size_t(c)].rightAligned, c >= 17 && c <= 22) << c;
        // Column 6's header and column 8's width of 70 are the same for every kind.
        EXPECT_EQ(columns[6].fileHeader, QStringLiteral("Cognome e nome Cliente"));
        EXPECT_EQ(columns[8].fileWidth, 70);
    }
}
