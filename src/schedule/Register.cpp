#include "schedule/Register.h"
#include "common/Forms.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/ExpScadenze.h"
#include "schedule/ListaScadenze.h"
#include "schedule/Scadenzario.h"
#include "schedule/TrovaScadenzario.h"

namespace schedule {

namespace {
template <typename Form> void registerDialog(const QString &className)
{
    forms::registerDialog(className, [](QWidget *owner) { return new Form(owner); });
}
} // namespace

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
    registerDialog<TfrmExpImminenti>(QStringLiteral("TfrmExpImminenti"));
    registerDialog<TfrmExpGiornaliere>(QStringLiteral("TfrmExpGiornaliere"));
    registerDialog<TfrmExpMensili>(QStringLiteral("TfrmExpMensili"));
    registerDialog<TfrmExpScadenzario>(QStringLiteral("TfrmExpScadenzario"));
    registerDialog<TfrmConfermati>(QStringLiteral("TfrmConfermati"));
    registerDialog<TfrmNonConfermati>(QStringLiteral("TfrmNonConfermati"));
    registerDialog<TfrmRichiama>(QStringLiteral("TfrmRichiama"));
    registerDialog<TfrmTrovaScadenzario>(QStringLiteral("TfrmTrovaScadenzario"));
}

} // namespace schedule
