#pragma once
// TfrmMenuImpianti: the plants menu. It remembers in its hidden lblMemory which form to show when it
// closes: "avvio" (written by the start menu) the start menu, "Tipo1".."Tipo4" that plant editor.
#include <QWidget>

class TfrmMenuImpianti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuImpianti(QWidget *parent = nullptr);

public slots:
    void FormCreate();
    void FormClose();
    void btnTipo1Click();
    void btnTipo2Click();
    void btnTipo3Click();
    void btnTipo4Click();
    void imgEsciClick();
    void imgGuidaClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void choose(const QString &tag);
};

extern TfrmMenuImpianti *frmMenuImpianti;
