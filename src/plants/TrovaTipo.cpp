/*
 * Each TfrmTrovaTipoN constructor hands FinderForm the description built for plant kind N, whose
 * callbacks reach the plants search, pick and transfer functions only when the finder calls them.
 */
#include "plants/TrovaTipo.h"
#include "common/ProgramFolder.h"
#include "plants/Impianti.h"

TfrmTrovaTipo1 *frmTrovaTipo1 = nullptr;
TfrmTrovaTipo2 *frmTrovaTipo2 = nullptr;
TfrmTrovaTipo3 *frmTrovaTipo3 = nullptr;
TfrmTrovaTipo4 *frmTrovaTipo4 = nullptr;

namespace {

// Fills the finder's description from the kind table of the given number; the callbacks call
// programFolder() each time they run, not once here.
ListDescription description(int number)
{
    const plants::PlantKind &kind = plants::plantKind(number);
    ListDescription d;
    // Drops the first character of finderClass to form the object name.
    d.objectName = kind.finderClass.mid(1);
    d.caption = kind.finderCaption;
    d.size = QSize(1000, 600);
    d.printTitle = kind.finderTitle;
    d.criteria = plants::criterionBoxes();
    // Each lambda keeps a reference to the kind that plantKind returned, so that object must
    // outlive the form.
    d.archivePath = [&kind] { return plants::archivePath(programFolder(), kind); };
    d.search = [&kind](const QStringList &typed, const scan::Progress &progress) {
        return plants::search(programFolder(), kind, typed, progress);
    };
    d.pick = [&kind](const QString &selected) { return plants::pick(programFolder(), kind, selected); };
    d.transfer = [&kind](const QString &tag, const finder::Picked &p) {
        return plants::plantTransfer(kind, tag, p.record, p.position);
    };
    return d;
}

} // namespace

TfrmTrovaTipo1::TfrmTrovaTipo1(QWidget *owner) : FinderForm(description(1), owner)
{
}

TfrmTrovaTipo2::TfrmTrovaTipo2(QWidget *owner) : FinderForm(description(2), owner)
{
}

TfrmTrovaTipo3::TfrmTrovaTipo3(QWidget *owner) : FinderForm(description(3), owner)
{
}

TfrmTrovaTipo4::TfrmTrovaTipo4(QWidget *owner) : FinderForm(description(4), owner)
{
}
