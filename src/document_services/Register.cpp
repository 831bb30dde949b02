/*
 * Creates one start-up instance of each of the 22 document-service dialog classes, stores it in
 * that class's global pointer, and registers each class with the forms registry under its name.
 * The order of calls in registerForms is the order in which the instances are created.
 */
#include "document_services/Register.h"
#include "common/Forms.h"
#include "document_services/ExpDocumenti.h"
#include "document_services/ImportaPreventivi.h"
#include "document_services/Riepiloghi.h"
#include "document_services/SettingsDialogs.h"
#include "document_services/StampaDocumento.h"
#include "document_services/TrovaDocumenti.h"

namespace document_services {

namespace {
// A dialog class: its start-up instance (created in the program's order, never shown, kept until the end
// of the run) goes into its global; every use creates a fresh instance by class name.
template <typename Form> void createDialog(Form *&global, const QString &className)
{
    // Form must be constructible with no arguments; the instance is created without an owner.
    global = new Form;
    forms::registerDialog<Form>(className);
}
} // namespace

void registerForms()
{
    // Each call pairs a global with the class name of the type it points to; a different string
    // would register that type under the wrong name.
    createDialog(frmLogo, QStringLiteral("TfrmLogo"));
    createDialog(frmNumerazione, QStringLiteral("TfrmNumerazione"));
    createDialog(frmDatiImpianto, QStringLiteral("TfrmDatiImpianto"));
    createDialog(frmSospese, QStringLiteral("TfrmSospese"));
    createDialog(frmTrovaFatture, QStringLiteral("TfrmTrovaFatture"));
    createDialog(frmExpFatture, QStringLiteral("TfrmExpFatture"));
    createDialog(frmRiepAnnuale, QStringLiteral("TfrmRiepAnnuale"));
    createDialog(frmRiepMensile, QStringLiteral("TfrmRiepMensile"));
    createDialog(frmRiepTrimestrale, QStringLiteral("TfrmRiepTrimestrale"));
    createDialog(frmStampaFat, QStringLiteral("TfrmStampaFat"));
    createDialog(frmTrovaRicevute, QStringLiteral("TfrmTrovaRicevute"));
    createDialog(frmSospeseRic, QStringLiteral("TfrmSospeseRic"));
    createDialog(frmExpRicevute, QStringLiteral("TfrmExpRicevute"));
    createDialog(frmRiepMensileRic, QStringLiteral("TfrmRiepMensileRic"));
    createDialog(frmRiepTrimestraleRic, QStringLiteral("TfrmRiepTrimestraleRic"));
    createDialog(frmRiepAnnualeRic, QStringLiteral("TfrmRiepAnnualeRic"));
    createDialog(frmStampaRic, QStringLiteral("TfrmStampaRic"));
    createDialog(frmTrovaPreventivi, QStringLiteral("TfrmTrovaPreventivi"));
    createDialog(frmSospesePre, QStringLiteral("TfrmSospesePre"));
    createDialog(frmExpPreventivi, QStringLiteral("TfrmExpPreventivi"));
    createDialog(frmStampaPre, QStringLiteral("TfrmStampaPre"));
    createDialog(frmImportaPreventivi, QStringLiteral("TfrmImportaPreventivi"));
}

} // namespace document_services
