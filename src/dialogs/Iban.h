/*
 * Declares the IBAN check dialog. Its widget pointers are public and set by the constructor from
 * the shared check frame; the slots are the handlers the constructor wires to the key hooks and
 * buttons.
 */
#pragma once
// TfrmIban: the IBAN check dialog (mod 97).
#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmIban : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner = nullptr);
    ~TfrmIban() override;

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QLineEdit *txtIban;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

public slots:
    void FormShow();
    bool txtIbanKeyDown(QKeyEvent *event); // true: the key is swallowed
    void txtIbanKeyUp(QKeyEvent *event);
    void txtIbanExit();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TfrmIban *frmIban;
