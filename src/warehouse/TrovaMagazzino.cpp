/*
 * Builds the description the generic finder form runs on: the criteria boxes, and callbacks that
 * each look up the program folder when they are called, so search, pick and transfer all work on
 * the warehouse archive in that folder.
 */
#include "warehouse/TrovaMagazzino.h"
#include "common/ProgramFolder.h"
#include "warehouse/Articoli.h"
#include "warehouse/SchedaArticolo.h"

TfrmTrovaMagazzino *frmTrovaMagazzino = nullptr;

namespace {

ListDescription description()
{
    ListDescription d;
    d.objectName = QStringLiteral("frmTrovaMagazzino");
    d.caption = QStringLiteral(" Trova articoli in magazzino");
    d.size = QSize(1000, 600);
    d.fixedCentred = true;
    d.focusHighlight = true;
    d.printTitle = QStringLiteral("Articoli in magazzino");
    d.criteria = warehouse::criterionBoxes();
    d.archivePath = [] { return warehouse::archivePath(programFolder()); };
    d.search = [](const QStringList &typed, const scan::Progress &progress) {
        return warehouse::search(programFolder(), typed, progress);
    };
    d.pick = [](const QString &selected) {
        return warehouse::pick(programFolder(), selected, warehouse::rigaArticolo);
    };
    d.transfer = [](const QString &tag, const finder::Picked &p) {
        // Unlike the low-stock list, this passes the caller tag on to finderTransfer together with
        // the picked record and its position.
        return warehouse::finderTransfer(tag, p.record, p.position);
    };
    return d;
}

} // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner) : FinderForm(description(), owner)
{
}
