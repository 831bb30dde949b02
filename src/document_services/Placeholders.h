/*
 * Declares 22 placeholder form classes, each deriving from placeholder::DialogForm and taking all
 * of its constructors through a using-declaration, plus an extern global pointer for each. None
 * adds a member of its own, so any behaviour a caller sees comes from DialogForm.
 */
#pragma once
// The forms of the document lists, prints and settings dialogs, not built yet: placeholders that keep their classes,
// global instances, role (module form or dialog) and the controls through which the rest of the program reaches them.
#include "common/Placeholder.h"

// Q_OBJECT gives each class a meta-object of its own, so Qt reports this class's own name rather
// than DialogForm's.
class TfrmLogo : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmNumerazione : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmDatiImpianto : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmSospese : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTrovaFatture : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmExpFatture : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmRiepAnnuale : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmRiepMensile : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmRiepTrimestrale : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmStampaFat : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTrovaRicevute : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmSospeseRic : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmExpRicevute : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmRiepMensileRic : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmRiepTrimestraleRic : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmRiepAnnualeRic : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmStampaRic : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmTrovaPreventivi : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmSospesePre : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmExpPreventivi : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmStampaPre : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

class TfrmImportaPreventivi : public placeholder::DialogForm
{
    Q_OBJECT

public:
    using DialogForm::DialogForm;
};

// Each global is defined, starting as null, in Placeholders.cpp.
extern TfrmLogo *frmLogo;
extern TfrmNumerazione *frmNumerazione;
extern TfrmDatiImpianto *frmDatiImpianto;
extern TfrmSospese *frmSospese;
extern TfrmTrovaFatture *frmTrovaFatture;
extern TfrmExpFatture *frmExpFatture;
extern TfrmRiepAnnuale *frmRiepAnnuale;
extern TfrmRiepMensile *frmRiepMensile;
extern TfrmRiepTrimestrale *frmRiepTrimestrale;
extern TfrmStampaFat *frmStampaFat;
extern TfrmTrovaRicevute *frmTrovaRicevute;
extern TfrmSospeseRic *frmSospeseRic;
extern TfrmExpRicevute *frmExpRicevute;
extern TfrmRiepMensileRic *frmRiepMensileRic;
extern TfrmRiepTrimestraleRic *frmRiepTrimestraleRic;
extern TfrmRiepAnnualeRic *frmRiepAnnualeRic;
extern TfrmStampaRic *frmStampaRic;
extern TfrmTrovaPreventivi *frmTrovaPreventivi;
extern TfrmSospesePre *frmSospesePre;
extern TfrmExpPreventivi *frmExpPreventivi;
extern TfrmStampaPre *frmStampaPre;
// The externs follow the order of the classes above, one per class.
extern TfrmImportaPreventivi *frmImportaPreventivi;
