/*
 * Creates one instance of each customer form and stores it in its global pointer, then registers
 * the forms: the customer editor as a module under its object name, and the other four as dialog
 * types under their class names.
 */
#include "customers/Register.h"
#include "common/Forms.h"
#include "customers/Anagrafica.h"
#include "customers/ExpClienti.h"
#include "customers/Pubblicita.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"

namespace customers {

void registerForms()
{
    // All five objects must exist before the registration below, which is handed the frmAnagrafica
    // pointer.
    frmAnagrafica = new TfrmAnagrafica;
    frmPubblicita = new TfrmPubblicita;
    frmRicontatta = new TfrmRicontatta;
    frmExpClienti = new TfrmExpClienti;
    frmTrovaClienti = new TfrmTrovaClienti;

    forms::registerModule(QStringLiteral("frmAnagrafica"), frmAnagrafica);
    forms::registerDialog<TfrmPubblicita>(QStringLiteral("TfrmPubblicita"));
    forms::registerDialog<TfrmRicontatta>(QStringLiteral("TfrmRicontatta"));
    forms::registerDialog<TfrmExpClienti>(QStringLiteral("TfrmExpClienti"));
    forms::registerDialog<TfrmTrovaClienti>(QStringLiteral("TfrmTrovaClienti"));
}

} // namespace customers
