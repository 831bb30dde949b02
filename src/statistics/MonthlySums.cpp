#include "statistics/MonthlySums.h"
#include "common/Archive.h"
#include "common/ArchiveScan.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "documents/DocumentTotals.h"
#include <cmath>

namespace statistics {

using documents::TTipoDocumento;

namespace {

StatsKind makeKind(TTipoDocumento tipo, const QString &plural, const QString &formName)
{
    StatsKind k;
    k.tipo = tipo;
    k.formName = formName;
    k.menuTag = plural;
    k.caption = QStringLiteral(" Orvantis Pro - Statistiche ") + plural + QStringLiteral(" emesse");
    k.titlePrefix = QStringLiteral("Rappresentazione grafica delle ") + plural + QStringLiteral(" emesse nell'anno ");
    k.firstLine = QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a "
                                 "ciascun mese dell'anno in base alle ") +
                  plural + QStringLiteral(" emesse.");
    return k;
}

// Adds amount texts through the documents' own totals, so that a month's sum is computed exactly as a
// card's total is. The running sum stands in the first line of a card and up to 29 amounts in the
// others (lines without quantity and price keep the amount they show); a full card is folded into the
// first line of the next. The sums carried are the cards' taxable totals, to the cent.
class AmountSum
{
public:
    AmountSum() { start(QStringLiteral("0")); }

    // amount: a number text, already checked
    void add(const QString &amount)
    {
        if (used_ == documents::kLines)
            fold();
        card_.lines[size_t(used_++)].importo = amount;
    }

    QString total()
    {
        fold();
        return card_.lines[0].importo;
    }

private:
    void start(const QString &carried)
    {
        card_ = {};
        card_.percIva = QStringLiteral("0");
        card_.lines[0].importo = carried;
        used_ = 1;
    }

    void fold() { start(documents::CalcolaTotali(card_).imponibile); }

    documents::CardTexts card_;
    int used_ = 1;
};

LeftOut leftOut(int position, const QString &number, const QString &date)
{
    return {position, number, date};
}

// "n. 12 del 15/03/2030" or, without a number, "scheda 4 dell'archivio".
// A damaged archive's control characters (line breaks included) show as blanks, as in the lists.
QString describe(const LeftOut &d)
{
    QString s = d.number.isEmpty() ? QStringLiteral("scheda %1 dell'archivio").arg(d.position)
                                   : QStringLiteral("n. ") + text::shown(d.number);
    s += d.date.isEmpty() ? QStringLiteral(" senza data") : QStringLiteral(" del ") + text::shown(d.date);
    return s;
}

// "luglio": a month as it is written inside a sentence.
QString monthInText(int month)
{
    return month >= 0 && month < 12 ? text::asciiLower(months()[size_t(month)].label) : QString();
}

// "9999999999999,99": the largest month sum a chart shows, to the cent.
QString largestSumText()
{
    return numbers::text(kLargestMonthSum - 1) + QStringLiteral(",99");
}

QString describeAll(const QList<LeftOut> &documents)
{
    constexpr int kNamed = 5;
    QStringList named;
    for (int i = 0; i < documents.size() && i < kNamed; ++i)
        named << describe(documents[i]);
    QString s = named.join(QStringLiteral(", "));
    if (documents.size() > kNamed)
        s += QStringLiteral(" e altri %1").arg(documents.size() - kNamed);
    return s;
}

} // namespace

const StatsKind &statsKind(TTipoDocumento tipo)
{
    static const StatsKind invoices =
        makeKind(TTipoDocumento::Fattura, QStringLiteral("fatture"), QStringLiteral("frmStatistiche"));
    static const StatsKind receipts =
        makeKind(TTipoDocumento::Ricevuta, QStringLiteral("ricevute"), QStringLiteral("frmStatisticheRic"));
    return tipo == TTipoDocumento::Ricevuta ? receipts : invoices;
}

QString chartTitle(const StatsKind &kind, const QString &year)
{
    return kind.titlePrefix + text::trim(year) + QLatin1Char('.');
}

QString archivePath(const QString &folder, const StatsKind &kind, const QString &year)
{
    return documents::archivePath(folder, documents::documentKind(kind.tipo), year);
}

const std::array<Month, 12> &months()
{
    static const std::array<Month, 12> table = [] {
        const struct {
            const char *label;
            QRgb colour;
        } rows[12] = {
            {"Gennaio", 0xFFFF0000},   {"Febbraio", 0xFF0000FF}, {"Marzo", 0xFFFFFFFF},    {"Aprile", 0xFFFF00FF},
            {"Maggio", 0xFFC0DCC0},    {"Giugno", 0xFFFFFF00},   {"Luglio", 0xFF00FF00},   {"Agosto", 0xFFC0C0C0},
            {"Settembre", 0xFFF0FBFF}, {"Ottobre", 0xFF87CEEB},  {"Novembre", 0xFF800000}, {"Dicembre", 0xFF008000},
        };
        std::array<Month, 12> t;
        for (int i = 0; i < 12; ++i) {
            const QString label = QLatin1String(rows[i].label);
            t[size_t(i)] = {QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), label,
                            QStringLiteral("mem") + label, QColor::fromRgba(rows[i].colour)};
        }
        return t;
    }();
    return table;
}

MonthlySums SommeMensili(const QString &archive, const QString &year)
{
    const RecordTable &table = documents::schedaDocumento();
    const FieldInfo &dataField = table.field(QStringLiteral("Data"));
    const FieldInfo &totalField = table.field(QStringLiteral("TotFattura"));
    const FieldInfo &numberField = table.field(QStringLiteral("NumFatt"));
    const QString wanted = text::trim(year);

    MonthlySums result;
    std::array<AmountSum, 12> adders;
    // The same sums as doubles, to find the document that takes a month past what can be shown.
    std::array<double, 12> running{};
    std::array<LeftOut, 12> lastAdded{};
    std::array<QString, 12> lastTotal{};
    MonthlySums::Outcome stopped = MonthlySums::Done;
    const auto stop = [&](MonthlySums::Outcome why, const LeftOut &document, const QString &total, int month) {
        stopped = why;
        result.badTotal = document;
        result.badTotalText = total;
        result.badMonth = month;
    };
    const auto visit = [&](int position, const Record &record) {
        if (stopped != MonthlySums::Done)
            return;
        // The month and the year stand at fixed places of a date written dd/mm/yyyy: 5/3/2014 or
        // 05/03/14 fall in no month.
        const QString date = record.get(dataField);
        const QString s = date + QString(10, QLatin1Char(' '));
        const QString m = text::trim(MidStr(s, 4, 2));
        const QString y = text::trim(MidStr(s, 7, 4));
        int month = -1;
        for (int i = 0; i < 12 && month < 0; ++i) {
            if (months()[size_t(i)].number == m)
                month = i;
        }
        if (month < 0 || y != wanted) {
            auto &list = month >= 0 && IsYear(y) ? result.otherYears : result.unreadableDates;
            list.append(leftOut(position, record.get(numberField), date));
            return;
        }
        const QString total = record.get(totalField);
        const LeftOut document = leftOut(position, record.get(numberField), date);
        const auto value = numbers::parse(total);
        if (!value) {
            stop(MonthlySums::BadTotal, document, total, month);
            return;
        }
        double &sum = running[size_t(month)];
        sum = documents::addAmount(sum, *value);
        if (!(std::abs(sum) < kLargestMonthSum)) {
            stop(MonthlySums::SumTooLarge, document, total, month);
            return;
        }
        adders[size_t(month)].add(total);
        lastAdded[size_t(month)] = document;
        lastTotal[size_t(month)] = total;
    };
    // A missing archive that could not be created sums as the empty archive it would have been; one that is
    // there but could not be read gives no sums at all, never twelve zeros.
    const scan::Outcome outcome = scan::forEachRecord(archive, table, visit);
    if (outcome != scan::Outcome::Done && archiveThere(archive)) {
        result.outcome = MonthlySums::ArchiveFailed;
        result.archive = archive;
        return result;
    }
    for (size_t i = 0; i < 12 && stopped == MonthlySums::Done; ++i) {
        result.amounts[i] = adders[i].total();
        // The sum to the cent may end a hair from the running one: a month that still comes out too large
        // (or as no number) is never shown as 0, but blamed on its last document.
        const auto amount = numbers::parse(result.amounts[i]);
        if (!amount || !(std::abs(*amount) < kLargestMonthSum)) {
            stop(MonthlySums::SumTooLarge, lastAdded[i], lastTotal[i], int(i));
            break;
        }
        result.sums[i] = Rounder(*amount, 0);
        result.texts[i] = numbers::text(result.sums[i]);
    }
    if (stopped != MonthlySums::Done) {
        result.outcome = stopped;
        result.amounts = {};
        result.sums = {};
        result.texts = {};
    }
    return result;
}

ChartPoints chartPoints(const MonthlySums &sums)
{
    ChartPoints points;
    for (size_t i = 0; i < 12; ++i)
        points[i] = {months()[i].label, sums.sums[i], months()[i].colour};
    return points;
}

QString failureMessage(const MonthlySums &sums)
{
    switch (sums.outcome) {
    case MonthlySums::Done:
        return {};
    case MonthlySums::ArchiveFailed:
        return ::msg::archiveUnreadable(sums.archive);
    case MonthlySums::BadTotal:
    case MonthlySums::SumTooLarge:
        break;
    }
    QString shown;
    if (sums.outcome == MonthlySums::SumTooLarge)
        shown = QStringLiteral("il totale \"%1\" porta la somma di %2 oltre il limite di %3 che il grafico pu\u00F2 "
                               "mostrare")
                    .arg(text::shown(text::trim(sums.badTotalText)), monthInText(sums.badMonth), largestSumText());
    else
        shown = text::trim(sums.badTotalText).isEmpty()
                    ? QStringLiteral("il totale \u00E8 vuoto")
                    : QStringLiteral("il totale \"%1\" non \u00E8 un importo").arg(text::shown(sums.badTotalText));
    return QStringLiteral("Attenzione: non \u00E8 possibile calcolare le statistiche dell'anno, perch\u00E9 nel "
                          "documento ") +
           describe(sums.badTotal) + QStringLiteral(" (scheda %1 dell'archivio) ").arg(sums.badTotal.position) + shown +
           QStringLiteral(".\n\r\n\rCorreggere il documento e premere di nuovo Apri.");
}

QString leftOutNotice(const MonthlySums &sums, const QString &year)
{
    const QString y = text::trim(year);
    QStringList parts;
    if (!sums.otherYears.isEmpty())
        parts << QStringLiteral("con la data di un altro anno: ") + describeAll(sums.otherYears);
    if (!sums.unreadableDates.isEmpty())
        parts << QStringLiteral("con una data non scritta nel formato gg/mm/aaaa: ") +
                     describeAll(sums.unreadableDates);
    if (parts.isEmpty())
        return {};
    const qsizetype n = sums.otherYears.size() + sums.unreadableDates.size();
    const QString head = n == 1 ? QStringLiteral("Attenzione: un documento dell'archivio dell'anno %1 non \u00E8 "
                                                 "compreso nel grafico.")
                                      .arg(y)
                                : QStringLiteral("Attenzione: %1 documenti dell'archivio dell'anno %2 non sono "
                                                 "compresi nel grafico.")
                                      .arg(n)
                                      .arg(y);
    return head + QStringLiteral("\n\r\n\rDocumenti ") + parts.join(QStringLiteral(";\n\rdocumenti ")) +
           QLatin1Char('.');
}

} // namespace statistics
