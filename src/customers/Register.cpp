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
    frmAnagrafica = new TfrmAnagrafica;
    frmPubblicita = new TfrmPubblicita;
    frmRicontatta = new TfrmRicontatta;
    frmExpClienti = new TfrmExpClienti;
    frmTrovaClienti = new TfrmTrovaClienti;

    forms::registerModule(QStringLiteral("frmAnagrafica"), frmAnagrafica);
    forms::registerDialog(QStringLiteral("TfrmPubblicita"), [](QWidget *owner) { return new TfrmPubblicita(owner); });
    forms::registerDialog(QStringLiteral("TfrmRicontatta"), [](QWidget *owner) { return new TfrmRicontatta(owner); });
    forms::registerDialog(QStringLiteral("TfrmExpClienti"), [](QWidget *owner) { return new TfrmExpClienti(owner); });
    forms::registerDialog(QStringLiteral("TfrmTrovaClienti"),
                          [](QWidget *owner) { return new TfrmTrovaClienti(owner); });
}

} // namespace customers
