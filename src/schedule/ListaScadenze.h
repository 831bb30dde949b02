#pragma once
// The status lists of the schedule: confirmed and unconfirmed appointments, customers to call back. One
// design, told by a kind. A double click loads the chosen appointment into the schedule editor.
#include "common/FinderForm.h"
#include "schedule/Scadenze.h"

struct ListaScadenzeKind {
    QString objectName; // "frmConfermati"
    QString caption;
    schedule::StatusList list;
    QString title; // the printed title
    bool focusHighlight = false;
};

class TfrmListaScadenze : public ListForm
{
    Q_OBJECT
public:
    TfrmListaScadenze(const ListaScadenzeKind &kind, QWidget *owner);
};

class TfrmConfermati : public TfrmListaScadenze
{
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *owner = nullptr);
};

class TfrmNonConfermati : public TfrmListaScadenze
{
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *owner = nullptr);
};

class TfrmRichiama : public TfrmListaScadenze
{
    Q_OBJECT
public:
    explicit TfrmRichiama(QWidget *owner = nullptr);
};

extern TfrmConfermati *frmConfermati;
extern TfrmNonConfermati *frmNonConfermati;
extern TfrmRichiama *frmRichiama;
