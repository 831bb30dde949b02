#include "schedule/Register.h"
#include "schedule/Placeholders.h"

namespace schedule {

using placeholder::Action;

void registerForms()
{
    {
        auto spec = placeholder::moduleSpec("TfrmScadenzario", " Orvantis Pro - Scadenzario Manutenzioni", "cmdEsci");
        spec.fields = {{"txtCliente", "Cliente:"},
                       {"txtRagione", "Ragione Sociale:"},
                       {"txtRecapito", "Recapito:"},
                       {"txtImpianto", "Tipologia impianto:"},
                       {"txtFabbricante", "Fabbricante e modello:"},
                       {"txtMatricola", "Matricola:"},
                       {"txtIndirizzo", "Ubicazione impianto:"}};
        spec.actions = {{Action::FindCustomer, "cmdImporta", "Importa cliente", "scadenzario"}};
        placeholder::create(frmScadenzario, spec);
    }
    placeholder::create(frmExpImminenti, placeholder::dialogSpec("TfrmExpImminenti", " Scadenze imminenti"));
    placeholder::create(frmExpGiornaliere, placeholder::dialogSpec("TfrmExpGiornaliere", " Scadenze del giorno"));
    placeholder::create(frmExpMensili, placeholder::dialogSpec("TfrmExpMensili", " Scadenze del mese"));
    placeholder::create(frmExpScadenzario,
                        placeholder::dialogSpec("TfrmExpScadenzario", " Esporta archivio scadenzario manutenzioni"));
    placeholder::create(frmConfermati, placeholder::dialogSpec("TfrmConfermati", " Appuntamenti confermati"));
    placeholder::create(frmNonConfermati, placeholder::dialogSpec("TfrmNonConfermati", " Appuntamenti non confermati"));
    placeholder::create(frmRichiama, placeholder::dialogSpec("TfrmRichiama", " Clienti da ricontattare"));
    placeholder::create(frmTrovaScadenzario,
                        placeholder::dialogSpec("TfrmTrovaScadenzario", " Trova scadenze manutenzioni in archivio"));
}

} // namespace schedule
