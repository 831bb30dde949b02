/*
 * Creates the start-up instances of the report forms and registers them: the work form, then for
 * each of the four annex types its editor followed by its finder, export and print dialogs, plus
 * one numbering dialog. Editors are registered as modules under the editor name their own type
 * gives. Dialogs are registered by class name, with the print, export and finder names read from
 * reportType(1) to reportType(4).
 */
#include "reports/Register.h"
#include "common/Forms.h"
#include "reports/AllegatoII.h"
#include "reports/AllegatoIII.h"
#include "reports/AllegatoIV.h"
#include "reports/AllegatoV.h"
#include "reports/ExpAllegati.h"
#include "reports/Lavoro.h"
#include "reports/NumerazioneAllegati.h"
#include "reports/ReportTypes.h"
#include "reports/StampaAllegato.h"
#include "reports/TrovaAllegato.h"

namespace reports {

namespace {
// A dialog class: its start-up instance (created in the program's order, never shown, kept until
// the end of the run) goes into its global; every use creates a fresh instance by class name.
template <typename Form> void createDialog(Form *&global, const QString &className)
{
    global = new Form;
    forms::registerDialog<Form>(className);
}

template <typename Form> void createEditor(Form *&global)
{
    global = new Form;
    // The instance must exist before this call, since the module name is read from the type the
    // new editor carries.
    forms::registerModule(global->type().editorName, global);
}
} // namespace

void registerForms()
{
    frmLavoro = new TfrmLavoro;
    forms::registerModule(QStringLiteral("frmLavoro"), frmLavoro);

    createEditor(frmAllegatoII);
    // Created once, under a fixed class name, for all four types; each editor's Numerazione button
    // opens it with its own window title.
    createDialog(frmNumerazioneAllegati, QStringLiteral("TfrmNumerazioneAllegati"));
    createDialog(frmStampaAllegatoII, reportType(1).printClass);
    createDialog(frmExpAllegatiII, reportType(1).exportClass);
    createDialog(frmTrovaAllegatoII, reportType(1).finderClass);

    createEditor(frmAllegatoIII);
    createDialog(frmTrovaAllegatoIII, reportType(2).finderClass);
    createDialog(frmExpAllegatiIII, reportType(2).exportClass);
    createDialog(frmStampaAllegatoIII, reportType(2).printClass);

    createEditor(frmAllegatoIV);
    createDialog(frmExpAllegatiIV, reportType(3).exportClass);
    createDialog(frmTrovaAllegatoIV, reportType(3).finderClass);
    createDialog(frmStampaAllegatoIV, reportType(3).printClass);

    createEditor(frmAllegatoV);
    createDialog(frmTrovaAllegatoV, reportType(4).finderClass);
    createDialog(frmExpAllegatiV, reportType(4).exportClass);
    createDialog(frmStampaAllegatoV, reportType(4).printClass);
}

} // namespace reports
