/*
 * Defines the three document editors' global pointers, starting null.
 */
#include "documents/Placeholders.h"

TfrmFatture *frmFatture = nullptr;
TfrmRicevute *frmRicevute = nullptr;
TfrmPreventivi *frmPreventivi = nullptr;
