#pragma once
// TfrmMenuRiepilogo: the inventory menu. The user types an article type (or nothing, for every article)
// and opens the inventory list.
#include <QWidget>

class QLabel;
class QLineEdit;

class TfrmMenuRiepilogo : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *txtTipologia = nullptr;
    QLabel *lblAttendere = nullptr;
};

extern TfrmMenuRiepilogo *frmMenuRiepilogo;
