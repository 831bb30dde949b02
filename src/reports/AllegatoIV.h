#pragma once
// TfrmAllegatoIV: the control-report editor of type 3 (Annex IV, heat exchangers).
#include "reports/ReportEditor.h"

class TfrmAllegatoIV : public reports::ReportEditor
{
    Q_OBJECT
public:
    explicit TfrmAllegatoIV(QWidget *parent = nullptr);
};

extern TfrmAllegatoIV *frmAllegatoIV;
