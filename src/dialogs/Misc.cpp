/*
 * Strips the opener quotes before handing the target to the shared services opener.
 */
#include "dialogs/Misc.h"
#include "common/Services.h"

void TMisc::Open(const QString &target)
{
    services().open(stripOpenerQuotes(target));
}
