/*
 * Type 2 report editor: the shared ReportEditor built with reportType(2).
 */
#include "reports/AllegatoIII.h"

TfrmAllegatoIII *frmAllegatoIII = nullptr;

TfrmAllegatoIII::TfrmAllegatoIII(QWidget *parent) : reports::ReportEditor(reports::reportType(2), parent)
{
}
