#include "document_services/Register.h"
#include "document_services/Placeholders.h"

namespace document_services {

namespace {

// A dialog whose creation leaves the process-wide format settings alone.
placeholder::Spec keepingFormats(placeholder::Spec spec)
{
    spec.setsFormats = false;
    return spec;
}

} // namespace

void registerForms()
{
    placeholder::create(frmLogo, placeholder::dialogSpec("TfrmLogo", "Impostazione logo Ditta"));
    placeholder::create(frmNumerazione,
                        keepingFormats(placeholder::dialogSpec("TfrmNumerazione", "Impostazione inizio numerazione")));
    placeholder::create(frmDatiImpianto, keepingFormats(placeholder::dialogSpec("TfrmDatiImpianto", " Dati impianto")));
    placeholder::create(frmSospese, placeholder::dialogSpec("TfrmSospese", "Riepilogo fatture non saldate"));
    placeholder::create(frmTrovaFatture, placeholder::dialogSpec("TfrmTrovaFatture", " Trova fatture in archivio"));
    placeholder::create(frmExpFatture,
                        placeholder::dialogSpec("TfrmExpFatture", " Esporta archivio fatture in Microsoft Excel"));
    placeholder::create(frmRiepAnnuale,
                        placeholder::dialogSpec("TfrmRiepAnnuale", " Orvantis Pro - Riepilogo annuale fatture emesse"));
    placeholder::create(frmRiepMensile,
                        placeholder::dialogSpec("TfrmRiepMensile", " Orvantis Pro - Riepilogo mensile fatture emesse"));
    placeholder::create(
        frmRiepTrimestrale,
        placeholder::dialogSpec("TfrmRiepTrimestrale", " Orvantis Pro - Riepilogo trimestrale fatture emesse"));
    placeholder::create(frmStampaFat, keepingFormats(placeholder::dialogSpec("TfrmStampaFat", "Stampa fattura")));
    placeholder::create(frmTrovaRicevute, placeholder::dialogSpec("TfrmTrovaRicevute", " Trova ricevute in archivio"));
    placeholder::create(frmSospeseRic, placeholder::dialogSpec("TfrmSospeseRic", "Riepilogo ricevute non saldate"));
    placeholder::create(frmExpRicevute,
                        placeholder::dialogSpec("TfrmExpRicevute", " Esporta archivio ricevute in Microsoft Excel"));
    placeholder::create(
        frmRiepMensileRic,
        placeholder::dialogSpec("TfrmRiepMensileRic", " Orvantis Pro - Riepilogo mensile ricevute emesse"));
    placeholder::create(
        frmRiepTrimestraleRic,
        placeholder::dialogSpec("TfrmRiepTrimestraleRic", " Orvantis Pro - Riepilogo trimestrale ricevute emesse"));
    placeholder::create(
        frmRiepAnnualeRic,
        placeholder::dialogSpec("TfrmRiepAnnualeRic", " Orvantis Pro - Riepilogo annuale ricevute emesse"));
    placeholder::create(frmStampaRic, keepingFormats(placeholder::dialogSpec("TfrmStampaRic", "Stampa ricevuta")));
    placeholder::create(frmTrovaPreventivi,
                        placeholder::dialogSpec("TfrmTrovaPreventivi", " Trova preventivi in archivio"));
    placeholder::create(frmSospesePre, placeholder::dialogSpec("TfrmSospesePre", "Riepilogo preventivi in sospeso"));
    placeholder::create(frmExpPreventivi, placeholder::dialogSpec("TfrmExpPreventivi",
                                                                  " Esporta archivio preventivi in Microsoft Excel"));
    placeholder::create(frmStampaPre, keepingFormats(placeholder::dialogSpec("TfrmStampaPre", "Stampa preventivo")));
    placeholder::create(frmImportaPreventivi,
                        placeholder::dialogSpec("TfrmImportaPreventivi", " Importa dati da preventivo in archivio"));
}

} // namespace document_services
