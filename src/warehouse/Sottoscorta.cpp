#include "warehouse/Sottoscorta.h"
#include "common/ProgramFolder.h"
#include "warehouse/Articoli.h"

TfrmSottoscorta *frmSottoscorta = nullptr;

namespace {

ListDescription description()
{
    ListDescription d;
    d.objectName = QStringLiteral("frmSottoscorta");
    d.caption = QStringLiteral(" Materiali in Esaurimento");
    d.size = QSize(1000, 600);
    d.focusHighlight = true;
    d.printTitle = QStringLiteral("Materiali in esaurimento");
    d.entries = [] { return warehouse::lowStockLines(programFolder()); };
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
