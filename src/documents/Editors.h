#pragma once
// The three document editors: one design, one instance per kind, created once at program start.
#include "documents/DocumentEditor.h"

class TfrmFatture : public documents::DocumentEditor
{
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget *parent = nullptr);
};

class TfrmRicevute : public documents::DocumentEditor
{
    Q_OBJECT
public:
    explicit TfrmRicevute(QWidget *parent = nullptr);
};

class TfrmPreventivi : public documents::DocumentEditor
{
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget *parent = nullptr);
};

extern TfrmFatture *frmFatture;
extern TfrmRicevute *frmRicevute;
extern TfrmPreventivi *frmPreventivi;
