#include "statistics/Register.h"
#include "statistics/Placeholders.h"

namespace statistics {

using placeholder::Action;

void registerForms()
{
    {
        auto spec = placeholder::moduleSpec("TfrmMenuStats", " Orvantis Pro - Statistiche incassi annuali", "imgEsci");
        spec.memory = true;
        spec.memoryDesign = QStringLiteral("avvio");
        spec.actions = {{Action::NextForm, "btnStatsFatture", "Statistiche fatture emesse", "fatture"},
                        {Action::NextForm, "btnStatsRicevute", "Statistiche ricevute emesse", "ricevute"}};
        spec.nextForms = {{"avvio", "frmAvvio"}, {"ricevute", "frmStatisticheRic"}, {"fatture", "frmStatistiche"}};
        placeholder::create(frmMenuStats, spec);
    }
    placeholder::create(
        frmStatistiche,
        placeholder::moduleSpec("TfrmStatistiche", " Orvantis Pro - Statistiche fatture emesse", "btnEsci"));
    placeholder::create(
        frmStatisticheRic,
        placeholder::moduleSpec("TfrmStatisticheRic", " Orvantis Pro - Statistiche ricevute emesse", "btnEsci"));
}

} // namespace statistics
