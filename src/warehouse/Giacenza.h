#pragma once
// TfrmGiacenza: the stock dialog. Adds a quantity to the editor's stock or takes one away; the result goes
// into the editor's stock box and reaches the archive with the editor's next save.
#include <QDialog>

class QLabel;
class QLineEdit;

class TfrmGiacenza : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *owner = nullptr);

public slots:
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool calculate(); // "Calcola totale"; false when a box is not a number

    QLabel *lblAggiunta = nullptr;
    QLineEdit *txtGiacenza = nullptr;
    QLineEdit *txtAggiunta = nullptr;
    QLineEdit *txtTotale = nullptr;
};

extern TfrmGiacenza *frmGiacenza;
