#pragma once
// TfrmCarta: the payment-card check dialog (check digit and card type).
#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCarta : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *owner = nullptr);
    ~TfrmCarta() override;

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QLineEdit *txtNumero;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

public slots:
    void FormShow();
    bool txtNumeroKeyDown(QKeyEvent *event); // true: the key is swallowed
    void txtNumeroKeyUp(QKeyEvent *event);
    void txtNumeroExit();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TfrmCarta *frmCarta;
