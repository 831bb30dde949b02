/*
 * Declares one summary dialog, TfrmRiepilogoDocumenti, whose document kind and period come from
 * its constructor, and six subclasses that each only fix one pair: Fattura or Ricevuta with
 * Period::Month, Quarter or Year. The subclasses add no members, so all behaviour of the six forms
 * lives in the base class's slots and its showEvent and done overrides. One global pointer per
 * subclass is declared at the end.
 */
#pragma once
// The monthly, quarterly and annual summaries of the receipts and invoices of the editor's year: the
// documents of the period one per line, with the sums of their taxable amount, tax, exempt amount and
// grand total. One design for the six forms.
#include "common/Lists.h"
#include "document_services/DocumentLists.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The six forms differ only in the two arguments they pass to this class's constructor.
class TfrmRiepilogoDocumenti : public QDialog
{
    Q_OBJECT
public:
    TfrmRiepilogoDocumenti(documents::TTipoDocumento tipo, docservices::Period period, QWidget *owner);

public slots:
    void FormShow();
    void btnVisualizzaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QString year() const;

    // A reference, not a copy: whatever the constructor binds it to must outlive the dialog, and
    // the rows returned by docservices::serviceKind live in a function-local static table until
    // the program exits.
    const docservices::ServiceKind &kind_;
    // Set from the constructor's period argument; each subclass passes one of Month, Quarter or
    // Year.
    docservices::Period period_;
    lists::FindNext find_;
    QWidget *panSelezione = nullptr;
    QWidget *panContainer = nullptr;
    QLabel *lblAnno = nullptr;
    QComboBox *cboSelezione = nullptr;
    QLabel *titTipologia = nullptr;
    QLineEdit *txtTrova = nullptr;
    QListWidget *lstRecords = nullptr;
    QLabel *lblTotImponibile = nullptr;
    QLabel *lblTotImposta = nullptr;
    QLabel *lblTotEsente = nullptr;
    QLabel *lblTotale = nullptr;
    QLabel *panInfo = nullptr;
};

class TfrmRiepMensile : public TfrmRiepilogoDocumenti
{
    Q_OBJECT
public:
    // Invoices by month; the default null owner lets the form be created without a parent.
    explicit TfrmRiepMensile(QWidget *owner = nullptr)
        : TfrmRiepilogoDocumenti(documents::TTipoDocumento::Fattura, docservices::Period::Month, owner)
    {
    }
};

class TfrmRiepTrimestrale : public TfrmRiepilogoDocumenti
{
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget *owner = nullptr)
        : TfrmRiepilogoDocumenti(documents::TTipoDocumento::Fattura, docservices::Period::Quarter, owner)
    {
    }
};

class TfrmRiepAnnuale : public TfrmRiepilogoDocumenti
{
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget *owner = nullptr)
        : TfrmRiepilogoDocumenti(documents::TTipoDocumento::Fattura, docservices::Period::Year, owner)
    {
    }
};

class TfrmRiepMensileRic : public TfrmRiepilogoDocumenti
{
    Q_OBJECT
public:
    // Receipts by month: the same dialog as TfrmRiepMensile with Ricevuta in place of Fattura.
    explicit TfrmRiepMensileRic(QWidget *owner = nullptr)
        : TfrmRiepilogoDocumenti(documents::TTipoDocumento::Ricevuta, docservices::Period::Month, owner)
    {
    }
};

class TfrmRiepTrimestraleRic : public TfrmRiepilogoDocumenti
{
    Q_OBJECT
public:
    explicit TfrmRiepTrimestraleRic(QWidget *owner = nullptr)
        : TfrmRiepilogoDocumenti(documents::TTipoDocumento::Ricevuta, docservices::Period::Quarter, owner)
    {
    }
};

class TfrmRiepAnnualeRic : public TfrmRiepilogoDocumenti
{
    Q_OBJECT
public:
    explicit TfrmRiepAnnualeRic(QWidget *owner = nullptr)
        : TfrmRiepilogoDocumenti(documents::TTipoDocumento::Ricevuta, docservices::Period::Year, owner)
    {
    }
};

extern TfrmRiepMensile *frmRiepMensile;
extern TfrmRiepTrimestrale *frmRiepTrimestrale;
extern TfrmRiepAnnuale *frmRiepAnnuale;
extern TfrmRiepMensileRic *frmRiepMensileRic;
extern TfrmRiepTrimestraleRic *frmRiepTrimestraleRic;
extern TfrmRiepAnnualeRic *frmRiepAnnualeRic;
