/*
 * Creates the statistics menu and both chart forms, stores each in its global and registers it as
 * a module.
 */
#include "statistics/Register.h"
#include "common/Forms.h"
#include "statistics/MenuStats.h"
#include "statistics/Statistiche.h"

namespace statistics {

void registerForms()
{
    frmMenuStats = new TfrmMenuStats;
    forms::registerModule(QStringLiteral("frmMenuStats"), frmMenuStats);
    frmStatistiche = new TfrmStatistiche;
    // The chart forms are registered under their kind's formName, which is the name the menu looks
    // up on close.
    forms::registerModule(frmStatistiche->kind().formName, frmStatistiche);
    frmStatisticheRic = new TfrmStatisticheRic;
    forms::registerModule(frmStatisticheRic->kind().formName, frmStatisticheRic);
}

} // namespace statistics
