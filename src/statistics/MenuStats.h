#pragma once
// TfrmMenuStats: the statistics menu. It remembers in its hidden lblMemory which form to show when it
// closes: "avvio" (written by the start menu) the start menu, "fatture" the invoice chart, "ricevute"
// the receipt chart.
#include <QWidget>

class TfrmMenuStats : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuStats(QWidget *parent = nullptr);

public slots:
    void FormCreate();
    void FormClose();
    void btnStatsFattureClick();
    void btnStatsRicevuteClick();
    void imgEsciClick();
    void imgGuidaClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void choose(const QString &tag);
};

extern TfrmMenuStats *frmMenuStats;
