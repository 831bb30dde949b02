#pragma once
// The plant exports TfrmExpTipo1 .. TfrmExpTipo4: each kind's archive in a grid, written to its
// Excel-readable file on the shared export form.
#include "common/ExportForm.h"

class TfrmExpTipo1 : public ExportForm
{
    Q_OBJECT
public:
    explicit TfrmExpTipo1(QWidget *owner = nullptr);
};

class TfrmExpTipo2 : public ExportForm
{
    Q_OBJECT
public:
    explicit TfrmExpTipo2(QWidget *owner = nullptr);
};

class TfrmExpTipo3 : public ExportForm
{
    Q_OBJECT
public:
    explicit TfrmExpTipo3(QWidget *owner = nullptr);
};

class TfrmExpTipo4 : public ExportForm
{
    Q_OBJECT
public:
    explicit TfrmExpTipo4(QWidget *owner = nullptr);
};

extern TfrmExpTipo1 *frmExpTipo1;
extern TfrmExpTipo2 *frmExpTipo2;
extern TfrmExpTipo3 *frmExpTipo3;
extern TfrmExpTipo4 *frmExpTipo4;
