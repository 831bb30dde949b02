#pragma once
// TfrmTrovaAllegatoII..V: the report finder. Ten criteria search the year archive named by the editor;
// the sorted list can be searched, printed, and a double click loads the report into the editor.
#include "common/FinderForm.h"

class TfrmTrovaAllegato : public FinderForm
{
    Q_OBJECT
public:
    TfrmTrovaAllegato(int type, QWidget *owner);
};

class TfrmTrovaAllegatoII : public TfrmTrovaAllegato
{
    Q_OBJECT
public:
    explicit TfrmTrovaAllegatoII(QWidget *owner = nullptr) : TfrmTrovaAllegato(1, owner) {}
};
class TfrmTrovaAllegatoIII : public TfrmTrovaAllegato
{
    Q_OBJECT
public:
    explicit TfrmTrovaAllegatoIII(QWidget *owner = nullptr) : TfrmTrovaAllegato(2, owner) {}
};
class TfrmTrovaAllegatoIV : public TfrmTrovaAllegato
{
    Q_OBJECT
public:
    explicit TfrmTrovaAllegatoIV(QWidget *owner = nullptr) : TfrmTrovaAllegato(3, owner) {}
};
class TfrmTrovaAllegatoV : public TfrmTrovaAllegato
{
    Q_OBJECT
public:
    explicit TfrmTrovaAllegatoV(QWidget *owner = nullptr) : TfrmTrovaAllegato(4, owner) {}
};

// Start-up instances (created by reports::registerForms; never shown).
extern TfrmTrovaAllegatoII *frmTrovaAllegatoII;
extern TfrmTrovaAllegatoIII *frmTrovaAllegatoIII;
extern TfrmTrovaAllegatoIV *frmTrovaAllegatoIV;
extern TfrmTrovaAllegatoV *frmTrovaAllegatoV;
