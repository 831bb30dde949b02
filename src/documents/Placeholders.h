#pragma once
// The forms of the three document editors, not built yet: placeholders that keep their classes, global instances,
// role (module form or dialog) and the controls through which the rest of the program reaches them.
#include "common/Placeholder.h"

class TfrmFatture : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmRicevute : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmPreventivi : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

extern TfrmFatture *frmFatture;
extern TfrmRicevute *frmRicevute;
extern TfrmPreventivi *frmPreventivi;
