/*
 * Builds the three due-date list dialogs from one description function keyed by a DueList value.
 * The names, caption, file and sheet come from dueListKind; columns, cells and help text are
 * shared. Both the archive path and the row selector are lambdas that capture the list and read
 * today's date and the calendar's date when they are called. A dialog built once therefore still
 * follows the current day and the calendar's current selection.
 */
#include "schedule/ExpScadenze.h"
#include "common/ProgramFolder.h"
#include "common/Services.h"
#include "schedule/Satellites.h"
#include "schedule/SchedaScadenza.h"

TfrmExpImminenti *frmExpImminenti = nullptr;
TfrmExpGiornaliere *frmExpGiornaliere = nullptr;
TfrmExpMensili *frmExpMensili = nullptr;

namespace {

ExportDescription description(schedule::DueList list)
{
    const schedule::DueListKind &kind = schedule::dueListKind(list);
    ExportDescription d;
    d.objectName = kind.objectName;
    d.caption = kind.caption;
    d.size = QSize(1100, 600);
    d.columns = schedule::dueColumns();
    d.fileName = kind.fileName;
    d.sheetName = kind.sheetName;
    // The list is captured by value, so the lambda stays valid after description returns.
    d.archivePath = [list] {
        return schedule::dueListPath(programFolder(), list, services().now().date(), schedule::calendarDate());
    };
    d.table = &schedule::TSchedaScadenza();
    d.cells = schedule::dueCells();
    // The selector is built on each call with the same two dates as the path, so the path and the
    // chosen rows agree.
    d.select = [list] { return schedule::dueSelector(list, services().now().date(), schedule::calendarDate()); };
    d.helpTitle = QStringLiteral("Visualizzazione scadenze manutenzioni.");
    d.helpText = QStringLiteral(
        "L'elenco delle scadenze imminenti si apre con il pulsante OK dello scadenzario, attivo soltanto quando "
        "ci sono scadenze imminenti.\r\n\r\n"
        "Ogni scheda viene segnalata secondo i propri giorni di preavviso: l'elenco pu\u00F2 quindi mostrare anche "
        "date ancora lontane.\r\n\r\n"
        "I due pulsanti sotto il calendario mostrano le scadenze del giorno o del mese selezionato.\r\n\r\n"
        "Gli elenchi sono in ordine cronologico, qualunque sia l'ordine in cui le schede sono state "
        "inserite.\r\n\r\n"
        "Il pulsante Esporta scrive l'elenco in un file di Microsoft Excel.");
    return d;
}

} // namespace

TfrmExpScadenze::TfrmExpScadenze(schedule::DueList list, QWidget *owner) : ExportForm(description(list), owner)
{
}

// The three subclasses differ only in the DueList they pass to the shared constructor.
TfrmExpImminenti::TfrmExpImminenti(QWidget *owner) : TfrmExpScadenze(schedule::DueList::Imminent, owner)
{
}

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *owner) : TfrmExpScadenze(schedule::DueList::Day, owner)
{
}

TfrmExpMensili::TfrmExpMensili(QWidget *owner) : TfrmExpScadenze(schedule::DueList::Month, owner)
{
}
