#include "document_services/TrovaDocumenti.h"
#include "common/Archive.h"
#include "common/Services.h"
#include "common/Text.h"
#include "document_services/DocumentLists.h"
#include "document_services/Satellites.h"

TfrmTrovaFatture *frmTrovaFatture = nullptr;
TfrmTrovaRicevute *frmTrovaRicevute = nullptr;
TfrmTrovaPreventivi *frmTrovaPreventivi = nullptr;
TfrmSospese *frmSospese = nullptr;
TfrmSospeseRic *frmSospeseRic = nullptr;
TfrmSospesePre *frmSospesePre = nullptr;

using namespace docservices;

namespace {

ListDescription finderDescription(const ServiceKind &kind)
{
    const documents::DocumentKind &doc = documentKindOf(kind);
    ListDescription d;
    d.objectName = doc.finderClass.mid(1);
    d.caption = kind.finderCaption;
    d.size = QSize(1000, 600);
    d.focusHighlight = true;
    d.printTitle = kind.printTitle;
    d.printLandscape = true;
    d.printQuestion = kDomandaStampaRiepilogo;
    d.criteria = criterionBoxes(kind);
    d.archivePath = [&kind] { return archiveOf(kind); };
    // The year archive the editor has open, read again at each search and pick.
    d.search = [&kind](const QStringList &typed, const scan::Progress &progress) {
        return search(archiveOf(kind), kind, typed, progress);
    };
    d.pick = [&kind](const QString &selected) { return pick(archiveOf(kind), kind, selected); };
    // Only the kind's own editor takes a document.
    d.transfer = [&kind, tag = doc.callerTag](const QString &written, const finder::Picked &p) {
        return text::trim(written) == tag ? loadTransfers(kind, p.record, p.position) : Transfers{};
    };
    return d;
}

ListDescription openListDescription(const ServiceKind &kind)
{
    ListDescription d;
    d.objectName = documentKindOf(kind).openListClass.mid(1);
    d.caption = kind.openListCaption;
    d.size = QSize(1000, 600);
    d.focusHighlight = true;
    d.printTitle = kind.openListCaption;
    d.printLandscape = true;
    // An archive that is there but cannot be read is told, and lists nothing: not a year without open
    // documents. A missing one that cannot be created lists as the empty archive it would have been.
    d.entries = [&kind]() -> std::optional<QStringList> {
        const QString archive = archiveOf(kind);
        auto lines = openDocuments(archive, kind);
        if (lines)
            return lines;
        if (archiveThere(archive))
            services().warning(::msg::archiveUnreadable(archive));
        return QStringList{};
    };
    d.pick = [&kind](const QString &selected) { return pick(archiveOf(kind), kind, selected); };
    d.transfer = [&kind](const QString &, const finder::Picked &p) {
        return loadTransfers(kind, p.record, p.position);
    };
    return d;
}

} // namespace

TfrmTrovaDocumenti::TfrmTrovaDocumenti(documents::TTipoDocumento tipo, QWidget *owner)
    : FinderForm(finderDescription(serviceKind(tipo)), owner)
{
}

TfrmSospeseDocumenti::TfrmSospeseDocumenti(documents::TTipoDocumento tipo, QWidget *owner)
    : ListForm(openListDescription(serviceKind(tipo)), owner)
{
}
