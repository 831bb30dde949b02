/*
 * Configures one of the customer lists, chosen by kind, on the shared ListForm. The list's entries
 * are the records whose flag field is Sì, and a picked entry is loaded into the customer editor.
 */
#include "customers/ListaClienti.h"
#include "common/ProgramFolder.h"
#include "customers/Clienti.h"
#include "customers/SchedaCliente.h"

namespace {

ListDescription description(const ListaClientiKind &kind)
{
    ListDescription d;
    d.objectName = kind.objectName;
    d.caption = kind.caption;
    d.size = QSize(1000, 600);
    d.printTitle = kind.title;
    d.archivePath = [] { return customers::archivePath(programFolder()); };
    // The flag's field name is copied into the lambda, so the entries no longer refer to kind
    // after construction.
    d.entries = [flag = kind.flagField] { return customers::flaggedLines(programFolder(), flag); };
    // Every record is read again, flagged or not: the last one with the entry's line is loaded.
    d.pick = [](const QString &selected) { return customers::pick(programFolder(), selected, customers::rigaLista); };
    // The tag argument is ignored; a pick always goes to the editor together with its record
    // number.
    d.transfer = [](const QString &, const finder::Picked &p) {
        return customers::customerTransfer(QStringLiteral("anagrafica"), p.record, p.position);
    };
    return d;
}

} // namespace

TfrmListaClienti::TfrmListaClienti(const ListaClientiKind &kind, QWidget *owner) : ListForm(description(kind), owner)
{
}
