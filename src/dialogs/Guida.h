#pragma once
// TfrmGuida: the help viewer. The caller sets the title and the text of a topic; the link opens the
// complete manual Guida.pdf of the program folder.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmGuida : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner = nullptr);

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    QPushButton *btnChiudi;
    QLabel *lnkWeb;
    QLabel *imgPDF;

public slots:
    void FormShow();
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TfrmGuida *frmGuida;
