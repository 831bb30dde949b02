/*
 * Defines the global pointers of the twelve plant forms, an editor, an export and a finder for
 * each of the four kinds, all starting null.
 */
#include "plants/Placeholders.h"

TfrmTipo1 *frmTipo1 = nullptr;
TfrmExpTipo1 *frmExpTipo1 = nullptr;
TfrmTrovaTipo1 *frmTrovaTipo1 = nullptr;
TfrmTipo2 *frmTipo2 = nullptr;
TfrmExpTipo2 *frmExpTipo2 = nullptr;
TfrmTrovaTipo2 *frmTrovaTipo2 = nullptr;
TfrmTipo3 *frmTipo3 = nullptr;
TfrmExpTipo3 *frmExpTipo3 = nullptr;
TfrmTrovaTipo3 *frmTrovaTipo3 = nullptr;
TfrmTipo4 *frmTipo4 = nullptr;
TfrmExpTipo4 *frmExpTipo4 = nullptr;
TfrmTrovaTipo4 *frmTrovaTipo4 = nullptr;
