#pragma once
// TfrmRicontatta: the customers to be called back about open issues.
#include "customers/ListaClienti.h"

class TfrmRicontatta : public TfrmListaClienti
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner = nullptr);
};

extern TfrmRicontatta *frmRicontatta;
