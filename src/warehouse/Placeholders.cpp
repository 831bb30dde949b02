/*
 * Defines the global pointers of the warehouse and inventory forms, each null until start-up
 * registration assigns it.
 */
#include "warehouse/Placeholders.h"

TfrmMagazzino *frmMagazzino = nullptr;
TfrmGiacenza *frmGiacenza = nullptr;
TfrmSottoscorta *frmSottoscorta = nullptr;
TfrmExpMagazzino *frmExpMagazzino = nullptr;
TfrmTrovaMagazzino *frmTrovaMagazzino = nullptr;
TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;
TfrmRiepilogo *frmRiepilogo = nullptr;
TfrmImportaMagazzino *frmImportaMagazzino = nullptr;
