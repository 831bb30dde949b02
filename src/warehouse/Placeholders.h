#pragma once
// The forms of the warehouse and the inventory, not built yet: placeholders that keep their classes, global instances,
// role (module form or dialog) and the controls through which the rest of the program reaches them.
#include "common/Placeholder.h"

class TfrmMagazzino : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmGiacenza : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmSottoscorta : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmExpMagazzino : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTrovaMagazzino : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmMenuRiepilogo : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmRiepilogo : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmImportaMagazzino : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

extern TfrmMagazzino *frmMagazzino;
extern TfrmGiacenza *frmGiacenza;
extern TfrmSottoscorta *frmSottoscorta;
extern TfrmExpMagazzino *frmExpMagazzino;
extern TfrmTrovaMagazzino *frmTrovaMagazzino;
extern TfrmMenuRiepilogo *frmMenuRiepilogo;
extern TfrmRiepilogo *frmRiepilogo;
extern TfrmImportaMagazzino *frmImportaMagazzino;
