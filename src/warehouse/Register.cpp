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

namespace {
template <typename Form> void registerDialog(const QString &className)
{
    forms::registerDialog(className, [](QWidget *owner) { return new Form(owner); });
}
} // namespace

void registerForms()
{
    frmMagazzino = new TfrmMagazzino;
    frmGiacenza = new TfrmGiacenza;
    frmSottoscorta = new TfrmSottoscorta;
    frmExpMagazzino = new TfrmExpMagazzino;
    frmTrovaMagazzino = new TfrmTrovaMagazzino;
    frmMenuRiepilogo = new TfrmMenuRiepilogo;
    frmRiepilogo = new TfrmRiepilogo;
    frmImportaMagazzino = new TfrmImportaMagazzino;

    forms::registerModule(QStringLiteral("frmMagazzino"), frmMagazzino);
    forms::registerModule(QStringLiteral("frmMenuRiepilogo"), frmMenuRiepilogo);
    registerDialog<TfrmGiacenza>(QStringLiteral("TfrmGiacenza"));
    registerDialog<TfrmSottoscorta>(QStringLiteral("TfrmSottoscorta"));
    registerDialog<TfrmExpMagazzino>(QStringLiteral("TfrmExpMagazzino"));
    registerDialog<TfrmTrovaMagazzino>(QStringLiteral("TfrmTrovaMagazzino"));
    registerDialog<TfrmRiepilogo>(QStringLiteral("TfrmRiepilogo"));
    registerDialog<TfrmImportaMagazzino>(QStringLiteral("TfrmImportaMagazzino"));
}

} // namespace warehouse
