#include "plants/Register.h"
#include "common/Forms.h"
#include "plants/MenuImpianti.h"
#include "plants/Placeholders.h"

namespace plants {

namespace {

using placeholder::Action;

// One plant archive: its editor, export and finder, created in that order; the caller tag is "tipo" + number.
template <class Editor, class Exporter, class Finder>
void createKind(Editor *&editor, Exporter *&exporter, Finder *&finder, int number, const QString &archive)
{
    const QString tag = QStringLiteral("tipo%1").arg(number);
    auto spec = placeholder::moduleSpec(QStringLiteral("TfrmTipo%1").arg(number),
                                        QStringLiteral(" Orvantis Pro - Archivio ") + archive, "cmdEsci");
    spec.fields = placeholder::plantResponsibleControls() + placeholder::attachmentLabels();
    spec.actions = {{Action::FindCustomer, "impCliente", "Importa responsabile", tag},
                    {Action::Attachments, "cmdFile", "Allega file", tag},
                    {Action::CheckTaxCode, "btnCodFiscResp", "Controlla codice fiscale", "txtCodFiscResp"},
                    {Action::CheckVat, "btnIvaResp", "Controlla partita IVA", "txtIvaResp"}};
    placeholder::create(editor, spec);
    placeholder::create(exporter, placeholder::dialogSpec(QStringLiteral("TfrmExpTipo%1").arg(number),
                                                          QStringLiteral(" Esporta archivio ") + archive));
    placeholder::create(finder, placeholder::dialogSpec(QStringLiteral("TfrmTrovaTipo%1").arg(number),
                                                        QStringLiteral(" Trova %1 in archivio").arg(archive)));
}

} // namespace

void registerForms()
{
    frmMenuImpianti = new TfrmMenuImpianti;
    forms::registerModule(QStringLiteral("frmMenuImpianti"), frmMenuImpianti);
    createKind(frmTipo1, frmExpTipo1, frmTrovaTipo1, 1, QStringLiteral("Gruppi Termici"));
    createKind(frmTipo2, frmExpTipo2, frmTrovaTipo2, 2, QStringLiteral("Gruppi Frigo"));
    createKind(frmTipo3, frmExpTipo3, frmTrovaTipo3, 3, QStringLiteral("Scambiatori"));
    createKind(frmTipo4, frmExpTipo4, frmTrovaTipo4, 4, QStringLiteral("Cogeneratori"));
}

} // namespace plants
