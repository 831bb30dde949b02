#include "plants/Register.h"
#include "common/Forms.h"
#include "plants/MenuImpianti.h"
#include "plants/Placeholders.h"

namespace plants {

using placeholder::Action;

void registerForms()
{
    frmMenuImpianti = new TfrmMenuImpianti;
    forms::registerModule(QStringLiteral("frmMenuImpianti"), frmMenuImpianti);
    {
        auto spec = placeholder::moduleSpec("TfrmTipo1", " Orvantis Pro - Archivio Gruppi Termici", "cmdEsci");
        spec.fields = placeholder::plantResponsibleControls() + placeholder::attachmentLabels();
        spec.actions = {{Action::FindCustomer, "impCliente", "Importa responsabile", "tipo1"},
                        {Action::Attachments, "cmdFile", "Allega file", "tipo1"},
                        {Action::CheckTaxCode, "btnCodFiscResp", "Controlla codice fiscale", "txtCodFiscResp"},
                        {Action::CheckVat, "btnIvaResp", "Controlla partita IVA", "txtIvaResp"}};
        placeholder::create(frmTipo1, spec);
    }
    placeholder::create(frmExpTipo1, placeholder::dialogSpec("TfrmExpTipo1", " Esporta archivio Gruppi Termici"));
    placeholder::create(frmTrovaTipo1, placeholder::dialogSpec("TfrmTrovaTipo1", " Trova Gruppi Termici in archivio"));
    {
        auto spec = placeholder::moduleSpec("TfrmTipo2", " Orvantis Pro - Archivio Gruppi Frigo", "cmdEsci");
        spec.fields = placeholder::plantResponsibleControls() + placeholder::attachmentLabels();
        spec.actions = {{Action::FindCustomer, "impCliente", "Importa responsabile", "tipo2"},
                        {Action::Attachments, "cmdFile", "Allega file", "tipo2"},
                        {Action::CheckTaxCode, "btnCodFiscResp", "Controlla codice fiscale", "txtCodFiscResp"},
                        {Action::CheckVat, "btnIvaResp", "Controlla partita IVA", "txtIvaResp"}};
        placeholder::create(frmTipo2, spec);
    }
    placeholder::create(frmExpTipo2, placeholder::dialogSpec("TfrmExpTipo2", " Esporta archivio Gruppi Frigo"));
    placeholder::create(frmTrovaTipo2, placeholder::dialogSpec("TfrmTrovaTipo2", " Trova Gruppi Frigo in archivio"));
    {
        auto spec = placeholder::moduleSpec("TfrmTipo3", " Orvantis Pro - Archivio Scambiatori", "cmdEsci");
        spec.fields = placeholder::plantResponsibleControls() + placeholder::attachmentLabels();
        spec.actions = {{Action::FindCustomer, "impCliente", "Importa responsabile", "tipo3"},
                        {Action::Attachments, "cmdFile", "Allega file", "tipo3"},
                        {Action::CheckTaxCode, "btnCodFiscResp", "Controlla codice fiscale", "txtCodFiscResp"},
                        {Action::CheckVat, "btnIvaResp", "Controlla partita IVA", "txtIvaResp"}};
        placeholder::create(frmTipo3, spec);
    }
    placeholder::create(frmExpTipo3, placeholder::dialogSpec("TfrmExpTipo3", " Esporta archivio Scambiatori"));
    placeholder::create(frmTrovaTipo3, placeholder::dialogSpec("TfrmTrovaTipo3", " Trova Scambiatori in archivio"));
    {
        auto spec = placeholder::moduleSpec("TfrmTipo4", " Orvantis Pro - Archivio Cogeneratori", "cmdEsci");
        spec.fields = placeholder::plantResponsibleControls() + placeholder::attachmentLabels();
        spec.actions = {{Action::FindCustomer, "impCliente", "Importa responsabile", "tipo4"},
                        {Action::Attachments, "cmdFile", "Allega file", "tipo4"},
                        {Action::CheckTaxCode, "btnCodFiscResp", "Controlla codice fiscale", "txtCodFiscResp"},
                        {Action::CheckVat, "btnIvaResp", "Controlla partita IVA", "txtIvaResp"}};
        placeholder::create(frmTipo4, spec);
    }
    placeholder::create(frmExpTipo4, placeholder::dialogSpec("TfrmExpTipo4", " Esporta archivio Cogeneratori"));
    placeholder::create(frmTrovaTipo4, placeholder::dialogSpec("TfrmTrovaTipo4", " Trova Cogeneratori in archivio"));
}

} // namespace plants
