/*
 * Tests the list helpers and their list-widget side. piece() turns field values into fixed-width,
 * single-line columns. Sorting folds only ASCII letters and keeps equal entries in their original
 * order. Criteria match as substrings with only a-z case folded, and pickMatches finds lines equal
 * after trimming. FindNext remembers the last lower-cased key, so repeating it resumes after the
 * selection and wraps. The listforms functions apply these to a QListWidget and a count label,
 * showing a message through the services only when the list is empty.
 */
#include "common/Lists.h"
#include "common/ListForms.h"
#include "support/FakeServices.h"
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

using lists::Criterion;

namespace {

// A width of -1 means the trimmed value is neither padded nor cut.
struct PieceCase {
    QString value;
    int width;
    QString expected;
};

// The value is trimmed, each control character becomes one blank, and the result is padded or cut
// to width. For example "Via Roma\r\nscala B" gives 8 letters, two blanks and "scala B", 17
// characters padded to 18.
TEST(ListsPiece, TrimsPadsAndCuts)
{
    const std::vector<PieceCase> cases = {
        {"Rossi", 8, "Rossi   "},
        {"  Rossi \t", 8, "Rossi   "},
        {"Rossini Mario", 7, "Rossini"},
        {"Rossi", 5, "Rossi"},
        {"", 4, "    "},
        {"Rossi", 0, ""},
        {"  Rossi  ", -1, "Rossi"},
        {"città", 6, "città "},
        {"Via Roma\r\nscala B", 18, "Via Roma  scala B "}, // one row on screen, however many lines
        {"\tA\x01\x1F\x7F", -1, "A   "},
        {QString("A") + QChar(0x81) + QChar(0x9D) + QChar(0x20AC), 5, QString("A  ") + QChar(0x20AC) + " "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lists::piece(c.value, c.width), c.expected) << c.value.toStdString() << " / " << c.width;
}

TEST(ListsPiece, JoinsTwoFieldsWithOneBlankBeforePadding)
{
    // Each field is trimmed and one blank joins them even when one is empty, so "" and "Rossi"
    // give " Rossi  " at width 8.
    EXPECT_EQ(lists::piece(" Mario ", " Rossi ", 14), "Mario Rossi   ");
    EXPECT_EQ(lists::piece("Mario", "Rossi", 8), "Mario Ro");
    EXPECT_EQ(lists::piece("", "Rossi", 8), " Rossi  ");
    EXPECT_EQ(lists::piece("Mario", "", -1), "Mario ");
}

TEST(ListsCount, Text)
{
    EXPECT_EQ(lists::countText(0), "Il presente elenco contiene 0 schede.");
    EXPECT_EQ(lists::countText(27), "Il presente elenco contiene 27 schede.");
}

TEST(ListsSort, FoldsOnlyAToZAndKeepsCodePointOrderOtherwise)
{
    QStringList entries = {"beta", "àlfa", "Zeta", "Èrba", "alfa", "_x", "ALFA 2", "Alfa", "1 uno", "é"};
    lists::sortEntries(entries);
    // Letters fold onto A-Z, so "_" (after "Z") follows every plain letter; accented letters keep their
    // code points ("È" U+00C8 < "à" U+00E0 < "é" U+00E9) and are not folded.
    const QStringList expected = {"1 uno", "alfa", "Alfa", "ALFA 2", "beta", "Zeta", "_x", "Èrba", "àlfa", "é"};
    EXPECT_EQ(entries, expected);
}

TEST(ListsSort, EqualEntriesKeepArchiveOrder)
{
    // Case-only differences compare equal, so the stable sort keeps archive order within each
    // group: bianchi 2, 5, then the Rossi rows 1, 3, 4.
    std::vector<lists::Entry<int>> entries = {{"ROSSI", 1}, {"bianchi", 2}, {"rossi", 3}, {"Rossi", 4}, {"Bianchi", 5}};
    lists::sortEntries(entries);
    std::vector<int> order;
    for (const auto &e : entries)
        order.push_back(e.payload);
    EXPECT_EQ(order, (std::vector<int>{2, 5, 1, 3, 4}));
}

TEST(ListsSort, StringGridSortMovesWholeRowsOnOneColumn)
{
    // Column 0 is the running number, which travels with its row.
    std::vector<QStringList> rows = {
        {"1", "Rossi", "2025/03/10"},
        {"2", "bianchi", "2025/01/05"},
        {"3", "Verdi", "2025/03/10"},
        {"4", "Neri", "2024/12/31"},
        {"5", "Blu"},
    };
    lists::StringGridSort(rows, 2);
    const std::vector<QStringList> expected = {
        {"5", "Blu"},
        {"4", "Neri", "2024/12/31"},
        {"2", "bianchi", "2025/01/05"},
        {"1", "Rossi", "2025/03/10"},
        {"3", "Verdi", "2025/03/10"},
    };
    EXPECT_EQ(rows, expected);
    // Sorting on the name column folds case, so "bianchi" precedes "Blu" because "i" comes before
    // "l".
    lists::StringGridSort(rows, 1);
    QStringList names;
    for (const auto &r : rows)
        names << r.at(1);
    EXPECT_EQ(names, QStringList({"bianchi", "Blu", "Neri", "Rossi", "Verdi"}));
}

TEST(ListsSort, PrefixComesFirst)
{
    // A shorter prefix sorts first; names that differ only in ASCII case compare equal, so neither
    // is less.
    EXPECT_TRUE(lists::lessEntry("Ross", "rossi"));
    EXPECT_FALSE(lists::lessEntry("rossi", "Ross"));
    EXPECT_FALSE(lists::lessEntry("ROSSI", "rossi"));
    EXPECT_FALSE(lists::lessEntry("rossi", "ROSSI"));
}

// Each Criterion pairs the typed text with the field value it is tested against.
struct CriteriaCase {
    const char *name;
    std::vector<Criterion> criteria;
    bool expected;
};

TEST(ListsCriteria, Matches)
{
    // A criterion that is blank after trimming takes no part, and every other one must occur in
    // its field. Only A-Z folds to a-z, and the typed blanks count, so "rossi " needs a blank
    // after "rossi" in the field.
    const std::vector<CriteriaCase> cases = {
        {"all blank lists every record", {{"", "Rossi"}, {"   ", "Mario"}}, true},
        {"no criteria", {}, true},
        {"case of a-z ignored", {{"ROSSI", "rossi mario"}}, true},
        {"substring", {{"oss", "Rossi"}}, true},
        {"trailing blank as typed matches where it occurs", {{"rossi ", "Rossi Mario"}}, true},
        {"trailing blank as typed fails at the end of the field", {{"rossi ", "Rossi"}}, false},
        {"leading blank as typed", {{" mario", "MarioRossi"}}, false},
        {"accented letters keep their case: lower finds upper-case ASCII around it", {{"città", "CITTà"}}, true},
        {"accented capital does not find small", {{"CITTÀ", "città"}}, false},
        {"blank criterion takes no part", {{"  ", "x"}, {"ros", "Rossi"}}, true},
        {"every criterion must be met", {{"ros", "Rossi"}, {"lui", "Mario"}}, false},
        {"tab-only criterion is blank", {{"\t", "Rossi"}}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lists::matches(c.criteria), c.expected) << c.name;
}

TEST(ListsCriteria, CountsTheNonBlankOnes)
{
    // Only "a", "b " and " c" are non-blank after trimming, giving 3.
    EXPECT_EQ(lists::countCriteria({"a", " ", "", "b ", "\t", " c"}), 3);
    EXPECT_EQ(lists::countCriteria({}), 0);
}

TEST(ListsPick, EveryEqualLineInFileOrder)
{
    const QStringList lines = {"Rossi Mario  ", "Bianchi", "  Rossi Mario", "Rossi Mari", "Rossi Mario"};
    // Lines and key are compared after trimming both ends but with case kept, so rows 0, 2 and 4
    // equal "Rossi Mario" and "Rossi Mari" does not.
    EXPECT_EQ(lists::pickMatches(lines, "Rossi Mario "), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(lists::pickMatches(lines, "Verdi"), std::vector<int>{});
    EXPECT_EQ(lists::pickMatches(lines, "rossi mario"), std::vector<int>{}); // case counts
}

// Find-next, driven step by step: each step starts from a selection and a search text.
struct FindStep {
    // Selected row before the step, -1 for none; text is what the user typed, and expected is the
    // row selected after the step.
    int selected;
    QString text;
    int expected;
};
struct FindCase {
    const char *name;
    QStringList entries;
    std::vector<FindStep> steps;
};

TEST(ListsFindNext, Steps)
{
    const QStringList people = {"Rossi Anna", "Bianchi Luca", "Rossi Bruno", "Verdi Carla"};
    // The key is lower-cased but not trimmed. A new key is tested from the selected row on, or the
    // first row when there is none. Repeating the last key starts after the selection and wraps,
    // so "rossi" goes 0, 2, 0, 2. A miss keeps the selection, except that with none the first row
    // is selected.
    const std::vector<FindCase> cases = {
        {"no selection selects the first entry even without a match", people, {{-1, "zzz", 0}}},
        {"no selection, match further on", people, {{-1, "verdi", 3}}},
        {"new key tests the selected entry", people, {{2, "rossi", 2}}},
        {"same key resumes after the selected entry and wraps",
         people,
         {{-1, "rossi", 0}, {0, "rossi", 2}, {2, "rossi", 0}, {0, "rossi", 2}}},
        {"same key with a single match stays on it", people, {{-1, "luca", 1}, {1, "luca", 1}}},
        {"new key after another key starts at the selection", people, {{-1, "rossi", 0}, {0, "anna", 0}}},
        {"key is lower-cased", people, {{-1, "BIANCHI", 1}}},
        {"key is not trimmed", people, {{-1, "rossi ", 0}, {0, " carla", 3}, {3, "carla ", 3}}},
        {"empty key never matches", people, {{2, "", 2}, {2, "", 2}}},
        {"no match changes nothing", people, {{1, "neri", 1}, {1, "neri", 1}}},
        {"accented capitals do not fold", {"città", "CITTÀ"}, {{-1, "CITTà", 0}, {1, "città", 0}, {0, "cittÀ", 1}}},
        {"a missed key is remembered too", people, {{0, "rossi", 0}, {0, "neri", 0}, {0, "rossi", 0}}},
        {"same key resumes after the entry selected now", people, {{0, "rossi", 0}, {1, "rossi", 2}}},
    };
    for (const auto &c : cases) {
        // A fresh finder per case, so a key remembered by one case cannot change the next.
        lists::FindNext find;
        int i = 0;
        for (const auto &s : c.steps) {
            const auto r = find.next(c.entries, s.selected, s.text);
            EXPECT_FALSE(r.message.has_value()) << c.name;
            EXPECT_EQ(r.selected, s.expected) << c.name << ", step " << i;
            ++i;
        }
    }
}

TEST(ListsFindNext, EmptyListAnswersAndSelectsNothing)
{
    lists::FindNext find;
    // On an empty list the answer is a message and no selection.
    const auto r = find.next({}, -1, "rossi");
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(*r.message, "Ricerca non applicabile: la lista non contiene nessuna voce.");
    EXPECT_EQ(r.selected, -1);
}

TEST(ListsFindNext, TheKeyOfAnEmptyListIsRememberedToo)
{
    // Searched on the empty list, then on the filled one: the same key resumes after the first entry.
    const QStringList people = {"Rossi Anna", "Rossi Bruno"};
    lists::FindNext find;
    EXPECT_TRUE(find.next({}, -1, "Rossi").message.has_value());
    EXPECT_EQ(find.lastKey(), "rossi");
    EXPECT_EQ(find.next(people, -1, "rossi").selected, 1);
}

TEST(ListsFindNext, ResetForgetsTheKey)
{
    const QStringList people = {"Rossi Anna", "Rossi Bruno"};
    // The first search starts with no selection and lands on row 0.
    lists::FindNext find;
    EXPECT_EQ(find.next(people, -1, "rossi").selected, 0);
    EXPECT_EQ(find.lastKey(), "rossi");
    // After reset the same key counts as new, so the selected row 0 is tested again and kept.
    find.reset();
    EXPECT_EQ(find.next(people, 0, "Rossi").selected, 0); // a new key again: the selection is tested
}

// The list widget side.
TEST(ListsForms, FindNextSelectsTheMatchAndResumes)
{
    // No service call may be recorded here, since a miss on a filled list shows no message.
    test::FakeServices svc;
    QListWidget list;
    listforms::setupList(&list);
    listforms::fillList(&list, {"Rossi Anna", "Bianchi Luca", "Rossi Bruno"});
    lists::FindNext find;
    EXPECT_EQ(listforms::selectedText(&list), "");
    // The upper-case key is lower-cased before searching; repeating it moves on to the next Rossi,
    // and the miss on "verdi" keeps that selection.
    listforms::findNext(&list, find, "ROSSI");
    EXPECT_EQ(listforms::selectedText(&list), "Rossi Anna");
    listforms::findNext(&list, find, "ROSSI");
    EXPECT_EQ(listforms::selectedText(&list), "Rossi Bruno");
    EXPECT_EQ(list.selectedItems().size(), 1);
    listforms::findNext(&list, find, "verdi");
    EXPECT_EQ(listforms::selectedText(&list), "Rossi Bruno");
    EXPECT_TRUE(svc.calls().empty());
}

TEST(ListsForms, FindNextOnAnEmptyListShowsThePlainMessage)
{
    test::FakeServices svc;
    // The empty-list message is the only service call this test expects.
    svc.expectMessage("Ricerca non applicabile: la lista non contiene nessuna voce.");
    QListWidget list;
    lists::FindNext find;
    listforms::findNext(&list, find, "rossi");
    EXPECT_EQ(list.currentRow(), -1);
}

TEST(ListsForms, FillReplacesAndShowsInCourierNew)
{
    QListWidget list;
    listforms::setupList(&list);
    // A second fill replaces the items rather than adding to them.
    listforms::fillList(&list, {"a", "b"});
    listforms::fillList(&list, {"c"});
    EXPECT_EQ(listforms::entries(&list), QStringList{"c"});
    // setupList sets an 11-pixel Courier New font, not bold.
    EXPECT_EQ(list.font().family(), "Courier New");
    EXPECT_EQ(list.font().pixelSize(), 11);
    EXPECT_FALSE(list.font().bold());
    QLabel label;
    listforms::showCount(&label, 3);
    EXPECT_EQ(label.text(), "Il presente elenco contiene 3 schede.");
}

TEST(ListsForms, CurrentButUnselectedEntryCountsAsNoSelection)
{
    QListWidget list;
    listforms::fillList(&list, {"Rossi", "Bianchi"});
    // NoUpdate makes the row current without selecting it, and the helpers treat that as no
    // selection at all.
    list.setCurrentRow(1, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(listforms::selectedText(&list), "");
    EXPECT_EQ(listforms::selectedRow(&list), -1);
    list.setCurrentRow(1);
    EXPECT_EQ(listforms::selectedText(&list), "Bianchi");
}

} // namespace
