#pragma once
// TfrmAllegatoIV: the control-report editor of type 3 (Annex IV); its content is not built yet, so the
// form tells the user so and closes back to the start menu.
#include "reports/ReportEditor.h"

class TfrmAllegatoIV : public reports::ReportEditor
{
    Q_OBJECT
public:
    explicit TfrmAllegatoIV(QWidget *parent = nullptr);
};

extern TfrmAllegatoIV *frmAllegatoIV;
