// The plant records, the value rules of the printed card and of the exports, the finder's line and the
// plant transfer, without a window.
#include "plants/SchedaImpianto.h"
#include "PlantFixtures.h"
#include "plants/Impianti.h"
#include "reports/ReportRecords.h"
#include "reports/ReportTypes.h"
#include "support/TestSupport.h"
#include <QSet>
#include <gtest/gtest.h>

using plants::plantKind;
using test::kYes;

namespace {

// Where the files of the other programs keep each field: offsets as the record layouts give them.
struct Placed {
    int kind;
    const char *field;
    // The byte where the field starts: a length byte followed by capacity bytes of text. So the
    // next field begins at offset + capacity + 1, for example Catasto at 0 with 50 gives 51 for
    // PotenzaMax, and 51 + 20 + 1 gives 72 for Gruppo.
    int offset;
    int capacity; // 2 for a flag
};

// A selection of fields per kind, each looked up by name, so fields not listed here are not
// checked for their place.
const Placed kPlaced[] = {
    {1, "Catasto", 0, 50},
    {1, "PotenzaMax", 51, 20},
    {1, "Gruppo", 72, 30},
    {1, "ProvImp", 154, 2},
    {1, "IntImp", 241, 10},
    {1, "Matricola", 314, 30},
    {1, "DataInst", 345, 20},
    {1, "Singolo", 366, 2},
    {1, "Calda", 375, 2},
    {1, "Max", 378, 10},
    {1, "Utile", 389, 10},
    {1, "Invernale", 400, 2},
    {1, "GPL", 406, 2},
    {1, "Altro", 415, 2},
    {1, "AltroComb", 418, 30},
    {1, "Canale", 449, 10},
    {1, "Forzata", 463, 2},
    {1, "Durezza", 466, 10},
    {1, "CognomeResp", 477, 30},
    {1, "IvaResp", 677, 11},
    {1, "Terzo", 814, 2},
    {1, "File01", 817, 250},
    {1, "Desc03", 2072, 250},
    {2, "Gruppo", 72, 30},
    {2, "Circuiti", 345, 30},
    {2, "Recupero", 376, 2},
    {2, "Compressione", 382, 2},
    {2, "FiammaComb", 385, 30},
    {2, "PotFrigorifera", 416, 10},
    {2, "PotTermica", 427, 10},
    {2, "Raffrescamento", 438, 2},
    {2, "Riscaldamento", 441, 2},
    {2, "Durezza", 444, 10},
    {2, "CognomeResp", 455, 30},
    {2, "ProvResp", 780, 2},
    {2, "File01", 795, 250},
    {3, "Scambiatore", 72, 30},
    {3, "PotTermicaNom", 345, 20},
    {3, "Invernale", 366, 2},
    {3, "Acs", 369, 2},
    {3, "Durezza", 372, 10},
    {3, "CognomeResp", 383, 30},
    {3, "Proprietario", 711, 2},
    {3, "CaldaAli", 723, 2},
    {3, "VaporeAli", 726, 2},
    {3, "SurriscaldaAli", 729, 2},
    {3, "AltroAli", 732, 2},
    {3, "AltroAlimentazione", 735, 30},
    {3, "CaldaFlu", 766, 2},
    {3, "VaporeFlu", 769, 2},
    {3, "AltroFlu", 772, 2},
    {3, "AltroFluido", 775, 30},
    {3, "File01", 806, 250},
    {4, "Cogeneratore", 72, 30},
    {4, "Tipologia", 345, 30},
    {4, "Durezza", 376, 10},
    {4, "CognomeResp", 387, 30},
    {4, "Gas", 727, 2},
    {4, "GPL", 730, 2},
    {4, "Gasolio", 733, 2},
    {4, "AltroAli", 736, 2},
    {4, "AltroAlimentazione", 739, 30},
    {4, "AcquaFlu", 770, 2},
    {4, "VaporeFlu", 773, 2},
    {4, "AltroFlu", 776, 2},
    {4, "AltroFluido", 779, 30},
    {4, "File01", 810, 250},
    {4, "Desc03", 2065, 250},
};

TEST(PlantRecords, SizesAndTheFieldsOfEachKind)
{
    // Whole record sizes in bytes, then the number of fields of each layout.
    EXPECT_EQ(plantKind(1).record->size(), 2323);
    EXPECT_EQ(plantKind(2).record->size(), 2301);
    EXPECT_EQ(plantKind(3).record->size(), 2312);
    EXPECT_EQ(plantKind(4).record->size(), 2316);
    const int fieldCounts[] = {50, 42, 45, 43};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(plantKind(k).record->fields().size(), std::size_t(fieldCounts[k - 1])) << k;
    for (const Placed &p : kPlaced) {
        SCOPED_TRACE(std::to_string(p.kind) + " " + p.field);
        const FieldInfo &f = plantKind(p.kind).record->field(QLatin1String(p.field));
        EXPECT_EQ(f.offset, p.offset);
        EXPECT_EQ(f.def.capacity, p.capacity);
    }
}

// A kind 3 card goes through toRecord, and its bytes are checked field by field at the offsets of
// kPlaced.
TEST(PlantRecords, BytesOfAStoredCard)
{
    // Kind 3 keeps its supply flags as hot water, steam, superheated water: ticking the superheated water
    // alone writes the third flag.
    plants::Card card{{"Fabbricante", "Alfa"},
                      {"CognomeResp", QString::fromUtf8("Città")},
                      {"SurriscaldaAli", kYes},
                      {"Catasto", QString(60, 'x')}};
    const Record r = plants::toRecord(plantKind(3), card);
    const QByteArray b = r.bytes();
    EXPECT_EQ(b.mid(723, 3), QByteArray("\x02No"));
    EXPECT_EQ(b.mid(726, 3), QByteArray("\x02No"));
    EXPECT_EQ(b.mid(729, 3), QByteArray("\x02S\xEC"));
    // The literal is split so that the hex escape does not take in the following hex digit, and
    // the explicit length 7 keeps the trailing zero byte that a C-string constructor would drop.
    // The five characters are stored one byte each, behind a length byte of 5.
    EXPECT_EQ(b.mid(383, 7), QByteArray("\x05"
                                        "Citt\xE0\0",
                                        7));
    // The 60-character text is cut to the field's capacity of 50, in both the length byte and the
    // text that reads back.
    EXPECT_EQ(quint8(b.at(0)), 50); // cut to the field
    EXPECT_EQ(r.get("Catasto"), QString(50, 'x'));
    // Invernale was not on the card, yet its flag is stored as "No" with length 2.
    EXPECT_EQ(b.mid(366, 3), QByteArray("\x02No")); // every flag written, ticked or not
}

// ---------------------------------------------------------------------------------------------------
// The printed card

QString printed(int kind, const plants::Card &card, const QString &label, int occurrence = 0)
{
    // occurrence counts down only on rows whose label matches, so 0 returns the first such row, 1
    // the second, and so on.
    for (const CardRow &row : plants::cardRows(plantKind(kind), card))
        if (row.label == label && occurrence-- == 0)
            return row.value;
    // A missing row is recorded as a test failure, and an empty value is returned so the caller's
    // comparison also fails.
    ADD_FAILURE() << "no row " << label.toStdString();
    return {};
}

struct PrintCase {
    int kind;
    plants::Card card;
    const char *label;
    const char *value; // UTF-8
};

// Examples of the rules: with Altro ticked, the fuel is the trimmed AltroComb text, and it is
// empty when that text is missing. AltroComb without the Altro flag prints nothing. An unset flag
// prints "No", an unset power " (kW)", and a kind 2 flame flag always carries its fuel after ". ",
// even when the flag is not ticked.
TEST(PlantCard, ValueRules)
{
    const PrintCase cases[] = {
        {1, {{"GPL", kYes}, {"Gasolio", kYes}}, "Combustibile:", "Gasolio"},
        {1, {{"Altro", kYes}, {"AltroComb", " pellet "}}, "Combustibile:", "pellet"},
        {1, {{"Altro", kYes}}, "Combustibile:", ""},
        {1, {{"Gas", "No"}, {"AltroComb", "pellet"}}, "Combustibile:", ""},
        {1, {{"Naturale", kYes}, {"Forzata", kYes}}, "Modalità evacuazione fumi:", "Forzata"},
        {1, {{"Invernale", kYes}}, "Climatizzazione invernale:", "Sì"},
        {1, {}, "Produzione ACS:", "No"},
        {1, {}, "Potenza term. nom. tot. max:", " (kW)"},
        {1, {{"Durezza", "15"}}, "Durezza totale dell'acqua:", "15 (°fr)"},
        {1, {{"IndirizzoImp", "Via Roma"}}, "Indirizzo:", "Via Roma "},
        {1, {{"ComuneImp", "Terni"}, {"ProvImp", "TR"}}, "Comune ubicazione:", "Terni TR"},
        {1, {{"Amministratore", kYes}}, "Titolo di responsabilità:", "Amministratore di Condominio"},
        {1, {{"Proprietario", kYes}, {"Terzo", kYes}}, "Titolo di responsabilità:", "Terzo Responsabile"},
        {1, {}, "Titolo di responsabilità:", ""},
        {2, {{"Raffrescamento", kYes}, {"Riscaldamento", kYes}}, "Prova eseguita in modalità:", "Riscaldamento"},
        {2, {}, "Prova eseguita in modalità:", ""},
        {2, {{"Fiamma", kYes}, {"FiammaComb", "metano"}}, "Assorb. fiamma dir. comb.", "Sì. metano"},
        {2, {{"FiammaComb", "metano"}}, "Assorb. fiamma dir. comb.", "No. metano"},
        {2, {}, "Assorb. fiamma dir. comb.", "No. "},
        {2, {{"Recupero", kYes}}, "Assorb. recupero calore:", "Sì"},
        {2, {}, "Pot. frig. nom. raffresc.", " (kW)"},
        {3, {{"SurriscaldaAli", kYes}, {"VaporeAli", kYes}}, "Alimentazione:", "Vapore"},
        {3, {{"CaldaAli", kYes}, {"SurriscaldaAli", kYes}}, "Alimentazione:", "Acqua surriscaldata"},
        {3, {{"AltroAli", kYes}, {"AltroAlimentazione", "olio"}}, "Alimentazione:", "olio"},
        {3, {{"CaldaFlu", kYes}, {"AltroFlu", kYes}, {"AltroFluido", "aria"}}, "Fluido vettore term. in usc.", "aria"},
        {3, {{"PotTermicaNom", "80"}}, "Potenza termica nominale:", "80 (kW)"},
        {4, {{"GPL", kYes}, {"Gasolio", kYes}}, "Alimentazione:", "GPL"},
        {4, {{"Gas", kYes}, {"Gasolio", kYes}}, "Alimentazione:", "Gasolio"},
        {4, {{"AltroAli", kYes}}, "Alimentazione:", ""},
        {4, {{"AcquaFlu", kYes}, {"VaporeFlu", kYes}}, "Fluido vettore term. in usc.", "Vapore"},
    };
    for (const PrintCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.label);
        EXPECT_EQ(printed(c.kind, c.card, QString::fromUtf8(c.label)), QString::fromUtf8(c.value));
    }
}

// A single card holds the unit fields of every kind, so each kind must pick only its own unit
// field. Rows are checked by place: 0 the code, 1 the power, 2 the unit, 4 the address, sixth from
// the end the person's name, and next to last the person's address.
TEST(PlantCard, TheRowsOfEachKind)
{
    const plants::Card card{{"Catasto", "C1"},
                            {"PotenzaMax", "30"},
                            {"Gruppo", "GT1"},
                            {"Scambiatore", "SC1"},
                            {"Cogeneratore", "CG1"},
                            {"ComuneImp", "Terni"},
                            {"ProvImp", "TR"},
                            {"IndirizzoImp", "Via Po"},
                            {"NumImp", "3"},
                            {"Matricola", "M9"},
                            {"Fabbricante", "Baxi"},
                            {"Modello", "Luna"},
                            {"CognomeResp", "Rossi"},
                            {"NomeResp", "Ada"},
                            {"IndirizzoResp", "Via Tevere"},
                            {"NumResp", "8"},
                            {"ComuneResp", "Narni"},
                            {"ProvResp", "TR"},
                            {"Occupante", kYes},
                            {"PalImp", "B"},
                            {"File01", "/x.pdf"}};
    // Row counts of the printed card per kind.
    const int counts[] = {19, 21, 19, 17};
    const char *units[] = {"Gruppo termico GT:", "Gruppo frigo GF:", "Scambiatore SC:", "Cogeneratore CG:"};
    // Kind 2 reads its unit from the same Gruppo field as kind 1, so it also prints "GT1".
    const char *unitValues[] = {"GT1", "GT1", "SC1", "CG1"};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const auto rows = plants::cardRows(plantKind(k), card);
        ASSERT_EQ(rows.size(), std::size_t(counts[k - 1]));
        EXPECT_EQ(rows[0].label, "Codice catasto:");
        EXPECT_EQ(rows[1].value, "30 (kW)");
        EXPECT_EQ(rows[2].label, QLatin1String(units[k - 1]));
        EXPECT_EQ(rows[2].value, QLatin1String(unitValues[k - 1]));
        EXPECT_EQ(rows[4].value, "Via Po 3");
        const auto &last = rows.back();
        EXPECT_EQ(last.label, QString::fromUtf8("Titolo di responsabilità:"));
        EXPECT_EQ(last.value, "Occupante");
        EXPECT_EQ(rows[rows.size() - 6].value, "Rossi Ada");
        // The person's street and number are joined with a comma and two blanks, then " - " before
        // the town and province.
        EXPECT_EQ(rows[rows.size() - 2].value, "Via Tevere,  8 - Narni TR");
        for (const CardRow &row : rows) {
            EXPECT_NE(row.value, "B");      // building, staircase and flat are not printed
            EXPECT_NE(row.value, "/x.pdf"); // nor the attachments
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Export rows

struct ExportCase {
    int kind;
    test::PlantFields fields;
    int column; // 1-based, as the export tables count
    const char *value;
};

// Each case fills a few fields and checks one cell of the export row. QStringList::value gives an
// empty string for an index out of range, so a missing column reads as "".
TEST(PlantExport, ColumnValues)
{
    const ExportCase cases[] = {
        {1, {{"GPL", kYes}, {"Gasolio", kYes}}, 13, "Gasolio"},
        {1, {{"Altro", kYes}, {"AltroComb", "pellet"}}, 13, "pellet"},
        {1, {}, 4, ""},
        {1, {{"Singolo", kYes}, {"Tubo", kYes}}, 4, "Tubo o nastro radiante"},
        {1, {{"Invernale", kYes}}, 11, "Sì"},
        {1, {}, 12, ""}, // an empty flag field stays as stored
        {1, {{"Max", "28"}}, 14, "28 (kW)"},
        {1, {{"Amministratore", kYes}}, 25, "Amministratore Condominio"},
        {1, {{"ComuneImp", "Terni"}}, 5, "Terni "},
        {2, {}, 14, " (kW)"},
        {2, {{"Fiamma", "No"}, {"FiammaComb", "metano"}}, 11, "No"},
        {2, {{"FiammaComb", "metano"}}, 12, "metano"},
        {3, {{"AltroAli", kYes}, {"AltroAlimentazione", "olio diatermico"}}, 13, "Sì. olio diatermico"},
        {3, {{"VaporeAli", kYes}, {"SurriscaldaAli", kYes}}, 13, "Vapore"},
        {3, {{"AltroFlu", kYes}}, 14, "Sì. "},
        {4, {{"Gas", kYes}, {"GPL", kYes}}, 11, "GPL"},
        {4, {{"AcquaFlu", kYes}}, 12, "Acqua"},
        {4, {{"Terzo", kYes}}, 19, "Terzo Responsabile"},
    };
    for (const ExportCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " column " + std::to_string(c.column));
        const QStringList row = plants::exportRow(plantKind(c.kind), test::plant(c.kind, c.fields));
        EXPECT_EQ(row.value(c.column - 1), QString::fromUtf8(c.value));
    }
    // Row lengths per kind, equal to the column counts of plantSheet.
    const int widths[] = {25, 25, 21, 19};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(plants::exportRow(plantKind(k), test::plant(k, {})).size(), widths[k - 1]);
        const auto sheet = test::plantSheet(k);
        // The kind's export columns must match plantSheet in number, heading and width, position
        // by position.
        ASSERT_EQ(plantKind(k).exportColumns.size(), sheet.size());
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            EXPECT_EQ(plantKind(k).exportColumns[i].column.fileHeader, QString::fromUtf8(sheet[i].heading));
            EXPECT_EQ(plantKind(k).exportColumns[i].column.fileWidth, sheet[i].width);
        }
    }
}

// The export reads the flags from the record's bytes; the printed card reads the same rules from the texts.
// Both must give the same values, also for stored bytes that are not what the program writes.
TEST(PlantExport, CellsReadFromTheBytesAgreeWithTheCardRules)
{
    // A flag as it may sit in the file: lengthByte is written as the length, and bytes as the
    // text. The length may overstate the text, cut it short or be zero.
    struct StoredFlag {
        const char *name;
        int lengthByte;
        QByteArray bytes;
    };
    const StoredFlag flags[] = {
        {"yes", 2, "S\xEC"},
        {"length past the capacity", 9, "S\xEC"},
        {"cut by its length", 1, "S\xEC"},
        {"upper-case I", 2, "S\xCC"},
        {"si", 2, "si"},
        {"blank and S", 2, " S"},
        {"no", 2, "No"},
        {"empty", 0, "S\xEC"},
    };
    for (int k = 1; k <= 4; ++k) {
        const plants::PlantKind &kind = plantKind(k);
        for (const StoredFlag &flag : flags) {
            // Over the two passes, parity puts the stored bytes first in the odd-numbered flags
            // and then in the even-numbered ones, so each flag is tried with them.
            for (int parity = 0; parity < 2; ++parity) {
                SCOPED_TRACE(std::to_string(k) + " " + flag.name + " " + std::to_string(parity));
                // Every other flag holds the stored bytes, the rest "No"; every third text field is empty
                // and the others carry blanks around their text.
                QByteArray bytes = Record(*kind.record).bytes();
                // n counts the fields from 1, in layout order.
                int n = 0;
                for (const FieldInfo &f : kind.record->fields()) {
                    ++n;
                    QByteArray content;
                    int length = 0;
                    if (f.def.flag) {
                        content = n % 2 == parity ? flag.bytes : QByteArray("No");
                        length = n % 2 == parity ? flag.lengthByte : 2;
                    } else if (n % 3 != 0) {
                        // A text field holds its own name with a blank on each side, cut to its
                        // capacity. Every third field keeps length 0 and no text.
                        content = (" " + f.def.name.toLatin1() + " ").left(f.def.capacity);
                        length = int(content.size());
                    }
                    // Writes the length byte at the field's offset and the text right after it,
                    // the layout checked in SizesAndTheFieldsOfEachKind.
                    bytes[f.offset] = char(length);
                    bytes.replace(f.offset + 1, content.size(), content);
                }
                const Record r(*kind.record, bytes);
                // cardOf turns the record into texts, and valueOf applies each column's rule to
                // them. Each cell of exportRow, which reads the bytes, must equal that.
                const plants::Card card = plants::cardOf(r);
                const QStringList row = plants::exportRow(kind, r);
                ASSERT_EQ(row.size(), qsizetype(kind.exportColumns.size()));
                for (std::size_t c = 0; c < kind.exportColumns.size(); ++c)
                    EXPECT_EQ(row[qsizetype(c)], plants::valueOf(kind.exportColumns[c].value, card))
                        << "column " << c + 1;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Finder line and transfers

TEST(PlantFinder, TheListLine)
{
    const Record r = test::plant(1, {{"CognomeResp", "Rossi"},
                                     {"NomeResp", "Mario"},
                                     {"CodFiscResp", "RSSMRA80A01H501U"},
                                     {"Fabbricante", "Caldaie Umbre"},
                                     {"Modello", "Eco 24"},
                                     {"Matricola", " MX-778 "}});
    // The name piece, 11 characters, is padded with 19 blanks to 30. The plant piece, maker and
    // model of 20 characters, is padded with 15 blanks to 35. The serial number is shown trimmed.
    EXPECT_EQ(plants::rigaImpianto(r), QString("Rossi Mario") + QString(19, ' ') + "  C.F. RSSMRA80A01H501U" +
                                           "  Impianto: Caldaie Umbre Eco 24" + QString(15, ' ') +
                                           "  Matricola: MX-778");
    // Pieces longer than their width are cut.
    const Record longer = test::plant(2, {{"CognomeResp", QString(30, 'A')}, {"NomeResp", "B"}});
    // A 30-character surname fills the name piece, so the first name is cut away, and the unset
    // fiscal code shows as 16 blanks.
    EXPECT_TRUE(plants::rigaImpianto(longer).startsWith(QString(30, 'A') + "  C.F. " + QString(16, ' ')));
}

TEST(PlantTransfer, OwnEditorGetsEveryFieldAndThePosition)
{
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const auto &kind = plantKind(k);
        Record r = test::plant(k, {{"Fabbricante", "Baxi"}, {"File02", "/b.pdf"}, {"Proprietario", kYes}});
        // The tag has blanks around it and still selects the kind's own editor.
        const Transfers t = plants::plantTransfer(kind, "  tipo" + QString::number(k) + " ", r, 7);
        QSet<QString> controls;
        for (const Transfer &x : t) {
            EXPECT_EQ(x.form, kind.editorName);
            controls.insert(x.control);
        }
        // Flags that hold neither "Sì" nor "No" are left out, so their boxes stay as they were.
        EXPECT_TRUE(controls.contains("chkProprietario"));
        EXPECT_FALSE(controls.contains("chkTerzo"));
        EXPECT_TRUE(controls.contains("lblFile02"));
        EXPECT_EQ(t.back().control, "lblPosizione");
        EXPECT_EQ(t.back().value.toString(), "7");
        int flags = 0;
        for (const FieldInfo &f : kind.record->fields())
            flags += f.def.flag ? 1 : 0;
        // Every non-flag field, plus Proprietario, the only flag holding "Sì" while the others are
        // blank, plus the final position entry.
        EXPECT_EQ(int(t.size()), int(kind.record->fields().size()) - flags + 1 + 1);
    }
}

TEST(PlantTransfer, ReportEditorGetsThePlantAndThePersonOnly)
{
    // Number of entries each kind sends to its report editor.
    const std::size_t counts[] = {44, 36, 39, 37};
    const RecordTable *reportRecords[] = {&reports::schedaAllegatoII(), &reports::schedaAllegatoIII(),
                                          &reports::schedaAllegatoIV(), &reports::schedaAllegatoV()};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const auto &kind = plantKind(k);
        // Every flag "No", so each of them is written.
        Record r(*kind.record);
        for (const FieldInfo &f : kind.record->fields())
            r.set(f, f.def.flag ? QStringLiteral("No") : QStringLiteral("v"));
        const Transfers t = plants::plantTransfer(kind, reports::reportType(k).callerTag, r, 3);
        ASSERT_EQ(t.size(), counts[k - 1]);
        QSet<QString> reportControls;
        for (const FieldInfo &f : reportRecords[k - 1]->fields())
            reportControls.insert(reports::controlName(f));
        for (const Transfer &x : t) {
            EXPECT_EQ(x.form, reports::reportType(k).editorName);
            // Each control must be one of the report record's controls, and none is a label, so
            // the attachments and the position are not sent.
            EXPECT_TRUE(reportControls.contains(x.control)) << x.control.toStdString();
            EXPECT_FALSE(x.control.startsWith("lbl"));
            EXPECT_NE(x.control, "txtNumRapporto");
        }
    }
    // Kind 3: the winter flag goes to the report's climatisation box, not to a box of its own name.
    const Record exchanger = test::plant(3, {{"Invernale", kYes}});
    const Transfers t = plants::plantTransfer(plantKind(3), "AllegatoIV", exchanger, 1);
    bool climatisation = false;
    for (const Transfer &x : t) {
        EXPECT_NE(x.control, "chkInvernale");
        if (x.control == "chkClimatizzazione")
            climatisation = x.value.toBool();
    }
    EXPECT_TRUE(climatisation);
}

TEST(PlantTransfer, OtherTagsWriteNothing)
{
    const Record r = test::plant(2, {{"Fabbricante", "Baxi"}});
    // For kind 2, only its own tag "tipo2" and its report tag "AllegatoIII" select an editor.
    // Other kinds' tags, a different letter case, an empty tag and unrelated tags all give no
    // entries.
    for (const char *tag : {"AllegatoII", "tipo1", "Tipo2", "allegatoIII", "", "anagrafica"})
        EXPECT_TRUE(plants::plantTransfer(plantKind(2), QLatin1String(tag), r, 1).empty()) << tag;
    EXPECT_FALSE(plants::plantTransfer(plantKind(2), "AllegatoIII", r, 1).empty());
}

TEST(PlantRules, SaveChecksComeInOrder)
{
    const struct {
        const char *maker;
        const char *surname;
        const char *control; // "" when the card may be saved
    } cases[] = {{"", "", "txtFabbricante"},
                 {"  ", "Rossi", "txtFabbricante"},
                 {"Baxi", "", "txtCognomeResp"},
                 {"Baxi", " \t", "txtCognomeResp"},
                 {"Baxi", "Rossi", ""}};
    for (const auto &c : cases) {
        // The maker is checked before the surname, and text of blanks or tabs counts as missing.
        // The result names the control of the first missing field, or holds nothing when the card
        // may be saved.
        const auto missing = plants::firstMissing({{"Fabbricante", c.maker}, {"CognomeResp", c.surname}});
        EXPECT_EQ(missing ? missing->control : QString(), QLatin1String(c.control)) << c.maker << "|" << c.surname;
    }
}

} // namespace
