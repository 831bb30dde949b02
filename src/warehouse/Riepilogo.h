#pragma once
// TfrmRiepilogo: the inventory list of the type typed in the inventory menu, with its total value.
#include "common/Lists.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

class TfrmRiepilogo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget *owner = nullptr);

public slots:
    void FormShow();
    void btnTrovaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    lists::FindNext find_;
    QListWidget *lstRecords = nullptr;
    QLabel *titTipologia = nullptr;
    QLabel *lblTotale = nullptr;
    QLabel *panInfo = nullptr;
    QLineEdit *txtTrova = nullptr;
};

extern TfrmRiepilogo *frmRiepilogo;
