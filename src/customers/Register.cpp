#include "customers/Register.h"
#include "common/Forms.h"
#include "customers/Anagrafica.h"
#include "customers/ExpClienti.h"
#include "customers/Pubblicita.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"

namespace customers {

namespace {
template <typename Form> void registerDialog(const QString &className)
{
    forms::registerDialog(className, [](QWidget *owner) { return new Form(owner); });
}
} // namespace

void registerForms()
{
    frmAnagrafica = new TfrmAnagrafica;
    frmPubblicita = new TfrmPubblicita;
    frmRicontatta = new TfrmRicontatta;
    frmExpClienti = new TfrmExpClienti;
    frmTrovaClienti = new TfrmTrovaClienti;

    forms::registerModule(QStringLiteral("frmAnagrafica"), frmAnagrafica);
    registerDialog<TfrmPubblicita>(QStringLiteral("TfrmPubblicita"));
    registerDialog<TfrmRicontatta>(QStringLiteral("TfrmRicontatta"));
    registerDialog<TfrmExpClienti>(QStringLiteral("TfrmExpClienti"));
    registerDialog<TfrmTrovaClienti>(QStringLiteral("TfrmTrovaClienti"));
}

} // namespace customers
