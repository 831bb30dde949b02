/*
 * Declares twelve placeholder forms for the plant archives, three per kind. The editor derives
 * from ModuleForm, and the export and the finder derive from DialogForm. Each class only inherits
 * its base's constructors. The externs name the global instances that plant registration fills.
 */
#pragma once
// The forms of the four plant archives, not built yet: placeholders that keep their classes, global instances,
// role (module form or dialog) and the controls through which the rest of the program reaches them.
#include "common/Placeholder.h"

// The editors are module forms, registered by their kind's editor name.
class TfrmTipo1 : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

// The exports and finders are dialogs, registered by their kind's class names.
class TfrmExpTipo1 : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTrovaTipo1 : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTipo2 : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmExpTipo2 : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTrovaTipo2 : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTipo3 : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmExpTipo3 : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTrovaTipo3 : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTipo4 : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmExpTipo4 : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTrovaTipo4 : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

// Filled kind by kind, each in editor, export, finder order.
extern TfrmTipo1 *frmTipo1;
extern TfrmExpTipo1 *frmExpTipo1;
extern TfrmTrovaTipo1 *frmTrovaTipo1;
extern TfrmTipo2 *frmTipo2;
extern TfrmExpTipo2 *frmExpTipo2;
extern TfrmTrovaTipo2 *frmTrovaTipo2;
extern TfrmTipo3 *frmTipo3;
extern TfrmExpTipo3 *frmExpTipo3;
extern TfrmTrovaTipo3 *frmTrovaTipo3;
extern TfrmTipo4 *frmTipo4;
extern TfrmExpTipo4 *frmExpTipo4;
extern TfrmTrovaTipo4 *frmTrovaTipo4;
