#pragma once
// The due-date lists of the schedule's start panel: the imminent due dates, those of the calendar's day and
// those of its month. One design told by a kind: a grid in chronological order, exported on request.
#include "common/ExportForm.h"
#include "schedule/Scadenze.h"

class TfrmExpScadenze : public ExportForm
{
    Q_OBJECT
public:
    TfrmExpScadenze(schedule::DueList list, QWidget *owner);
};

class TfrmExpImminenti : public TfrmExpScadenze
{
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *owner = nullptr);
};

class TfrmExpGiornaliere : public TfrmExpScadenze
{
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *owner = nullptr);
};

class TfrmExpMensili : public TfrmExpScadenze
{
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *owner = nullptr);
};

extern TfrmExpImminenti *frmExpImminenti;
extern TfrmExpGiornaliere *frmExpGiornaliere;
extern TfrmExpMensili *frmExpMensili;
