/*
 * Defines the global pointer declared for each placeholder form in Placeholders.h; all start as
 * null and point at an instance only once something assigns one.
 */
#include "document_services/Placeholders.h"

TfrmLogo *frmLogo = nullptr;
TfrmNumerazione *frmNumerazione = nullptr;
TfrmDatiImpianto *frmDatiImpianto = nullptr;
TfrmSospese *frmSospese = nullptr;
TfrmTrovaFatture *frmTrovaFatture = nullptr;
TfrmExpFatture *frmExpFatture = nullptr;
TfrmRiepAnnuale *frmRiepAnnuale = nullptr;
TfrmRiepMensile *frmRiepMensile = nullptr;
TfrmRiepTrimestrale *frmRiepTrimestrale = nullptr;
TfrmStampaFat *frmStampaFat = nullptr;
TfrmTrovaRicevute *frmTrovaRicevute = nullptr;
TfrmSospeseRic *frmSospeseRic = nullptr;
TfrmExpRicevute *frmExpRicevute = nullptr;
TfrmRiepMensileRic *frmRiepMensileRic = nullptr;
TfrmRiepTrimestraleRic *frmRiepTrimestraleRic = nullptr;
TfrmRiepAnnualeRic *frmRiepAnnualeRic = nullptr;
TfrmStampaRic *frmStampaRic = nullptr;
TfrmTrovaPreventivi *frmTrovaPreventivi = nullptr;
TfrmSospesePre *frmSospesePre = nullptr;
TfrmExpPreventivi *frmExpPreventivi = nullptr;
TfrmStampaPre *frmStampaPre = nullptr;
// Each definition pairs with an extern of the same name and type in the header.
TfrmImportaPreventivi *frmImportaPreventivi = nullptr;
