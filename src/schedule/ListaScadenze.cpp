/*
 * Builds the confirmed, unconfirmed and call-back lists from a ListaScadenzeKind, turning it into
 * a ListDescription for ListForm. Listing and picking read the archive open in the schedule window
 * at the moment they run. A pick passes its record and position to cardTransfer, the same
 * conversion the schedule editor uses to show a card.
 */
#include "schedule/ListaScadenze.h"
#include "schedule/Satellites.h"
#include "schedule/SchedaScadenza.h"

TfrmConfermati *frmConfermati = nullptr;
TfrmNonConfermati *frmNonConfermati = nullptr;
TfrmRichiama *frmRichiama = nullptr;

namespace {

ListDescription description(const ListaScadenzeKind &kind)
{
    ListDescription d;
    d.objectName = kind.objectName;
    d.caption = kind.caption;
    d.size = QSize(1000, 600);
    d.focusHighlight = kind.focusHighlight;
    d.printTitle = kind.title;
    d.archivePath = [] { return schedule::openArchive(); };
    // Only the list value is captured, so the kind passed by reference need not outlive the
    // description.
    d.entries = [list = kind.list] { return schedule::statusLines(schedule::openArchive(), list); };
    // Every record is read again, kept or not: the last one with the entry's line is loaded.
    d.pick = [line = schedule::lineOf(kind.list)](const QString &selected) {
        return schedule::pick(schedule::openArchive(), selected, line);
    };
    // The selected text is not used here; only the picked record and its position feed the
    // transfer.
    d.transfer = [](const QString &, const finder::Picked &p) { return schedule::cardTransfer(p.record, p.position); };
    return d;
}

} // namespace

TfrmListaScadenze::TfrmListaScadenze(const ListaScadenzeKind &kind, QWidget *owner) : ListForm(description(kind), owner)
{
}

// Of the three lists, only the confirmed one has focusHighlight false.
TfrmConfermati::TfrmConfermati(QWidget *owner)
    : TfrmListaScadenze({QStringLiteral("frmConfermati"), QStringLiteral(" Appuntamenti confermati"),
                         schedule::StatusList::Confermati, QStringLiteral("Riepilogo appuntamenti confermati"), false},
                        owner)
{
}

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner)
    : TfrmListaScadenze({QStringLiteral("frmNonConfermati"), QStringLiteral(" Appuntamenti non confermati"),
                         schedule::StatusList::NonConfermati, QStringLiteral("Riepilogo appuntamenti non confermati"),
                         true},
                        owner)
{
}

TfrmRichiama::TfrmRichiama(QWidget *owner)
    : TfrmListaScadenze({QStringLiteral("frmRichiama"), QStringLiteral(" Clienti da ricontattare"),
                         schedule::StatusList::Richiama, QStringLiteral("Clienti da ricontattare"), true},
                        owner)
{
}
