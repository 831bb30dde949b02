#include "warehouse/Register.h"
#include "warehouse/Placeholders.h"

namespace warehouse {

using placeholder::Action;

void registerForms()
{
    {
        auto spec = placeholder::moduleSpec("TfrmMagazzino", " Orvantis Pro - Magazzino Articoli", "cmdEsci");
        spec.fields = placeholder::attachmentLabels();
        spec.actions = {{Action::Attachments, "cmdFile", "Allega file", "magazzino"}};
        placeholder::create(frmMagazzino, spec);
    }
    placeholder::create(frmGiacenza, placeholder::dialogSpec("TfrmGiacenza", " Aggiornamento giacenza"));
    placeholder::create(frmSottoscorta, placeholder::dialogSpec("TfrmSottoscorta", " Materiali in Esaurimento"));
    placeholder::create(frmExpMagazzino,
                        placeholder::dialogSpec("TfrmExpMagazzino", " Esporta archivio magazzino in Microsoft Excel"));
    placeholder::create(frmTrovaMagazzino,
                        placeholder::dialogSpec("TfrmTrovaMagazzino", " Trova articoli in magazzino"));
    {
        auto spec = placeholder::moduleSpec("TfrmMenuRiepilogo", " Orvantis Pro - Inventario Merce", "imgEsci");
        spec.fields = {{"txtTipologia", "Tipologia:"}};
        spec.actions = {{Action::OpenDialog, "btnVisualizza", "Visualizza", "TfrmRiepilogo"}};
        placeholder::create(frmMenuRiepilogo, spec);
    }
    placeholder::create(frmRiepilogo, placeholder::dialogSpec("TfrmRiepilogo", " Orvantis Pro - Inventario Merce"));
    placeholder::create(frmImportaMagazzino,
                        placeholder::dialogSpec("TfrmImportaMagazzino", " Importa articoli da magazzino"));
}

} // namespace warehouse
