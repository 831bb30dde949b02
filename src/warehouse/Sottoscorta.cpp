#include "warehouse/Sottoscorta.h"
#include "common/Archive.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "warehouse/Articoli.h"
#include "warehouse/SchedaArticolo.h"

TfrmSottoscorta *frmSottoscorta = nullptr;

namespace {

ListDescription description()
{
    ListDescription d;
    d.objectName = QStringLiteral("frmSottoscorta");
    d.caption = QStringLiteral(" Materiali in Esaurimento");
    d.size = QSize(1000, 600);
    d.fixedCentred = true;
    d.focusHighlight = true;
    d.printTitle = QStringLiteral("Materiali in esaurimento");
    // An archive that is there but cannot be read is told, and lists nothing: not an empty warehouse. A
    // missing one that cannot be created lists as the empty archive it would have been.
    d.entries = []() -> std::optional<QStringList> {
        const QString folder = programFolder();
        auto lines = warehouse::lowStockLines(folder);
        if (lines)
            return lines;
        const QString path = warehouse::archivePath(folder);
        if (archiveThere(path))
            services().warning(msg::archiveUnreadable(path));
        return QStringList{};
    };
    d.pick = [](const QString &selected) {
        return warehouse::pick(programFolder(), selected, warehouse::rigaSottoscorta);
    };
    d.transfer = [](const QString &, const finder::Picked &p) {
        return warehouse::editorTransfer(p.record, p.position);
    };
    return d;
}

} // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget *owner) : ListForm(description(), owner)
{
}
