/*
 * Defines the three statistics form pointers, each null until assigned.
 */
#include "statistics/Placeholders.h"

TfrmMenuStats *frmMenuStats = nullptr;
TfrmStatistiche *frmStatistiche = nullptr;
TfrmStatisticheRic *frmStatisticheRic = nullptr;
