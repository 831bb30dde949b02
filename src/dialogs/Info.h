/*
 * Declares the about box. The widgets are public pointers that the constructor creates; the link
 * slots recolour the label and open the mail target.
 */
#pragma once
// TfrmInfo: the about box, with the support mail link.
#include <QDialog>

class QLabel;
class QPushButton;

class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner = nullptr);

    QLabel *imgLogo;
    QLabel *imgWarning;
    QLabel *lnkWeb;
    QLabel *imgEmail;
    QPushButton *btnChiudi;

public slots:
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TfrmInfo *frmInfo;
