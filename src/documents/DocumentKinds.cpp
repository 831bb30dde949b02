/*
 * Builds, once and on first use, a three-row table of per-kind wording, class names and hints for
 * quotes, receipts and invoices, plus the fixed-width record layout that all three share. makeKind
 * derives each row from a set of Italian phrases and a few explicit values. kinds() keeps the rows
 * in enum order so documentKind can index by enum value, while documentKindByTag searches by
 * trimmed tag. schedaDocumento builds the layout from field groups and line arrays, then
 * checkOffsets compares every resulting offset with a fixed list and throws on the first mismatch.
 * The helpers at the end turn fields and line numbers into control names, tags and archive paths.
 */
#include "documents/DocumentKinds.h"
#include "common/Text.h"
#include <array>
#include <stdexcept>

namespace documents {

namespace {

// Every grammatical form of a kind's name that the captions and hints need; kinds() fills it
// positionally from brace lists, so member order here must match those lists.
struct Words {
    QString plural;    // "Fatture"
    QString lower;     // "fatture"
    QString singular;  // "fattura"
    QString upper;     // "FATTURA"
    QString the;       // "la fattura"
    QString ofThe;     // "della fattura"
    QString a;         // "una fattura"
    QString aNew;      // "una nuova fattura"
    QString firstThe;  // "la prima fattura"
    QString lastThe;   // "l'ultima fattura"
    QString next;      // "la fattura successiva"
    QString previous;  // "la fattura precedente"
    QString current;   // "la fattura corrente"
    QString ofPlural;  // "delle fatture"
    QString thePlural; // "le fatture"
    QString openList;  // "delle fatture non saldate"
    QString flagHint;  // "Contrassegna come fattura saldata."
};

// Concatenates fixed prefixes with the Words forms: for invoices editorClass becomes "TfrmFatture"
// and settingsSection "Numerazione Fatture". When summaries is false the monthly, quarterly,
// annual and import classes stay empty and their four hints are not added.
DocumentKind makeKind(TTipoDocumento tipo, const Words &w, const QString &ext, const QString &flagCaption,
                      const QString &openListClass, const QString &printClass, const QString &classSuffix,
                      bool summaries)
{
    DocumentKind k;
    k.tipo = tipo;
    k.editorClass = QStringLiteral("Tfrm") + w.plural;
    k.editorName = QStringLiteral("frm") + w.plural;
    k.extension = ext;
    k.settingsSection = QStringLiteral("Numerazione ") + w.plural;
    k.callerTag = w.lower;
    // The first three letters of the lowercase plural, so "preventivi" gives "pre_art_" and
    // "ricevute" gives "ric_art_".
    k.articlePrefix = w.lower.left(3) + QStringLiteral("_art_");
    k.numberingCaption = QStringLiteral("Impostazione inizio numerazione ") + w.lower;
    k.caption = QStringLiteral(" Orvantis Pro - Emissione ") + w.plural;
    // Reads k.caption, so it must run after caption is set.
    k.yearCaptionPrefix = k.caption + QStringLiteral(" anno ");
    k.titlePicture = QStringLiteral(":/shell/documenti/") + w.lower + QStringLiteral(".svg");
    k.numberCaption = w.upper + QStringLiteral(" N.");
    k.totalCaption = QStringLiteral("TOTALE ") + w.upper + QLatin1Char(':');
    k.flagCaption = flagCaption;
    k.numberWarning =
        QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il numero ") + w.ofThe + '.';
    k.dateWarning =
        QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare la data ") + w.ofThe + '.';
    k.finderClass = QStringLiteral("TfrmTrova") + w.plural;
    k.openListClass = openListClass;
    k.exportClass = QStringLiteral("TfrmExp") + w.plural;
    k.printClass = printClass;
    if (summaries) {
        k.monthlyClass = QStringLiteral("TfrmRiepMensile") + classSuffix;
        k.quarterlyClass = QStringLiteral("TfrmRiepTrimestrale") + classSuffix;
        k.annualClass = QStringLiteral("TfrmRiepAnnuale") + classSuffix;
        // The import class has the same name for every kind with summaries, unlike the three
        // suffixed summary classes.
        k.importClass = QStringLiteral("TfrmImportaPreventivi");
    }
    // Assigned as a whole list, so the summary hints below must be appended after this assignment
    // or they would be overwritten.
    k.hints = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di " + w.aNew + '.'},
        {"cmdSalva", "Salva o aggiorna " + w.current + '.'},
        {"cmdPrimo", "Visualizza " + w.firstThe + " in archivio."},
        {"cmdIndietro", "Visualizza " + w.previous + " in archivio."},
        {"cmdAvanti", "Visualizza " + w.next + " in archivio."},
        {"cmdUltimo", "Visualizza " + w.lastThe + " in archivio."},
        {"cmdTrova", "Trova " + w.a + " in archivio."},
        {"cmdSospese", "Visualizza il riepilogo " + w.openList + '.'},
        {"cmdEsporta", "Esporta " + w.thePlural + " in archivio in un file di Microsoft Excel."},
        {"cmdStampa", "Stampa " + w.current + '.'},
        {"cmdNumerazione", "Imposta il numero da cui si vuole far partire la numerazione " + w.ofPlural + '.'},
        {"chkSaldata", w.flagHint},
    };
    if (summaries) {
        k.hints.append({"cmdImporta", QStringLiteral("Importa dati da preventivo.")});
        k.hints.append({"cmdRiepMensile", "Visualizza il riepilogo mensile " + w.ofPlural + " emesse."});
        k.hints.append({"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale " + w.ofPlural + " emesse."});
        k.hints.append({"cmdRiepAnnuale", "Visualizza il riepilogo annuale " + w.ofPlural + " emesse."});
    }
    return k;
}

// Static and built on the first call. Rows must follow the enum's declaration order (Preventivo,
// Ricevuta, Fattura), because documentKind indexes by the enum's integer value. Only receipts pass
// a class suffix ("Ric"), and quotes get no summaries.
const std::array<DocumentKind, 3> &kinds()
{
    static const std::array<DocumentKind, 3> table = {
        makeKind(TTipoDocumento::Preventivo,
                 {"Preventivi", "preventivi", "preventivo", "PREVENTIVO", "il preventivo", "del preventivo",
                  "un preventivo", "un nuovo preventivo", "il primo preventivo", "l'ultimo preventivo",
                  "il preventivo successivo", "il preventivo precedente", "il preventivo corrente", "dei preventivi",
                  "i preventivi", "dei preventivi in sospeso", "Contrassegna come preventivo in sospeso."},
                 ".pre", "In sospeso", "TfrmSospesePre", "TfrmStampaPre", "", false),
        makeKind(TTipoDocumento::Ricevuta,
                 {"Ricevute", "ricevute", "ricevuta", "RICEVUTA", "la ricevuta", "della ricevuta", "una ricevuta",
                  "una nuova ricevuta", "la prima ricevuta", "l'ultima ricevuta", "la ricevuta successiva",
                  "la ricevuta precedente", "la ricevuta corrente", "delle ricevute", "le ricevute",
                  "delle ricevute non saldate", "Contrassegna come ricevuta saldata."},
                 ".ric", "Saldata", "TfrmSospeseRic", "TfrmStampaRic", "Ric", true),
        makeKind(TTipoDocumento::Fattura,
                 {"Fatture", "fatture", "fattura", "FATTURA", "la fattura", "della fattura", "una fattura",
                  "una nuova fattura", "la prima fattura", "l'ultima fattura", "la fattura successiva",
                  "la fattura precedente", "la fattura corrente", "delle fatture", "le fatture",
                  "delle fatture non saldate", "Contrassegna come fattura saldata."},
                 ".fat", "Saldata", "TfrmSospese", "TfrmStampaFat", "", true),
    };
    return table;
}

// Makes kLines fields named prefix plus a two-digit line number, "Quant01" to "Quant30". When flag
// is set, Flag fields are made and capacity is ignored.
std::vector<FieldDef> lineArray(const QString &name, int capacity, bool flag = false)
{
    std::vector<FieldDef> out;
    for (int n = 1; n <= kLines; ++n)
        out.push_back(flag ? Flag(lineName(name, n)) : Text(lineName(name, n), capacity));
    return out;
}

// The byte offset of every field group as files written by every version of the program hold them.
void checkOffsets(const RecordTable &t)
{
    // Offsets of the single fields. For text fields they step by capacity plus one: NumFatt (30)
    // at 0 puts Data at 31, and Data (20) puts Ditta at 52.
    const std::pair<const char *, int> fixed[] = {
        {"NumFatt", 0},          {"Data", 31},
        {"Ditta", 52},           {"ViaDitta", 103},
        {"CapDitta", 154},       {"CittaDitta", 167},
        {"ProvDitta", 218},      {"IvaDitta", 221},
        {"CodFiscDitta", 252},   {"Libero01", 283},
        {"Libero02", 334},       {"Cliente", 385},
        {"ViaCliente", 436},     {"CapCliente", 487},
        {"CittaCliente", 500},   {"ProvCliente", 551},
        {"IvaCliente", 554},     {"CodFiscCliente", 585},
        {"Riferimenti", 616},    {"Pagamento", 667},
        {"Banca", 718},          {"Iban", 769},
        {"Impianto", 820},       {"Catasto", 871},
        {"Matricola", 922},      {"Fabbricante", 953},
        {"Modello", 984},        {"PotenzaMax", 1015},
        {"TotImponibile", 4516}, {"PercIva", 4527},
        {"TotImposta", 4538},    {"TotIva", 4549},
        {"TotEsente", 4560},     {"TotFattura", 4571},
        {"Note", 4582},          {"Saldata", 4833},
    };
    // First offset and stride of each line array. Line n sits at first + step × (n − 1), so
    // Quant07 is expected at 1036 + 7 × 6 = 1078. Each array ends where the next begins: 1036 + 7
    // × 30 = 1246, which is where Codice starts.
    const std::tuple<const char *, int, int> arrays[] = {
        {"Quant", 1036, 7},      {"Codice", 1246, 21},  {"Desc", 1876, 56}, {"Prezzo", 3556, 11},
        {"PercSconto", 3886, 7}, {"Importo", 4096, 11}, {"Es", 4426, 3},
    };
    // A single mismatch aborts building the table with a logic_error naming the field and the
    // expected offset, so a layout edit that shifts any field fails on first use.
    auto expect = [&t](const QString &name, int offset) {
        if (t.field(name).offset != offset)
            throw std::logic_error(
                ("document record: field " + name + " is not at offset " + QString::number(offset)).toStdString());
    };
    for (const auto &[name, offset] : fixed)
        expect(QString::fromLatin1(name), offset);
    for (const auto &[name, first, step] : arrays)
        for (int n = 1; n <= kLines; ++n)
            expect(lineName(QString::fromLatin1(name), n), first + step * (n - 1));
}

} // namespace

// Relies on the rows of kinds() matching enum order; each of the three enum values has a row.
const DocumentKind &documentKind(TTipoDocumento tipo)
{
    return kinds()[size_t(tipo)];
}

// Only the argument is trimmed, and the comparison is exact and case-sensitive: " fatture " finds
// invoices, "Fatture" finds nothing. The pointer refers to the static table, so it stays valid for
// the program's life.
const DocumentKind *documentKindByTag(const QString &callerTag)
{
    const QString tag = text::trim(callerTag);
    for (const DocumentKind &k : kinds())
        if (k.callerTag == tag)
            return &k;
    return nullptr;
}

// Groups are listed in file order and the second argument is the record size, 4836 bytes. Offsets
// are checked before the static is published; if checkOffsets throws, the static stays
// uninitialised and the next call tries again.
const RecordTable &schedaDocumento()
{
    static const RecordTable table = [] {
        RecordTable t(
            {
                {Text("NumFatt", 30), Text("Data", 20)},
                {Text("Ditta", 50), Text("ViaDitta", 50), Text("CapDitta", 12), Text("CittaDitta", 50),
                 Text("ProvDitta", 2), Text("IvaDitta", 30), Text("CodFiscDitta", 30), Text("Libero01", 50),
                 Text("Libero02", 50)},
                {Text("Cliente", 50), Text("ViaCliente", 50), Text("CapCliente", 12), Text("CittaCliente", 50),
                 Text("ProvCliente", 2), Text("IvaCliente", 30), Text("CodFiscCliente", 30)},
                {Text("Riferimenti", 50), Text("Pagamento", 50), Text("Banca", 50), Text("Iban", 50)},
                {Text("Impianto", 50), Text("Catasto", 50), Text("Matricola", 30), Text("Fabbricante", 30),
                 Text("Modello", 30), Text("PotenzaMax", 20)},
                lineArray(QStringLiteral("Quant"), 6),
                lineArray(QStringLiteral("Codice"), 20),
                lineArray(QStringLiteral("Desc"), 55),
                lineArray(QStringLiteral("Prezzo"), 10),
                lineArray(QStringLiteral("PercSconto"), 6),
                lineArray(QStringLiteral("Importo"), 10),
                lineArray(QStringLiteral("Es"), 2, true),
                {Text("TotImponibile", 10), Text("PercIva", 10), Text("TotImposta", 10), Text("TotIva", 10),
                 Text("TotEsente", 10), Text("TotFattura", 10), Text("Note", 250), Flag("Saldata")},
            },
            4836);
        checkOffsets(t);
        return t;
    }();
    return table;
}

bool isPlantField(const QString &fieldName)
{
    // The same six names as the fifth field group of the record.
    static const QStringList plant = {"Impianto", "Catasto", "Matricola", "Fabbricante", "Modello", "PotenzaMax"};
    return plant.contains(fieldName);
}

// The flag test comes first, so a flag is never named "mem". Examples: PotenzaMax gives
// "memPotenzaMax", Saldata "chkSaldata", Es07 "chkEs07" and Quant07 "txtQuant07".
QString controlName(const FieldInfo &field)
{
    if (field.def.flag)
        return QStringLiteral("chk") + field.def.name;
    if (isPlantField(field.def.name))
        return QStringLiteral("mem") + field.def.name;
    return QStringLiteral("txt") + field.def.name;
}

QString lineName(const QString &prefix, int line)
{
    // Width 2 is a minimum with zero padding: 7 gives "07", 30 gives "30", and larger numbers are
    // not cut.
    return prefix + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

QString articleTag(const DocumentKind &kind, int line)
{
    return lineName(kind.articlePrefix, line);
}

QString archivePath(const QString &folder, const DocumentKind &kind, const QString &year)
{
    // Only the year is trimmed; the folder is used as given, so a trailing slash on it yields a
    // double slash. Folder "arch" with year " 24 " for receipts gives "arch/24.ric".
    return folder + QLatin1Char('/') + text::trim(year) + kind.extension;
}

} // namespace documents
