#pragma once
// TfrmPubblicita: the customers who accept advertising and promotional calls.
#include "customers/ListaClienti.h"

class TfrmPubblicita : public TfrmListaClienti
{
    Q_OBJECT
public:
    explicit TfrmPubblicita(QWidget *owner = nullptr);
};

extern TfrmPubblicita *frmPubblicita;
