/*
 * Defines the global pointer of each placeholder form, each starting null until a created form is
 * assigned to it.
 */
#include "schedule/Placeholders.h"

TfrmScadenzario *frmScadenzario = nullptr;
TfrmExpImminenti *frmExpImminenti = nullptr;
TfrmExpGiornaliere *frmExpGiornaliere = nullptr;
TfrmExpMensili *frmExpMensili = nullptr;
TfrmExpScadenzario *frmExpScadenzario = nullptr;
TfrmConfermati *frmConfermati = nullptr;
TfrmNonConfermati *frmNonConfermati = nullptr;
TfrmRichiama *frmRichiama = nullptr;
TfrmTrovaScadenzario *frmTrovaScadenzario = nullptr;
