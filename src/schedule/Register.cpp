/*
 * Creates one instance of each schedule form and stores it in its global pointer, then registers
 * the forms by name. The schedule window is registered as a module together with its instance. The
 * others are registered as dialog types keyed by class name. The instances have to exist first,
 * because registerModule is given frmScadenzario itself.
 */
#include "schedule/Register.h"
#include "common/Forms.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/ExpScadenze.h"
#include "schedule/ListaScadenze.h"
#include "schedule/Scadenzario.h"
#include "schedule/TrovaScadenzario.h"

namespace schedule {

void registerForms()
{
    frmScadenzario = new TfrmScadenzario;
    frmExpImminenti = new TfrmExpImminenti;
    frmExpGiornaliere = new TfrmExpGiornaliere;
    frmExpMensili = new TfrmExpMensili;
    frmExpScadenzario = new TfrmExpScadenzario;
    frmConfermati = new TfrmConfermati;
    frmNonConfermati = new TfrmNonConfermati;
    frmRichiama = new TfrmRichiama;
    frmTrovaScadenzario = new TfrmTrovaScadenzario;

    forms::registerModule(QStringLiteral("frmScadenzario"), frmScadenzario);
    // These class names are the strings the schedule window passes to forms::openDialog, so a name
    // changed here must change there too.
    forms::registerDialog<TfrmExpImminenti>(QStringLiteral("TfrmExpImminenti"));
    forms::registerDialog<TfrmExpGiornaliere>(QStringLiteral("TfrmExpGiornaliere"));
    forms::registerDialog<TfrmExpMensili>(QStringLiteral("TfrmExpMensili"));
    forms::registerDialog<TfrmExpScadenzario>(QStringLiteral("TfrmExpScadenzario"));
    forms::registerDialog<TfrmConfermati>(QStringLiteral("TfrmConfermati"));
    forms::registerDialog<TfrmNonConfermati>(QStringLiteral("TfrmNonConfermati"));
    forms::registerDialog<TfrmRichiama>(QStringLiteral("TfrmRichiama"));
    forms::registerDialog<TfrmTrovaScadenzario>(QStringLiteral("TfrmTrovaScadenzario"));
}

} // namespace schedule
