#include "documents/Register.h"
#include "documents/Placeholders.h"

namespace documents {

using placeholder::Action;

void registerForms()
{
    {
        auto spec = placeholder::moduleSpec("TfrmFatture", " Orvantis Pro - Emissione Fatture", "cmdEsci");
        spec.fields = placeholder::documentCustomerBlock();
        spec.actions = {{Action::FindCustomer, "impCliente", "Importa cliente", "fatture"},
                        {Action::CheckTaxCode, "btnCodFiscCliente", "C.F. cliente", "txtCodFiscCliente"},
                        {Action::CheckVat, "btnIvaCliente", "P. IVA cliente", "txtIvaCliente"},
                        {Action::CheckTaxCode, "btnCodFiscDitta", "C.F. ditta", "txtCodFiscDitta"},
                        {Action::CheckVat, "btnIvaDitta", "P. IVA ditta", "txtIvaDitta"}};
        placeholder::create(frmFatture, spec);
    }
    {
        auto spec = placeholder::moduleSpec("TfrmRicevute", " Orvantis Pro - Emissione Ricevute", "cmdEsci");
        spec.fields = placeholder::documentCustomerBlock();
        spec.actions = {{Action::FindCustomer, "impCliente", "Importa cliente", "ricevute"},
                        {Action::CheckTaxCode, "btnCodFiscCliente", "C.F. cliente", "txtCodFiscCliente"},
                        {Action::CheckVat, "btnIvaCliente", "P. IVA cliente", "txtIvaCliente"},
                        {Action::CheckTaxCode, "btnCodFiscDitta", "C.F. ditta", "txtCodFiscDitta"},
                        {Action::CheckVat, "btnIvaDitta", "P. IVA ditta", "txtIvaDitta"}};
        placeholder::create(frmRicevute, spec);
    }
    {
        auto spec = placeholder::moduleSpec("TfrmPreventivi", " Orvantis Pro - Emissione Preventivi", "cmdEsci");
        spec.fields = placeholder::documentCustomerBlock();
        spec.actions = {{Action::FindCustomer, "impCliente", "Importa cliente", "preventivi"},
                        {Action::CheckTaxCode, "btnCodFiscCliente", "C.F. cliente", "txtCodFiscCliente"},
                        {Action::CheckVat, "btnIvaCliente", "P. IVA cliente", "txtIvaCliente"},
                        {Action::CheckTaxCode, "btnCodFiscDitta", "C.F. ditta", "txtCodFiscDitta"},
                        {Action::CheckVat, "btnIvaDitta", "P. IVA ditta", "txtIvaDitta"}};
        placeholder::create(frmPreventivi, spec);
    }
}

} // namespace documents
