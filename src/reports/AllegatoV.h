#pragma once
// TfrmAllegatoV: the control-report editor of type 4 (Annex V); its content is not built yet, so the
// form tells the user so and closes back to the start menu.
#include "reports/ReportEditor.h"

class TfrmAllegatoV : public reports::ReportEditor
{
    Q_OBJECT
public:
    explicit TfrmAllegatoV(QWidget *parent = nullptr);
};

extern TfrmAllegatoV *frmAllegatoV;
