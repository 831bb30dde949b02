#pragma once
// The forms of the maintenance schedule, not built yet: placeholders that keep their classes, global instances,
// role (module form or dialog) and the controls through which the rest of the program reaches them.
#include "common/Placeholder.h"

class TfrmScadenzario : public placeholder::ModuleForm
{
    Q_OBJECT

public:
    using ModuleForm::ModuleForm;
};

class TfrmExpImminenti : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmExpGiornaliere : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmExpMensili : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmExpScadenzario : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmConfermati : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmNonConfermati : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmRichiama : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTrovaScadenzario : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

extern TfrmScadenzario *frmScadenzario;
extern TfrmExpImminenti *frmExpImminenti;
extern TfrmExpGiornaliere *frmExpGiornaliere;
extern TfrmExpMensili *frmExpMensili;
extern TfrmExpScadenzario *frmExpScadenzario;
extern TfrmConfermati *frmConfermati;
extern TfrmNonConfermati *frmNonConfermati;
extern TfrmRichiama *frmRichiama;
extern TfrmTrovaScadenzario *frmTrovaScadenzario;
