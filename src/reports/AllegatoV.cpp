/*
 * Type 4 report editor: the shared ReportEditor built with reportType(4).
 */
#include "reports/AllegatoV.h"

TfrmAllegatoV *frmAllegatoV = nullptr;

TfrmAllegatoV::TfrmAllegatoV(QWidget *parent) : reports::ReportEditor(reports::reportType(4), parent)
{
}
