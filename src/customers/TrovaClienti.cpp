/*
 * Sets up the customer finder by filling a ListDescription and handing it to FinderForm. Each
 * callback calls programFolder() when it runs, not when the form is built, so the archive path,
 * the search and the pick all use the folder current at that moment.
 */
#include "customers/TrovaClienti.h"
#include "common/ProgramFolder.h"
#include "customers/Clienti.h"
#include "customers/SchedaCliente.h"

TfrmTrovaClienti *frmTrovaClienti = nullptr;

namespace {

ListDescription description()
{
    ListDescription d;
    d.objectName = QStringLiteral("frmTrovaClienti");
    d.caption = QStringLiteral(" Trova Clienti in archivio");
    d.size = QSize(1000, 600);
    d.printTitle = QStringLiteral("Rubrica Clienti");
    d.criteria = customers::criterionBoxes();
    d.archivePath = [] { return customers::archivePath(programFolder()); };
    // The typed criteria and the progress reporter are passed to customers::search unchanged.
    d.search = [](const QStringList &typed, const scan::Progress &progress) {
        return customers::search(programFolder(), typed, progress);
    };
    d.pick = [](const QString &selected) { return customers::pick(programFolder(), selected, customers::rigaCliente); };
    d.transfer = [](const QString &tag, const finder::Picked &p) {
        return customers::customerTransfer(tag, p.record, p.position);
    };
    return d;
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner) : FinderForm(description(), owner)
{
}
