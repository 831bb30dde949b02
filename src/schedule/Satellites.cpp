/*
 * Finds the schedule window in the module registry and reads its open archive or calendar date,
 * falling back to an empty text or to today.
 */
#include "schedule/Satellites.h"
#include "common/Forms.h"
#include "common/Services.h"
#include "schedule/Scadenzario.h"

namespace schedule {

QString openArchive()
{
    const auto *form = forms::module<TfrmScadenzario>(QStringLiteral("frmScadenzario"));
    return form ? form->archiveFile() : QString();
}

QDate calendarDate()
{
    const auto *form = forms::module<TfrmScadenzario>(QStringLiteral("frmScadenzario"));
    return form ? form->calendarDate() : services().now().date();
}

} // namespace schedule
