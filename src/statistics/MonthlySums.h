#pragma once
// The statistics of a year: the two chart kinds (invoices, receipts), the twelve months with their
// labels and colours, and the monthly sums read from a yearly document archive. No screen here.
#include "documents/DocumentKinds.h"
#include <QColor>
#include <QList>
#include <QString>
#include <array>

namespace statistics {

struct StatsKind {
    documents::TTipoDocumento tipo;
    QString formName;    // "frmStatistiche": the start-up instance
    QString menuTag;     // "fatture": what the statistics menu writes into its lblMemory
    QString caption;     // " Orvantis Pro - Statistiche fatture emesse"
    QString titlePrefix; // lblTitolo on opening: this + the year + "."
    QString firstLine;   // the first explanation line under the chart
};

const StatsKind &statsKind(documents::TTipoDocumento tipo); // Fattura or Ricevuta
QString chartTitle(const StatsKind &kind, const QString &year);
// The archive a chart reads: folder + "/" + year + the kind's extension.
QString archivePath(const QString &folder, const StatsKind &kind, const QString &year);

inline const QString kSecondLine = QStringLiteral(
    "Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per mandarlo in stampa.");
inline const QString kDomandaStampaGrafico = QStringLiteral("Si vuole stampare il presente grafico statistico?");

struct Month {
    QString number;  // "03": the month as written in a date
    QString label;   // "Marzo"
    QString control; // "memMarzo": the hidden label that shows the month's sum
    QColor colour;
};
const std::array<Month, 12> &months();

// One point of the chart: a month, its sum in whole euros, its colour.
struct ChartPoint {
    QString label;
    double value = 0;
    QColor colour;
};
using ChartPoints = std::array<ChartPoint, 12>;

// A document of the archive that is not in the chart, for the notice that tells the user about it.
struct LeftOut {
    int position = 0; // 1-based, in the archive
    QString number;   // NumFatt
    QString date;     // Data, as stored
};

struct MonthlySums {
    enum Outcome {
        Done,
        ArchiveFailed, // the archive is there but could not be opened or read
        BadTotal,      // a document of the year whose total is not a number: the sums mean nothing
        SumTooLarge,   // a document's total takes its month's sum past kLargestMonthSum
    };
    Outcome outcome = Done;
    QString archive;                   // ArchiveFailed: the archive's path
    std::array<QString, 12> amounts{}; // each month's documents added up, as amount text ("300,70")
    std::array<double, 12> sums{};     // the same in whole euros, halves rounded up
    std::array<QString, 12> texts{};   // those as number text ("301"); "0" for a month without documents
    LeftOut badTotal;                  // BadTotal, SumTooLarge: the document
    QString badTotalText;              // and its total as stored
    int badMonth = -1;                 // SumTooLarge: the month (0-11) whose sum it spoils
    QList<LeftOut> otherYears;         // dated dd/mm/yyyy in another year
    QList<LeftOut> unreadableDates;    // a date not written dd/mm/yyyy (or no date)
};

// A month's sum is added to the cent on the 15-digit text of numbers: from this size on (in either
// direction) its cents, its rounding to whole euros and its bar would be wrong.
inline constexpr double kLargestMonthSum = 1e13;

// SommeMensili: every record of the archive in file order, paid or not; a record whose date
// (dd/mm/yyyy) falls in year adds its total to its month. The totals are added by the documents' own
// totals computation. A missing archive is created empty and gives twelve zeros (as does one that cannot be
// created); one that is there but cannot be read is ArchiveFailed. The first document
// whose total is not a number, or takes its month's sum to kLargestMonthSum or past it, stops the sums.
MonthlySums SommeMensili(const QString &archive, const QString &year);

ChartPoints chartPoints(const MonthlySums &sums);

// What the screen tells the user: the failure of an opening, and the documents left out of a chart
// (empty when none was).
QString failureMessage(const MonthlySums &sums);
QString leftOutNotice(const MonthlySums &sums, const QString &year);

} // namespace statistics
