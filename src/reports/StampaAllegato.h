#pragma once
// TfrmStampaAllegatoII..V: prints the report shown in the editor on the official one-page form, one
// print job per copy of its own copies box.
#include "reports/ReportPage.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace reports {
struct ReportType;
// The card on the editor's screen, saved or not: every text box trimmed and every ticked box, by field.
CardSnapshot snapshotCard(const ReportType &type);
} // namespace reports

class TfrmStampaAllegato : public QDialog
{
    Q_OBJECT
public:
    TfrmStampaAllegato(int type, QWidget *owner);

public slots:
    void txtCopieExit();
    void btnStampaClick();
    void btnAnnullaClick();

private:
    const reports::ReportType &type_;
    QLabel *lblTitolo = nullptr;
    QLineEdit *txtCopie = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnAnnulla = nullptr;
};

class TfrmStampaAllegatoII : public TfrmStampaAllegato
{
    Q_OBJECT
public:
    explicit TfrmStampaAllegatoII(QWidget *owner = nullptr) : TfrmStampaAllegato(1, owner) {}
};
class TfrmStampaAllegatoIII : public TfrmStampaAllegato
{
    Q_OBJECT
public:
    explicit TfrmStampaAllegatoIII(QWidget *owner = nullptr) : TfrmStampaAllegato(2, owner) {}
};
class TfrmStampaAllegatoIV : public TfrmStampaAllegato
{
    Q_OBJECT
public:
    explicit TfrmStampaAllegatoIV(QWidget *owner = nullptr) : TfrmStampaAllegato(3, owner) {}
};
class TfrmStampaAllegatoV : public TfrmStampaAllegato
{
    Q_OBJECT
public:
    explicit TfrmStampaAllegatoV(QWidget *owner = nullptr) : TfrmStampaAllegato(4, owner) {}
};

// Start-up instances (created by reports::registerForms; never shown).
extern TfrmStampaAllegatoII *frmStampaAllegatoII;
extern TfrmStampaAllegatoIII *frmStampaAllegatoIII;
extern TfrmStampaAllegatoIV *frmStampaAllegatoIV;
extern TfrmStampaAllegatoV *frmStampaAllegatoV;
