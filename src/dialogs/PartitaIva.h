#pragma once
// TfrmPartitaIva: the VAT-number check dialog, naming the issuing VAT office.
#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmPartitaIva : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner = nullptr);
    ~TfrmPartitaIva() override;

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QLineEdit *txtPartitaIva;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

public slots:
    void FormShow();
    bool txtPartitaIvaKeyDown(QKeyEvent *event); // true: the key is swallowed
    void txtPartitaIvaKeyUp(QKeyEvent *event);
    void txtPartitaIvaExit();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TfrmPartitaIva *frmPartitaIva;
