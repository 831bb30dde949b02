#pragma once
// TfrmExpAllegatiII..V: the year archive of a report type in a grid, exported on request to the
// Excel-readable file of the type in the program folder.
#include "common/ExportForm.h"

class TfrmExpAllegati : public ExportForm
{
    Q_OBJECT
public:
    TfrmExpAllegati(int type, QWidget *owner);
};

class TfrmExpAllegatiII : public TfrmExpAllegati
{
    Q_OBJECT
public:
    explicit TfrmExpAllegatiII(QWidget *owner = nullptr) : TfrmExpAllegati(1, owner) {}
};
class TfrmExpAllegatiIII : public TfrmExpAllegati
{
    Q_OBJECT
public:
    explicit TfrmExpAllegatiIII(QWidget *owner = nullptr) : TfrmExpAllegati(2, owner) {}
};
class TfrmExpAllegatiIV : public TfrmExpAllegati
{
    Q_OBJECT
public:
    explicit TfrmExpAllegatiIV(QWidget *owner = nullptr) : TfrmExpAllegati(3, owner) {}
};
class TfrmExpAllegatiV : public TfrmExpAllegati
{
    Q_OBJECT
public:
    explicit TfrmExpAllegatiV(QWidget *owner = nullptr) : TfrmExpAllegati(4, owner) {}
};

// Start-up instances (created by reports::registerForms; never shown).
extern TfrmExpAllegatiII *frmExpAllegatiII;
extern TfrmExpAllegatiIII *frmExpAllegatiIII;
extern TfrmExpAllegatiIV *frmExpAllegatiIV;
extern TfrmExpAllegatiV *frmExpAllegatiV;
