/*
 * Type 1 report editor: the shared ReportEditor built with reportType(1).
 */
#include "reports/AllegatoII.h"

TfrmAllegatoII *frmAllegatoII = nullptr;

TfrmAllegatoII::TfrmAllegatoII(QWidget *parent) : reports::ReportEditor(reports::reportType(1), parent)
{
}
