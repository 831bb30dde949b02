#pragma once
// TfrmAllegatoIII: the control-report editor of type 2 (Annex III, refrigeration units).
#include "reports/ReportEditor.h"

class TfrmAllegatoIII : public reports::ReportEditor
{
    Q_OBJECT
public:
    explicit TfrmAllegatoIII(QWidget *parent = nullptr);
};

extern TfrmAllegatoIII *frmAllegatoIII;
