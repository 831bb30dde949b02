#pragma once
// The two chart forms, one design: the year panel asks the year, the chart panel shows the twelve
// months of that year's invoices or receipts as bars or a pie and prints them. Closing a chart form
// leads back to the start menu.
#include "statistics/MonthlySums.h"
#include "statistics/StatsChart.h"
#include <QWidget>

class QChartView;
class QLabel;
class QLineEdit;

namespace statistics {

class ChartForm : public QWidget
{
    Q_OBJECT
public:
    ChartForm(const StatsKind &kind, QWidget *parent = nullptr);
    const StatsKind &kind() const { return kind_; }
    StatsChart *chart() const { return chart_; }

public slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildYearPanel();
    QWidget *buildChartPanel();

    const StatsKind &kind_;
    QWidget *panAvvio = nullptr;
    QWidget *panContainer = nullptr;
    QLineEdit *txtAnno = nullptr;
    QLabel *lblFile = nullptr;
    QLabel *lblTitolo = nullptr;
    QLabel *panInfo = nullptr;
    QChartView *chartStats = nullptr;
    StatsChart *chart_ = nullptr;
};

} // namespace statistics

class TfrmStatistiche : public statistics::ChartForm
{
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget *parent = nullptr);
};

class TfrmStatisticheRic : public statistics::ChartForm
{
    Q_OBJECT
public:
    explicit TfrmStatisticheRic(QWidget *parent = nullptr);
};

extern TfrmStatistiche *frmStatistiche;
extern TfrmStatisticheRic *frmStatisticheRic;
