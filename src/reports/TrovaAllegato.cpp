/*
 * Configures the generic finder form for one report type. description fills a ListDescription with
 * the type's captions and criteria, plus callbacks that search, pick and transfer reports in the
 * year archive the editor shows.
 */
#include "reports/TrovaAllegato.h"
#include "common/Text.h"
#include "reports/ReportFinder.h"
#include "reports/ReportTypes.h"
#include "reports/Satellites.h"

TfrmTrovaAllegatoII *frmTrovaAllegatoII = nullptr;
TfrmTrovaAllegatoIII *frmTrovaAllegatoIII = nullptr;
TfrmTrovaAllegatoIV *frmTrovaAllegatoIV = nullptr;
TfrmTrovaAllegatoV *frmTrovaAllegatoV = nullptr;

namespace {

ListDescription description(const reports::ReportType &type)
{
    ListDescription d;
    // Dropping the first character turns "TfrmTrovaAllegatoII" into "frmTrovaAllegatoII".
    d.objectName = type.finderClass.mid(1);
    d.caption = type.finderCaption;
    d.size = QSize(860, 560);
    d.fixedSize = true;
    d.focusHighlight = true;
    d.printTitle = type.summaryTitle;
    d.printLandscape = true;
    d.printQuestion = kDomandaStampaRiepilogo;
    d.criteria = reports::finderCriteria(type);
    // The year archive the editor has open, read again at each search and pick.
    d.archivePath = [&type] { return reports::satellite::archivePathOf(type); };
    d.search = [&type](const QStringList &typed, const scan::Progress &progress) -> std::optional<QStringList> {
        auto found = reports::searchReports(reports::satellite::archivePathOf(type), type, typed, progress);
        // A failed search gives std::nullopt rather than an empty list, so a failure stays
        // distinct from a search with no matches.
        if (!found.ok)
            return std::nullopt;
        return std::move(found.lines);
    };
    d.pick = [&type](const QString &selected) {
        return reports::pickReports(reports::satellite::archivePathOf(type), type, selected);
    };
    // Only the type's own editor takes a report.
    d.transfer = [&type](const QString &tag, const finder::Picked &p) {
        // The tag is compared after trimming. Any other caller gets an empty Transfers.
        return text::trim(tag) == type.callerTag ? reports::loadTransfers(type, p.record, p.position) : Transfers{};
    };
    return d;
}

} // namespace

TfrmTrovaAllegato::TfrmTrovaAllegato(int type, QWidget *owner)
    : FinderForm(description(reports::reportType(type)), owner)
{
}
