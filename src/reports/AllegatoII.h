#pragma once
// TfrmAllegatoII: the control-report editor of type 1 (Annex II, heat generators).
#include "reports/ReportEditor.h"

class TfrmAllegatoII : public reports::ReportEditor
{
    Q_OBJECT
public:
    explicit TfrmAllegatoII(QWidget *parent = nullptr);
};

extern TfrmAllegatoII *frmAllegatoII;
