#include "document_services/Register.h"
#include "document_services/Placeholders.h"

namespace document_services {

void registerForms()
{
    placeholder::create(frmLogo, placeholder::dialogSpec("TfrmLogo", "Impostazione logo Ditta"));
    {
        auto spec = placeholder::dialogSpec("TfrmNumerazione", "Impostazione inizio numerazione");
        spec.setsFormats = false;
        placeholder::create(frmNumerazione, spec);
    }
    {
        auto spec = placeholder::dialogSpec("TfrmDatiImpianto", " Dati impianto");
        spec.setsFormats = false;
        placeholder::create(frmDatiImpianto, spec);
    }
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
    {
        auto spec = placeholder::dialogSpec("TfrmStampaFat", "Stampa fattura");
        spec.setsFormats = false;
        placeholder::create(frmStampaFat, spec);
    }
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
    {
        auto spec = placeholder::dialogSpec("TfrmStampaRic", "Stampa ricevuta");
        spec.setsFormats = false;
        placeholder::create(frmStampaRic, spec);
    }
    placeholder::create(frmTrovaPreventivi,
                        placeholder::dialogSpec("TfrmTrovaPreventivi", " Trova preventivi in archivio"));
    placeholder::create(frmSospesePre, placeholder::dialogSpec("TfrmSospesePre", "Riepilogo preventivi in sospeso"));
    placeholder::create(frmExpPreventivi, placeholder::dialogSpec("TfrmExpPreventivi",
                                                                  " Esporta archivio preventivi in Microsoft Excel"));
    {
        auto spec = placeholder::dialogSpec("TfrmStampaPre", "Stampa preventivo");
        spec.setsFormats = false;
        placeholder::create(frmStampaPre, spec);
    }
    placeholder::create(frmImportaPreventivi,
                        placeholder::dialogSpec("TfrmImportaPreventivi", " Importa dati da preventivo in archivio"));
}

} // namespace document_services
