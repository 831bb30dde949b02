/*
 * Builds the schedule finder's list description (caption, size, print title in landscape,
 * criterion boxes) and hands it to FinderForm, which runs the search, the pick and the transfer
 * back through the lambdas set here.
 */
#include "schedule/TrovaScadenzario.h"
#include "schedule/Satellites.h"
#include "schedule/Scadenze.h"

TfrmTrovaScadenzario *frmTrovaScadenzario = nullptr;

namespace {

ListDescription description()
{
    ListDescription d;
    d.objectName = QStringLiteral("frmTrovaScadenzario");
    d.caption = QStringLiteral(" Trova scadenze manutenzioni in archivio");
    d.size = QSize(1000, 600);
    d.focusHighlight = true;
    d.printTitle = QStringLiteral("Riepilogo scadenze manutenzioni");
    d.printLandscape = true;
    d.printQuestion = kDomandaStampaRiepilogo;
    d.criteria = schedule::criterionBoxes();
    // Each lambda calls schedule::openArchive() when it runs, so searches and picks use the
    // archive open at that moment, not the one open when the form was built.
    d.archivePath = [] { return schedule::openArchive(); };
    d.search = [](const QStringList &typed, const scan::Progress &progress) {
        return schedule::search(schedule::openArchive(), typed, progress);
    };
    d.pick = [](const QString &selected) {
        return schedule::pick(schedule::openArchive(), selected, schedule::rigaAppuntamento);
    };
    d.transfer = [](const QString &tag, const finder::Picked &p) { return schedule::finderTransfer(tag, p); };
    return d;
}

} // namespace

// The description is built again for each form that is constructed.
TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *owner) : FinderForm(description(), owner)
{
}
