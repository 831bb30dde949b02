#pragma once
// The plant finders TfrmTrovaTipo1 .. TfrmTrovaTipo4, one design on the shared finder form: each searches its
// kind's archive by up to ten criteria and, on a double click, writes the chosen plant into its editor
// or into the report editor of the matching type, as the caller tag in lblMemory says.
#include "common/FinderForm.h"

class TfrmTrovaTipo1 : public FinderForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaTipo1(QWidget *owner = nullptr);
};

class TfrmTrovaTipo2 : public FinderForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaTipo2(QWidget *owner = nullptr);
};

class TfrmTrovaTipo3 : public FinderForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaTipo3(QWidget *owner = nullptr);
};

class TfrmTrovaTipo4 : public FinderForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaTipo4(QWidget *owner = nullptr);
};

extern TfrmTrovaTipo1 *frmTrovaTipo1;
extern TfrmTrovaTipo2 *frmTrovaTipo2;
extern TfrmTrovaTipo3 *frmTrovaTipo3;
extern TfrmTrovaTipo4 *frmTrovaTipo4;
