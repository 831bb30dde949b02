#pragma once
// The report finder's rules, one set for the four types: the ten criteria, the list line, the search
// over a year archive and the pick that loads a report back into its editor.
#include "common/Finder.h"
#include "common/Record.h"
#include "common/Transfers.h"
#include "reports/ReportTypes.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace reports {

// A criterion box of the finder: its control, the caption beside it and the record field it searches.
using FinderCriterion = finder::CriterionBox;
// The ten criteria in their Return order (the four types search the same fields).
const std::vector<FinderCriterion> &finderCriteria(const ReportType &type);

// RigaAllegato: "Rapp. n. " + number and date (25) + "  Cliente: " + surname and name (35) + "  C.F. " +
// tax code (16) + "  Matr. impianto: " + serial (30) + "  Funziona: " + the working flag.
QString rigaAllegato(const Record &r);

struct FinderSearch {
    bool ok = false;   // false: the archive could not be opened or read
    QStringList lines; // sorted
    int criteria = 0;  // lblConta: the criteria not blank after trimming
};
// typed: the texts of the criterion boxes, in the order of finderCriteria.
FinderSearch searchReports(const QString &path, const ReportType &type, const QStringList &typed,
                           const scan::Progress &progress = {});

// The reports whose line equals the selected one, in file order, with their record numbers; nullopt
// when the archive could not be read.
using PickedReport = finder::Picked;
std::optional<std::vector<PickedReport>> pickReports(const QString &path, const ReportType &type,
                                                     const QString &selected);

// Loading a record into the editor's start-up instance: every text field into txt<Field>, every flag
// that reads "Sì" or "No" into chk<Field> (any other content leaves the box as it is), and lblPosizione.
Transfers loadTransfers(const ReportType &type, const Record &r, int position);

} // namespace reports
