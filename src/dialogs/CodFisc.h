#pragma once
// TfrmCodFisc: the tax-code check dialog. It only informs: nothing is written back.
#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCodFisc : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner = nullptr);
    ~TfrmCodFisc() override;

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QLineEdit *txtCodFisc;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

public slots:
    void FormShow();
    bool txtCodFiscKeyDown(QKeyEvent *event); // true: the key is swallowed
    void txtCodFiscKeyUp(QKeyEvent *event);
    void txtCodFiscExit();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TfrmCodFisc *frmCodFisc;
