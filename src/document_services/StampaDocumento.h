#pragma once
// TfrmStampaFat, TfrmStampaRic, TfrmStampaPre: print the document shown in the editor on one page, one
// print job per copy of the form's own copies box.
#include "document_services/ServiceKinds.h"
#include <QDialog>
#include <QHash>
#include <QImage>

class QLineEdit;

namespace docservices {
// The card on the editor's screen, saved or not: every text the page prints, trimmed, by control.
QHash<QString, QString> snapshotCard(const ServiceKind &kind);
} // namespace docservices

class TfrmStampaDocumento : public QDialog
{
    Q_OBJECT
public:
    TfrmStampaDocumento(documents::TTipoDocumento tipo, QWidget *owner);

public slots:
    void txtCopieExit();
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const docservices::ServiceKind &kind_;
    QImage logo_; // loaded at every opening
    QLineEdit *txtCopie = nullptr;
};

class TfrmStampaFat : public TfrmStampaDocumento
{
    Q_OBJECT
public:
    explicit TfrmStampaFat(QWidget *owner = nullptr) : TfrmStampaDocumento(documents::TTipoDocumento::Fattura, owner) {}
};
class TfrmStampaRic : public TfrmStampaDocumento
{
    Q_OBJECT
public:
    explicit TfrmStampaRic(QWidget *owner = nullptr) : TfrmStampaDocumento(documents::TTipoDocumento::Ricevuta, owner)
    {
    }
};
class TfrmStampaPre : public TfrmStampaDocumento
{
    Q_OBJECT
public:
    explicit TfrmStampaPre(QWidget *owner = nullptr) : TfrmStampaDocumento(documents::TTipoDocumento::Preventivo, owner)
    {
    }
};

extern TfrmStampaFat *frmStampaFat;
extern TfrmStampaRic *frmStampaRic;
extern TfrmStampaPre *frmStampaPre;
