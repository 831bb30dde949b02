#pragma once
// TfrmAllegatoV: the control-report editor of type 4 (Annex V, cogenerators).
#include "reports/ReportEditor.h"

class TfrmAllegatoV : public reports::ReportEditor
{
    Q_OBJECT
public:
    explicit TfrmAllegatoV(QWidget *parent = nullptr);
};

extern TfrmAllegatoV *frmAllegatoV;
