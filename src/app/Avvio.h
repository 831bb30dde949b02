#pragma once
// TfrmAvvio: the start menu. Ten tiles open the areas (the area's form is shown, then the menu hides);
// the small pictures open the about box, the help, the product's site and the splash window; the exit
// picture and closing the window end the run.
#include <QWidget>

class TfrmAvvio : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

signals:
    // The user left the start menu: the run ends.
    void runEnded();

public slots:
    void FormCreate();
    void FormClose();
    void imgClientiClick();
    void imgImpiantiClick();
    void imgScadenzarioClick();
    void imgMagazzinoClick();
    void imgInventarioClick();
    void imgLavoroClick();
    void imgPreventiviClick();
    void imgRicevuteClick();
    void imgFattureClick();
    void imgStatisticheClick();
    void imgInfoClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgCopyrightClick();
    void imgEsciClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void openArea(const QString &target, bool menu);
};

extern TfrmAvvio *frmAvvio;
