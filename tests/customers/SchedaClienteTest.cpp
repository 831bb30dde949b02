// The customer record against its byte layout, and the card rules that need no window.
#include "customers/SchedaCliente.h"
#include "CustomerFixtures.h"
#include "common/Archive.h"
#include "customers/Clienti.h"
#include "dialogs/Checks.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

using namespace customers;

namespace {

// One field's place in the record; size counts the leading length byte, so a field holding up to
// 30 characters has size 31.
struct Layout {
    const char *field;
    int offset;
    int size; // with the length byte
};

// The record as Clienti.pro holds it, field by field.
const Layout kLayout[] = {
    {"Cognome", 0, 31},       {"Nome", 31, 31},        {"Ragione", 62, 121},       {"Indirizzo", 183, 51},
    {"Num", 234, 11},         {"Comune", 245, 51},     {"Prov", 296, 3},           {"Cap", 299, 13},
    {"Proprietario", 312, 3}, {"Occupante", 315, 3},   {"Amministratore", 318, 3}, {"Terzo", 321, 3},
    {"TelCasa", 324, 31},     {"TelUff", 355, 31},     {"TelCel", 386, 31},        {"Fax", 417, 31},
    {"Email", 448, 51},       {"Recapito", 499, 51},   {"CodFisc", 550, 17},       {"Carta", 567, 31},
    {"ScadeCarta", 598, 31},  {"PartitaIva", 629, 12}, {"Iban", 641, 28},          {"Impianto", 669, 51},
    {"Catasto", 720, 51},     {"Matricola", 771, 31},  {"Fabbricante", 802, 31},   {"Modello", 833, 31},
    {"PotenzaMax", 864, 21},  {"Questioni", 885, 251}, {"Note", 1136, 251},        {"Ricontatta", 1387, 21},
    {"Pubblicita", 1408, 21}, {"File01", 1429, 251},   {"File02", 1680, 251},      {"File03", 1931, 251},
    {"Desc01", 2182, 251},    {"Desc02", 2433, 251},   {"Desc03", 2684, 251},
};

// The six yes/no fields; every other field is text.
const QStringList kFlags = {"Proprietario", "Occupante", "Amministratore", "Terzo", "Ricontatta", "Pubblicita"};

TEST(CustomersRecord, FieldsLieAtTheirOffsets)
{
    const RecordTable &table = TSchedaCliente();
    EXPECT_EQ(table.size(), 2935);
    ASSERT_EQ(table.fields().size(), std::size(kLayout));
    for (size_t i = 0; i < std::size(kLayout); ++i) {
        const FieldInfo &f = table.fields()[i];
        SCOPED_TRACE(kLayout[i].field);
        EXPECT_EQ(f.def.name, QString::fromLatin1(kLayout[i].field));
        EXPECT_EQ(f.offset, kLayout[i].offset);
        // Capacity excludes the length byte, hence the +1.
        EXPECT_EQ(f.def.capacity + 1, kLayout[i].size);
        // A field is a flag exactly when it is one of kFlags.
        EXPECT_EQ(f.def.flag, kFlags.contains(f.def.name));
    }
}

// Every field set to a text of its own, then read back from its offset in the bytes.
TEST(CustomersRecord, EveryFieldIsWrittenAtItsOffset)
{
    // Each field holds its own name cut to its capacity, e.g. "Prov" becomes "Pr" in a 2-character
    // field, so a field written at the wrong offset shows up as the wrong text.
    Record r(TSchedaCliente());
    for (const Layout &l : kLayout)
        r.set(QString::fromLatin1(l.field), QString::fromLatin1(l.field).left(l.size - 1));
    for (const Layout &l : kLayout) {
        SCOPED_TRACE(l.field);
        const QByteArray expected = QByteArray(l.field).left(l.size - 1);
        // The first byte of each field is the text's length, followed by the text itself.
        EXPECT_EQ(int(quint8(r.bytes().at(l.offset))), expected.size());
        EXPECT_EQ(r.bytes().mid(l.offset + 1, expected.size()), expected);
    }
}

// A file written by hand: what a reader of the program sees in each kind of field.
TEST(CustomersRecord, FixtureFileReadsAsTheProgramWroteIt)
{
    // The bytes of a single record, built field by field at the offsets of kLayout.
    QByteArray bytes(2935, '\0');
    const auto put = [&bytes](int offset, const QByteArray &raw) { bytes.replace(offset, raw.size(), raw); };
    put(0, test::rawField("Rossi", 30, 'x')); // the bytes behind the length are not significant
    put(31, test::rawField("Mario", 30));
    // The archive stores text as Windows-1252, where 0xE0 is "à".
    put(245, test::rawField("Citt\xE0", 50)); // Windows-1252 à
    put(296, test::rawField("RM", 2));
    // Only the accented Sì reads as ticked and "No" as cleared; empty or unaccented text leaves
    // the flag unchanged.
    put(312, QByteArray("\x02S\xEC", 3));                       // Sì
    put(315, QByteArray("\x02No", 3));                          // No
    put(1387, test::rawField("Si", 20));                        // no accent: neither answer
    put(1408, QByteArray("\x02S\xEC") + QByteArray(18, 'z'));   // capacity 20, tail not significant
    // The length byte claims 255 characters, but only the field's 250 are read.
    put(1136, QByteArray(1, char(255)) + QByteArray(250, 'n')); // length above the capacity
    test::TempFolder folder;
    // The 100 trailing bytes do not make a whole record, so browsing sees one record only.
    folder.write("Clienti.pro", bytes + QByteArray(100, '\x7F')); // and a torn tail

    // Browsing to the last record gives position 1, so the torn tail is not counted as a record.
    const BrowseResult last = browse(folder.path(), Move::Last, "");
    ASSERT_EQ(last.outcome, BrowseResult::Outcome::Show);
    EXPECT_EQ(last.position, 1);
    const Record &r = *last.record;
    EXPECT_EQ(r.get("Cognome"), "Rossi");
    EXPECT_EQ(r.get("Nome"), "Mario");
    EXPECT_EQ(r.get("Comune"), QString::fromUtf8("Città"));
    EXPECT_EQ(r.flag("Proprietario"), FlagState::Ticked);
    EXPECT_EQ(r.flag("Occupante"), FlagState::Cleared);
    EXPECT_EQ(r.flag("Amministratore"), FlagState::Unchanged); // empty
    EXPECT_EQ(r.flag("Ricontatta"), FlagState::Unchanged);
    EXPECT_EQ(r.flag("Pubblicita"), FlagState::Ticked);
    EXPECT_EQ(r.get("Note"), QString(250, 'n'));
    // Reading Nome again after the over-long note shows the note's length byte is clamped to its
    // own field.
    EXPECT_EQ(r.get("Nome"), "Mario"); // the damaged note never spills into its neighbours
    EXPECT_EQ(r.get("Ricontatta"), "Si");
}

TEST(CustomersRecord, CardIsStoredTrimmedAndCutToTheField)
{
    Card card;
    // Trimming comes before cutting: 31 A's after the blanks are cut to the 30 Cognome holds, so
    // the length byte is 30.
    card["Cognome"] = "  " + QString(31, 'A'); // 31 characters after the blanks
    card["Nome"] = " Mario ";
    card["Prov"] = "rm";
    card["Terzo"] = kSi;
    card["Pubblicita"] = kSi;
    card["Ricontatta"] = kNo;
    card["Note"] = QString::fromUtf8("€ 10");
    const Record r = toRecord(card);
    EXPECT_EQ(r.bytes().mid(0, 31), QByteArray(1, 30) + QByteArray(30, 'A'));
    EXPECT_EQ(r.bytes().mid(31, 6), QByteArray("\x05Mario"));
    EXPECT_EQ(r.bytes().mid(296, 3), QByteArray("\x02rm")); // stored as typed: the box upper-cases
    EXPECT_EQ(r.bytes().mid(321, 3), QByteArray("\x02S\xEC"));
    EXPECT_EQ(r.bytes().mid(1408, 3), QByteArray("\x02S\xEC"));
    EXPECT_EQ(r.bytes().mid(1387, 3), QByteArray("\x02No"));
    // "€" is stored as the single Windows-1252 byte 0x80, so "€ 10" takes 4 bytes.
    EXPECT_EQ(r.bytes().mid(1136, 5), QByteArray("\x04\x80 10"));
}

TEST(CustomersRecord, BlankRecordBytes)
{
    // A blank record is all zero bytes except the "SCHEDA VUOTA" surname, the explanatory note and
    // "No" in each of the six flags.
    const QByteArray b = blankRecord().bytes();
    ASSERT_EQ(b.size(), 2935);
    QByteArray expected(2935, '\0');
    expected.replace(0, 13, QByteArray("\x0cSCHEDA VUOTA"));
    const QByteArray note("Scheda disponibile per registrare nuovi dati.");
    expected.replace(1136, note.size() + 1, char(note.size()) + note);
    for (int offset : {312, 315, 318, 321, 1387, 1408})
        expected.replace(offset, 3, QByteArray("\x02No"));
    EXPECT_EQ(b, expected);
}

TEST(CustomersCard, KeyRules)
{
    struct Case {
        KeyRule rule;
        QString shown;
        QString released;
        QString left;
    };
    // Province on key release trims, upper-cases and cuts to two letters ("Roma" to "RO"), while
    // leaving the box only trims and upper-cases ("ROMA"); upper-casing touches only unaccented
    // letters, so "è" and "à" stay as typed.
    const Case cases[] = {
        {KeyRule::Province, "rm", "RM", "RM"},
        {KeyRule::Province, "Roma", "RO", "ROMA"}, // leaving trims and upper-cases, the key cuts
        {KeyRule::Province, " mi", "MI", "MI"},
        {KeyRule::Province, QString::fromUtf8("è"), QString::fromUtf8("è"), QString::fromUtf8("è")},
        {KeyRule::Trim, " a@b.it ", "a@b.it", " a@b.it "},
        {KeyRule::TrimUpper, "rssmra80a01h501u ", "RSSMRA80A01H501U", "rssmra80a01h501u "},
        {KeyRule::TrimUpper, QString::fromUtf8("it60 città"), QString::fromUtf8("IT60 CITTà"),
         QString::fromUtf8("it60 città")},
        {KeyRule::None, " Via Roma ", " Via Roma ", " Via Roma "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(afterKeyRelease(c.rule, c.shown), c.released);
        EXPECT_EQ(afterLeave(c.rule, c.shown), c.left);
    }
}

TEST(CustomersCard, EditBoxesFollowTheFields)
{
    // One box per text field with a length limit, from Cognome to Note.
    const auto &boxes = editBoxes();
    ASSERT_EQ(boxes.size(), 27u);
    EXPECT_EQ(boxes.front().control, "txtCognome");
    EXPECT_EQ(boxes.back().control, "txtNote");
    for (const EditBox &box : boxes) {
        SCOPED_TRACE(box.control.toStdString());
        // Each box's name is "txt" plus its field, and its length limit is that field's capacity.
        EXPECT_EQ(box.maxLength, TSchedaCliente().field(box.control.mid(3)).def.capacity);
    }
    // Every field has its control, named after it.
    ASSERT_EQ(cardControls().size(), 39u);
    for (const CardControl &c : cardControls())
        EXPECT_TRUE(c.control.endsWith(c.field)) << c.control.toStdString();
}

TEST(CustomersCard, SaveChecksInOrder)
{
    struct Case {
        QString cognome;
        QString nome;
        QString message; // empty: saved
        QString control;
    };
    const QString surname =
        QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente.");
    const QString name =
        QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
    // Surname is checked before name, so a missing surname is reported even when the name is
    // given; blanks and tabs count as missing.
    const Case cases[] = {
        {"", "", surname, "txtCognome"}, {"  ", "", surname, "txtCognome"}, {"\t", "Mario", surname, "txtCognome"},
        {"Rossi", "", name, "txtNome"},  {"Rossi", "   ", name, "txtNome"}, {"Rossi", "Mario", "", ""},
    };
    for (const Case &c : cases) {
        // The first missing field gives both the message to show and the control to focus.
        Card card{{"Cognome", c.cognome}, {"Nome", c.nome}};
        const auto missing = firstMissing(card);
        SCOPED_TRACE((c.cognome + "|" + c.nome).toStdString());
        if (c.message.isEmpty()) {
            EXPECT_FALSE(missing);
        } else {
            ASSERT_TRUE(missing);
            EXPECT_EQ(missing->message, c.message);
            EXPECT_EQ(missing->control, c.control);
        }
    }
}

TEST(CustomersCard, PrintedRows)
{
    // Catasto and PotenzaMax are filled but produce no row; surname is trimmed before joining with
    // the name.
    Card card{{"Cognome", " Rossi "},  {"Nome", "Mario"},          {"Ragione", "Alfa Srl"},
              {"Recapito", "Ufficio"}, {"Indirizzo", "Via Roma"},  {"Num", "12"},
              {"Cap", "00100"},        {"Comune", "Roma"},         {"Prov", "RM"},
              {"TelCasa", "06 1234"},  {"TelUff", "06 5678"},      {"TelCel", "333 1"},
              {"Fax", "06 9"},         {"Email", "m@r.it"},        {"CodFisc", "RSSMRA80A01H501U"},
              {"Carta", "4111"},       {"ScadeCarta", "12/30"},    {"PartitaIva", "01234567890"},
              {"Iban", "IT60X"},       {"Impianto", "Bruciatori"}, {"Matricola", "M-1"},
              {"Fabbricante", "Baxi"}, {"Modello", "Luna 3"},      {"Questioni", "Fuga"},
              {"Note", "Cane"},        {"Catasto", "CAT-9"},       {"PotenzaMax", "24"},
              {"Proprietario", kSi},   {"Occupante", kNo},         {"Amministratore", kNo},
              {"Terzo", kSi}};
    // The address joins its parts with fixed separators, and with both Proprietario and Terzo
    // ticked the title is the later, Terzo Responsabile.
    const std::vector<std::pair<QString, QString>> expected = {
        {"Cognome e nome Cliente:", "Rossi Mario"},
        {"Ragione Sociale:", "Alfa Srl"},
        {"Recapito preferenziale:", "Ufficio"},
        {"Indirizzo:", "Via Roma,  12 - 00100 Roma RM"},
        {QString::fromUtf8("Titolo di responsabilità:"), "Terzo Responsabile"},
        {"Tel. casa:", "06 1234"},
        {"Tel. ufficio:", "06 5678"},
        {"Tel. cellulare:", "333 1"},
        {"Fax:", "06 9"},
        {"E-mail:", "m@r.it"},
        {"Codice fiscale:", "RSSMRA80A01H501U"},
        {"Carta di credito:", "N. 4111 - Scadenza: 12/30"},
        {"Partita IVA:", "01234567890"},
        {"IBAN:", "IT60X"},
        {"Tipologia impianto:", "Bruciatori"},
        {"Matricola:", "M-1"},
        {"Fabbricante e modello:", "Baxi Luna 3"},
        {"Questioni in sospeso:", "Fuga"},
        {"Note:", "Cane"},
    };
    const auto rows = cardRows(card);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, expected[i].first);
        EXPECT_EQ(rows[i].value, expected[i].second);
    }
    // An empty card keeps the separators of its joined rows.
    const auto empty = cardRows(Card{});
    EXPECT_EQ(empty[3].value, ",   -   ");
    EXPECT_EQ(empty[4].value, "");
    EXPECT_EQ(empty[11].value, "N.  - Scadenza: ");
}

TEST(CustomersCard, ResponsibilityTitleIsTheLastTicked)
{
    using W = TitleWording;
    // The flags are taken in order owner, occupant, administrator, third party, and the last
    // ticked one names the title; none ticked gives an empty title.
    EXPECT_EQ(responsibilityTitle(false, false, false, false, W::Card), "");
    EXPECT_EQ(responsibilityTitle(true, false, false, false, W::Card), "Proprietario");
    EXPECT_EQ(responsibilityTitle(true, true, false, false, W::Card), "Occupante");
    EXPECT_EQ(responsibilityTitle(true, true, true, false, W::Card), "Amministratore di Condominio");
    // Only the administrator's wording differs between the card and the export.
    EXPECT_EQ(responsibilityTitle(true, true, true, false, W::Export), "Amministratore Condominio");
    EXPECT_EQ(responsibilityTitle(true, false, false, true, W::Card), "Terzo Responsabile");
}

// The customer's tax-code button goes through the shared rule of every tax-code button.
TEST(CustomersCard, TaxCodeButtonChoosesTheDialog)
{
    // Among these cases only the eleven-digit number goes to the VAT dialog; a letter, a blank or
    // another length keeps the tax-code dialog.
    EXPECT_EQ(checks::controlloCodFiscPer("").className, "TfrmCodFisc");
    EXPECT_EQ(checks::controlloCodFiscPer("RSSMRA80A01H501U").className, "TfrmCodFisc");
    EXPECT_EQ(checks::controlloCodFiscPer("0123456789A").className, "TfrmCodFisc");
    EXPECT_EQ(checks::controlloCodFiscPer("012345 67890").className, "TfrmCodFisc");
    const checks::CheckTarget vat = checks::controlloCodFiscPer("01234567890");
    EXPECT_EQ(vat.className, "TfrmPartitaIva");
    EXPECT_EQ(vat.editName, "txtPartitaIva");
    EXPECT_EQ(checks::controlloCodFiscPer("X").editName, "txtCodFisc");
}

TEST(CustomersCard, MailTarget)
{
    // The address is trimmed and the whole target is quoted; an empty address still gives the
    // quoted "mailto:".
    EXPECT_EQ(mailTarget(" m@r.it "), "\"mailto:m@r.it\"");
    EXPECT_EQ(mailTarget(""), "\"mailto:\"");
}

} // namespace
