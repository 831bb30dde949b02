#pragma once
// The finders of the three document kinds (TfrmTrovaFatture, TfrmTrovaRicevute, TfrmTrovaPreventivi): the
// year archive open in the editor searched by up to ten criteria, the list printed, and the chosen
// document loaded back into the editor.
#include "common/FinderForm.h"
#include "document_services/ServiceKinds.h"

class TfrmTrovaDocumenti : public FinderForm
{
    Q_OBJECT
public:
    TfrmTrovaDocumenti(documents::TTipoDocumento tipo, QWidget *owner);
};

class TfrmTrovaFatture : public TfrmTrovaDocumenti
{
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget *owner = nullptr) : TfrmTrovaDocumenti(documents::TTipoDocumento::Fattura, owner)
    {
    }
};
class TfrmTrovaRicevute : public TfrmTrovaDocumenti
{
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget *owner = nullptr)
        : TfrmTrovaDocumenti(documents::TTipoDocumento::Ricevuta, owner)
    {
    }
};
class TfrmTrovaPreventivi : public TfrmTrovaDocumenti
{
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget *owner = nullptr)
        : TfrmTrovaDocumenti(documents::TTipoDocumento::Preventivo, owner)
    {
    }
};

// The open documents of the editor's year: pending quotes, unpaid receipts and invoices.
class TfrmSospeseDocumenti : public ListForm
{
    Q_OBJECT
public:
    TfrmSospeseDocumenti(documents::TTipoDocumento tipo, QWidget *owner);
};

class TfrmSospese : public TfrmSospeseDocumenti
{
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget *owner = nullptr) : TfrmSospeseDocumenti(documents::TTipoDocumento::Fattura, owner) {}
};
class TfrmSospeseRic : public TfrmSospeseDocumenti
{
    Q_OBJECT
public:
    explicit TfrmSospeseRic(QWidget *owner = nullptr) : TfrmSospeseDocumenti(documents::TTipoDocumento::Ricevuta, owner)
    {
    }
};
class TfrmSospesePre : public TfrmSospeseDocumenti
{
    Q_OBJECT
public:
    explicit TfrmSospesePre(QWidget *owner = nullptr)
        : TfrmSospeseDocumenti(documents::TTipoDocumento::Preventivo, owner)
    {
    }
};

extern TfrmTrovaFatture *frmTrovaFatture;
extern TfrmTrovaRicevute *frmTrovaRicevute;
extern TfrmTrovaPreventivi *frmTrovaPreventivi;
extern TfrmSospese *frmSospese;
extern TfrmSospeseRic *frmSospeseRic;
extern TfrmSospesePre *frmSospesePre;
