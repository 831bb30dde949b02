// Timings of the record layer: one record decoded and encoded, a finder's criteria search over a
// large archive against a plain read of the same bytes, and the Excel-readable export.
#include "common/Archive.h"
#include "common/ExcelHtml.h"
#include "common/Lists.h"
#include "common/Record.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

// Number of cards written to the search archive, and the count behind the items and bytes reported
// by the three search benchmarks: 50,000 × 2,935 bytes is 146,750,000 bytes per full read.
constexpr int kArchiveRecords = 50000;
// Rows handed to the Excel writer in each of its iterations.
constexpr int kExcelRows = 50000;

// A card of 59 text fields and 2,935 bytes, shaped like the customer card: names and phones,
// addresses, flags, short codes, long notes and attachment paths.
const RecordTable &cardTable()
{
    // Built once, on the first call. The field order set here is the order that cardValues and
    // card walk by index, so the three stay in step.
    static const RecordTable table = [] {
        std::vector<FieldDef> fields;
        const char *names30[] = {"Cognome", "Nome",      "TelCasa",  "TelUff",  "TelCel",  "Fax",  "Carta",
                                 "Scade",   "Matricola", "Fabbrica", "Modello", "Tecnico", "Ref1", "Ref2",
                                 "Ref3",    "Ref4",      "Ref5",     "Ref6",    "Ref7",    "Ref8"};
        for (const char *n : names30)
            fields.push_back(Text(QString::fromLatin1(n), 30));
        const char *names50[] = {"Indirizzo", "Comune", "Email",  "Recapito", "Impianto", "Catasto",
                                 "Sede",      "Luogo",  "Altro1", "Altro2",   "Altro3",   "Altro4"};
        for (const char *n : names50)
            fields.push_back(Text(QString::fromLatin1(n), 50));
        for (int i = 1; i <= 8; ++i)
            fields.push_back(Flag(QStringLiteral("Flag%1").arg(i)));
        for (int i = 1; i <= 10; ++i)
            fields.push_back(Text(QStringLiteral("Codice%1").arg(i), 10));
        for (int i = 1; i <= 6; ++i)
            fields.push_back(Text(QStringLiteral("Nota%1").arg(i), 250));
        for (int i = 1; i <= 3; ++i)
            fields.push_back(Text(QStringLiteral("Potenza%1").arg(i), 20));
        // The record size is passed on its own rather than summed from the fields. The text
        // capacities alone add up to 2,860.
        return RecordTable(fields, 2935);
    }();
    return table;
}

// A value for each field: about two thirds of the capacity, accented letters here and there.
std::vector<QString> cardValues(int n)
{
    static const QString words[] = {QStringLiteral("Rossi"),  QStringLiteral("Bianchi"), QStringLiteral("Città"),
                                    QStringLiteral("Verdi"),  QStringLiteral("caldaia"), QStringLiteral("Milano"),
                                    QStringLiteral("perché"), QStringLiteral("Torino"),  QStringLiteral("via Po")};
    std::vector<QString> values;
    for (const FieldInfo &f : cardTable().fields()) {
        if (f.def.flag) {
            // Flags alternate by the parity of n plus the field's offset, so neighbouring cards
            // and fields differ.
            values.push_back((n + f.offset) % 2 ? QStringLiteral("Sì") : QStringLiteral("No"));
            continue;
        }
        // Each value starts with the card number so cards differ. Words are then appended,
        // starting from index n plus the field's offset, until the text reaches two thirds of
        // capacity. For example, a 30-character field stops once it holds at least 20 characters.
        QString v = QString::number(n);
        for (int w = n + f.offset; v.size() < f.def.capacity * 2 / 3; ++w)
            v += u' ' + words[w % std::size(words)];
        // The last word can overshoot the capacity. For a 10-character code, "12345" is below the
        // target of 6, so one word is appended, giving for instance 11 characters, which are cut
        // to 10.
        values.push_back(v.left(f.def.capacity));
    }
    return values;
}

Record card(int n)
{
    Record r(cardTable());
    const auto values = cardValues(n);
    // Values are set by position, which relies on cardValues returning exactly one value per field
    // in table order.
    for (std::size_t i = 0; i < values.size(); ++i)
        r.set(cardTable().fields()[i], values[i]);
    return r;
}

// The archive the search reads: written once per run in a temporary folder.
const QString &archivePath()
{
    // The folder lives until the program exits. The path is computed once, so the file is written
    // on the first call and shared by every benchmark that reads it. Failing to create it aborts
    // the run.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("Clienti.pro"));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        for (int n = 1; n <= kArchiveRecords; ++n)
            f.write(card(n).bytes());
        return p;
    }();
    return path;
}

void BM_RecordDecode(benchmark::State &state)
{
    const Record r = card(12345);
    for (auto _ : state) {
        for (const FieldInfo &f : cardTable().fields())
            benchmark::DoNotOptimize(r.get(f));
    }
    // Items are the 59 fields decoded per iteration, and bytes are one record's size.
    state.SetItemsProcessed(state.iterations() * qint64(cardTable().fields().size()));
    state.SetBytesProcessed(state.iterations() * cardTable().size());
}
BENCHMARK(BM_RecordDecode);

// Same walk as BM_RecordDecode, but each get also pays for finding the field by its name.
void BM_RecordDecodeByName(benchmark::State &state)
{
    const Record r = card(12345);
    for (auto _ : state) {
        for (const FieldInfo &f : cardTable().fields())
            benchmark::DoNotOptimize(r.get(f.def.name));
    }
    state.SetItemsProcessed(state.iterations() * qint64(cardTable().fields().size()));
}
BENCHMARK(BM_RecordDecodeByName);

void BM_RecordEncode(benchmark::State &state)
{
    const auto values = cardValues(12345);
    // One record is reused: each iteration overwrites every field, then takes bytes() so the
    // encoded result is used.
    Record r(cardTable());
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i)
            r.set(cardTable().fields()[i], values[i]);
        benchmark::DoNotOptimize(r.bytes().constData());
    }
    state.SetItemsProcessed(state.iterations() * qint64(values.size()));
    state.SetBytesProcessed(state.iterations() * cardTable().size());
}
BENCHMARK(BM_RecordEncode);

// What a finder matches: the typed criteria on three fields.
qint64 countHits(const std::vector<Record> &records)
{
    // Field lookups are done once, on the first call, and the references are kept across calls.
    static const FieldInfo &cognome = cardTable().field(QStringLiteral("Cognome"));
    static const FieldInfo &nome = cardTable().field(QStringLiteral("Nome"));
    static const FieldInfo &comune = cardTable().field(QStringLiteral("Comune"));
    static const QString typed[] = {QStringLiteral("ROSSI"), QStringLiteral("verdi"), QStringLiteral("Mil")};
    qint64 hits = 0;
    for (const Record &r : records) {
        // A criterion is built fresh for each record, pairing the typed text with that record's
        // decoded value.
        const std::vector<lists::Criterion> criteria = {
            {typed[0], r.get(cognome)}, {typed[1], r.get(nome)}, {typed[2], r.get(comune)}};
        if (lists::matches(criteria))
            ++hits;
    }
    return hits;
}

// What a finder does: read every record, match the criteria, keep the hits.
void BM_CriteriaSearch(benchmark::State &state)
{
    // Taken before the loop, so any first-time writing of the archive falls outside the timed
    // iterations.
    const QString path = archivePath();
    qint64 hits = 0;
    for (auto _ : state) {
        // Each iteration reads and decodes the whole file again, as a finder does on every search.
        const auto records = readArchive(path, cardTable());
        if (!records) {
            state.SkipWithError("archive not readable");
            break;
        }
        hits = countHits(*records);
        benchmark::DoNotOptimize(hits);
    }
    // The counter shows the hit count from the last iteration.
    state.counters["hits"] = double(hits);
    state.SetItemsProcessed(state.iterations() * kArchiveRecords);
    state.SetBytesProcessed(state.iterations() * qint64(kArchiveRecords) * cardTable().size());
}
// Runs for at least 3 seconds, so each figure covers several full reads of the archive.
BENCHMARK(BM_CriteriaSearch)->Unit(benchmark::kMillisecond)->MinTime(3);

// The search's own work without the file: the records already in memory.
void BM_CriteriaMatchInMemory(benchmark::State &state)
{
    // Read once, outside the loop, so only the matching over the records in memory is timed. A
    // failure returns before any iteration runs.
    const auto records = readArchive(archivePath(), cardTable());
    if (!records) {
        state.SkipWithError("archive not readable");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(countHits(*records));
    state.SetItemsProcessed(state.iterations() * kArchiveRecords);
}
BENCHMARK(BM_CriteriaMatchInMemory)->Unit(benchmark::kMillisecond);

// The floor for the search: the same file's bytes read into memory and nothing else.
void BM_PlainRead(benchmark::State &state)
{
    const QString path = archivePath();
    for (auto _ : state) {
        // The file is opened anew in each iteration and read in one call. The bytes may come from
        // the system's cache after the first read.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("archive not readable");
            break;
        }
        const QByteArray bytes = f.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * qint64(kArchiveRecords) * cardTable().size());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_ExcelWriter(benchmark::State &state)
{
    const std::vector<ExcelColumn> columns = {
        {QStringLiteral("Cognome"), 150}, {QStringLiteral("Nome"), 150},          {QStringLiteral("Indirizzo"), 250},
        {QStringLiteral("Comune"), 200},  {QStringLiteral("Prov"), 50},           {QStringLiteral("Telefono"), 120},
        {QStringLiteral("Email"), 200},   {QStringLiteral("Importo"), 100, true},
    };
    std::vector<QStringList> rows;
    // Rows are built before the loop, so only document generation is timed.
    rows.reserve(kExcelRows);
    for (int n = 1; n <= kExcelRows; ++n) {
        const auto v = cardValues(n);
        // Indices 0, 1, 20, 21, 2 and 22 are Cognome, Nome, Indirizzo, Comune, TelCasa and Email
        // in cardTable's order. The appended " & <dintorni>" puts & and < characters in every row.
        rows.push_back({v[0], v[1], v[20], v[21] + QStringLiteral(" & <dintorni>"), QStringLiteral("MI"), v[2], v[22],
                        QStringLiteral("%1,50").arg(n)});
    }
    for (auto _ : state) {
        const QByteArray doc = ModelloExcelHtml(QStringLiteral("Clienti"), columns, rows);
        benchmark::DoNotOptimize(doc.constData());
        // The size is the same in every iteration; it is set inside the loop because the document
        // only exists there.
        state.counters["bytes"] = double(doc.size());
    }
    state.SetItemsProcessed(state.iterations() * kExcelRows);
}
BENCHMARK(BM_ExcelWriter)->Unit(benchmark::kMillisecond);

// Prints the search's time as a multiple of the plain read once both have run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Uses colour only when stdout is a terminal.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Only per-iteration runs are kept, not aggregates. A later run of the same function
            // overwrites the earlier one. Both timed functions use milliseconds, so the adjusted
            // times are comparable.
            if (run.run_type == Run::RT_Iteration)
                seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void printRatio() const
    {
        const auto search = seconds_.find("BM_CriteriaSearch");
        const auto plain = seconds_.find("BM_PlainRead");
        // Prints only when both benchmarks ran, for example when neither was filtered out, and the
        // plain read took some time. For example, 300 ms against 100 ms prints 3.00.
        if (search != seconds_.end() && plain != seconds_.end() && plain->second > 0)
            std::printf("criteria search / plain read: %.2f\n", search->second / plain->second);
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Any argument the library does not recognise ends the program with exit code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed after every benchmark has been reported.
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
