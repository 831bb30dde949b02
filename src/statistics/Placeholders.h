#pragma once
// The forms of the statistics menu and the two charts, not built yet: placeholders that keep their classes, global
// instances, role (module form or dialog) and the controls through which the rest of the program reaches them.
#include "common/Placeholder.h"

class TfrmMenuStats : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmStatistiche : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmStatisticheRic : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

extern TfrmMenuStats *frmMenuStats;
extern TfrmStatistiche *frmStatistiche;
extern TfrmStatisticheRic *frmStatisticheRic;
