// The finders, the picks and the export writing of the program at scale: 50,000 customer cards (and
// 200,000 for the customer finder form), 20,000 type-1 reports, 50,000 heat-generator cards (plant kind
// 1), a year of 20,000 appointments and 50,000 articles generated into a temporary folder. Each figure is
// the median of several runs, printed as a multiple of a plain read of the same file (1 MiB chunks into
// one reused buffer). The finder forms are also timed on screen, from the press of Cerca to the drawn
// list, with the longest time in which the window did not answer; the customer finder also as the first
// search of a fresh process. --size N runs every figure on archives of another size (see Sizes).
#include "common/ArchiveScan.h"
#include "common/Export.h"
#include "common/Finder.h"
#include "common/FinderForm.h"
#include "common/Forms.h"
#include "common/Memory.h"
#include "common/ProgramFolder.h"
#include "common/QtServices.h"
#include "common/RecordModel.h"
#include "common/Text.h"
#include "customers/Clienti.h"
#include "customers/ClientiExcel.h"
#include "customers/SchedaCliente.h"
#include "customers/TrovaClienti.h"
#include "document_services/DocumentLists.h"
#include "document_services/DocumentSettings.h"
#include "document_services/ServiceKinds.h"
#include "document_services/TrovaDocumenti.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentTotals.h"
#include "plants/Impianti.h"
#include "plants/SchedaImpianto.h"
#include "plants/TrovaTipo.h"
#include "reports/ReportExport.h"
#include "reports/ReportFinder.h"
#include "reports/ReportTypes.h"
#include "schedule/Scadenze.h"
#include "schedule/SchedaScadenza.h"
#include "statistics/MonthlySums.h"
#include "warehouse/Articoli.h"
#include "warehouse/SchedaArticolo.h"
#include "warehouse/TrovaMagazzino.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS
#endif
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;

// How many cards each archive holds. A size given with --size N takes the place of the 50,000 cards, and the
// other archives keep their proportion to it (the large customer archive 4 N, reports, appointments and
// invoices 2 N / 5): a small size runs every figure in seconds, to see that each still comes out.
struct Sizes {
    int customers = 50000;
    int manyCustomers = 200000;
    int reports = 20000;
    int plants = 50000;
    int appointments = 20000;
    int articles = 50000;
    int invoices = 20000;

    // The appointments must still spread over the whole year, and three cards of each archive carry the name
    // searched for.
    static constexpr int kSmallest = 1000;
    static Sizes of(int n) { return {n, 4 * n, 2 * n / 5, n, 2 * n / 5, n, 2 * n / 5}; }
};
Sizes sizes;

// A figure's text with its archive's count in place of %1, written as in "50,000 cards".
QString label(const char *text, int count)
{
    return QString::fromUtf8(text).arg(QLocale(QLocale::English).toString(count));
}

// Deterministic words, accented letters included.
const QString &word(int n)
{
    static const QString words[] = {
        QStringLiteral("Rossi"),   QStringLiteral("Bianchi"), QStringLiteral("Città"),    QStringLiteral("Verdi"),
        QStringLiteral("caldaia"), QStringLiteral("Milano"),  QStringLiteral("perché"),   QStringLiteral("Torino"),
        QStringLiteral("via Po"),  QStringLiteral("Ferrari"), QStringLiteral("Esposito"), QStringLiteral("Forlì"),
        QStringLiteral("Romano"),  QStringLiteral("Colombo"), QStringLiteral("Ricci"),    QStringLiteral("Marino"),
    };
    return words[unsigned(n * 2654435761u) % std::size(words)];
}

// A value of about a third of the field, as a filled card has (long notes and attachments are rare).
QString value(const FieldInfo &f, int n)
{
    if (f.def.flag)
        return (n + f.offset) % 3 ? kNo : kSi;
    QString v = word(n + f.offset);
    for (int w = 1; v.size() < f.def.capacity / 3; ++w)
        v += u' ' + word(n * 7 + f.offset + w);
    return v.left(f.def.capacity);
}

Record filled(const RecordTable &table, int n)
{
    Record r(table);
    for (const FieldInfo &f : table.fields())
        r.set(f, value(f, n));
    return r;
}

// Writes count records; three of them (spread over the file) carry the name searched for.
void generate(const QString &path, const RecordTable &table, int count, const QString &nameField)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    const FieldInfo &name = table.field(nameField);
    for (int n = 1; n <= count; ++n) {
        Record r = filled(table, n);
        if (n == 17 || n == count / 2 || n == count - 3)
            r.set(name, QStringLiteral("Zanardelli %1").arg(n));
        f.write(r.bytes());
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds, the median of kRuns runs after one warm-up run.
double timed(const std::function<void()> &work)
{
    work();
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

double plainRead(const QString &path)
{
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    return timed([&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        qint64 total = 0;
        for (qint64 n; (n = f.read(buffer.data(), buffer.size())) > 0;)
            total += n;
        if (total != f.size())
            std::abort();
    });
}

qint64 statusKiB(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The peak of resident memory over the work, above what was resident before it (MiB).
double peakGrowth(const std::function<void()> &work)
{
    // Freed memory goes back to the system first, so that what an earlier figure used is not counted as
    // resident; writing 5 to clear_refs then resets VmHWM to the present VmRSS.
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    reset.close();
    const qint64 before = statusKiB("VmRSS:");
    work();
    return double(statusKiB("VmHWM:") - before) / 1024.0;
}

// Only the figures whose text holds this (the program's first argument), when given.
QString only;

bool wanted(const QString &what)
{
    return only.isEmpty() || what.contains(only);
}

// One line: the median time, its ratio to the plain read, and the peak memory the work adds.
void figure(const QString &what, const std::function<void()> &work, double plain)
{
    if (!wanted(what))
        return;
    const double growth = peakGrowth(work);
    const double ms = timed(work);
    std::printf("%-50s %7.1f ms, peak memory +%.1f MiB: %.1fx plain read\n", qPrintable(what), ms, growth, ms / plain);
    std::fflush(stdout);
}

// The size of an export file, when a figure above wrote it.
void fileSize(const char *what, const QString &file)
{
    if (QFile::exists(file))
        std::printf("%s %.1f MB\n", what, double(QFile(file).size()) / 1e6);
}

void check(bool ok, const QString &what)
{
    if (!ok) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(what));
        std::exit(1);
    }
}

// One search in a finder form on screen, as the user makes it, with every criterion blank: from the press
// of Cerca (the wait message drawn at once, then the search the click runs) to the filled list drawn and
// laid out to its last row. Beside the time, the longest stretch in which the window did not turn its event
// loop (so could not repaint nor take a press of Interrompi), from the press to the end of that layout: the
// reading, the sort, the list handed to the view and its first drawing.
struct FormSearch {
    double ms = 0;
    double longest = 0;
};

FormSearch searchInForm(FinderForm &form, int expected, const QString &what)
{
    form.show();
    // Opened and drawn, with nothing left in its queue, as it stands when the user presses Cerca.
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    turns.start();
    form.btnCercaMouseDown();
    form.btnCercaClick();
    const auto *list = form.findChild<QAbstractItemView *>(QStringLiteral("lstRecords"));
    check(list && list->isVisible() && list->model()->rowCount() == expected, what);
    // The rows are placed a batch at a time while the window answers: timed until the last one is.
    const QModelIndex lastRow = list->model()->index(expected - 1, 0);
    while (!list->visualRect(lastRow).isValid())
        QCoreApplication::processEvents();
    form.repaint();
    const qint64 end = clock.nsecsElapsed();
    longest = std::max(longest, end - last);
    turns.stop();
    return {double(end) / 1e6, double(longest) / 1e6};
}

void printFormFigure(const QString &what, const std::vector<FormSearch> &runs, double plain)
{
    std::vector<double> ms;
    std::vector<double> gaps;
    for (const FormSearch &run : runs) {
        ms.push_back(run.ms);
        gaps.push_back(run.longest);
    }
    const double m = median(ms);
    std::printf("%-50s %7.1f ms, longest without answering %.1f ms (worst run %.1f): %.1fx plain read\n",
                qPrintable(what), m, median(gaps), *std::max_element(gaps.begin(), gaps.end()), m / plain);
    std::fflush(stdout);
}

// A finder form searched in this process, a fresh form for each run after one that warms up.
void formFigure(const QString &what, const std::function<FinderForm *()> &make, int expected, double plain)
{
    if (!wanted(what))
        return;
    std::vector<FormSearch> runs;
    for (int run = 0; run <= kRuns; ++run) {
        const std::unique_ptr<FinderForm> form(make());
        const FormSearch timed = searchInForm(*form, expected, what);
        if (run > 0) // the first run warms up
            runs.push_back(timed);
    }
    printFormFigure(what, runs, plain);
}

constexpr const char *kFirstSearchArgument = "--first-customer-search";
constexpr const char *kSizeArgument = "--size";

// In a child process started by firstSearchFigure: the customer finder opened in the program folder given
// and searched once, the first search of the process; prints the milliseconds and the longest stretch
// without answering.
// A count after the folder searches that many times in the process, a fresh finder each time, one line
// for each search. Under callgrind (--collect-atstart=no) each search is collected on its own and dumped
// when it ends.
int firstCustomerSearch(const QString &folder, int searches)
{
    setProgramFolder(folder);
    for (int n = 0; n < searches; ++n) {
        TfrmTrovaClienti form;
        CALLGRIND_TOGGLE_COLLECT;
        const FormSearch timed = searchInForm(form, sizes.customers, "first customer search");
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS;
        std::printf("%.3f %.3f\n", timed.ms, timed.longest);
    }
    return 0;
}

// The first search that a user makes after starting the program: each run is a fresh process that opens
// the customer finder and times its first search as searchInForm does. Everything the program does once
// per process on the way from the press of Cerca to the drawn list (fonts and caches met for the first
// time, first allocations) is counted, as the user waits for it. One run ahead of the timed ones brings
// the archive and the libraries into the system's cache, as any earlier start of the program has.
void firstSearchFigure(const QString &folder, double plain)
{
    const QString what = QStringLiteral("customer search through the finder form, first in a fresh process:");
    if (!wanted(what))
        return;
    std::vector<FormSearch> runs;
    for (int run = 0; run <= kRuns; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(kSizeArgument), QString::number(sizes.customers),
                     QLatin1String(kFirstSearchArgument), folder});
        check(child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
              what);
        const QList<QByteArray> figures = child.readAllStandardOutput().split('\n').value(0).split(' ');
        check(figures.size() == 2, what);
        if (run > 0)
            runs.push_back({figures[0].toDouble(), figures[1].toDouble()});
    }
    printFormFigure(what, runs, plain);
}

// The customer finder on an archive four times as large: the window must answer as often at any size.
void bigCustomerFinder(const QString &folder)
{
    const QString what = label("customer search through the finder form, %1 cards:", sizes.manyCustomers);
    if (!wanted(what))
        return;
    const QString big = folder + QStringLiteral("/grande");
    check(QDir().mkpath(big), "folder");
    const QString archive = customers::archivePath(big);
    generate(archive, customers::TSchedaCliente(), sizes.manyCustomers, QStringLiteral("Cognome"));
    const double plain = plainRead(archive);
    std::printf("customers: %d cards, %.1f MB; plain read %.1f ms\n", sizes.manyCustomers,
                double(QFile(archive).size()) / 1e6, plain);
    setProgramFolder(big);
    formFigure(
        what, [] { return new TfrmTrovaClienti; }, sizes.manyCustomers, plain);
    QFile::remove(archive);
}

void customerFigures(const QString &folder)
{
    using namespace customers;
    const QString archive = archivePath(folder);
    generate(archive, TSchedaCliente(), sizes.customers, QStringLiteral("Cognome"));
    const double plain = plainRead(archive);
    std::printf("customers: %d cards, %.1f MB; plain read %.1f ms\n", sizes.customers,
                double(QFile(archive).size()) / 1e6, plain);

    QStringList three(10);
    three[0] = QStringLiteral("zanardelli");
    const auto searchThree = [&] { check(search(folder, three).value_or(QStringList{}).size() == 3, "3 matches"); };
    figure(label("customer search, %1 cards, 3 matches:", sizes.customers), searchThree, plain);
    const auto searchAll = [&] {
        check(search(folder, QStringList(10)).value_or(QStringList{}).size() == sizes.customers, "all match");
    };
    figure(label("customer search, %1 cards, all match:", sizes.customers), searchAll, plain);
    setProgramFolder(folder);
    formFigure(
        "customer search through the finder form, all match:", [] { return new TfrmTrovaClienti; }, sizes.customers,
        plain);
    firstSearchFigure(folder, plain);
    bigCustomerFinder(folder);
    setProgramFolder(folder);

    const QString chosen = search(folder, three)->value(1);
    const auto pickOne = [&] {
        check(pick(folder, chosen, rigaCliente).value_or(std::vector<finder::Picked>{}).size() == 1, "pick");
    };
    figure(label("customer pick, %1 cards:", sizes.customers), pickOne, plain);

    const QStringList headers(int(exportColumns().size()) + 1);
    const auto gridOpen = [&] {
        RecordModel model(headers);
        check(model.load(exportSource(folder)) && model.rowCount() == sizes.customers, "grid");
        for (int row = 0; row < 30; ++row)
            for (int c = 0; c < model.columnCount(); ++c)
                model.data(model.index(row, c));
    };
    figure(label("customer export grid open, %1 cards:", sizes.customers), gridOpen, plain);

    const QString file = folder + QStringLiteral("/Clienti.xls");
    const auto write = [&] {
        check(exports::writeRows(file, kFoglioExport, exportColumns(), exportSource(folder)) == scan::Outcome::Done,
              "export");
    };
    figure(label("customer export written, %1 cards:", sizes.customers), write, plain);
    fileSize("customer export file:", file);
}

void typeOneReports(const QString &folder)
{
    using namespace reports;
    const ReportType &type = reportType(1);
    const QString archive = folder + QStringLiteral("/2015.al2");
    generate(archive, *type.record, sizes.reports, QStringLiteral("CognomeResp"));
    const double plain = plainRead(archive);
    std::printf("type-1 reports: %d reports, %.1f MB; plain read %.1f ms\n", sizes.reports,
                double(QFile(archive).size()) / 1e6, plain);

    QStringList three(10);
    three[2] = QStringLiteral("zanardelli");
    const auto searchThree = [&] { check(searchReports(archive, type, three).lines.size() == 3, "3 matches"); };
    figure(label("report search, %1 type-1 reports, 3 matches:", sizes.reports), searchThree, plain);
    const auto searchAll = [&] {
        check(searchReports(archive, type, QStringList(10)).lines.size() == sizes.reports, "all match");
    };
    figure(label("report search, %1 type-1 reports, all match:", sizes.reports), searchAll, plain);

    const QString chosen = searchReports(archive, type, three).lines.value(1);
    const auto pickOne = [&] {
        check(pickReports(archive, type, chosen).value_or(std::vector<PickedReport>{}).size() == 1, "pick");
    };
    figure(label("report pick, %1 type-1 reports:", sizes.reports), pickOne, plain);

    const QString file = folder + QStringLiteral("/Allegati_II.xls");
    const auto write = [&] { check(writeExport(file, archive, type) == scan::Outcome::Done, "export"); };
    figure(label("report export written, %1 type-1 reports:", sizes.reports), write, plain);
    fileSize("report export file:", file);
}

void heatGenerators(const QString &folder)
{
    using namespace plants;
    const PlantKind &kind = plantKind(1);
    const QString archive = archivePath(folder, kind);
    generate(archive, *kind.record, sizes.plants, QStringLiteral("CognomeResp"));
    const double plain = plainRead(archive);
    std::printf("plants: %d kind-1 cards, %.1f MB; plain read %.1f ms\n", sizes.plants,
                double(QFile(archive).size()) / 1e6, plain);

    QStringList three(10);
    three[6] = QStringLiteral("zanardelli"); // txtCognomeResp
    const auto searchThree = [&] {
        check(search(folder, kind, three).value_or(QStringList{}).size() == 3, "3 matches");
    };
    figure(label("plant search, %1 cards, 3 matches:", sizes.plants), searchThree, plain);
    const auto searchAll = [&] {
        check(search(folder, kind, QStringList(10)).value_or(QStringList{}).size() == sizes.plants, "all match");
    };
    figure(label("plant search, %1 cards, all match:", sizes.plants), searchAll, plain);
    setProgramFolder(folder);
    formFigure(
        "plant search through the finder form, all match:", [] { return new TfrmTrovaTipo1; }, sizes.plants, plain);

    const QString chosen = search(folder, kind, three)->value(1);
    const auto pickOne = [&] {
        check(pick(folder, kind, chosen).value_or(std::vector<finder::Picked>{}).size() == 1, "pick");
    };
    figure(label("plant pick, %1 cards:", sizes.plants), pickOne, plain);

    const QStringList headers(int(kind.exportColumns.size()) + 1);
    const auto gridOpen = [&] {
        RecordModel model(headers);
        check(model.load(exportSource(folder, kind)) && model.rowCount() == sizes.plants, "grid");
        for (int row = 0; row < 30; ++row)
            for (int c = 0; c < model.columnCount(); ++c)
                model.data(model.index(row, c));
    };
    figure(label("plant export grid open, %1 cards:", sizes.plants), gridOpen, plain);

    const QString file = folder + QLatin1Char('/') + kind.exportFile;
    const auto write = [&] {
        check(exports::writeRows(file, kind.exportSheet, exportHeaders(kind), exportSource(folder, kind)) ==
                  scan::Outcome::Done,
              "export");
    };
    figure(label("plant export written, %1 cards:", sizes.plants), write, plain);
    fileSize("plant export file:", file);
}

// A year of appointments: filled cards whose date, time and warning days are those of a real one, spread
// over the year, warned 1 to 30 days ahead.
void generateAppointments(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    const RecordTable &table = schedule::TSchedaScadenza();
    for (int n = 1; n <= sizes.appointments; ++n) {
        Record r = filled(table, n);
        const QDate day = QDate(2026, 1, 1).addDays(n % 365);
        const QString hour = QStringLiteral("%1").arg(8 + n % 10, 2, 10, QLatin1Char('0'));
        const QString minutes = QStringLiteral("%1").arg((n % 4) * 15, 2, 10, QLatin1Char('0'));
        r.set(QStringLiteral("Data"), DateText(day));
        r.set(QStringLiteral("Giorno"), MidStr(DateText(day), 1, 2));
        r.set(QStringLiteral("Mese"), schedule::mesi().at(day.month() - 1));
        r.set(QStringLiteral("Anno"), QStringLiteral("2026"));
        r.set(QStringLiteral("OreApp"), hour);
        r.set(QStringLiteral("MinutiApp"), minutes);
        r.set(QStringLiteral("Ora"), hour + u':' + minutes);
        r.set(QStringLiteral("Avviso"), QString::number(1 + n % 30));
        f.write(r.bytes());
    }
}

void appointments(const QString &folder)
{
    using namespace schedule;
    const QString archive = archivePath(folder, QStringLiteral("2026"));
    generateAppointments(archive);
    const double plain = plainRead(archive);
    std::printf("schedule: %d appointments, %.1f MB; plain read %.1f ms\n", sizes.appointments,
                double(QFile(archive).size()) / 1e6, plain);

    const QDate today(2026, 6, 15);
    const int imminent = scanReminder(archive, today).imminent;
    const auto reminder = [&] {
        const ReminderScan scan = scanReminder(archive, today);
        check(scan.ok && scan.records == sizes.appointments && scan.imminent == imminent && imminent > 0, "reminder");
    };
    figure(label("schedule opening: imminent scan, %1 cards:", sizes.appointments), reminder, plain);

    const QStringList headers(int(dueColumns().size()) + 1);
    const auto listFill = [&] {
        RecordModel model(headers);
        check(model.load(dueSource(archive, DueList::Imminent, today, today)) && model.rowCount() == imminent,
              "imminent list");
        for (int row = 0; row < std::min(30, imminent); ++row)
            for (int c = 0; c < model.columnCount(); ++c)
                model.data(model.index(row, c));
    };
    figure(label("imminent due-date list fill, %1 cards:", sizes.appointments), listFill, plain);

    const QString file = folder + QLatin1Char('/') + dueListKind(DueList::Imminent).fileName;
    const exports::Source source = dueSource(archive, DueList::Imminent, today, today);
    const auto write = [&] {
        check(exports::writeRows(file, dueListKind(DueList::Imminent).sheetName, dueColumns(), source) ==
                  scan::Outcome::Done,
              "imminent export");
    };
    figure(label("imminent due-date list written, %1 cards:", sizes.appointments), write, plain);
    std::printf("imminent due-date list: %d rows\n", imminent);
}

// Articles of eight types with the amounts of a real card; three of them (spread over the file) carry the
// brand searched for.
void generateArticles(const QString &path)
{
    static const QString types[] = {
        QStringLiteral("Ricambi caldaie"), QStringLiteral("Tubi rame"),       QStringLiteral("Valvole"),
        QStringLiteral("Raccordi"),        QStringLiteral("Bruciatori"),      QStringLiteral("Pompe"),
        QStringLiteral("Termostati"),      QStringLiteral("Vasi espansione"),
    };
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    const RecordTable &table = warehouse::TSchedaArticolo();
    for (int n = 1; n <= sizes.articles; ++n) {
        Record r = filled(table, n);
        r.set(QStringLiteral("Codice"), QStringLiteral("ART-%1").arg(n, 6, 10, QLatin1Char('0')));
        r.set(QStringLiteral("Tipologia"), types[n % std::size(types)]);
        if (n == 17 || n == sizes.articles / 2 || n == sizes.articles - 3)
            r.set(QStringLiteral("Marca"), QStringLiteral("Zanardelli %1").arg(n));
        const int stock = n % 40;
        r.set(QStringLiteral("Giacenza"), QString::number(stock));
        r.set(QStringLiteral("Sottoscorta"), QString::number(n % 7));
        r.set(QStringLiteral("Costo"), QStringLiteral("%1,50").arg(n % 300));
        r.set(QStringLiteral("Valore"), QStringLiteral("%1,00").arg((n % 300) * stock));
        r.set(QStringLiteral("Prezzo"), QStringLiteral("%1,00").arg(n % 500));
        r.set(QStringLiteral("PercIva"), QStringLiteral("22"));
        r.set(QStringLiteral("Prezzo_con_Iva"), QStringLiteral("%1,20").arg(n % 600));
        f.write(r.bytes());
    }
}

void articles(const QString &folder)
{
    using namespace warehouse;
    const QString archive = archivePath(folder);
    generateArticles(archive);
    const double plain = plainRead(archive);
    std::printf("warehouse: %d articles, %.1f MB; plain read %.1f ms\n", sizes.articles,
                double(QFile(archive).size()) / 1e6, plain);

    QStringList three(10);
    three[2] = QStringLiteral("zanardelli"); // txtMarca
    const auto searchThree = [&] { check(search(folder, three).value_or(QStringList{}).size() == 3, "3 matches"); };
    figure(label("article search, %1 cards, 3 matches:", sizes.articles), searchThree, plain);
    const auto searchAll = [&] {
        check(search(folder, QStringList(10)).value_or(QStringList{}).size() == sizes.articles, "all match");
    };
    figure(label("article search, %1 cards, all match:", sizes.articles), searchAll, plain);
    setProgramFolder(folder);
    formFigure(
        "article search through the finder form, all match:", [] { return new TfrmTrovaMagazzino; }, sizes.articles,
        plain);

    const QString chosen = search(folder, three)->value(1);
    const auto pickOne = [&] { check(chosenArticle(folder, chosen).has_value(), "pick"); };
    figure(label("article pick, %1 cards:", sizes.articles), pickOne, plain);

    const int low = int(lowStockLines(folder).value_or(QStringList{}).size());
    const auto lowStock = [&] {
        check(lowStockLines(folder).value_or(QStringList{}).size() == low && low > 0, "low stock");
    };
    figure(label("low-stock list, %1 cards:", sizes.articles), lowStock, plain);

    const auto oneType = [&] {
        const Inventory inv = inventory(folder, QStringLiteral("valvole"));
        // The valves are the articles n with n % 8 == 2.
        check(inv.complete && inv.lines.size() == (sizes.articles + 6) / 8 && inv.total > 0, "inventory of one type");
    };
    figure(label("inventory of one type, %1 cards:", sizes.articles), oneType, plain);
    const auto allTypes = [&] {
        const Inventory inv = inventory(folder, QString());
        check(inv.complete && inv.lines.size() == sizes.articles, "inventory");
    };
    figure(label("inventory of all articles, %1 cards:", sizes.articles), allTypes, plain);

    const QStringList headers(int(exportColumns().size()) + 1);
    const auto gridOpen = [&] {
        RecordModel model(headers);
        check(model.load(exportSource(folder)) && model.rowCount() == sizes.articles, "grid");
        for (int row = 0; row < 30; ++row)
            for (int c = 0; c < model.columnCount(); ++c)
                model.data(model.index(row, c));
    };
    figure(label("article export grid open, %1 cards:", sizes.articles), gridOpen, plain);

    const QString file = folder + QLatin1Char('/') + kFileExport;
    const auto write = [&] {
        check(exports::writeRows(file, kFoglioExport, exportColumns(), exportSource(folder)) == scan::Outcome::Done,
              "export");
    };
    figure(label("article export written, %1 cards:", sizes.articles), write, plain);
    fileSize("article export file:", file);
}

// 20,000 invoices of one year: filled cards with a real date and amounts, as the editor stores them.
void invoiceFigures(const QString &folder)
{
    using namespace docservices;
    const ServiceKind &kind = serviceKind(documents::TTipoDocumento::Fattura);
    const RecordTable &table = documents::schedaDocumento();
    const QString archive = folder + QStringLiteral("/2025.fat");
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        for (int n = 1; n <= sizes.invoices; ++n) {
            Record r = filled(table, n);
            r.set(QStringLiteral("Data"), QStringLiteral("%1/%2/2025")
                                              .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
                                              .arg(n % 12 + 1, 2, 10, QLatin1Char('0')));
            r.set(QStringLiteral("TotImponibile"), QStringLiteral("%1,50").arg(n % 900 + 100));
            r.set(QStringLiteral("TotImposta"), QStringLiteral("%1,11").arg(n % 200 + 22));
            r.set(QStringLiteral("TotEsente"), QStringLiteral("0,00"));
            r.set(QStringLiteral("TotFattura"), QStringLiteral("%1,61").arg(n % 1100 + 122));
            if (n == 17 || n == sizes.invoices / 2 || n == sizes.invoices - 3)
                r.set(QStringLiteral("Cliente"), QStringLiteral("Zanardelli %1").arg(n));
            f.write(r.bytes());
        }
    }
    const double plain = plainRead(archive);
    std::printf("invoices: %d invoices, %.1f MB; plain read %.1f ms\n", sizes.invoices,
                double(QFile(archive).size()) / 1e6, plain);

    QStringList three(10);
    three[2] = QStringLiteral("zanardelli"); // txtCliente
    const auto searchThree = [&] {
        check(search(archive, kind, three).value_or(QStringList{}).size() == 3, "invoice search");
    };
    figure(label("invoice search, %1 invoices, 3 matches:", sizes.invoices), searchThree, plain);
    const auto searchAll = [&] {
        check(search(archive, kind, QStringList(10)).value_or(QStringList{}).size() == sizes.invoices, "all invoices");
    };
    figure(label("invoice search, %1 invoices, all match:", sizes.invoices), searchAll, plain);
    {
        // The invoice finder searches the year the invoice editor has open: a stand-in editor names it.
        QWidget editor;
        auto *file = new QLabel(archive, &editor);
        file->setObjectName(QStringLiteral("lblFile"));
        forms::registerModule(documentKindOf(kind).editorName, &editor);
        formFigure(
            "invoice search through the finder form, all match:", [] { return new TfrmTrovaFatture; }, sizes.invoices,
            plain);
        forms::clearModules();
    }

    // The totals of a full card, which the summaries and the statistics work out once per document.
    documents::CardTexts card;
    for (int i = 0; i < documents::kLines; ++i)
        card.lines[std::size_t(i)] = {QString::number(i % 7 + 1), QStringLiteral("%1,35").arg(i * 13 + 5),
                                      QString::number(i % 4 * 5), QString(), i % 9 == 0};
    card.percIva = QStringLiteral("22");
    if (wanted("totals of a 30-line card")) {
        constexpr int kCards = 10000;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kCards; ++i)
            check(documents::CalcolaTotali(card).ok, "totals");
        std::printf("%-50s %7.4f ms each\n", "totals of a 30-line card:", double(clock.nsecsElapsed()) / 1e6 / kCards);
    }

    const auto annual = [&] {
        const Summary s = summarise(archive, kind, Period::Year, QString(), QStringLiteral("2025"));
        check(s.ok && s.lines.size() == sizes.invoices, "annual summary");
    };
    figure(label("invoice annual summary, %1 invoices:", sizes.invoices), annual, plain);

    const QString file = folder + QLatin1Char('/') + kind.exportFile;
    const exports::Source source{archive, &table, exportCells()};
    const auto write = [&] {
        check(exports::writeRows(file, kind.exportSheet, exportColumns(kind), source) == scan::Outcome::Done, "export");
    };
    figure(label("invoice export written, %1 invoices:", sizes.invoices), write, plain);
    fileSize("invoice export file:", file);
}

// A year of invoices: every card filled, each dated in one of the twelve months with a total of its own.
void yearOfInvoices(const QString &folder)
{
    const RecordTable &table = documents::schedaDocumento();
    const QString archive = folder + QStringLiteral("/2031.fat");
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        for (int n = 1; n <= sizes.invoices; ++n) {
            Record r = filled(table, n);
            r.set(QStringLiteral("Data"), QStringLiteral("%1/%2/2031")
                                              .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
                                              .arg(n % 12 + 1, 2, 10, QLatin1Char('0')));
            r.set(QStringLiteral("TotFattura"),
                  QStringLiteral("%1,%2").arg(n % 5000).arg(n % 100, 2, 10, QLatin1Char('0')));
            f.write(r.bytes());
        }
    }
    const double plain = plainRead(archive);
    std::printf("invoices: %d documents, %.1f MB; plain read %.1f ms\n", sizes.invoices,
                double(QFile(archive).size()) / 1e6, plain);
    const auto monthlySums = [&] {
        check(statistics::SommeMensili(archive, QStringLiteral("2031")).outcome == statistics::MonthlySums::Done,
              "monthly sums");
    };
    figure(label("statistics, 12 monthly sums, %1 invoices:", sizes.invoices), monthlySums, plain);
}

} // namespace

int main(int argc, char **argv)
{
    // The heap set up as the program sets it up when it starts.
    memory::heapInHugePages();
    // The finder forms are timed on screen: with no display named, an offscreen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's own services, as it installs them when it starts: the finders read the window system's clock.
    QtServices services;
    setServices(&services);
    QStringList args = QCoreApplication::arguments().mid(1);
    // --size N first: the archives' size (see Sizes).
    if (args.size() >= 2 && args[0] == QLatin1String(kSizeArgument)) {
        bool ok = false;
        const int n = args[1].toInt(&ok);
        if (!ok || n < Sizes::kSmallest) {
            std::fprintf(stderr, "%s takes a number of cards from %d up\n", kSizeArgument, Sizes::kSmallest);
            return 2;
        }
        sizes = Sizes::of(n);
        args = args.mid(2);
    }
    // --archives FOLDER: only writes the archives there (Clienti.pro, 2015.al2, Gruppi_Termici.pro, 2026.sca,
    // Magazzino.pro), to try the program itself on them.
    if (args.size() >= 2 && args[0] == QLatin1String("--archives")) {
        const QString &folder = args[1];
        generate(customers::archivePath(folder), customers::TSchedaCliente(), sizes.customers,
                 QStringLiteral("Cognome"));
        generate(folder + QStringLiteral("/2015.al2"), *reports::reportType(1).record, sizes.reports,
                 QStringLiteral("CognomeResp"));
        generate(plants::archivePath(folder, plants::plantKind(1)), *plants::plantKind(1).record, sizes.plants,
                 QStringLiteral("CognomeResp"));
        generateAppointments(schedule::archivePath(folder, QStringLiteral("2026")));
        generateArticles(warehouse::archivePath(folder));
        return 0;
    }
    if (args.size() >= 2 && args[0] == QLatin1String(kFirstSearchArgument))
        return firstCustomerSearch(args[1], args.size() > 2 ? std::max(1, args[2].toInt()) : 1);
    if (!args.isEmpty())
        only = args[0];
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    customerFigures(dir.path());
    typeOneReports(dir.path());
    heatGenerators(dir.path());
    appointments(dir.path());
    articles(dir.path());
    invoiceFigures(dir.path());
    yearOfInvoices(dir.path());
    setServices(nullptr);
    return 0;
}
