/*
 * Creates the warehouse area's forms at start-up and hands them to the shared form registry.
 */
#include "warehouse/Register.h"
#include "common/Forms.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MenuRiepilogo.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

namespace warehouse {

void registerForms()
{
    // Each constructor runs here once, before any module or dialog lookup, and each global is set
    // before registration.
    frmMagazzino = new TfrmMagazzino;
    frmGiacenza = new TfrmGiacenza;
    frmSottoscorta = new TfrmSottoscorta;
    frmExpMagazzino = new TfrmExpMagazzino;
    frmTrovaMagazzino = new TfrmTrovaMagazzino;
    frmMenuRiepilogo = new TfrmMenuRiepilogo;
    frmRiepilogo = new TfrmRiepilogo;
    frmImportaMagazzino = new TfrmImportaMagazzino;

    // Only the two module forms are registered as instances, under the names forms::module and
    // forms::showModule look up, such as "frmMenuRiepilogo" read by TfrmRiepilogo; dialogs are
    // registered by type under the class name that forms::openDialog receives.
    forms::registerModule(QStringLiteral("frmMagazzino"), frmMagazzino);
    forms::registerModule(QStringLiteral("frmMenuRiepilogo"), frmMenuRiepilogo);
    forms::registerDialog<TfrmGiacenza>(QStringLiteral("TfrmGiacenza"));
    forms::registerDialog<TfrmSottoscorta>(QStringLiteral("TfrmSottoscorta"));
    forms::registerDialog<TfrmExpMagazzino>(QStringLiteral("TfrmExpMagazzino"));
    forms::registerDialog<TfrmTrovaMagazzino>(QStringLiteral("TfrmTrovaMagazzino"));
    forms::registerDialog<TfrmRiepilogo>(QStringLiteral("TfrmRiepilogo"));
    forms::registerDialog<TfrmImportaMagazzino>(QStringLiteral("TfrmImportaMagazzino"));
}

} // namespace warehouse
