#pragma once
// The exports of the three document kinds: the editor's year archive in a grid, written to
// Fatture.xls, Ricevute.xls or Preventivi.xls for Microsoft Excel.
#include "common/ExportForm.h"
#include "document_services/ServiceKinds.h"

class TfrmExpDocumenti : public ExportForm
{
    Q_OBJECT
public:
    TfrmExpDocumenti(documents::TTipoDocumento tipo, QWidget *owner);
};

class TfrmExpFatture : public TfrmExpDocumenti
{
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget *owner = nullptr) : TfrmExpDocumenti(documents::TTipoDocumento::Fattura, owner) {}
};
class TfrmExpRicevute : public TfrmExpDocumenti
{
    Q_OBJECT
public:
    explicit TfrmExpRicevute(QWidget *owner = nullptr) : TfrmExpDocumenti(documents::TTipoDocumento::Ricevuta, owner) {}
};
class TfrmExpPreventivi : public TfrmExpDocumenti
{
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget *owner = nullptr)
        : TfrmExpDocumenti(documents::TTipoDocumento::Preventivo, owner)
    {
    }
};

extern TfrmExpFatture *frmExpFatture;
extern TfrmExpRicevute *frmExpRicevute;
extern TfrmExpPreventivi *frmExpPreventivi;
