// The schedule card without a window: the record's bytes, the save checks in their order, the composed
// date, imminence around month and year ends, the sort key and the printed rows.
#include "schedule/SchedaScadenza.h"
#include "ScheduleFixtures.h"
#include "common/Text.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

using namespace schedule;
using test::due;

namespace {

// Where one field sits in the fixed-size record: the offset of its length byte and how many text
// bytes follow it.
struct FieldAt {
    const char *name;
    int offset;
    int capacity;
};

// Each field takes one length byte plus its capacity, so every offset is the previous offset + 1 +
// capacity. For example, Giorno gives 0+1+2 = 3 for Mese, Mese gives 3+1+10 = 14 for Anno, and
// Ricontatta ends at 1260+1+2 = 1263, the record size.
const FieldAt kLayout[] = {
    {"Giorno", 0, 2},
    {"Mese", 3, 10},
    {"Anno", 14, 4},
    {"Data", 19, 10},
    {"OreApp", 30, 2},
    {"MinutiApp", 33, 2},
    {"Ora", 36, 5},
    {"Avviso", 42, 3},
    {"Cliente", 46, 50},
    {"Ragione", 97, 120},
    {"Recapito", 218, 50},
    {"Impianto", 269, 50},
    {"Fabbricante", 320, 50},
    {"Matricola", 371, 30},
    {"Intervento", 402, 250},
    {"Indirizzo", 653, 250},
    {"GiornoRicontatta", 904, 50},
    {"Fascia", 955, 50},
    {"Note", 1006, 250},
    {"Confermato", 1257, 2},
    {"Ricontatta", 1260, 2},
};

TEST(ScheduleRecord, EveryFieldLiesAtItsOffset)
{
    EXPECT_EQ(TSchedaScadenza().size(), 1263);
    ASSERT_EQ(TSchedaScadenza().fields().size(), std::size(kLayout));
    for (const FieldAt &f : kLayout) {
        Record r(TSchedaScadenza());
        // A value longer than the field: stored cut to the capacity, length byte first.
        const QString value = QString(f.capacity + 3, QLatin1Char('x')).replace(0, 1, QStringLiteral("\u00E8"));
        r.set(QString::fromLatin1(f.name), value);
        // Every other byte must stay zero, so a field written at the wrong offset, or spilling
        // past its capacity, changes the record and fails.
        QByteArray expected(1263, '\0');
        // The length byte equals the capacity because the value was cut to exactly that many
        // characters.
        expected[f.offset] = char(f.capacity);
        expected.replace(f.offset + 1, f.capacity, text::toWin1252(value.left(f.capacity)));
        EXPECT_EQ(r.bytes(), expected) << f.name;
    }
}

TEST(ScheduleRecord, CardControlsNameTheirFieldsAndLimits)
{
    // Each control name is a three-letter kind (txt, lbl or chk) followed by its field name. Each
    // text box's maximum length must match its field's capacity in the record.
    for (const CardControl &c : cardControls()) {
        const QString prefix = c.control.left(3);
        EXPECT_EQ(c.control.mid(3), c.field);
        EXPECT_TRUE(prefix == "txt" || prefix == "lbl" || prefix == "chk") << c.control.toStdString();
        if (prefix == "txt")
            EXPECT_EQ(c.maxLength, TSchedaScadenza().field(c.field).def.capacity) << c.control.toStdString();
    }
}

// A card that passes every save check; each case below changes one or two of its boxes.
Card validCard()
{
    return {{"Giorno", "05"},    {"Mese", "Marzo"}, {"Anno", "2026"},          {"OreApp", "09"},
            {"MinutiApp", "30"}, {"Avviso", "7"},   {"Cliente", "Rossi Mario"}};
}

// The changes are inserted over validCard. A null message means the save must succeed, and control
// names the box the problem points at.
struct CheckCase {
    const char *what;
    std::vector<std::pair<const char *, const char *>> changes;
    const char *message; // nullptr: saved
    const char *control;
};

const char *kGiorno = "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza.";
const char *kGiorno2 = "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando due "
                       "cifre.";
const char *kMese = "Attenzione: per salvare la scheda è necessario indicare il mese della scadenza.";
const char *kOra = "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento.";
const char *kMinuti = "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento.";
const char *kOra2 = "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due cifre.";
const char *kMinuti2 = "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento "
                       "usando due cifre.";
const char *kAvviso = "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.";
const char *kAvvisoIntero = "Attenzione: i giorni di preavviso devono essere indicati con un numero intero di giorni "
                            "(solo cifre da 0 a 9).";
const char *kCliente = "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.";
const char *kMeseMenu = "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è "
                        "necessario indicare una data valida.";

TEST(ScheduleSaveChecks, TheFirstFailingCheckInOrderSpeaks)
{
    // Each pair of faults shows which check runs first. The order is: blank day, two-digit day,
    // blank month, blank hour, blank minutes, two-digit hour, two-digit minutes, blank warning
    // days, whole-number warning days, blank customer, and last the month name against the list. A
    // day of blanks counts as blank. The month matches in any case once blanks are trimmed, but an
    // accented capital does not match.
    const std::vector<CheckCase> cases = {
        {"complete", {}, nullptr, nullptr},
        {"everything blank", {{"Giorno", ""}, {"Mese", ""}, {"OreApp", ""}, {"Cliente", ""}}, kGiorno, "txtGiorno"},
        {"day of blanks", {{"Giorno", "  "}}, kGiorno, "txtGiorno"},
        {"one-digit day before a blank month", {{"Giorno", "5"}, {"Mese", ""}}, kGiorno2, "txtGiorno"},
        {"blank month before blank hour", {{"Mese", ""}, {"OreApp", ""}}, kMese, "txtMese"},
        {"blank hour before blank minutes", {{"OreApp", ""}, {"MinutiApp", ""}}, kOra, "txtOreApp"},
        {"blank minutes before a one-digit hour", {{"OreApp", "9"}, {"MinutiApp", ""}}, kMinuti, "txtMinutiApp"},
        {"one-digit hour before one-digit minutes", {{"OreApp", "9"}, {"MinutiApp", "5"}}, kOra2, "txtOreApp"},
        {"one-digit minutes before blank days", {{"MinutiApp", "5"}, {"Avviso", ""}}, kMinuti2, "txtMinutiApp"},
        {"blank warning days before blank customer", {{"Avviso", ""}, {"Cliente", ""}}, kAvviso, "txtAvviso"},
        {"warning days with a comma", {{"Avviso", "1,5"}}, kAvvisoIntero, "txtAvviso"},
        {"warning days in letters", {{"Avviso", "abc"}}, kAvvisoIntero, "txtAvviso"},
        {"blank customer before an unknown month", {{"Cliente", ""}, {"Mese", "Marzoo"}}, kCliente, "txtCliente"},
        {"unknown month", {{"Mese", "Marzoo"}}, kMeseMenu, "txtMese"},
        {"month in any case, with blanks", {{"Mese", " MARZO "}}, nullptr, nullptr},
        {"accented capital is not a month", {{"Mese", "MARZÒ"}}, kMeseMenu, "txtMese"},
    };
    for (const CheckCase &c : cases) {
        Card card = validCard();
        for (const auto &[field, value] : c.changes)
            card.insert(QString::fromLatin1(field), QString::fromUtf8(value));
        const SavePrepared p = prepareSave(card);
        if (!c.message) {
            EXPECT_FALSE(p.problem) << c.what << ": " << p.problem->message.toStdString();
            continue;
        }
        ASSERT_TRUE(p.problem) << c.what;
        EXPECT_EQ(p.problem->message, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(p.problem->control, QString::fromLatin1(c.control)) << c.what;
        // Every problem in this table has plain set to false, unlike the impossible-date message
        // in the next test.
        EXPECT_FALSE(p.problem->plain) << c.what;
    }
}

TEST(ScheduleSaveChecks, DateAndTimeAreComposedFromTheBoxes)
{
    Card card = validCard();
    // Blanks around the day are trimmed before composing, and the month name becomes its number.
    // Marzo gives 03, so the result is 05/03/2026 and 09:30.
    card.insert("Giorno", " 05 ");
    const SavePrepared p = prepareSave(card);
    ASSERT_FALSE(p.problem);
    EXPECT_EQ(p.ora, "09:30");
    EXPECT_EQ(p.data, "05/03/2026");
    // An unknown month still composes the time, not the date.
    card.insert("Mese", "Marzoo");
    const SavePrepared month = prepareSave(card);
    EXPECT_EQ(month.ora, "09:30");
    EXPECT_TRUE(month.data.isEmpty());
}

// The date is composed even when it does not exist, and the message quotes it. Leap years follow
// the Gregorian rule: 2028 and 2000 have 29 February, while 2027 and 2100 do not. Year 0000 is
// refused for any day.
TEST(ScheduleSaveChecks, ImpossibleDatesAreRefusedWithThePlainMessage)
{
    struct Case {
        const char *giorno, *mese, *anno, *data;
        bool saved;
    };
    const Case cases[] = {
        {"31", "Aprile", "2027", "31/04/2027", false},   {"29", "Febbraio", "2027", "29/02/2027", false},
        {"29", "Febbraio", "2028", "29/02/2028", true},  {"29", "Febbraio", "2100", "29/02/2100", false},
        {"29", "Febbraio", "2000", "29/02/2000", true},  {"31", "Dicembre", "2026", "31/12/2026", true},
        {"30", "Febbraio", "2028", "30/02/2028", false}, {"31", "Giugno", "0000", "31/06/0000", false},
        {"01", "Gennaio", "0000", "01/01/0000", false},
    };
    for (const Case &c : cases) {
        Card card = validCard();
        card.insert("Giorno", c.giorno);
        card.insert("Mese", c.mese);
        card.insert("Anno", c.anno);
        const SavePrepared p = prepareSave(card);
        EXPECT_EQ(p.data, c.data);
        if (c.saved) {
            EXPECT_FALSE(p.problem) << c.data;
            continue;
        }
        ASSERT_TRUE(p.problem) << c.data;
        EXPECT_EQ(p.problem->message, QStringLiteral("Attenzione: la data ") + c.data +
                                          " non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare "
                                          "una data valida.");
        // In every case here the problem points at the day box, whichever part makes the date
        // impossible.
        EXPECT_EQ(p.problem->control, "txtGiorno");
        EXPECT_TRUE(p.problem->plain);
    }
}

// Leaving a list box keeps the text when it is an item of that box's list, the month with its
// surrounding blanks included, and clears it otherwise. So "5" is not "05", and 32, 00, 24 and 60
// are out of range. Lowercase "marzo" is cleared even though saving accepts any case. A box
// without a list, such as txtCliente, keeps what was typed.
TEST(ScheduleCard, DropDownsKeepOnlyTheirListItems)
{
    struct Case {
        const char *control, *shown, *after;
    };
    const Case cases[] = {
        {"txtGiorno", "05", "05"},         {"txtGiorno", "5", ""},        {"txtGiorno", "32", ""},
        {"txtGiorno", "00", ""},           {"txtMese", "Marzo", "Marzo"}, {"txtMese", "marzo", ""},
        {"txtMese", " Marzo ", " Marzo "}, {"txtOreApp", "23", "23"},     {"txtOreApp", "24", ""},
        {"txtMinutiApp", "59", "59"},      {"txtMinutiApp", "60", ""},    {"txtCliente", "anything", "anything"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(afterLeave(c.control, c.shown), c.after) << c.control << " " << c.shown;
    // The lists have 31 days, hours starting at "00" and minutes ending at "59". The month list is
    // zero-based, so index 8 is Settembre.
    EXPECT_EQ(giorni().size(), 31);
    EXPECT_EQ(ore().first(), "00");
    EXPECT_EQ(minuti().last(), "59");
    EXPECT_EQ(mesi().at(8), "Settembre");
}

// A fixed today and a table of due dates and warning days around it.
TEST(ScheduleImminence, WholeDaysFromTheWarningDayToTheDueDay)
{
    struct Case {
        const char *today, *data, *avviso;
        std::optional<bool> imminent;
    };
    // A card is imminent from the due date minus its warning days through the due date, both
    // included. For example, 10/03 with 7 days starts on 03/03, so 02/03 is too early; across the
    // year, 02/01/2027 minus 3 days is 30/12/2026. nullopt means the card is skipped. "007" reads
    // as 7, but the date must be exactly dd/mm/yyyy in digits and slashes, and the warning days
    // must be digits only, so "-1", "1 2", "1,5" and empty are skipped.
    const Case cases[] = {
        {"10/03/2026", "10/03/2026", "0", true},
        {"11/03/2026", "10/03/2026", "0", false},
        {"03/03/2026", "10/03/2026", "7", true},
        {"02/03/2026", "10/03/2026", "7", false},
        {"09/03/2026", "10/03/2026", "007", true},
        // Across the end of a month and of a year.
        {"28/02/2026", "02/03/2026", "2", true},
        {"27/02/2026", "02/03/2026", "2", false},
        {"30/12/2026", "02/01/2027", "3", true},
        {"29/12/2026", "02/01/2027", "3", false},
        {"31/12/2026", "31/12/2026", "999", true},
        {"01/01/2027", "31/12/2026", "999", false},
        // 29 February of a leap year counts as a day.
        {"27/02/2028", "01/03/2028", "3", true},
        {"26/02/2028", "01/03/2028", "3", false},
        {"29/02/2028", "29/02/2028", "0", true},
        {"28/02/2028", "29/02/2028", "0", false},
        // What does not convert is skipped.
        {"10/03/2026", "31/04/2026", "1", std::nullopt},
        {"10/03/2026", "10/03/2026", "", std::nullopt},
        {"10/03/2026", "10/03/2026", "1,5", std::nullopt},
        {"10/03/2026", "10/3/2026", "1", std::nullopt},
        {"10/03/2026", "10/03/2026", "-1", std::nullopt},
        {"10/03/2026", "10/03/2026", "1 2", std::nullopt},
        {"10/03/2026", "1a/03/2026", "1", std::nullopt},
        {"10/03/2026", "10.03.2026", "1", std::nullopt},
        {"10/03/2026", "10/03/20x6", "1", std::nullopt},
    };
    for (const Case &c : cases) {
        const Record r = test::appointment({{"Data", c.data}, {"Avviso", c.avviso}});
        // ToDate parses the fixed today; its result is dereferenced because every today in the
        // table is a valid date.
        EXPECT_EQ(isImminent(r, *ToDate(c.today)), c.imminent) << c.today << " " << c.data << " " << c.avviso;
    }
}

// Two digits each for month, day, hour and minute, with no year: 31/12 at 23:59 gives 12312359.
TEST(ScheduleSortKey, MonthDayHourMinutes)
{
    EXPECT_EQ(sortKey(due("05/03/2026", "09:30", "0", "A")), "03050930");
    EXPECT_EQ(sortKey(due("31/12/2026", "23:59", "0", "A")), "12312359");
}

// Row 0 joins the trimmed day, the month name and the year, so " 05" becomes "05 Marzo 2026". Row
// 3 drops Ragione's trailing blanks, and row 10 shows the confirmation as Sì or No.
TEST(ScheduleCardPrint, FourteenRowsFromTheScreen)
{
    Card card = validCard();
    card.insert("Giorno", " 05");
    card.insert("Ragione", "Rossi & Figli  ");
    card.insert("Confermato", "Sì");
    card.insert("Note", "nota");
    const std::vector<CardRow> rows = cardRows(card);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0].label, "Data scadenza:");
    EXPECT_EQ(rows[0].value, "05 Marzo 2026");
    EXPECT_EQ(rows[1].value, "09:30");
    EXPECT_EQ(rows[3].value, "Rossi & Figli");
    EXPECT_EQ(rows[9].label, "Ubicazione impianto:");
    EXPECT_EQ(rows[10].label, "Appuntamento confermato:");
    EXPECT_EQ(rows[10].value, "Sì");
    EXPECT_EQ(rows[13].value, "nota");
    card.insert("Confermato", "No");
    EXPECT_EQ(cardRows(card)[10].value, "No");
}

// Only Sì and No set a flag box: Confermato "Sì" sends chkConfermato as true, while Ricontatta
// "xx" sends nothing at all for chkRicontatta.
TEST(ScheduleCardFill, FlagsOtherThanSiOrNoLeaveTheBoxAlone)
{
    Record r = due("05/03/2026", "09:30", "7", "Rossi");
    r.set("Confermato", "Sì");
    r.set("Ricontatta", "xx");
    const Transfers t = cardTransfer(r, 4);
    bool confermato = false, ricontatta = false;
    for (const Transfer &one : t) {
        EXPECT_EQ(one.form, "frmScadenzario");
        confermato |= one.control == "chkConfermato" && one.value.toBool();
        ricontatta |= one.control == "chkRicontatta";
    }
    EXPECT_TRUE(confermato);
    EXPECT_FALSE(ricontatta);
    // There are 21 transfers in all, each aimed at frmScadenzario. The position label comes last
    // and carries the record position passed in, as text.
    EXPECT_EQ(t.back().control, "lblPosizione");
    EXPECT_EQ(t.back().value.toString(), "4");
    EXPECT_EQ(t.size(), 19u + 1u + 1u);
}

} // namespace
