#pragma once
// TfrmAllegatoIII: the control-report editor of type 2 (Annex III); its content is not built yet, so the
// form tells the user so and closes back to the start menu.
#include "reports/ReportEditor.h"

class TfrmAllegatoIII : public reports::ReportEditor
{
    Q_OBJECT
public:
    explicit TfrmAllegatoIII(QWidget *parent = nullptr);
};

extern TfrmAllegatoIII *frmAllegatoIII;
