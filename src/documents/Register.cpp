#include "documents/Register.h"
#include "documents/Placeholders.h"

namespace documents {

namespace {

using placeholder::Action;

// A document editor: the customer block, the customer finder with the editor's caller tag, and the
// tax-code and VAT checks of the customer and of the firm.
template <class Editor>
void createEditor(Editor *&editor, const QString &className, const QString &caption, const QString &callerTag)
{
    auto spec = placeholder::moduleSpec(className, caption, "cmdEsci");
    spec.fields = placeholder::documentCustomerBlock();
    spec.actions = {{Action::FindCustomer, "impCliente", "Importa cliente", callerTag},
                    {Action::CheckTaxCode, "btnCodFiscCliente", "C.F. cliente", "txtCodFiscCliente"},
                    {Action::CheckVat, "btnIvaCliente", "P. IVA cliente", "txtIvaCliente"},
                    {Action::CheckTaxCode, "btnCodFiscDitta", "C.F. ditta", "txtCodFiscDitta"},
                    {Action::CheckVat, "btnIvaDitta", "P. IVA ditta", "txtIvaDitta"}};
    placeholder::create(editor, spec);
}

} // namespace

void registerForms()
{
    createEditor(frmFatture, "TfrmFatture", " Orvantis Pro - Emissione Fatture", "fatture");
    createEditor(frmRicevute, "TfrmRicevute", " Orvantis Pro - Emissione Ricevute", "ricevute");
    createEditor(frmPreventivi, "TfrmPreventivi", " Orvantis Pro - Emissione Preventivi", "preventivi");
}

} // namespace documents
