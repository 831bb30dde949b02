// The schedule's archive operations on real files: browsing, the reminder's scan, the due-date rows in
// chronological order, the status lists, the finder line, the pick and the export's bytes.
#include "schedule/Scadenze.h"
#include "ScheduleFixtures.h"
#include "common/Text.h"
#include "support/TestSupport.h"
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

using namespace schedule;
using test::due;

namespace {

// Each test gets a fresh temporary folder, so an archive written by one test never reaches
// another; the archive is always 2026.sca inside it.
class ScheduleArchive : public ::testing::Test
{
protected:
    QString path() const { return folder.file("2026.sca"); }
    // Replaces the whole archive file with the bytes the helper builds from the records, kept in
    // the given order, so position 1 is the first record passed.
    void put(const std::vector<Record> &records) const { folder.write("2026.sca", test::archiveBytes(records)); }
    test::TempFolder folder;
};

// Positions are 1-based text as the window shows them. An empty position means nothing is shown
// yet, so Next and Previous both land on record 1. Stepping past either end gives Nothing, and a
// position that is not a number gives Failed.
TEST_F(ScheduleArchive, BrowsingFromEachPosition)
{
    put({due("01/03/2026", "08:00", "0", "Uno"), due("02/03/2026", "08:00", "0", "Due"),
         due("03/03/2026", "08:00", "0", "Tre")});
    struct Case {
        Move move;
        const char *position;
        BrowseResult::Outcome outcome;
        int shown;
    };
    using O = BrowseResult::Outcome;
    // Traced with three records: Next from "2" shows 3, Next from "3" finds no fourth record, and
    // Previous from "3" shows 2. First ignores the current position and shows 1.
    const Case cases[] = {
        {Move::First, "2", O::Show, 1},       {Move::Last, "", O::Show, 3},      {Move::Next, "", O::Show, 1},
        {Move::Next, "2", O::Show, 3},        {Move::Next, "3", O::Nothing, 0},  {Move::Previous, "", O::Show, 1},
        {Move::Previous, "1", O::Nothing, 0}, {Move::Previous, "3", O::Show, 2}, {Move::Next, "x", O::Failed, 0},
    };
    for (const Case &c : cases) {
        const BrowseResult r = browse(path(), c.move, c.position);
        EXPECT_EQ(r.outcome, c.outcome) << int(c.move) << " from " << c.position;
        if (c.outcome == O::Show) {
            EXPECT_EQ(r.position, c.shown);
            // The fixture days 01, 02 and 03 equal the record positions. The zero-padded shown
            // number (3 becomes "03") therefore checks that the returned record is the one at that
            // position, not just the number.
            EXPECT_EQ(r.record->get("Data").left(2), QStringLiteral("%1").arg(c.shown, 2, 10, QLatin1Char('0')));
        }
    }
}

TEST_F(ScheduleArchive, BrowsingAnEmptyArchiveSaysSoAndCreatesIt)
{
    // On an empty archive only Next asks the window to clear its position box; First, Last and
    // Previous report Empty and leave it.
    for (Move m : {Move::First, Move::Last, Move::Next, Move::Previous}) {
        const BrowseResult r = browse(path(), m, "");
        EXPECT_EQ(r.outcome, BrowseResult::Outcome::Empty);
        EXPECT_EQ(r.clearPosition, m == Move::Next);
    }
    // Browsing creates the missing archive file as a side effect.
    EXPECT_TRUE(QFile::exists(path()));
}

// Today is 12/12/2026. The 13/12 card with one warning day and the 12/12 card with none are
// imminent. The 11/12 card has passed despite thirty warning days. The impossible 31/04 and the
// warning "x" are skipped, yet all five count in records.
TEST_F(ScheduleArchive, ReminderCountsImminentCardsAndSkipsWhatDoesNotConvert)
{
    put({due("13/12/2026", "08:00", "1", "Domani"), due("31/04/2026", "08:00", "5", "Data impossibile"),
         due("20/12/2026", "08:00", "x", "Avviso rotto"), due("11/12/2026", "08:00", "30", "Ieri"),
         due("12/12/2026", "10:00", "0", "Oggi")});
    const ReminderScan scan = scanReminder(path(), QDate(2026, 12, 12));
    EXPECT_TRUE(scan.ok);
    EXPECT_EQ(scan.records, 5);
    EXPECT_EQ(scan.imminent, 2);
    EXPECT_EQ(scan.skipped, 2);
}

// A missing archive is not an error: the scan succeeds with nothing imminent and leaves an empty
// file behind.
TEST_F(ScheduleArchive, ReminderOnAMissingArchiveCreatesItEmpty)
{
    const ReminderScan scan = scanReminder(path(), QDate(2026, 12, 12));
    EXPECT_TRUE(scan.ok);
    EXPECT_EQ(scan.imminent, 0);
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(ScheduleArchive, ReminderSoundPrefersTheUsersOwnFile)
{
    // With no sound file of the user's in the folder, the path of Avviso.wav is still returned;
    // once Avviso.mp3 exists, it wins.
    EXPECT_EQ(reminderSound(folder.path()), folder.file("Avviso.wav"));
    folder.write("Avviso.mp3", "ID3");
    EXPECT_EQ(reminderSound(folder.path()), folder.file("Avviso.mp3"));
}

// Bench: a year of 20,000 appointments is scanned in well under the time a person notices, and the
// window is told of the progress every few hundred records so it keeps painting.
TEST_F(ScheduleArchive, ReminderScansTwentyThousandCardsQuickly)
{
    std::vector<Record> records;
    records.reserve(20000);
    // i % 365 spreads the cards over every day of 2026. With three warning days, the cards of 12
    // to 15 December are imminent on 12/12.
    for (int i = 0; i < 20000; ++i)
        records.push_back(due(DateText(QDate(2026, 1, 1).addDays(i % 365)), "08:00", "3", "Cliente"));
    put(records);
    int calls = 0;
    QElapsedTimer timer;
    timer.start();
    // The progress callback only counts its calls; the two numbers it receives are ignored here.
    const ReminderScan scan = scanReminder(path(), QDate(2026, 12, 12), [&](int, int) { ++calls; });
    const qint64 ms = timer.elapsed();
    // The elapsed time is printed, not asserted, so only the counts below can fail the test.
    std::printf("[ bench    ] reminder scan of 20000 cards: %lld ms\n", static_cast<long long>(ms));
    EXPECT_TRUE(scan.ok);
    EXPECT_EQ(scan.records, 20000);
    EXPECT_GT(scan.imminent, 0);
    // 20000 / 500 = 40 calls means one progress report per 500 records scanned, with no extra call
    // at the end.
    EXPECT_EQ(calls, 20000 / 500);
}

// The Day list keeps the records due on the calendar date, 05/03, dropping the 04/03 record, then
// orders the kept ones by sort key.
TEST_F(ScheduleArchive, DueRowsAreChronologicalAndKeepTheirNumbers)
{
    put({due("05/03/2026", "14:00", "0", "Pomeriggio"), due("04/03/2026", "08:00", "0", "Altro giorno"),
         due("05/03/2026", "09:30", "0", "Mattina"), due("05/03/2026", "14:00", "0", "Pomeriggio bis")});
    const QDate calendar(2026, 3, 5);
    const exports::Source source = dueSource(path(), DueList::Day, QDate(2026, 12, 12), calendar);
    const auto chosen = exports::select(source);
    ASSERT_TRUE(chosen);
    ASSERT_EQ(chosen->size(), 3u);
    const auto rows = exports::readRows(source, *chosen, 0, 3);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->at(0).at(2), "Mattina");
    EXPECT_EQ(rows->at(1).at(2), "Pomeriggio");
    EXPECT_EQ(rows->at(2).at(2), "Pomeriggio bis"); // equal keys keep archive order
    // Each row is numbered by its place among the kept records, and still knows its record.
    std::vector<int> numbers, positions;
    for (const exports::Chosen &c : *chosen) {
        numbers.push_back(c.number);
        positions.push_back(c.position);
    }
    // Worked trace: in archive order the kept records are Pomeriggio (number 1, position 1),
    // Mattina (number 2, position 3) and Pomeriggio bis (number 3, position 4). Sorting puts
    // Mattina first, so numbers read 2, 1, 3 and positions 3, 1, 4.
    EXPECT_EQ(numbers, std::vector<int>({2, 1, 3}));
    EXPECT_EQ(positions, std::vector<int>({3, 1, 4}));
    // The fifteenth column holds the sort key (month 03, day 05, 09:30), the column headed Codice
    // univoco in the export test below.
    EXPECT_EQ(rows->at(0).size(), 15);
    EXPECT_EQ(rows->at(0).at(14), "03050930");
}

TEST_F(ScheduleArchive, ListsKeepTheirOwnRecords)
{
    const Record marzo = due("05/03/2026", "09:30", "0", "A");
    const Record aprile = due("05/04/2026", "09:30", "0", "B");
    Record otherYear = due("05/03/2026", "09:30", "0", "C");
    // Only Anno is changed, so the Data text still says 2026. The Month list's refusal of this
    // record therefore comes from the Anno field, not from the Data text.
    otherYear.set("Anno", "2025");
    const QDate calendar(2026, 3, 5), today(2026, 4, 5);
    EXPECT_TRUE(keepsRecord(DueList::Day, marzo, today, calendar));
    EXPECT_FALSE(keepsRecord(DueList::Day, aprile, today, calendar));
    EXPECT_TRUE(keepsRecord(DueList::Month, marzo, today, calendar));
    EXPECT_FALSE(keepsRecord(DueList::Month, aprile, today, calendar));
    EXPECT_FALSE(keepsRecord(DueList::Month, otherYear, today, calendar));
    // Today is 05/04 and the warning days are zero, so only the April record, due today, is
    // imminent; the March one has already passed.
    EXPECT_FALSE(keepsRecord(DueList::Imminent, marzo, today, calendar));
    EXPECT_TRUE(keepsRecord(DueList::Imminent, aprile, today, calendar));
    // The imminent list reads today's year, the others the calendar's.
    EXPECT_EQ(dueListPath("/p", DueList::Imminent, today, QDate(2031, 1, 1)), "/p/2026.sca");
    EXPECT_EQ(dueListPath("/p", DueList::Month, today, QDate(2031, 1, 1)), "/p/2031.sca");
}

TEST_F(ScheduleArchive, StatusListsAndTheirLines)
{
    Record a = due("05/03/2026", "09:30", "0", "rossi mario", {{"Recapito", "333 1234567"}, {"Intervento", "Pulizia"}});
    // Record a is confirmed. Record b has no Confermato value and lands in NonConfermati, while
    // c's "?" puts it in neither list.
    a.set("Confermato", "Sì");
    Record b = due("06/03/2026", "10:00", "0", "Bianchi", {{"Fascia", "dopo le 18"}, {"Ricontatta", "Sì"}});
    Record c = due("07/03/2026", "11:00", "0", "Verdi");
    c.set("Confermato", "?");
    put({a, b, c});
    // The customer is shown as typed, lowercase included, padded before the contact, and the
    // Intervento text follows the time.
    EXPECT_EQ(rigaAppuntamento(a), "rossi mario                          333 1234567        Data: 05/03/2026 Ora: "
                                   "09:30  Pulizia");
    // Time slot 22, customer 30, contact 18, then the work not padded.
    EXPECT_EQ(rigaRicontatto(b), "Orario: dopo le 18" + QString(12, ' ') + "  Bianchi" + QString(23, ' ') + "  " +
                                     QString(18, ' ') + "  ");
    EXPECT_EQ(*statusLines(path(), StatusList::Confermati), QStringList({rigaAppuntamento(a)}));
    EXPECT_EQ(*statusLines(path(), StatusList::NonConfermati), QStringList({rigaAppuntamento(b)}));
    EXPECT_EQ(*statusLines(path(), StatusList::Richiama), QStringList({rigaRicontatto(b)}));
}

TEST_F(ScheduleArchive, FinderCriteriaAndThePickOfEqualLines)
{
    put({due("05/03/2026", "09:30", "0", "Rossi Mario"), due("05/04/2026", "09:30", "0", "ROSSINI"),
         due("06/03/2026", "09:30", "0", "Bianchi"), due("05/03/2026", "09:30", "0", "Rossi Mario")});
    // Ten criteria boxes, of which only two are filled. Box 0 is matched against the date, so
    // "03/2026" keeps March. Box 2 is matched against the customer without regard to case, since
    // "rossi" finds "Rossi Mario".
    QStringList typed(10);
    typed[0] = "03/2026";
    typed[2] = "rossi";
    const auto found = search(path(), typed);
    ASSERT_TRUE(found);
    // Records 1 and 4 match; ROSSINI falls outside March and Bianchi fails the name.
    EXPECT_EQ(found->size(), 2);
    // A trailing blank is part of the criterion.
    typed[2] = "rossi ";
    // "rossi " still matches both because the blank after "Rossi" in "Rossi Mario" meets the typed
    // blank.
    EXPECT_EQ(search(path(), typed)->size(), 2);
    typed[2] = "rossini ";
    EXPECT_EQ(search(path(), typed)->size(), 0);

    // The two matching records print the same line, so picking that line returns both; the later
    // one sits at archive position 4.
    const auto picked = pick(path(), found->first(), rigaAppuntamento);
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->size(), 2u);
    EXPECT_EQ(picked->back().position, 4);
    // The form name is compared with its case: "Scadenzario" yields transfers, "scadenzario"
    // yields none.
    EXPECT_TRUE(finderTransfer("Scadenzario", picked->back()).size() > 0);
    EXPECT_TRUE(finderTransfer("scadenzario", picked->back()).empty());
}

TEST_F(ScheduleArchive, ExportRowsAreTheArchiveInOrder)
{
    // The later-dated record is written first, to show that the export keeps file order instead of
    // sorting.
    put({due("05/03/2026", "09:30", "0", "B", {{"Note", "a<b"}}), due("01/03/2026", "09:30", "0", "A")});
    const exports::Source source = exportSource(path());
    EXPECT_EQ(exports::countRows(source), 2);
    // Both rows come back, and the first returned is the first record in the file even though its
    // date is later.
    const auto rows = exports::readRows(source, 1, 2);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    // Fourteen columns, with date, time and customer first. The note "a<b" comes out as stored,
    // and the eleventh column reads "No" for this record.
    EXPECT_EQ(rows->at(0), QStringList({"05/03/2026", "09:30", "B", "", "", "", "", "", "", "", "No", "", "", "a<b"}));
    EXPECT_EQ(exportColumns().size(), 14u);
    // The due list adds one column to the export's fourteen: the sort key, under Codice univoco.
    EXPECT_EQ(dueColumns().size(), 15u);
    EXPECT_EQ(dueColumns().back().fileHeader, "Codice univoco");
}

} // namespace
