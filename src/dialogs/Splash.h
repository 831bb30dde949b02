#pragma once
// TfrmSplash: the splash window opened from the start menu, with the product's web address.
#include <QDialog>

class QLabel;
class QPushButton;

class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner = nullptr);

    QLabel *imgLogo;
    QLabel *lnkWeb;
    QLabel *imgWeb;
    QPushButton *btnChiudi;

public slots:
    void FormShow();
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TfrmSplash *frmSplash;
