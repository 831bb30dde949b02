/*
 * Defines the fixed byte layouts of four kinds of plant record, and everything each kind needs
 * around its layout: screen controls and captions, key and tab orders, print rows and spreadsheet
 * export columns. Each record table is built once, on first use, from blocks of text and flag
 * fields, and is then checked against the byte offsets it must keep. Display and export text comes
 * from Value rules. One template evaluates these rules either over a card of field texts or over a
 * record's bytes. The four PlantKind descriptions sit in one static array indexed by kind number
 * minus one, and the public functions derive control names, orders, records, cards and export rows
 * from the kind they are given.
 */
#include "plants/SchedaImpianto.h"
#include "common/Attachments.h"
#include "common/Text.h"
#include <QDir>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace plants {

namespace {

// A single space. The second kind uses it as the separator that puts the flame fuel after the yes
// or no answer in its print row.
const QString sp = QStringLiteral(" ");

// Builds text fields from name and capacity pairs, in list order, reading names as Latin-1. The
// offsets below show each stored text taking its capacity plus one byte: Catasto, 50 characters,
// lies at 0 and PotenzaMax at 51.
std::vector<FieldDef> texts(std::initializer_list<std::pair<const char *, int>> list)
{
    std::vector<FieldDef> out;
    for (const auto &[name, capacity] : list)
        out.push_back(Text(QString::fromLatin1(name), capacity));
    return out;
}

// Builds flag fields in list order. In every table below, consecutive flags lie three bytes apart.
std::vector<FieldDef> flags(std::initializer_list<const char *> names)
{
    std::vector<FieldDef> out;
    for (const char *name : names)
        out.push_back(Flag(QString::fromLatin1(name)));
    return out;
}

// Where the files of other programs expect each field: a table that does not put a field there is
// a fault of the program, found at start-up before any file is touched.
void checkOffsets(const RecordTable &table, std::initializer_list<std::pair<const char *, int>> offsets)
{
    // Pairs are checked one by one, so the first misplaced field stops the check and the message
    // reports its name, where it lies and where it should lie.
    for (const auto &[name, offset] : offsets) {
        const FieldInfo &field = table.field(QString::fromLatin1(name));
        if (field.offset != offset)
            throw std::logic_error("plant record field " + std::string(name) + " lies at " +
                                   std::to_string(field.offset) + ", expected " + std::to_string(offset));
    }
}

// Checks the three blocks every plant table shares: identification at 0, responsible person at
// responsible and attachments at attachments. The unit field at 72 is checked by each table
// itself, because its name differs by kind.
void checkCommonBlocks(const RecordTable &table, int responsible, int attachments)
{
    checkOffsets(table, {{"Catasto", 0},
                         {"PotenzaMax", 51},
                         {"ComuneImp", 103},
                         {"ProvImp", 154},
                         {"IndirizzoImp", 157},
                         {"NumImp", 208},
                         {"PalImp", 219},
                         {"ScaImp", 230},
                         {"IntImp", 241},
                         {"Fabbricante", 252},
                         {"Modello", 283},
                         {"Matricola", 314}});
    // Offsets relative to the start of the responsible block. The nine texts end at 328, and the
    // four title flags follow three bytes apart, for 340 bytes in all. Example: in the heating
    // table the block starts at 477, so NomeResp must lie at 508.
    const std::pair<const char *, int> person[] = {{"CognomeResp", 0},    {"NomeResp", 31},    {"CodFiscResp", 62},
                                                   {"RagioneResp", 79},   {"IvaResp", 200},    {"IndirizzoResp", 212},
                                                   {"NumResp", 263},      {"ComuneResp", 274}, {"ProvResp", 325},
                                                   {"Proprietario", 328}, {"Occupante", 331},  {"Amministratore", 334},
                                                   {"Terzo", 337}};
    // Each person field is checked at the block start plus its relative offset.
    for (const auto &[name, offset] : person)
        checkOffsets(table, {{name, responsible + offset}});
    // Three file names and three descriptions, 251 bytes each and 1506 bytes in all. In every
    // table this block ends exactly at the record length passed to RecordTable: 817 + 1506 = 2323.
    const std::pair<const char *, int> files[] = {{"File01", 0},   {"File02", 251},  {"File03", 502},
                                                  {"Desc01", 753}, {"Desc02", 1004}, {"Desc03", 1255}};
    for (const auto &[name, offset] : files)
        checkOffsets(table, {{name, attachments + offset}});
}

} // namespace

// Identification block. Only the unit field's name changes by kind. That field takes the third
// place, 30 characters at offset 72, between PotenzaMax and ComuneImp.
std::vector<FieldDef> identificazioneImpianto(const QString &unitField)
{
    return {Text(QStringLiteral("Catasto"), 50),
            Text(QStringLiteral("PotenzaMax"), 20),
            Text(unitField, 30),
            Text(QStringLiteral("ComuneImp"), 50),
            Text(QStringLiteral("ProvImp"), 2),
            Text(QStringLiteral("IndirizzoImp"), 50),
            Text(QStringLiteral("NumImp"), 10),
            Text(QStringLiteral("PalImp"), 10),
            Text(QStringLiteral("ScaImp"), 10),
            Text(QStringLiteral("IntImp"), 10),
            Text(QStringLiteral("Fabbricante"), 30),
            Text(QStringLiteral("Modello"), 30),
            Text(QStringLiteral("Matricola"), 30)};
}

// Responsible person block: nine texts, then the four flags giving the title of responsibility.
// These flags are in the order that the checks above, titleOf and tabOrder use.
std::vector<FieldDef> responsabileImpianto()
{
    auto block = texts({{"CognomeResp", 30},
                        {"NomeResp", 30},
                        {"CodFiscResp", 16},
                        {"RagioneResp", 120},
                        {"IvaResp", 11},
                        {"IndirizzoResp", 50},
                        {"NumResp", 10},
                        {"ComuneResp", 50},
                        {"ProvResp", 2}});
    // The flags follow the texts, so they start at 328 within the block.
    for (const FieldDef &f : flags({"Proprietario", "Occupante", "Amministratore", "Terzo"}))
        block.push_back(f);
    return block;
}

// Attachment block, placed last in each table. isAttachment recognises its fields by their File
// and Desc prefixes.
std::vector<FieldDef> fileAllegati()
{
    return texts(
        {{"File01", 250}, {"File02", 250}, {"File03", 250}, {"Desc01", 250}, {"Desc02", 250}, {"Desc03", 250}});
}

// Byte layout of a heating unit record. It is built and checked on the first call and shared by
// all later calls. The function-local static makes that first build run once.
const RecordTable &TSchedaGruppoTermico()
{
    static const RecordTable table = [] {
        // Blocks in storage order. 2323 is the record length, and it agrees with the field sizes:
        // the attachments start at 817 and take 1506 bytes.
        RecordTable t({identificazioneImpianto(QStringLiteral("Gruppo")), texts({{"DataInst", 20}}),
                       flags({"Singolo", "Modulare", "Tubo", "Calda"}), texts({{"Max", 10}, {"Utile", 10}}),
                       flags({"Invernale", "Acs", "GPL", "Gas", "Gasolio", "Altro"}),
                       texts({{"AltroComb", 30}, {"Canale", 10}}), flags({"Naturale", "Forzata"}),
                       texts({{"Durezza", 10}}), responsabileImpianto(), fileAllegati()},
                      2323);
        // The responsible block starts at 477, which is Durezza at 466 plus its 11 bytes.
        checkCommonBlocks(t, 477, 817);
        // The kind-specific fields start where Matricola ends, at 345. DataInst takes 21 bytes, so
        // the four layout flags start at 366.
        checkOffsets(t, {{"Gruppo", 72},
                         {"DataInst", 345},
                         {"Singolo", 366},
                         {"Modulare", 369},
                         {"Tubo", 372},
                         {"Calda", 375},
                         {"Max", 378},
                         {"Utile", 389},
                         {"Invernale", 400},
                         {"Acs", 403},
                         {"GPL", 406},
                         {"Gas", 409},
                         {"Gasolio", 412},
                         {"Altro", 415},
                         {"AltroComb", 418},
                         {"Canale", 449},
                         {"Naturale", 460},
                         {"Forzata", 463},
                         {"Durezza", 466}});
        return t;
    }();
    return table;
}

// Chiller record layout, built and checked once like the heating table. Its own fields run from
// 345 to 455; the 340-byte responsible block and the 1506 bytes of attachments then give 2301.
const RecordTable &TSchedaGruppoFrigo()
{
    static const RecordTable table = [] {
        RecordTable t({identificazioneImpianto(QStringLiteral("Gruppo")), texts({{"Circuiti", 30}}),
                       flags({"Recupero", "Fiamma", "Compressione"}),
                       texts({{"FiammaComb", 30}, {"PotFrigorifera", 10}, {"PotTermica", 10}}),
                       flags({"Raffrescamento", "Riscaldamento"}), texts({{"Durezza", 10}}), responsabileImpianto(),
                       fileAllegati()},
                      2301);
        checkCommonBlocks(t, 455, 795);
        checkOffsets(t, {{"Gruppo", 72},
                         {"Circuiti", 345},
                         {"Recupero", 376},
                         {"Fiamma", 379},
                         {"Compressione", 382},
                         {"FiammaComb", 385},
                         {"PotFrigorifera", 416},
                         {"PotTermica", 427},
                         {"Raffrescamento", 438},
                         {"Riscaldamento", 441},
                         {"Durezza", 444}});
        return t;
    }();
    return table;
}

// Heat exchanger record layout. Here the responsible block comes before the supply and fluid
// fields, at 383, so the attachments start at 806 and the record is 2312 bytes.
const RecordTable &TSchedaScambiatore()
{
    static const RecordTable table = [] {
        // The supply flags are stored hot water, steam, superheated water, other, unlike the screen's order.
        RecordTable t({identificazioneImpianto(QStringLiteral("Scambiatore")), texts({{"PotTermicaNom", 20}}),
                       flags({"Invernale", "Acs"}), texts({{"Durezza", 10}}), responsabileImpianto(),
                       flags({"CaldaAli", "VaporeAli", "SurriscaldaAli", "AltroAli"}),
                       texts({{"AltroAlimentazione", 30}}), flags({"CaldaFlu", "VaporeFlu", "AltroFlu"}),
                       texts({{"AltroFluido", 30}}), fileAllegati()},
                      2312);
        checkCommonBlocks(t, 383, 806);
        // Supply and fluid fields lie after the responsible block: 383 + 340 = 723 for CaldaAli.
        // AltroFluido ends at 806, where checkCommonBlocks expects the attachments.
        checkOffsets(t, {{"Scambiatore", 72},
                         {"PotTermicaNom", 345},
                         {"Invernale", 366},
                         {"Acs", 369},
                         {"Durezza", 372},
                         {"CaldaAli", 723},
                         {"VaporeAli", 726},
                         {"SurriscaldaAli", 729},
                         {"AltroAli", 732},
                         {"AltroAlimentazione", 735},
                         {"CaldaFlu", 766},
                         {"VaporeFlu", 769},
                         {"AltroFlu", 772},
                         {"AltroFluido", 775}});
        return t;
    }();
    return table;
}

// Cogenerator record layout, with the responsible block in the middle at 387, right after Durezza.
// The fuels start at 727 and the attachments at 810, for 2316 bytes.
const RecordTable &TSchedaCogeneratore()
{
    static const RecordTable table = [] {
        // The fuels are stored natural gas, LPG, gas oil, other, unlike the screen's order.
        RecordTable t({identificazioneImpianto(QStringLiteral("Cogeneratore")),
                       texts({{"Tipologia", 30}, {"Durezza", 10}}), responsabileImpianto(),
                       flags({"Gas", "GPL", "Gasolio", "AltroAli"}), texts({{"AltroAlimentazione", 30}}),
                       flags({"AcquaFlu", "VaporeFlu", "AltroFlu"}), texts({{"AltroFluido", 30}}), fileAllegati()},
                      2316);
        checkCommonBlocks(t, 387, 810);
        checkOffsets(t, {{"Cogeneratore", 72},
                         {"Tipologia", 345},
                         {"Durezza", 376},
                         {"Gas", 727},
                         {"GPL", 730},
                         {"Gasolio", 733},
                         {"AltroAli", 736},
                         {"AltroAlimentazione", 739},
                         {"AcquaFlu", 770},
                         {"VaporeFlu", 773},
                         {"AltroFlu", 776},
                         {"AltroFluido", 779}});
        return t;
    }();
    return table;
}

// ---------------------------------------------------------------------------------------------------
// Value rules

namespace {

// The value rules over any source of a value's fields: field(i) is the trimmed text of fields[i] and
// ticked(i) whether it reads "Sì"; option(j) whether the flag of options[j] reads "Sì", other(j) the
// trimmed text of its other field.
template <typename Fields> QString evaluate(const Value &value, const Fields &in)
{
    // Text gives one trimmed field, and Suffix appends the suffix even when the field is empty, so
    // a blank power prints as " (kW)".
    switch (value.rule) {
    case ValueRule::Text:
        return in.field(0);
    case ValueRule::Suffix:
        return in.field(0) + value.suffix;
    // Joined puts each separator before every field after the first. A missing separator adds
    // nothing, because QStringList::value gives an empty string. With "Milano" and "MI",
    // {"ComuneImp", " ", "ProvImp"} gives "Milano MI"; with an empty province it gives "Milano ".
    case ValueRule::Joined: {
        QString out;
        for (qsizetype i = 0; i < value.fields.size(); ++i)
            out += (i > 0 ? value.separators.value(i - 1) : QString()) + in.field(i);
        return out;
    }
    // The first field picks the yes or no text, and any further fields follow with their
    // separators. Example: Fiamma ticked, FiammaComb "metano", yes "Sì." and separator " " give
    // "Sì. metano".
    case ValueRule::YesNo: {
        QString out = in.ticked(0) ? value.yes : value.no;
        for (qsizetype i = 1; i < value.fields.size(); ++i)
            out += value.separators.value(i - 1) + in.field(i);
        return out;
    }
    // Every option is tested, and a later ticked option overwrites an earlier one. So with several
    // flags ticked, the last in option order shows; with none ticked the result is empty. An
    // option with an other field appends that field's text: opt("Altro", "", "AltroComb") shows
    // only the typed fuel.
    case ValueRule::Choice: {
        QString out;
        for (std::size_t j = 0; j < value.options.size(); ++j) {
            const Option &o = value.options[j];
            if (in.option(j))
                out = o.text + (o.other.isEmpty() ? QString() : in.other(j));
        }
        return out;
    }
    }
    // Reached only when value.rule holds none of the cases above; gives an empty string.
    return {};
}

// Reads a value's fields from a card of field texts by name. Each text is trimmed, so surrounding
// blanks never reach a printed row or the "Sì" test.
struct CardFields {
    const Value &value;
    const Card &card;
    QString named(const QString &name) const { return text::trim(card.value(name)); }
    // An index past the end gives an empty field name, because QStringList::value returns a
    // default QString.
    QString field(qsizetype i) const { return named(value.fields.value(i)); }
    bool ticked(qsizetype i) const { return field(i) == kSi; }
    bool option(std::size_t j) const { return named(value.options[j].flag) == kSi; }
    QString other(std::size_t j) const { return named(value.options[j].other); }
};

// Whether a flag field reads "Sì" (in Windows-1252 'S' and 0xEC), tested on its bytes: the bytes up to 32
// that the reading trims are the characters up to 32.
bool readsYes(const Record &r, const FieldInfo &f)
{
    // p[0] is the stored length and p[1] the first character, matching the capacity-plus-one
    // layout of text fields.
    const auto *p = reinterpret_cast<const unsigned char *>(r.bytes().constData()) + f.offset;
    int begin = 1;
    // The length byte is capped at the capacity, so a larger length still scans only the field's
    // own bytes. Example: capacity 2 and length 5 give end 3.
    int end = 1 + std::min<int>(p[0], f.def.capacity);
    while (begin < end && p[begin] <= 32)
        ++begin;
    while (end > begin && p[end - 1] <= 32)
        --end;
    // Exactly two bytes must remain after trimming. So a stored "Sì" followed by a blank passes,
    // while "Si", or three characters, does not.
    return end - begin == 2 && p[begin] == 'S' && p[begin + 1] == 0xEC;
}

// The fields of a value looked up once in a record table; others holds nullptr for an option without one.
struct ResolvedFields {
    // Parallel to the Value: fields[i] serves value.fields[i], and flags[j] and others[j] serve
    // value.options[j].
    std::vector<const FieldInfo *> fields, flags, others;
};

// Same interface as CardFields, but it reads straight from a record through field infos resolved
// in advance, so evaluating a cell needs no lookup by name.
struct RecordFields {
    const ResolvedFields &resolved;
    const Record &record;
    QString field(qsizetype i) const { return record.get(*resolved.fields[std::size_t(i)]); }
    bool ticked(qsizetype i) const { return readsYes(record, *resolved.fields[std::size_t(i)]); }
    bool option(std::size_t j) const { return readsYes(record, *resolved.flags[j]); }
    QString other(std::size_t j) const { return record.get(*resolved.others[j]); }
};

// A plain field goes to the file straight from the record's bytes. Every other rule is worked out from the
// record, blanks included: an empty field of a joined value leaves its separator, a suffix follows an
// empty field, and the grid shows them so.
exports::Cell exportCell(const RecordTable &table, const Value &value)
{
    // Looks a name up in the table. The pointer refers into the table, so the table must outlive
    // the cell; the tables here are function-local statics.
    const auto field = [&table](const QString &name) { return &table.field(name); };
    // A Text cell keeps only the field, and its computing function stays empty.
    if (value.rule == ValueRule::Text)
        return {{field(value.fields.value(0))}, {}};
    // Names are resolved once, when the cell is built, rather than for each exported record.
    ResolvedFields resolved;
    for (const QString &name : value.fields)
        resolved.fields.push_back(field(name));
    for (const Option &o : value.options) {
        resolved.flags.push_back(field(o.flag));
        resolved.others.push_back(o.other.isEmpty() ? nullptr : field(o.other));
    }
    // The lambda captures both the Value and the resolved pointers by copy, so the cell does not
    // depend on the caller's Value staying alive.
    return {{}, [value, resolved](const Record &r) { return evaluate(value, RecordFields{resolved, r}); }};
}

} // namespace

// Evaluates a rule over a card, as cardRows does for every print row.
QString valueOf(const Value &value, const Card &card)
{
    return evaluate(value, CardFields{value, card});
}

namespace {

// Builders of the Value aggregate, whose members run rule, fields, separators, suffix, yes, no,
// options. Each builder fills only what its rule reads.
Value textOf(const char *f)
{
    return {ValueRule::Text, {QString::fromLatin1(f)}, {}, {}, {}, {}, {}};
}

Value suffixOf(const char *f, const QString &suffix)
{
    return {ValueRule::Suffix, {QString::fromLatin1(f)}, {}, suffix, {}, {}, {}};
}

// Fields and separators in turn: {"ComuneImp", " ", "ProvImp"}.
Value joinedOf(std::initializer_list<const char *> parts)
{
    // Parts alternate field, separator, field. Joined uses a separator only between two fields, so
    // a separator given after the last field is never shown.
    Value v{ValueRule::Joined, {}, {}, {}, {}, {}, {}};
    int i = 0;
    // Even positions go to fields and odd ones to separators, both read as UTF-8.
    for (const char *part : parts)
        (i++ % 2 == 0 ? v.fields : v.separators) << QString::fromUtf8(part);
    return v;
}

// Defaults to kSi and kNo. The chiller's flame row passes "Sì." and "No." so that a full stop
// comes before the fuel.
Value yesNoOf(const char *flag, const QString &yes = kSi, const QString &no = kNo)
{
    return {ValueRule::YesNo, {QString::fromLatin1(flag)}, {}, {}, yes, no, {}};
}

Value choiceOf(std::vector<Option> options)
{
    return {ValueRule::Choice, {}, {}, {}, {}, {}, std::move(options)};
}

// An empty other means the option has no companion text field. exportCell then stores nullptr for
// it, and evaluate never reads it.
Option opt(const char *flag, const char *textUtf8, const char *other = "")
{
    return {QString::fromLatin1(flag), QString::fromUtf8(textUtf8), QString::fromLatin1(other)};
}

// The four responsibility flags. Only the administrator's wording differs: "Amministratore di
// Condominio" in print and "Amministratore Condominio" in export.
Value titleOf(const char *administrator)
{
    return choiceOf({opt("Proprietario", "Proprietario"), opt("Occupante", "Occupante"),
                     opt("Amministratore", administrator), opt("Terzo", "Terzo Responsabile")});
}

PrintRow row(const char *label, Value value)
{
    return {QString::fromUtf8(label), std::move(value)};
}

// Print rows in order: five identification rows, then the kind's own rows, then six rows on the
// responsible person. The unit row takes its label and field from the caller.
std::vector<PrintRow> printRows(const char *unitLabel, const char *unitField, std::vector<PrintRow> middle)
{
    std::vector<PrintRow> rows = {
        row("Codice catasto:", textOf("Catasto")),
        row("Potenza term. nom. tot. max:", suffixOf("PotenzaMax", QStringLiteral(" (kW)"))),
        row(unitLabel, textOf(unitField)),
        row("Comune ubicazione:", joinedOf({"ComuneImp", " ", "ProvImp"})),
        row("Indirizzo:", joinedOf({"IndirizzoImp", " ", "NumImp"})),
    };
    // The kind's rows go between the identification and responsible rows.
    rows.insert(rows.end(), middle.begin(), middle.end());
    const std::vector<PrintRow> last = {
        row("Responsabile dell'impianto:", joinedOf({"CognomeResp", " ", "NomeResp"})),
        row("Ragione Sociale:", textOf("RagioneResp")),
        row("Codice fiscale:", textOf("CodFiscResp")),
        row("Partita IVA:", textOf("IvaResp")),
        row("Indirizzo:", joinedOf({"IndirizzoResp", ",  ", "NumResp", " - ", "ComuneResp", " ", "ProvResp"})),
        row("Titolo di responsabilità:", titleOf("Amministratore di Condominio")),
    };
    rows.insert(rows.end(), last.begin(), last.end());
    return rows;
}

// Export column with a header and width for the on-screen grid, a header and width for the file,
// and the rule that fills it.
ExportColumn col(const char *grid, int gridWidth, const char *file, int fileWidth, Value value)
{
    return {{QString::fromUtf8(grid), gridWidth, QString::fromUtf8(file), fileWidth}, std::move(value)};
}

ExportColumn same(const char *header, int gridWidth, int fileWidth, Value value)
{
    return col(header, gridWidth, header, fileWidth, std::move(value));
}

// Column order: cadastral code and maximum power, then the kind's head, then its middle columns,
// then seven responsible-person columns. The head is the unit, plus the type for heating units.
// exportHeaders and exportCells both follow this order.
std::vector<ExportColumn> exportColumns(std::vector<ExportColumn> head, std::vector<ExportColumn> middle)
{
    std::vector<ExportColumn> columns = {
        same("Codice catasto", 200, 250, textOf("Catasto")),
        col("Potenza termica nominale totale max", 250, "Potenza term. nominale tot. max", 250, textOf("PotenzaMax")),
    };
    columns.insert(columns.end(), head.begin(), head.end());
    columns.insert(columns.end(), middle.begin(), middle.end());
    const std::vector<ExportColumn> last = {
        same("Responsabile impianto", 250, 250, joinedOf({"CognomeResp", " ", "NomeResp"})),
        same("Ragione Sociale", 250, 250, textOf("RagioneResp")),
        same("Codice fiscale", 150, 200, textOf("CodFiscResp")),
        same("Partita IVA", 150, 200, textOf("IvaResp")),
        same("Indirizzo", 250, 250, textOf("IndirizzoResp")),
        same("Comune", 250, 250, textOf("ComuneResp")),
        col("Titolo responsabilità", 200, "Titolo di responsabilità", 250, titleOf("Amministratore Condominio")),
    };
    columns.insert(columns.end(), last.begin(), last.end());
    return columns;
}

// The plant's place and maker, as every export lists them after the unit.
std::vector<ExportColumn> placeAndMaker()
{
    return {same("Comune ubicazione impianto", 250, 250, joinedOf({"ComuneImp", " ", "ProvImp"})),
            same("Indirizzo impianto", 250, 250, joinedOf({"IndirizzoImp", " ", "NumImp"})),
            same("Fabbricante", 250, 250, textOf("Fabbricante")), same("Modello", 250, 250, textOf("Modello")),
            same("Matricola", 250, 250, textOf("Matricola"))};
}

// Concatenates two vectors; used to put each kind's own columns after placeAndMaker's.
template <typename T> std::vector<T> operator+(std::vector<T> a, const std::vector<T> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds the names every kind derives from its number, archive base, plural name and annex.
// Example: baseKind(1, "Gruppi_Termici", "Gruppi Termici", "II") gives archive
// "Gruppi_Termici.pro", editor class "TfrmTipo1", report tag "AllegatoII", section title "IMPIANTO
// TIPO 1 (GRUPPI TERMICI)" and export file "Gruppi_Termici.xls".
PlantKind baseKind(int number, const char *archive, const char *plural, const char *annex)
{
    PlantKind k;
    k.number = number;
    k.archiveFile = QString::fromLatin1(archive) + QStringLiteral(".pro");
    k.editorClass = QStringLiteral("TfrmTipo%1").arg(number);
    k.editorName = QStringLiteral("frmTipo%1").arg(number);
    k.callerTag = QStringLiteral("tipo%1").arg(number);
    k.reportTag = QStringLiteral("Allegato") + QLatin1String(annex);
    k.reportEditor = QStringLiteral("frmAllegato") + QLatin1String(annex);
    k.picture = QStringLiteral("imgAllegato") + QLatin1String(annex);
    const QString name = QString::fromLatin1(plural);
    k.caption = QStringLiteral(" Orvantis Pro - Archivio ") + name;
    k.sectionTitle = QStringLiteral("IMPIANTO TIPO %1 (%2)").arg(number).arg(text::asciiUpper(name));
    k.finderClass = QStringLiteral("TfrmTrovaTipo%1").arg(number);
    k.finderCaption = QStringLiteral(" Trova %1 in archivio").arg(name);
    k.finderTitle = QStringLiteral("Riepilogo ") + name;
    k.exportClass = QStringLiteral("TfrmExpTipo%1").arg(number);
    k.exportCaption = QStringLiteral(" Esporta archivio ") + name;
    k.exportFile = QString::fromLatin1(archive) + QStringLiteral(".xls");
    k.exportSheet = name;
    return k;
}

// Control names are read as Latin-1 and captions as UTF-8, since captions carry characters such as
// "°" and "à".
std::vector<OwnControl> own(std::initializer_list<std::pair<const char *, const char *>> list)
{
    std::vector<OwnControl> out;
    for (const auto &[control, caption] : list)
        out.push_back({QString::fromLatin1(control), QString::fromUtf8(caption)});
    return out;
}

OwnRow line(QStringList controls)
{
    return {std::move(controls)};
}

// Like line, but with the row member after the controls set to true. Kinds one to three use it for
// their first row.
OwnRow captionsAbove(QStringList controls)
{
    return {std::move(controls), true};
}

// Each outer entry is one column. A column holds a list of lines, and each line a list of entries.
OwnRow columns(QList<QList<QStringList>> stacks)
{
    OwnRow row;
    row.columns = std::move(stacks);
    return row;
}

// Caption shared by the water hardness field of all four kinds.
const char *const kDurezzaCaption = "Durezza totale dell'acqua (°fr):";

// Heating unit kind. Its ownControls order becomes its tab order after the common head, while
// ownChain lists only its text fields.
PlantKind kind1()
{
    PlantKind k = baseKind(1, "Gruppi_Termici", "Gruppi Termici", "II");
    k.recordName = QStringLiteral("TSchedaGruppoTermico");
    k.record = &TSchedaGruppoTermico();
    k.unitField = QStringLiteral("Gruppo");
    k.unitCaption = QStringLiteral("GRUPPO TERMICO GT:");
    k.ownControls = own({{"txtDataInst", "Data installazione:"},
                         {"chkSingolo", "Gruppo termico singolo"},
                         {"chkModulare", "Gruppo termico modulare"},
                         {"chkTubo", "Tubo / nastro radiante"},
                         {"chkCalda", "Generatore d'aria calda"},
                         {"txtMax", "Pot. term. nominale max al focolare (kW):"},
                         {"txtUtile", "Pot. term. nominale utile (kW):"},
                         {"chkInvernale", "Climatizzazione invernale"},
                         {"chkAcs", "Produzione ACS"},
                         {"chkGPL", "GPL"},
                         {"chkGas", "Gas naturale"},
                         {"chkGasolio", "Gasolio"},
                         {"chkAltro", "Altro:"},
                         {"txtAltroComb", ""},
                         {"txtCanale", "Depressione nel canale da fumo (Pa):"},
                         {"chkNaturale", "Naturale"},
                         {"chkForzata", "Forzata"},
                         {"txtDurezza", kDurezzaCaption}});
    // Rows mix control names with text such as "Combustibile:", which names no control of this
    // kind.
    k.ownRows = {captionsAbove({"txtFabbricante", "txtModello", "txtMatricola", "txtDataInst"}),
                 line({"chkSingolo", "chkModulare", "chkTubo", "chkCalda"}),
                 line({"txtMax", "txtUtile", "chkInvernale", "chkAcs"}),
                 line({"Combustibile:", "chkGPL", "chkGas", "chkGasolio", "chkAltro", "txtAltroComb", "txtCanale"}),
                 line({QStringLiteral("Modalità evacuazione fumi:"), "chkNaturale", "chkForzata", "txtDurezza"})};
    k.boldCaptions = {"txtGruppo", "txtDataInst"};
    // Only text controls, in screen order; returnChain places them between the common head and the
    // person fields.
    k.ownChain = {"txtDataInst", "txtMax", "txtUtile", "txtAltroComb", "txtCanale", "txtDurezza"};
    k.printRows = printRows(
        "Gruppo termico GT:", "Gruppo",
        {row("Data installazione:", textOf("DataInst")), row("Matricola:", textOf("Matricola")),
         row("Fabbricante e modello:", joinedOf({"Fabbricante", " ", "Modello"})),
         row("Combustibile:", choiceOf({opt("GPL", "GPL"), opt("Gas", "Gas naturale"), opt("Gasolio", "Gasolio"),
                                        opt("Altro", "", "AltroComb")})),
         row("Modalità evacuazione fumi:", choiceOf({opt("Naturale", "Naturale"), opt("Forzata", "Forzata")})),
         row("Climatizzazione invernale:", yesNoOf("Invernale")), row("Produzione ACS:", yesNoOf("Acs")),
         row("Durezza totale dell'acqua:", suffixOf("Durezza", QStringLiteral(" (°fr)")))});
    // The winter heating and hot water columns export the stored flag text as it is, while the
    // print rows turn it into yes or no through yesNoOf.
    k.exportColumns = exportColumns(
        {same("Gruppo Termico GT", 200, 250, textOf("Gruppo")),
         same("Tipologia", 250, 250,
              choiceOf({opt("Singolo", "Gruppo termico singolo"), opt("Modulare", "Gruppo termico modulare"),
                        opt("Tubo", "Tubo o nastro radiante"), opt("Calda", "Generatore d'aria calda")}))},
        placeAndMaker() + std::vector<ExportColumn>{
                              same("Data installazione", 150, 200, textOf("DataInst")),
                              same("Climatizzazione invernale", 150, 200, textOf("Invernale")),
                              same("Produzione ACS", 150, 200, textOf("Acs")),
                              same("Combustibile", 250, 250,
                                   choiceOf({opt("GPL", "GPL"), opt("Gas", "Gas naturale"), opt("Gasolio", "Gasolio"),
                                             opt("Altro", "", "AltroComb")})),
                              col("Potenza termica nominale max al focolare", 250, "Potenza term. nom. max al focolare",
                                  250, suffixOf("Max", QStringLiteral(" (kW)"))),
                              col("Potenza termica nominale utile", 250, "Potenza term. nom. utile", 250,
                                  suffixOf("Utile", QStringLiteral(" (kW)"))),
                              same("Modalità evacuazione fumi", 250, 200,
                                   choiceOf({opt("Naturale", "Naturale"), opt("Forzata", "Forzata")})),
                              same("Depressione nel canale da fumo", 250, 250, textOf("Canale")),
                              col("Durezza tot. acqua", 200, "Durezza totale acqua", 200, textOf("Durezza"))});
    return k;
}

// Chiller kind, set up the same way as the heating kind but over the chiller table.
PlantKind kind2()
{
    PlantKind k = baseKind(2, "Gruppi_Frigo", "Gruppi Frigo", "III");
    k.recordName = QStringLiteral("TSchedaGruppoFrigo");
    k.record = &TSchedaGruppoFrigo();
    k.unitField = QStringLiteral("Gruppo");
    k.unitCaption = QStringLiteral("GRUPPO FRIGO GF:");
    k.ownControls = own({{"txtCircuiti", "N° circuiti:"},
                         {"chkRecupero", "Ad assorbimento per recupero del calore"},
                         {"chkFiamma", "Ad assorbimento a fiamma diretta con combustibile :"},
                         {"txtFiammaComb", ""},
                         {"chkCompressione", "A ciclo di compressione con motore elettrico o endotermico"},
                         {"txtPotFrigorifera", "Potenza frigorifera nominale in raffrescamento (kW):"},
                         {"txtPotTermica", "Potenza termica nominale in riscaldamento (kW):"},
                         {"chkRaffrescamento", "Raffrescamento"},
                         {"chkRiscaldamento", "Riscaldamento"},
                         {"txtDurezza", kDurezzaCaption}});
    k.ownRows = {
        captionsAbove({"txtFabbricante", "txtModello", "txtMatricola", "txtCircuiti"}),
        line({"chkRecupero", "chkFiamma", "txtFiammaComb"}),
        line({"chkCompressione"}),
        line({"txtPotFrigorifera", "txtPotTermica"}),
        line({QStringLiteral("Prova eseguita in modalità:"), "chkRaffrescamento", "chkRiscaldamento", "txtDurezza"}),
    };
    k.boldCaptions = {"txtGruppo",       "chkRecupero",       "chkFiamma",
                      "chkCompressione", "chkRaffrescamento", "chkRiscaldamento"};
    k.ownChain = {"txtCircuiti", "txtFiammaComb", "txtPotFrigorifera", "txtPotTermica", "txtDurezza"};
    // The flame row is built in place: yesNoOf gives the answer, then FiammaComb is added as a
    // second field.
    k.printRows =
        printRows("Gruppo frigo GF:", "Gruppo",
                  {row("N° circuiti:", textOf("Circuiti")), row("Matricola:", textOf("Matricola")),
                   row("Fabbricante e modello:", joinedOf({"Fabbricante", " ", "Modello"})),
                   row("Assorb. recupero calore:", yesNoOf("Recupero")),
                   row("Assorb. fiamma dir. comb.",
                       [] {
                           // The fuel follows the answer. Ticked with "metano" gives "Sì. metano";
                           // unticked with no fuel gives "No. ".
                           Value v = yesNoOf("Fiamma", QStringLiteral("Sì."), QStringLiteral("No."));
                           v.fields << QStringLiteral("FiammaComb");
                           v.separators << sp;
                           return v;
                       }()),
                   row("A ciclo di compressione:", yesNoOf("Compressione")),
                   row("Pot. frig. nom. raffresc.", suffixOf("PotFrigorifera", QStringLiteral(" (kW)"))),
                   row("Pot. termica nom. riscald.", suffixOf("PotTermica", QStringLiteral(" (kW)"))),
                   row("Prova eseguita in modalità:",
                       choiceOf({opt("Raffrescamento", "Raffrescamento"), opt("Riscaldamento", "Riscaldamento")})),
                   row("Durezza totale dell'acqua:", suffixOf("Durezza", QStringLiteral(" (°fr)")))});
    // Each flag exports as its own column of stored text, rather than through a choice as in
    // print.
    k.exportColumns = exportColumns(
        {same("Gruppo Frigo GF", 200, 250, textOf("Gruppo"))},
        placeAndMaker() +
            std::vector<ExportColumn>{
                same("N° circuiti", 150, 200, textOf("Circuiti")),
                same("Ad assorbimento per recupero del calore", 250, 250, textOf("Recupero")),
                same("Ad assorbimento a fiamma diretta con combustibile", 300, 300, textOf("Fiamma")),
                same("Tipo combustibile", 250, 250, textOf("FiammaComb")),
                same("A ciclo di compressione con motore elettrico o endotermico", 330, 330, textOf("Compressione")),
                same("Potenza frigorifera nominale in raffrescamento", 250, 250,
                     suffixOf("PotFrigorifera", QStringLiteral(" (kW)"))),
                same("Potenza termica nominale in riscaldamento", 250, 250,
                     suffixOf("PotTermica", QStringLiteral(" (kW)"))),
                same("Prova eseguita in raffrescamento", 250, 250, textOf("Raffrescamento")),
                same("Prova eseguita in riscaldamento", 250, 250, textOf("Riscaldamento")),
                col("Durezza tot. acqua", 200, "Durezza totale acqua", 200, textOf("Durezza"))});
    return k;
}

// Heat exchanger kind. ownControls lists the supply flags in screen order (hot, superheated,
// steam), which sets the tab order. The table stores them hot, steam, superheated.
PlantKind kind3()
{
    PlantKind k = baseKind(3, "Scambiatori", "Scambiatori", "IV");
    k.recordName = QStringLiteral("TSchedaScambiatore");
    k.record = &TSchedaScambiatore();
    k.unitField = QStringLiteral("Scambiatore");
    k.unitCaption = QStringLiteral("SCAMBIATORE SC:");
    k.ownControls = own({{"txtPotTermicaNom", "Potenza termica nominale (kW):"},
                         {"txtDurezza", kDurezzaCaption},
                         {"chkInvernale", "Climatizzazione invernale"},
                         {"chkAcs", "Produzione ACS"},
                         {"chkCaldaAli", "Acqua calda"},
                         {"chkSurriscaldaAli", "Acqua surriscaldata"},
                         {"chkVaporeAli", "Vapore"},
                         {"chkAltroAli", "Altro:"},
                         {"txtAltroAlimentazione", ""},
                         {"chkCaldaFlu", "Acqua calda"},
                         {"chkVaporeFlu", "Vapore"},
                         {"chkAltroFlu", "Altro:"},
                         {"txtAltroFluido", ""}});
    // Two side-by-side groups. In each, the first line holds the group label and the next two hold
    // flags and the other field.
    k.ownRows = {captionsAbove({"txtFabbricante", "txtModello", "txtMatricola"}),
                 line({"txtPotTermicaNom", "txtDurezza", "chkInvernale", "chkAcs"}),
                 columns({{{"Alimentazione:"},
                           {"chkCaldaAli", "chkSurriscaldaAli"},
                           {"chkVaporeAli", "chkAltroAli", "txtAltroAlimentazione"}},
                          {{"Fluido vettore termico in uscita:"},
                           {"chkCaldaFlu", "chkVaporeFlu"},
                           {"chkAltroFlu", "txtAltroFluido"}}})};
    k.boldCaptions = {"txtScambiatore"};
    k.ownChain = {"txtPotTermicaNom", "txtDurezza", "txtAltroAlimentazione", "txtAltroFluido"};
    // Pairs the Invernale field with the report control name chkClimatizzazione.
    k.reportRenames = {{QStringLiteral("Invernale"), QStringLiteral("chkClimatizzazione")}};
    k.printRows = printRows(
        "Scambiatore SC:", "Scambiatore",
        {row("Matricola:", textOf("Matricola")),
         row("Fabbricante e modello:", joinedOf({"Fabbricante", " ", "Modello"})),
         row("Potenza termica nominale:", suffixOf("PotTermicaNom", QStringLiteral(" (kW)"))),
         row("Durezza totale dell'acqua:", suffixOf("Durezza", QStringLiteral(" (°fr)"))),
         row("Climatizzazione invernale:", yesNoOf("Invernale")), row("Produzione ACS:", yesNoOf("Acs")),
         row("Alimentazione:", choiceOf({opt("CaldaAli", "Acqua calda"), opt("SurriscaldaAli", "Acqua surriscaldata"),
                                         opt("VaporeAli", "Vapore"), opt("AltroAli", "", "AltroAlimentazione")})),
         row("Fluido vettore term. in usc.", choiceOf({opt("CaldaFlu", "Acqua calda"), opt("VaporeFlu", "Vapore"),
                                                       opt("AltroFlu", "", "AltroFluido")}))});
    // In export the "other" supply or fluid reads "Sì. " before the typed text, while print shows
    // only the typed text.
    k.exportColumns = exportColumns(
        {same("Scambiatore SC", 200, 250, textOf("Scambiatore"))},
        placeAndMaker() +
            std::vector<ExportColumn>{
                same("Potenza termica nominale", 200, 250, suffixOf("PotTermicaNom", QStringLiteral(" (kW)"))),
                col("Durezza tot. acqua", 200, "Durezza totale acqua", 250, textOf("Durezza")),
                same("Climatizzazione invernale", 150, 250, textOf("Invernale")),
                same("Produzione ACS", 150, 250, textOf("Acs")),
                same("Alimentazione", 250, 250,
                     choiceOf({opt("CaldaAli", "Acqua calda"), opt("SurriscaldaAli", "Acqua surriscaldata"),
                               opt("VaporeAli", "Vapore"), opt("AltroAli", "Sì. ", "AltroAlimentazione")})),
                col("Fluido vettore termico in uscita", 250, "Fluido vettore termico in uscita", 280,
                    choiceOf({opt("CaldaFlu", "Acqua calda"), opt("VaporeFlu", "Vapore"),
                              opt("AltroFlu", "Sì. ", "AltroFluido")}))});
    return k;
}

// Cogenerator kind. Its first row puts maker, model and serial with line rather than
// captionsAbove, and it sets no bold captions.
PlantKind kind4()
{
    PlantKind k = baseKind(4, "Cogeneratori", "Cogeneratori", "V");
    k.recordName = QStringLiteral("TSchedaCogeneratore");
    k.record = &TSchedaCogeneratore();
    k.unitField = QStringLiteral("Cogeneratore");
    k.unitCaption = QStringLiteral("COGENERATORE CG:");
    k.ownControls = own({{"txtTipologia", "Tipologia:"},
                         {"txtDurezza", kDurezzaCaption},
                         {"chkGas", "Gas naturale"},
                         {"chkGasolio", "Gasolio"},
                         {"chkGPL", "GPL"},
                         {"chkAltroAli", "Altro:"},
                         {"txtAltroAlimentazione", ""},
                         {"chkAcquaFlu", "Acqua"},
                         {"chkVaporeFlu", "Vapore"},
                         {"chkAltroFlu", "Altro"},
                         {"txtAltroFluido", ""}});
    k.ownRows = {
        line({"txtFabbricante", "txtModello", "txtMatricola"}),
        line({"txtTipologia", "txtDurezza"}),
        line({"Alimentazione:", "chkGas", "chkGasolio", "chkGPL", "chkAltroAli", "txtAltroAlimentazione"}),
        line({"Fluido vettore termico in uscita:", "chkAcquaFlu", "chkVaporeFlu", "chkAltroFlu", "txtAltroFluido"}),
    };
    k.ownChain = {"txtTipologia", "txtDurezza", "txtAltroAlimentazione", "txtAltroFluido"};
    k.printRows = printRows(
        "Cogeneratore CG:", "Cogeneratore",
        {row("Matricola:", textOf("Matricola")),
         row("Fabbricante e modello:", joinedOf({"Fabbricante", " ", "Modello"})),
         row("Tipologia:", textOf("Tipologia")),
         row("Durezza totale dell'acqua:", suffixOf("Durezza", QStringLiteral(" (°fr)"))),
         row("Alimentazione:", choiceOf({opt("Gas", "Gas naturale"), opt("Gasolio", "Gasolio"), opt("GPL", "GPL"),
                                         opt("AltroAli", "", "AltroAlimentazione")})),
         row("Fluido vettore term. in usc.",
             choiceOf({opt("AcquaFlu", "Acqua"), opt("VaporeFlu", "Vapore"), opt("AltroFlu", "", "AltroFluido")}))});
    k.exportColumns = exportColumns(
        {same("Cogeneratore CG", 200, 250, textOf("Cogeneratore"))},
        placeAndMaker() + std::vector<ExportColumn>{
                              same("Tipologia", 200, 250, textOf("Tipologia")),
                              col("Durezza tot. acqua", 200, "Durezza totale acqua", 250, textOf("Durezza")),
                              same("Alimentazione", 250, 250,
                                   choiceOf({opt("Gas", "Gas naturale"), opt("Gasolio", "Gasolio"), opt("GPL", "GPL"),
                                             opt("AltroAli", "Sì. ", "AltroAlimentazione")})),
                              col("Fluido vettore termico in uscita", 250, "Fluido vettore termico in uscita", 280,
                                  choiceOf({opt("AcquaFlu", "Acqua"), opt("VaporeFlu", "Vapore"),
                                            opt("AltroFlu", "Sì. ", "AltroFluido")}))});
    return k;
}

// The four kinds, built once on the first call. The index is the kind number minus one, and each
// kind points at its own static record table.
const std::array<PlantKind, 4> &kinds()
{
    static const std::array<PlantKind, 4> table = {kind1(), kind2(), kind3(), kind4()};
    return table;
}

// Text controls common to all kinds, in screen order. The empty third entry is the unit control,
// which returnChain and tabOrder fill in per kind.
const QStringList kHead = {
    "txtCatasto", "txtPotenzaMax", "",          "txtComuneImp",   "txtProvImp", "txtIndirizzoImp", "txtNumImp",
    "txtPalImp",  "txtScaImp",     "txtIntImp", "txtFabbricante", "txtModello", "txtMatricola"};
// Responsible person text controls. The four title flags are added only to the tab order.
const QStringList kPerson = {"txtCognomeResp",   "txtNomeResp", "txtCodFiscResp", "txtRagioneResp", "txtIvaResp",
                             "txtIndirizzoResp", "txtNumResp",  "txtComuneResp",  "txtProvResp"};

// Captions of the controls every kind shares. captionOf falls back to this table after checking
// the unit control and the kind's own controls.
const QHash<QString, QString> &commonCaptions()
{
    static const QHash<QString, QString> captions = {
        {"txtCatasto", "Codice catasto:"},
        {"txtPotenzaMax", "Impianto di potenza termica nominale totale max:"},
        {"txtComuneImp", "Sito nel Comune:"},
        {"txtProvImp", "Prov."},
        {"txtIndirizzoImp", "Indirizzo:"},
        {"txtNumImp", "N."},
        {"txtPalImp", "Pal."},
        {"txtScaImp", "Sc."},
        {"txtIntImp", "Int."},
        {"txtFabbricante", "Fabbricante:"},
        {"txtModello", "Modello:"},
        {"txtMatricola", "Matricola:"},
        {"txtCognomeResp", "Cognome:"},
        {"txtNomeResp", "Nome:"},
        {"txtCodFiscResp", "Codice fiscale:"},
        {"txtRagioneResp", "Ragione Sociale:"},
        {"txtIvaResp", "Partita IVA:"},
        {"txtIndirizzoResp", "Indirizzo:"},
        {"txtNumResp", "N."},
        {"txtComuneResp", "Comune:"},
        {"txtProvResp", "Prov."},
        {"chkProprietario", "Proprietario"},
        {"chkOccupante", "Occupante"},
        {"chkAmministratore", "Amministratore Condominio"},
        {"chkTerzo", "Terzo Responsabile"},
    };
    return captions;
}

// True for File01 to File03 and Desc01 to Desc03. These fields get hidden lbl controls instead of
// edits.
bool isAttachment(const QString &field)
{
    return field.startsWith(QStringLiteral("File")) || field.startsWith(QStringLiteral("Desc"));
}

} // namespace

// Kinds are numbered 1 to 4; any other number throws std::out_of_range.
const PlantKind &plantKind(int number)
{
    if (number < 1 || number > 4)
        throw std::out_of_range("plant kind out of range");
    return kinds()[std::size_t(number - 1)];
}

// Linear search by editor class name, such as "TfrmTipo2"; returns nullptr when no kind matches.
const PlantKind *plantKindByEditor(const QString &className)
{
    for (const PlantKind &k : kinds())
        if (k.editorClass == className)
            return &k;
    return nullptr;
}

QString archivePath(const QString &folder, const PlantKind &kind)
{
    return QDir(folder).filePath(kind.archiveFile);
}

// One control per record field, in table order. Flags become check boxes, attachments become
// hidden controls, the two province fields become combo boxes, and every other text becomes an
// edit.
std::vector<CardControl> cardControls(const PlantKind &kind)
{
    std::vector<CardControl> out;
    for (const FieldInfo &f : kind.record->fields())
        out.push_back({controlOf(kind, f.def.name), f.def.name,
                       f.def.flag                 ? ControlKind::Check
                       : isAttachment(f.def.name) ? ControlKind::Hidden
                       : f.def.name == QLatin1String("ProvImp") || f.def.name == QLatin1String("ProvResp")
                           ? ControlKind::Combo
                           : ControlKind::Edit});
    return out;
}

// The control name is a prefix plus the field name: "chk" for flags, "lbl" for attachments, "txt"
// otherwise. Field "Gruppo" gives "txtGruppo", which captionOf treats as the unit control.
QString controlOf(const PlantKind &kind, const QString &field)
{
    const FieldInfo &f = kind.record->field(field);
    if (f.def.flag)
        return QStringLiteral("chk") + field;
    return (isAttachment(field) ? QStringLiteral("lbl") : QStringLiteral("txt")) + field;
}

// Lookup order: the unit control, then the kind's own controls, then the common captions. An
// unknown control gives an empty caption. An own control listed with "", such as txtAltroComb,
// also returns empty and never reaches the common table.
QString captionOf(const PlantKind &kind, const QString &control)
{
    if (control == QStringLiteral("txt") + kind.unitField)
        return kind.unitCaption;
    for (const OwnControl &c : kind.ownControls)
        if (c.control == control)
            return c.caption;
    return commonCaptions().value(control);
}

// Return-key chain: the common head with the unit control, then the kind's text fields, then the
// responsible texts. It contains no check boxes.
QStringList returnChain(const PlantKind &kind)
{
    QStringList chain = kHead;
    chain[2] = QStringLiteral("txt") + kind.unitField;
    return chain + kind.ownChain + kPerson;
}

// The tab order also covers check boxes: common head, every own control in ownControls order,
// responsible texts, then the four title flags. Attachment controls are left out.
QStringList tabOrder(const PlantKind &kind)
{
    QStringList order = kHead;
    order[2] = QStringLiteral("txt") + kind.unitField;
    for (const OwnControl &c : kind.ownControls)
        order << c.control;
    return order + kPerson + QStringList{"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"};
}

// The VAT number gets the digits rule; the fiscal code and both provinces are trimmed and
// upper-cased. Any other name, known or not, has no rule.
KeyRule keyRule(const QString &control)
{
    if (control == QLatin1String("txtIvaResp"))
        return KeyRule::Digits;
    if (control == QLatin1String("txtCodFiscResp") || control == QLatin1String("txtProvImp") ||
        control == QLatin1String("txtProvResp"))
        return KeyRule::TrimUpper;
    return KeyRule::None;
}

// Only TrimUpper changes the text, so " mi " becomes "MI". Digits and None return the shown text
// unchanged.
QString afterKeyRelease(KeyRule rule, const QString &shown)
{
    return rule == KeyRule::TrimUpper ? text::asciiUpper(text::trim(shown)) : shown;
}

// Fills a fresh record field by field. A flag is stored as ticked only when the card's text,
// untrimmed, equals kSi.
Record toRecord(const PlantKind &kind, const Card &card)
{
    Record r(*kind.record);
    for (const FieldInfo &f : kind.record->fields())
        r.set(f, f.def.flag ? FlagText(card.value(f.def.name) == kSi) : card.value(f.def.name));
    return r;
}

// Reverse of toRecord: every field, flags included, goes into the card under its field name, as
// the record reads it.
Card cardOf(const Record &record)
{
    Card card;
    for (const FieldInfo &f : record.table().fields())
        card.insert(f.def.name, record.get(f));
    return card;
}

// The maker is checked before the responsible surname, so with both blank only the maker's message
// and txtFabbricante are returned. Text of blanks only counts as missing.
std::optional<MissingField> firstMissing(const Card &card)
{
    if (text::trim(card.value(QStringLiteral("Fabbricante"))).isEmpty())
        return MissingField{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il fabbricante "
                                           "dell'impianto."),
                            QStringLiteral("txtFabbricante")};
    if (text::trim(card.value(QStringLiteral("CognomeResp"))).isEmpty())
        return MissingField{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del "
                                           "responsabile dell'impianto."),
                            QStringLiteral("txtCognomeResp")};
    return std::nullopt;
}

// Only edit and combo fields are tested for characters outside Windows-1252. Flags and hidden
// attachment fields are skipped here, and the attachments are checked by
// attachments::hasUnstorableText.
bool hasUnstorableText(const PlantKind &kind, const Card &card)
{
    for (const CardControl &c : cardControls(kind)) {
        const bool typed = c.kind == ControlKind::Edit || c.kind == ControlKind::Combo;
        if (typed && !text::fitsWin1252(card.value(c.field)))
            return true;
    }
    return attachments::hasUnstorableText(card);
}

// One label and text per print row, evaluated from the card with trimmed fields.
std::vector<CardRow> cardRows(const PlantKind &kind, const Card &card)
{
    std::vector<CardRow> rows;
    for (const PrintRow &r : kind.printRows)
        rows.push_back({r.label, valueOf(r.value, card)});
    return rows;
}

// Headers in exportColumns order, which exportCells also follows, so header i belongs to cell i.
std::vector<exports::Column> exportHeaders(const PlantKind &kind)
{
    std::vector<exports::Column> out;
    for (const ExportColumn &c : kind.exportColumns)
        out.push_back(c.column);
    return out;
}

const exports::Cells &exportCells(const PlantKind &kind)
{
    // Cells for all four kinds are built on the first call for any kind, resolving every field
    // name once; later calls share them.
    static const std::array<exports::Cells, 4> cells = [] {
        std::array<exports::Cells, 4> out;
        for (const PlantKind &k : kinds()) {
            for (const ExportColumn &c : k.exportColumns)
                out[std::size_t(k.number - 1)].push_back(exportCell(*k.record, c.value));
        }
        return out;
    }();
    // The index assumes a kind number from 1 to 4, as every kind from kinds() has.
    return cells[std::size_t(kind.number - 1)];
}

// Turns one record into its export row using the cells of this kind.
QStringList exportRow(const PlantKind &kind, const Record &record)
{
    return exports::rowOf(exportCells(kind), record);
}

} // namespace plants
