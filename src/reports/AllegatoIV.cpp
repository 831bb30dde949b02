/*
 * Type 3 report editor: the shared ReportEditor built with reportType(3).
 */
#include "reports/AllegatoIV.h"

TfrmAllegatoIV *frmAllegatoIV = nullptr;

TfrmAllegatoIV::TfrmAllegatoIV(QWidget *parent) : reports::ReportEditor(reports::reportType(3), parent)
{
}
