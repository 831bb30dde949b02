// Numbering of new reports (start number + records stored) and the start-number dialog.
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "reports/NumerazioneAllegati.h"
#include "reports/ReportNumbering.h"
#include "reports/ReportRecords.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>

using namespace reports;

namespace {
void writeSettings(const test::TempFolder &folder, const QString &body)
{
    // Writes the body as UTF-8 under the name the dialog and ProssimoNumeroRapporto read the
    // settings from, replacing any earlier content so a test can reset the start between rounds.
    folder.write(QStringLiteral("Orvantis.ini"), body.toUtf8());
}

void writeRecords(const test::TempFolder &folder, const QString &name, int count, int size)
{
    // Fills an archive with count records of size zero bytes, so only the file length matters; for
    // example, 5 records of 2627 bytes give a file of 13135 bytes, which the numbering reads as 5
    // records.
    folder.write(name, QByteArray(count * size, '\0'));
}
} // namespace

TEST(Numbering, StartPlusRecordsStored)
{
    test::TempFolder folder;
    writeSettings(folder, QStringLiteral("[Numerazione Allegati II]\r\nInizio=101\r\n"));
    writeRecords(folder, QStringLiteral("2015.al2"), 5, 2627);
    // Type 1 reads its start from the section "Numerazione Allegati II"; the next number is the
    // start plus the records already stored, so 101 + 5 gives 106, and the start is handed back as
    // read.
    const NextNumber next = ProssimoNumeroRapporto(folder.path(), reportType(1), folder.file("2015.al2"));
    ASSERT_TRUE(next.ok);
    EXPECT_EQ(next.start, QStringLiteral("101"));
    EXPECT_EQ(next.number, QStringLiteral("106"));
}

TEST(Numbering, CasesOfStartAndArchive)
{
    struct Case {
        const char *settings;
        int records;
        bool ok;
        const char *start;
        const char *number;
    };
    // Each row gives the settings text, the records to store, and the expected ok flag, start and
    // number. A start that is not a whole number keeps its text in start, but number stays empty
    // and ok is false.
    const Case cases[] = {
        {"", 0, true, "1", "1"},                                              // no settings file
        {"[Numerazione Allegati II]\r\nInizio=\r\n", 3, true, "1", "4"},      // empty reads as 1
        {"[Numerazione Allegati II]\r\nInizio=0\r\n", 0, true, "0", "0"},     // 0 is a start like any other
        {"[Numerazione Allegati III]\r\nInizio=50\r\n", 2, true, "1", "3"},   // another type's section
        {"[Numerazione Allegati II]\r\nInizio=abc\r\n", 2, false, "abc", ""}, // not a whole number
        {"[Numerazione Allegati II]\r\nInizio=12,5\r\n", 2, false, "12,5", ""},
    };
    for (const Case &c : cases) {
        // Traces with the settings text, so a failing row can be told apart in the output.
        SCOPED_TRACE(c.settings);
        test::TempFolder folder;
        // An empty settings string means no settings file is written at all, which must read as
        // start 1.
        if (*c.settings)
            writeSettings(folder, QString::fromUtf8(c.settings));
        // With no records, no archive is written, so the call also meets a missing archive, as in
        // the first row.
        if (c.records)
            writeRecords(folder, QStringLiteral("2015.al2"), c.records, 2627);
        const NextNumber next = ProssimoNumeroRapporto(folder.path(), reportType(1), folder.file("2015.al2"));
        EXPECT_EQ(next.ok, c.ok);
        EXPECT_EQ(next.start, QString::fromUtf8(c.start));
        EXPECT_EQ(next.number, QString::fromUtf8(c.number));
    }
}

TEST(Numbering, PartialRecordIsNotCountedAndMissingArchiveIsCreated)
{
    test::TempFolder folder;
    // Type 2 has 2543-byte records: 2 * 2543 + 100 = 5186 bytes hold two whole records and a tail
    // that is not counted, so start 1 + 2 gives 3.
    folder.write(QStringLiteral("2015.al3"), QByteArray(2 * 2543 + 100, '\0'));
    EXPECT_EQ(ProssimoNumeroRapporto(folder.path(), reportType(2), folder.file("2015.al3")).number,
              QStringLiteral("3"));
    // 2016.al2 does not exist yet: the number is the start alone, and the file must exist after
    // the call.
    EXPECT_EQ(ProssimoNumeroRapporto(folder.path(), reportType(1), folder.file("2016.al2")).number,
              QStringLiteral("1"));
    EXPECT_TRUE(QFile::exists(folder.file("2016.al2")));
}

TEST(Numbering, ArchiveThatCannotBeOpenedFails)
{
    test::TempFolder folder;
    // The archive lies in a subfolder that does not exist, so it can be neither opened nor
    // created, and the result must not be ok.
    const NextNumber next =
        ProssimoNumeroRapporto(folder.path(), reportType(1), folder.file(QStringLiteral("nessuna/2015.al2")));
    EXPECT_FALSE(next.ok);
}

// Runs the start-number dialog against a temporary program folder. Each test writes its own
// settings there and reads them back after the dialog has closed.
class NumberingDialog : public ::testing::Test
{
protected:
    // Points the program folder at the temporary folder, so the dialog reads and writes the
    // settings file there and not beside the program.
    void SetUp() override { setProgramFolder(folder.path()); }
    // Resets the program folder, so later tests do not use a folder that has been deleted by then.
    void TearDown() override { setProgramFolder({}); }

    // Opens the dialog as the editors do and hands it to run while it is shown.
    void open(const QString &tag, const std::function<void(QDialog &)> &run)
    {
        // Registers the dialog's factory under its form name, so openDialog can build it the way
        // the editors do.
        forms::registerDialog(QStringLiteral("TfrmNumerazioneAllegati"),
                              [](QWidget *owner) { return new TfrmNumerazioneAllegati(owner); });
        // setDialogRunner hands back the runner it replaces, which is put back after the call. The
        // window must be active before run starts, or the simulated keys and clicks would reach no
        // focused widget.
        const auto before = forms::setDialogRunner([&run](QDialog &d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            run(d);
        });
        // The tag selects the report type whose section is read and written; for example,
        // "AllegatoIV" goes with "Numerazione Allegati IV".
        forms::openDialog(QStringLiteral("TfrmNumerazioneAllegati"), nullptr, tag);
        forms::setDialogRunner(before);
    }
    // Reads the raw bytes of the settings file, so a test can check that untouched content,
    // comments included, is kept exactly.
    QString settings() const { return QString::fromUtf8(folder.read(QStringLiteral("Orvantis.ini"))); }

    test::TempFolder folder;
    test::FakeServices svc;
};

TEST_F(NumberingDialog, ShowsTheStartOfTheCallersTypeAndAppliesIt)
{
    // Only section IV is written, so the box showing 40 proves the dialog reads the caller's type
    // and no other.
    writeSettings(folder, QStringLiteral("[Numerazione Allegati IV]\r\nInizio=40\r\n"));
    open(QStringLiteral("AllegatoIV"), [](QDialog &d) {
        auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        EXPECT_EQ(box->text(), QStringLiteral("40"));
        box->selectAll();
        // The key filter drops the letter, so typing "2x5" over the selection leaves "25".
        QTest::keyClicks(box, QStringLiteral("2x5"));
        EXPECT_EQ(box->text(), QStringLiteral("25"));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
        // Applica stores the start and closes the dialog; the file is checked after open returns.
        EXPECT_FALSE(d.isVisible());
    });
    IniFile ini(folder.file("Orvantis.ini"));
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Allegati IV"), QStringLiteral("Inizio")), QStringLiteral("25"));
}

TEST_F(NumberingDialog, ReturnMovesToApplyAndReturnOnItApplies)
{
    // No settings file exists here: applying must create it with section III.
    open(QStringLiteral("AllegatoIII"), [](QDialog &d) {
        auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("300"));
        // The first Return only moves the focus to Applica, and the dialog stays open.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d.findChild<QPushButton *>(QStringLiteral("btnApplica")));
        EXPECT_TRUE(d.isVisible());
        // The second Return goes to the focused button, which applies and closes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    IniFile ini(folder.file("Orvantis.ini"));
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Allegati III"), QStringLiteral("Inizio")), QStringLiteral("300"));
}

TEST_F(NumberingDialog, EmptyStartShowsOneAndCancelWritesNothing)
{
    // The settings hold a comment and a section of another kind, but no numbering section for type
    // II.
    writeSettings(folder, QStringLiteral("; kept\r\n[Altro]\r\nx=1\r\n"));
    const QString before = settings();
    open(QStringLiteral("AllegatoII"), [](QDialog &d) {
        auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        // With no stored start, the box shows 1.
        EXPECT_EQ(box->text(), QStringLiteral("1"));
        QTest::keyClicks(box, QStringLiteral("7"));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    });
    // Annulla must leave the file exactly as it was, comment line included, even though the box
    // was changed.
    EXPECT_EQ(settings(), before);
}

// On a full disk the dialog keeps the settings file whole: opening it says so once it is shown, applying
// says so and keeps the dialog open; the maintenance company and every start stay as they were.
TEST_F(NumberingDialog, AFullDiskKeepsTheSettingsFileAndIsTold)
{
    // Besides the two starts, the file holds the maintenance company, which must survive the
    // failed writes too.
    writeSettings(folder, QStringLiteral("[Impresa Manutentrice]\r\nRagione Sociale=Termo Srl\r\n"
                                         "[Numerazione Allegati II]\r\nInizio=101\r\n"
                                         "[Numerazione Allegati III]\r\nInizio=7\r\n"));
    const QString before = settings();
    const QString full = QStringLiteral("Attenzione: il disco \u00E8 pieno, il file Orvantis.ini non \u00E8 stato "
                                        "scritto.\n\r\n\rLiberare spazio sul disco e ripetere l'operazione.");
    // Runs once with the fault at the write step and once at the sync step, each failing as if the
    // disk were full.
    for (const auto step : {test::FailingWholeFile::Write, test::FailingWholeFile::Sync}) {
        test::FailingWholeFile disk(folder.file(QStringLiteral("Orvantis.ini")), step, ENOSPC);
        // The warning is expected before the dialog opens, since opening already tries to write
        // the settings file.
        svc.expectWarning(full);
        open(QStringLiteral("AllegatoII"), [&](QDialog &d) {
            // Lets the warning queued at opening run, then checks that it was consumed.
            QCoreApplication::processEvents();
            EXPECT_FALSE(svc.pending());
            auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
            // The start shown is still read from the intact file.
            EXPECT_EQ(box->text(), QStringLiteral("101"));
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("5"));
            svc.expectWarning(full);
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
            EXPECT_FALSE(svc.pending());
            // A failed apply keeps the dialog open, so the user can free space and try again;
            // Annulla then closes it.
            EXPECT_TRUE(d.isVisible());
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        });
        // Two faults: one from the write at opening and one from applying.
        EXPECT_EQ(disk.faults(), 2);
        EXPECT_EQ(settings(), before);
        // No other file may be left beside the settings file after the failed writes.
        EXPECT_EQ(test::filesIn(folder.path()), QStringList{QStringLiteral("Orvantis.ini")});
    }
}

// Escape is "Annulla", from the number box (whose key filter drops every other key) and from a button.
TEST_F(NumberingDialog, EscapeClosesWithoutWriting)
{
    writeSettings(folder, QStringLiteral("[Numerazione Allegati II]\r\nInizio=5\r\n"));
    const QString before = settings();
    // Escape is tried with the focus in the number box and on the Applica button.
    for (const char *from : {"txtInizio", "btnApplica"}) {
        SCOPED_TRACE(from);
        open(QStringLiteral("AllegatoII"), [from](QDialog &d) {
            auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("77"));
            QWidget *focus = d.findChild<QWidget *>(QLatin1String(from));
            focus->setFocus();
            // Escape must close the dialog as rejected, so the "77" typed into the box is never
            // stored.
            QTest::keyClick(focus, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.result(), QDialog::Rejected);
        });
    }
    EXPECT_EQ(settings(), before);
}

// The keys give digits only, and a paste goes in only when it is a whole number (blanks around it aside); leaving
// the box makes what it holds the start: a blank box is 1, leading zeros go. A paste with anything else in it
// leaves the box as it was, here empty.
TEST_F(NumberingDialog, LeavingTheBoxMakesAWholeNumber)
{
    // Each row gives the clipboard text, what the box shows after Ctrl+V, and what it holds after
    // the focus leaves it.
    const struct {
        const char *pasted;
        const char *pastedShows;
        const char *left;
    } cases[] = {{"", "", "1"},   {"0", "0", "0"},  {" 0042 ", "0042", "42"}, {"12,7", "", "1"},   {",5", "", "1"},
                 {"5,", "", "1"}, {"2,5", "", "1"}, {"n. 4,49", "", "1"},     {"1.234,5", "", "1"}};
    // For example, " 0042 " goes in as "0042", since the blanks are trimmed, and leaving turns it
    // into 42. "12,7" is refused, which leaves the box empty, and an empty box becomes 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        open(QStringLiteral("AllegatoII"), [&c](QDialog &d) {
            auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
            box->setFocus();
            box->selectAll();
            // Empties the box first, so a refused paste leaves it empty and not holding the old
            // start.
            QTest::keyClick(box, Qt::Key_Delete);
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), QString::fromUtf8(c.pastedShows));
            // Return moves the focus to "Applica e chiudi" without pressing it.
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(box->text(), QString::fromUtf8(c.left));
            EXPECT_TRUE(d.isVisible());
            // Each round closes with Annulla, so no case writes the settings.
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        });
    }
}

// A start of eight figures at most: a paste of eight goes in; one of nine is refused, and so is one with a comma
// whatever its rounding, the box and the settings file keeping the start they had.
TEST_F(NumberingDialog, APastedStartThatDoesNotFitIsRefused)
{
    // Each row gives the pasted text, the text shown after Return, and the start stored after
    // Applica.
    const struct {
        const char *pasted, *shown, *stored;
    } cases[] = {{"12345678", "12345678", "12345678"},
                 {"9999999,5", "7", "7"},
                 {"99999999,5", "7", "7"},
                 {"123456789", "7", "7"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        // Resets the stored start to 7 before each round, since the round before may have stored
        // another.
        writeSettings(folder, QStringLiteral("[Numerazione Allegati II]\r\nInizio=7\r\n"));
        open(QStringLiteral("AllegatoII"), [&c](QDialog &d) {
            auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
            box->setFocus();
            test::pasteOver(box, QString::fromLatin1(c.pasted));
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            // The box allows eight characters at most.
            EXPECT_EQ(box->maxLength(), 8);
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        IniFile ini(folder.file("Orvantis.ini"));
        EXPECT_EQ(ini.read(QStringLiteral("Numerazione Allegati II"), QStringLiteral("Inizio")),
                  QString::fromLatin1(c.stored));
    }
}

TEST_F(NumberingDialog, APastedWholeStartIsStoredAndNumbersTheNextReport)
{
    // Three records are stored, so the next report number is the new start + 3.
    writeRecords(folder, QStringLiteral("2015.al2"), 3, 2627);
    open(QStringLiteral("AllegatoII"), [](QDialog &d) {
        auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("4,"));
        EXPECT_EQ(box->text(), QStringLiteral("4")); // a comma cannot be typed
        test::pasteOver(box, QStringLiteral("12,7"));
        EXPECT_EQ(box->text(), QStringLiteral("4")); // nor pasted
        // A refused paste also keeps the selection it replaced.
        EXPECT_EQ(box->selectedText(), QStringLiteral("4"));
        QApplication::clipboard()->setText(QStringLiteral(" 13\t"));
        // The blank and the tab around 13 are dropped, and the paste goes in.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("13"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    IniFile ini(folder.file("Orvantis.ini"));
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Allegati II"), QStringLiteral("Inizio")), QStringLiteral("13"));
    // With start 13 and three records, the next number is 13 + 3 = 16.
    EXPECT_EQ(ProssimoNumeroRapporto(folder.path(), reportType(1), folder.file("2015.al2")).number,
              QStringLiteral("16"));
}

// A paste that is anything but a whole number is refused whole: no point, sign, exponent, letter or comma is
// dropped to make a start of the rest. The box keeps its start and its selection, and "Applica e chiudi"
// stores the start the box shows.
TEST_F(NumberingDialog, APasteThatIsNoWholeNumberIsRefused)
{
    // Start 7 is stored, so a refused paste that changed the box would show up in what Applica
    // stores.
    writeSettings(folder, QStringLiteral("[Numerazione Allegati II]\r\nInizio=7\r\n"));
    open(QStringLiteral("AllegatoII"), [](QDialog &d) {
        auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        box->setFocus();
        // Every paste in both lists must be refused, the box keeping its text and selection each
        // time.
        test::expectPastesRefused(box, test::kNoNumberPastes + test::kCommaPastes);
        // A whole number pasted after the refusals still goes in.
        test::pasteOver(box, QStringLiteral("12"));
        EXPECT_EQ(box->text(), QStringLiteral("12"));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    IniFile ini(folder.file("Orvantis.ini"));
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Allegati II"), QStringLiteral("Inizio")), QStringLiteral("12"));
}

TEST_F(NumberingDialog, UnknownTagReadsAndWritesNothing)
{
    writeSettings(folder, QStringLiteral("[Numerazione Allegati II]\r\nInizio=9\r\n"));
    const QString before = settings();
    // The tag matches no type because of its lowercase letters, so nothing is read and nothing is
    // written.
    open(QStringLiteral("allegatoii"), [](QDialog &d) {
        auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        // The box keeps the text it was built with, not the stored 9.
        EXPECT_EQ(box->text(), QStringLiteral("1")); // the design text stays
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
    });
    EXPECT_EQ(settings(), before);
}

TEST_F(NumberingDialog, ALongerStartIsShownWholeAndRefusedOnApplying)
{
    // A ten-digit start, longer than the box allows when typing or pasting.
    writeSettings(folder, QStringLiteral("[Numerazione Allegati II]\r\nInizio=1234567890\r\n"));
    open(QStringLiteral("AllegatoII"), [this](QDialog &d) {
        auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        EXPECT_EQ(box->text(), QStringLiteral("1234567890"));
        svc.expectWarning(kInizioTroppoLungo);
        // Applying the overlong start warns and keeps the dialog open, with the focus back in the
        // box.
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), QStringLiteral("1234567890"));
        // Cut down to eight digits by the user, it is stored.
        box->setCursorPosition(10);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    IniFile ini(folder.file("Orvantis.ini"));
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Allegati II"), QStringLiteral("Inizio")),
              QStringLiteral("12345678"));
}

TEST_F(NumberingDialog, AStartOfEightDigitsIsStoredAndTypingStopsThere)
{
    // No settings file exists; applying creates section V.
    open(QStringLiteral("AllegatoV"), [](QDialog &d) {
        auto *box = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        box->selectAll();
        // The ninth digit is not taken, since the box holds eight.
        QTest::keyClicks(box, QStringLiteral("123456789"));
        EXPECT_EQ(box->text(), QStringLiteral("12345678"));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    IniFile ini(folder.file("Orvantis.ini"));
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Allegati V"), QStringLiteral("Inizio")), QStringLiteral("12345678"));
}
