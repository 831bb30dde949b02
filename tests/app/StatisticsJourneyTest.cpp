// A technician's year in charts through the real program: log in, open the statistics from the start
// menu, chart this year's invoices as bars and as a pie, print the pie, and come back to the start menu.
#include "BuildSettings.h"
#include "access/Access.h"
#include "app/Journey.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "statistics/StatsFixtures.h"
#include "support/FakeServices.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QBarSet>
#include <QChartView>
#include <QPieSeries>
#include <QStackedBarSeries>
#include <gtest/gtest.h>

using namespace journey;
using stats_test::Doc;

namespace {

class StatisticsJourney : public ProgramTest<>
{
protected:
    void SetUp() override
    {
        svc.setNow(QDateTime(QDate(2031, 11, 20), QTime(17, 45, 0)));
        deliverAccessFile();
        // This year's invoices, paid and not, one of last year's, and a receipt that is no invoice.
        const std::vector<Doc> invoices = {
            {"1/2031", "15/01/2031", nullptr, "250", "22", true},    // 305,00
            {"2/2031", "03/03/2031", nullptr, "100,40", "0", true},  // 100,40
            {"3/2031", "28/03/2031", nullptr, "200,30", "0", false}, // 200,30
            {"4/2031", "09/09/2031", nullptr, "1200", "22", false},  // 1464,00
        };
        folder.write(QStringLiteral("2031.fat"), stats_test::archive(invoices));
        const std::vector<Doc> lastYear = {{"9/2030", "20/12/2030", nullptr, "5000", "22", true}};
        folder.write(QStringLiteral("2030.fat"), stats_test::archive(lastYear));
        const std::vector<Doc> receipts = {{"1", "10/01/2031", nullptr, "80", "22", true}};
        folder.write(QStringLiteral("2031.ric"), stats_test::archive(receipts));
        startProgram();
    }
};

TEST_F(StatisticsJourney, ThisYearsInvoicesAsBarsAndAsAPieThenPrinted)
{
    ASSERT_NO_FATAL_FAILURE(logInToStartMenu());
    QWidget *startMenu = form(QStringLiteral("frmAvvio"));

    click(startMenu, QStringLiteral("imgStatistiche"));
    QWidget *menu = form(QStringLiteral("frmMenuStats"));
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(shown(menu, QStringLiteral("lblMemory")), QStringLiteral("avvio"));
    click(menu, QStringLiteral("btnStatsFatture"));
    QWidget *charts = form(QStringLiteral("frmStatistiche"));
    ASSERT_TRUE(charts->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(shown(charts, QStringLiteral("txtAnno")), QStringLiteral("2031"));

    // Return in the year box goes to Apri, and Return there opens the year.
    QApplication::setActiveWindow(charts);
    control(charts, QStringLiteral("txtAnno"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btnApri"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(control(charts, QStringLiteral("panContainer"))->isVisible());
    EXPECT_EQ(shown(charts, QStringLiteral("lblTitolo")),
              QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2031."));

    auto *view = qobject_cast<QChartView *>(control(charts, QStringLiteral("ChartStats")));
    ASSERT_NE(view, nullptr);
    const double expected[12] = {305, 0, 301, 0, 0, 0, 0, 0, 1464, 0, 0, 0};
    auto *bars = qobject_cast<QStackedBarSeries *>(view->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(bars->barSets()[i]->at(i), expected[i]) << i;
    EXPECT_EQ(shown(charts, QStringLiteral("memSettembre")), QStringLiteral("1464"));

    click(charts, QStringLiteral("btnTorta"));
    auto *pie = qobject_cast<QPieSeries *>(view->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->slices()[2]->label(), QStringLiteral("Marzo 301"));
    EXPECT_EQ(pie->sum(), 305 + 301 + 1464);

    // Two copies of the pie to the printer: two jobs, each a landscape page of the pie.
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    svc.expectQuestion(QStringLiteral("Si vuole stampare il presente grafico statistico?"), true)
        .expectInput(QStringLiteral("Numero copie da stampare"), QStringLiteral("2"))
        .expectPrintDialog(2);
    click(charts, QStringLiteral("btnStampa"));
    EXPECT_FALSE(svc.pending());
    ASSERT_EQ(printer.jobs().size(), 2u);
    for (size_t job = 0; job < 2; ++job) {
        EXPECT_TRUE(printer.job(job).landscape);
        EXPECT_NE(printer.job(job).find(QStringLiteral("Settembre 1464")), nullptr);
        EXPECT_NE(printer.job(job).find(QStringLiteral("nell'anno 2031")), nullptr);
    }

    click(charts, QStringLiteral("btnBarre"));
    EXPECT_NE(qobject_cast<QStackedBarSeries *>(view->chart()->series().value(0)), nullptr);

    // Leaving the chart goes back to the start menu, not to the statistics menu.
    click(charts, QStringLiteral("btnEsci"));
    EXPECT_TRUE(startMenu->isVisible());
    EXPECT_FALSE(charts->isVisible());
    EXPECT_FALSE(menu->isVisible());

    // The receipts the same way: this year's one receipt.
    click(startMenu, QStringLiteral("btnStatistiche"));
    EXPECT_EQ(shown(menu, QStringLiteral("lblMemory")), QStringLiteral("avvio"));
    click(menu, QStringLiteral("btnStatsRicevute"));
    QWidget *receipts = form(QStringLiteral("frmStatisticheRic"));
    ASSERT_TRUE(receipts->isVisible());
    click(receipts, QStringLiteral("btnApri"));
    EXPECT_EQ(shown(receipts, QStringLiteral("memGennaio")), QStringLiteral("98")); // 97,60
    click(receipts, QStringLiteral("btnEsci"));
    EXPECT_TRUE(startMenu->isVisible());
}

} // namespace
