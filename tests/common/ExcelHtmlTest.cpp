/*
 * Tests ModelloExcelHtml, which builds an Excel-readable HTML table as Windows-1252 bytes, and the
 * two ways of writing it to disk, writeExcelFile and ExcelFileWriter. The byte-level tests compare
 * whole documents against a frame rebuilt by hand around heading and data rows, and check how cell
 * texts are trimmed, escaped and encoded. The file tests use a temporary folder. An
 * ExcelFileWriter takes rows through addRow and replaces the target only at commit, so a writer
 * dropped early, or a failing write or sync, leaves the earlier file and no other file behind.
 */
#include "common/ExcelHtml.h"
#include "support/TestSupport.h"
#include <QDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The frame around the table, written out by hand piece by piece.
QByteArray frameBefore(const QByteArray &sheet)
{
    // The sheet name is pasted in as given, so the callers here pass names with no characters that
    // need escaping. The frame holds no line breaks.
    return QByteArray("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                      "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                      "xmlns=\"http://www.w3.org/TR/REC-html40\">") +
           "<head>" + "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">" +
           "<!--[if gte mso 9]><xml>" + "<x:ExcelWorkbook>" + "<x:ExcelWorksheets>" + "<x:ExcelWorksheet>" +
           "<x:Name>" + sheet + "</x:Name>" + "<x:WorksheetOptions>" + "<x:Selected/>" + "<x:Panes>" + "<x:Pane>" +
           "<x:Number>1</x:Number>" + "<x:ActiveRow>3</x:ActiveRow>" + "</x:Pane>" + "</x:Panes>" +
           "<x:ProtectContents>False</x:ProtectContents>" + "<x:ProtectObjects>False</x:ProtectObjects>" +
           "<x:ProtectScenarios>False</x:ProtectScenarios>" + "</x:WorksheetOptions>" + "</x:ExcelWorksheet>" +
           "</x:ExcelWorksheets>" + "</x:ExcelWorkbook>" + "</xml><![endif]-->" + "</head>" + "<body>" +
           "<table x:str>";
}
const QByteArray kFrameAfter = "</table></body></html>";

// Each column is a heading, a width and a right-alignment flag. The flag changes only the data
// cells; headings are always left-aligned and bold.
const std::vector<ExcelColumn> kColumns = {{"Cognome Cliente", 200, false}, {"Importo", 80, true}};

TEST(ExcelHtml, TinyDocumentExactBytes)
{
    const QByteArray expected = frameBefore("Anagrafica Clienti") + "<tr>" +
                                "<td style=\"text-align: left; font-weight: bold;\" width=200>Cognome Cliente</td>" +
                                "<td style=\"text-align: left; font-weight: bold;\" width=80>Importo</td>" + "</tr>" +
                                "<tr>" + "<td sdnum=\"1040;0;@\" style=\"text-align: left;\">Rossi</td>" +
                                "<td sdnum=\"1040;0;@\" style=\"text-align: right;\">12,50</td>" + "</tr>" + "<tr>" +
                                "<td sdnum=\"1040;0;@\" style=\"text-align: left;\"></td>" +
                                "<td sdnum=\"1040;0;@\" style=\"text-align: right;\">0</td>" + "</tr>" + kFrameAfter;
    // Cell texts are trimmed: "  Rossi \t" becomes Rossi, " 12,50" becomes 12,50, and a cell of
    // blanks comes out empty. The amount column is right-aligned.
    EXPECT_EQ(ModelloExcelHtml("Anagrafica Clienti", kColumns, {{"  Rossi \t", " 12,50"}, {"   ", "0"}}), expected);
}

TEST(ExcelHtml, NoRowsGivesTheHeadingRowOnly)
{
    // With no rows, only the heading row sits between the frame parts, and the whole document
    // holds neither CR nor LF.
    const QByteArray doc = ModelloExcelHtml("S", {{"A", 10, false}}, {});
    EXPECT_EQ(doc, frameBefore("S") + "<tr><td style=\"text-align: left; font-weight: bold;\" width=10>A</td></tr>" +
                       kFrameAfter);
    EXPECT_FALSE(doc.contains('\r'));
    EXPECT_FALSE(doc.contains('\n'));
}

TEST(ExcelHtml, EscapesAmpersandAndAnglesEverywhereAndNothingElse)
{
    // Only &, < and > are escaped, in the sheet name, headings and cells alike; quotes and
    // apostrophes pass unchanged.
    const QByteArray doc = ModelloExcelHtml("R&D <1>", {{"Nome & \"Ditta\"", 5, false}}, {{"<b>Rossi</b> & 'figli'"}});
    EXPECT_TRUE(doc.contains("<x:Name>R&amp;D &lt;1&gt;</x:Name>"));
    EXPECT_TRUE(doc.contains("width=5>Nome &amp; \"Ditta\"</td>"));
    EXPECT_TRUE(
        doc.contains("<td sdnum=\"1040;0;@\" style=\"text-align: left;\">&lt;b&gt;Rossi&lt;/b&gt; &amp; 'figli'</td>"));
    EXPECT_FALSE(doc.contains("<b>"));
}

TEST(ExcelHtml, WritesWindows1252)
{
    // à becomes 0xE0, € becomes 0x80 and é becomes 0xE9. Ω has no Windows-1252 byte and is written
    // as a question mark.
    const QByteArray doc = ModelloExcelHtml("Città", {{"€", 1, false}}, {{"perché Ω"}});
    EXPECT_TRUE(doc.contains(QByteArray("<x:Name>Citt\xE0</x:Name>")));
    EXPECT_TRUE(doc.contains(QByteArray("width=1>\x80</td>")));
    EXPECT_TRUE(doc.contains(QByteArray(">perch\xE9 ?</td>")));
}

TEST(ExcelHtml, CellTextsKeepInnerLineBreaks)
{
    // The trailing CR LF is trimmed away, but the one inside the text stays.
    const QByteArray doc = ModelloExcelHtml("S", {{"A", 1, false}}, {{"riga 1\r\nriga 2\r\n"}});
    EXPECT_TRUE(doc.contains(">riga 1\r\nriga 2</td>"));
}

TEST(ExcelHtml, WriteCreatesOrEmptiesTheFile)
{
    test::TempFolder folder;
    // A 100000-byte older file must come out exactly as the new, shorter document, so nothing of
    // it may remain.
    folder.write("Clienti.xls", QByteArray(100000, 'x'));
    const std::vector<QStringList> rows = {{"Rossi", "1"}};
    ASSERT_TRUE(writeExcelFile(folder.file("Clienti.xls"), "Anagrafica Clienti", kColumns, rows));
    EXPECT_EQ(folder.read("Clienti.xls"), ModelloExcelHtml("Anagrafica Clienti", kColumns, rows));
    ASSERT_TRUE(writeExcelFile(folder.file("Nuovo.xls"), "S", kColumns, {}));
    EXPECT_EQ(folder.read("Nuovo.xls"), ModelloExcelHtml("S", kColumns, {}));
}

TEST(ExcelHtml, WriteFailsOnAnUnwritablePath)
{
    test::TempFolder folder;
    // A missing parent folder and a folder at the target path both make the write fail.
    EXPECT_FALSE(writeExcelFile(folder.file("manca/Clienti.xls"), "S", kColumns, {}));
    ASSERT_TRUE(QDir(folder.path()).mkdir("cartella.xls"));
    EXPECT_FALSE(writeExcelFile(folder.file("cartella.xls"), "S", kColumns, {}));
}

TEST(ExcelHtml, ADeviceInTheFilesPlaceIsNotWritten)
{
    // /dev/full opens but fails every write with ENOSPC; where it is absent, the test is skipped.
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_FALSE(writeExcelFile("/dev/full", "S", kColumns, {{"Rossi", "1"}}));
}

// Rows go to a temporary file: the target changes only at the commit, and a writer given up half-way
// leaves the older file as it was and nothing else behind.
TEST(ExcelHtml, TheFileIsReplacedOnlyWhenWhole)
{
    test::TempFolder folder;
    folder.write("Clienti.xls", "vecchio");
    const QString path = folder.file("Clienti.xls");
    {
        // This writer is destroyed at the closing brace without a commit, after enough rows that
        // part of them reached the disk.
        ExcelFileWriter writer(path, "S", kColumns);
        ASSERT_TRUE(writer.ok());
        for (int n = 0; n < 20000; ++n) // several megabytes: some of it reached the disk
            ASSERT_TRUE(writer.addRow({"Rossi Mario & figli", QString::number(n)}));
        EXPECT_EQ(folder.read("Clienti.xls"), "vecchio");
    }
    EXPECT_EQ(folder.read("Clienti.xls"), "vecchio");
    // QDir::Hidden lists hidden files too, so a leftover temporary file would show here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Clienti.xls"}));

    std::vector<QStringList> rows;
    for (int n = 0; n < 20000; ++n)
        rows.push_back({"Rossi Mario & figli", QString::number(n)});
    ExcelFileWriter writer(path, "S", kColumns);
    for (const QStringList &r : rows)
        ASSERT_TRUE(writer.addRow(r));
    // Only the commit puts the rows in place, and the result equals the document built in memory
    // from the same rows.
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(folder.read("Clienti.xls"), ModelloExcelHtml("S", kColumns, rows));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Clienti.xls"}));
}

// A new export gets the permissions any new file of the user gets, as the older files had.
TEST(ExcelHtml, ANewFileHasTheUsersDefaultPermissions)
{
    test::TempFolder folder;
    folder.write("Altro.txt", "x");
    ASSERT_TRUE(writeExcelFile(folder.file("Clienti.xls"), "S", kColumns, {}));
    // Altro.txt is made by the folder helper, so its permissions are those any new file of the
    // user gets.
    EXPECT_EQ(QFile(folder.file("Clienti.xls")).permissions(), QFile(folder.file("Altro.txt")).permissions());
}

// A small export is written in one piece at the commit: a disk that fails that last write or the sync
// keeps the earlier export and tells whether it was full.
TEST(ExcelHtml, AFailingDiskKeepsTheEarlierExport)
{
    for (const auto step : {test::FailingWholeFile::Write, test::FailingWholeFile::Sync}) {
        for (const int error : {ENOSPC, EIO}) {
            SCOPED_TRACE(testing::Message()
                         << (step == test::FailingWholeFile::Write ? "last write" : "sync") << " " << error);
            test::TempFolder folder;
            const QByteArray earlier = ModelloExcelHtml("S", kColumns, {{"Bianchi", "1"}});
            folder.write("Clienti.xls", earlier);
            const QString path = folder.file("Clienti.xls");
            // The fault stays installed for the life of this object, so writeExcelFile below fails
            // the same way.
            test::FailingWholeFile disk(path, step, error);
            ExcelFileWriter writer(path, "S", kColumns);
            ASSERT_TRUE(writer.addRow({"Rossi", "2"}));
            EXPECT_FALSE(writer.commit());
            // diskFull is true only for ENOSPC; EIO fails the commit without setting it, and
            // faults counts a single hit.
            EXPECT_EQ(writer.diskFull(), error == ENOSPC);
            EXPECT_EQ(disk.faults(), 1);
            EXPECT_EQ(folder.read("Clienti.xls"), earlier);
            EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Clienti.xls"});
            const FileWritten again = writeExcelFile(path, "S", kColumns, {{"Rossi", "2"}});
            EXPECT_FALSE(again.ok);
            EXPECT_EQ(again.diskFull, error == ENOSPC);
            EXPECT_EQ(folder.read("Clienti.xls"), earlier);
        }
    }
}

} // namespace
