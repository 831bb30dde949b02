// The chart forms driven as a user does: year, Apri, bars and pie, print; read back what the chart
// holds and what reaches the printer.
#include "app/Journey.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "statistics/Chart3D.h"
#include "statistics/MenuStats.h"
#include "statistics/Statistiche.h"
#include "statistics/StatsFixtures.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QScreen>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

using namespace statistics;
using stats_test::Doc;

namespace {

const QString kMonths[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                             "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// January 1 (0,50), March 301 (100,40 + 200,30, one paid, one not), December 1220.
const std::vector<Doc> kInvoices = {
    {"1", "10/01/2031", nullptr, "0,41", "22", true},
    {"2", "02/03/2031", nullptr, "100,40", "0", true},
    {"3", "30/03/2031", nullptr, "200,30", "0", false},
    {"4", "31/12/2031", nullptr, "1000", "22", false},
};
const double kValues[12] = {1, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, 1220};

class ChartForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        svc.setNow(QDateTime(QDate(2031, 5, 2), QTime(8, 0)));
        setProgramFolder(folder.path());
        forms::clearModules();
        startMenu.setObjectName("frmAvvio");
        forms::registerModule("frmAvvio", &startMenu);
        form = std::make_unique<TfrmStatistiche>();
        forms::registerModule("frmStatistiche", form.get());
    }
    void TearDown() override
    {
        forms::clearModules();
        form.reset();
        setProgramFolder({});
    }

    QWidget *w(const QString &name) { return journey::control(form.get(), name); }
    QString shown(const QString &name) { return forms::controlText(form.get(), name); }

    void openYear(const QString &year)
    {
        if (!form->isVisible()) {
            form->show();
            QApplication::setActiveWindow(form.get());
        }
        journey::retype(form.get(), "txtAnno", year);
        journey::click(form.get(), "btnApri");
    }
    void openInvoices()
    {
        folder.write("2031.fat", stats_test::archive(kInvoices));
        openYear("2031");
        ASSERT_TRUE(w("panContainer")->isVisible());
    }

    StatsChart *chart() { return form->chart(); }
    QStackedBarSeries *bars()
    {
        const auto series = chart()->series();
        return series.size() == 1 ? qobject_cast<QStackedBarSeries *>(series.first()) : nullptr;
    }
    QPieSeries *pie()
    {
        const auto series = chart()->series();
        return series.size() == 1 ? qobject_cast<QPieSeries *>(series.first()) : nullptr;
    }

    test::TempFolder folder;
    test::FakeServices svc;
    QWidget startMenu;
    std::unique_ptr<TfrmStatistiche> form;
};

TEST_F(ChartForm, ShowingTheFormAsksThisYearOnTheYearPanel)
{
    form->show();
    EXPECT_EQ(shown("txtAnno"), "2031");
    EXPECT_TRUE(w("panAvvio")->isVisible());
    EXPECT_FALSE(w("panContainer")->isVisible());
    EXPECT_EQ(form->windowTitle(), " Orvantis Pro - Statistiche fatture emesse");
    EXPECT_EQ(chart()->series().size(), 0);
}

TEST_F(ChartForm, TheYearIsFourDigits)
{
    form->show();
    for (const char *typed : {"203", "", "2a31"}) {
        svc.expectWarning("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
        openYear(QLatin1String(typed));
        EXPECT_FALSE(svc.pending()) << typed;
        EXPECT_TRUE(w("panAvvio")->isVisible()) << typed;
        EXPECT_EQ(QApplication::focusWidget(), w("txtAnno")) << typed;
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file("203.fat")));
}

// The year box takes a paste only when it is a whole number (blanks around it aside): a comma, a sign, a point or
// a letter is never dropped to make a year of the rest. The box keeps its year and its selection, and "Apri"
// opens the year it shows.
TEST_F(ChartForm, TheYearBoxTakesOnlyAPastedWholeNumber)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto *anno = qobject_cast<QLineEdit *>(w("txtAnno"));
    ASSERT_NE(anno, nullptr);
    test::expectYearBoxTakesOnlyAPastedWholeNumber(anno);
    journey::click(form.get(), "btnApri");
    EXPECT_TRUE(w("panContainer")->isVisible());
    EXPECT_TRUE(QFileInfo::exists(folder.file("2026.fat")));
    EXPECT_FALSE(QFileInfo::exists(folder.file("2015.fat")));
}

TEST_F(ChartForm, OpeningAYearShowsTwelveBarsWithTheMonthSumsLabelsAndColours)
{
    openInvoices();
    EXPECT_EQ(shown("lblTitolo"), "Rappresentazione grafica delle fatture emesse nell'anno 2031.");
    EXPECT_EQ(shown("lblFile"), folder.file("2031.fat"));
    EXPECT_EQ(shown("memMarzo"), "301");
    EXPECT_EQ(shown("memGennaio"), "1");
    EXPECT_EQ(shown("memFebbraio"), "0");
    EXPECT_EQ(shown("memDicembre"), "1220");

    QStackedBarSeries *series = bars();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 12);
    for (int i = 0; i < 12; ++i) {
        QBarSet *set = series->barSets()[i];
        EXPECT_EQ(set->label(), kMonths[i]);
        EXPECT_EQ(set->color(), months()[size_t(i)].colour);
        // Each month's bar is its own: its value at its place, nothing at the others.
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(set->at(j), i == j ? kValues[i] : 0.0) << i << " " << j;
    }
    // Pale colours (white March, cream September) keep a dark border.
    EXPECT_NE(series->barSets()[2]->pen().color().lightness(), 255);
    auto *categories = qobject_cast<QBarCategoryAxis *>(chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(categories, nullptr);
    EXPECT_EQ(categories->categories(), QStringList(std::begin(kMonths), std::end(kMonths)));
    auto *values = qobject_cast<QValueAxis *>(chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(values, nullptr);
    // Room above the highest bar for its value, in round steps from 0.
    EXPECT_EQ(values->min(), 0);
    EXPECT_EQ(values->max(), 1500);
    EXPECT_EQ(values->tickCount(), 4);
}

// On screen the bars are blocks with their top and side faces, each at its month's place on the axes, and
// Qt's own flat bars are not drawn; the pie stands on its rim.
TEST_F(ChartForm, TheChartOnScreenIsDrawnIn3D)
{
    openInvoices();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart()->plotArea().height() > 50; }));
    auto *view = qobject_cast<QChartView *>(w("ChartStats"));
    const auto onScreen = [&](const QPointF &p) { return view->mapFromScene(chart()->mapToScene(p)); };
    const QImage screen = view->grab().toImage();
    const std::vector<Block> blocks = barBlocks(chart()->points(), chart()->plotArea(), chart()->scale());
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(kMonths[i].toStdString());
        const QColor colour = months()[i].colour;
        const QPolygonF &top = blocks[i].top;
        EXPECT_EQ(screen.pixelColor(onScreen((top[0] + top[2]) / 2)), topShade(colour));
        if (blocks[i].front.height() >= 6) { // January's 1 of 1500 is a dot high
            const QPolygonF &side = blocks[i].side;
            EXPECT_EQ(screen.pixelColor(onScreen((side[0] + side[2]) / 2)), sideShade(colour));
            EXPECT_EQ(screen.pixelColor(onScreen(blocks[i].front.center())), colour);
        }
        // Where a category axis puts the bar of its month.
        const QPointF end = chart()->mapToPosition(QPointF(double(i), kValues[i]), bars());
        EXPECT_NEAR(blocks[i].front.center().x(), end.x(), 0.5);
        EXPECT_NEAR(blocks[i].front.top(), end.y(), 0.5);
    }
    // Beside December's front, where a flat bar of Qt's would show a strip of green, the chart's white.
    const QPointF beside(blocks[11].front.left() - 2, blocks[11].front.center().y());
    EXPECT_EQ(screen.pixelColor(onScreen(beside)), QColor(Qt::white));

    journey::click(form.get(), "btnTorta");
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart()->plotArea().height() > 50; }));
    const QImage pie = view->grab().toImage();
    const PieShape shape = pieShape(chart()->plotArea(), chartFont(9, true), chart()->points());
    // December (1220 of 1522) fills the bottom of the disc and its rim.
    const QPointF foot(shape.disc.center().x(), shape.disc.bottom());
    EXPECT_EQ(pie.pixelColor(onScreen(foot - QPointF(0, 5))), months()[11].colour);
    EXPECT_EQ(pie.pixelColor(onScreen(foot + QPointF(0, shape.rim / 2))), sideShade(months()[11].colour));
}

TEST_F(ChartForm, PieKeepsThePointsAndBarsComeBack)
{
    openInvoices();
    journey::click(form.get(), "btnTorta");
    QPieSeries *series = pie();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 12);
    const auto markers = chart()->legend()->markers(series);
    ASSERT_EQ(markers.size(), 12);
    for (int i = 0; i < 12; ++i) {
        QPieSlice *slice = series->slices()[i];
        EXPECT_EQ(slice->value(), kValues[i]);
        EXPECT_EQ(slice->label(), kMonths[i] + ' ' + QString::number(kValues[i]));
        EXPECT_EQ(slice->color(), months()[size_t(i)].colour);
        // Every month with something has its mark, January's 1 of 1522 too.
        EXPECT_EQ(slice->isLabelVisible(), kValues[i] > 0) << i;
        EXPECT_EQ(markers[i]->label(), kMonths[i]);
    }
    EXPECT_NE(series->slices()[2]->borderColor().lightness(), 255);
    EXPECT_TRUE(chart()->axes().isEmpty());

    journey::click(form.get(), "btnBarre");
    ASSERT_NE(bars(), nullptr);
    EXPECT_EQ(bars()->barSets()[2]->at(2), 301);
}

TEST_F(ChartForm, AYearWithoutArchiveIsCreatedAndDrawsAnEmptyChart)
{
    openYear("2029");
    ASSERT_TRUE(w("panContainer")->isVisible());
    EXPECT_TRUE(QFileInfo::exists(folder.file("2029.fat")));
    ASSERT_NE(bars(), nullptr);
    for (QBarSet *set : bars()->barSets())
        EXPECT_EQ(set->sum(), 0);
    for (const QString &month : kMonths)
        EXPECT_EQ(shown("mem" + month), "0");
    journey::click(form.get(), "btnTorta");
    ASSERT_NE(pie(), nullptr);
    EXPECT_EQ(pie()->sum(), 0);
    for (QPieSlice *slice : pie()->slices())
        EXPECT_FALSE(slice->isLabelVisible());
    // Drawn both ways, on screen and on paper, without failing.
    const QImage screen = qobject_cast<QChartView *>(w("ChartStats"))->grab().toImage();
    EXPECT_FALSE(screen.isNull());
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    svc.expectQuestion(kDomandaStampaGrafico, true).expectInput("Numero copie da stampare", "1").expectPrintDialog(1);
    journey::click(form.get(), "btnStampa");
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_NE(printer.job(0).find("Statistiche incassi annuali"), nullptr);
}

// Shown again after a chart was closed, the window is drawn anew: what the screen shows where the chart's
// title and buttons stood is the plain window, also once a year that cannot be opened has been told.
TEST_F(ChartForm, ShownAgainTheWindowShowsNothingOfTheLastChart)
{
    openInvoices();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QList<QRect> places;
    for (const char *name : {"lblTitolo", "btnEsci", "btnBarre"}) {
        QWidget *c = w(QLatin1String(name));
        places << QRect(c->mapTo(form.get(), QPoint(0, 0)), c->size());
    }
    journey::click(form.get(), "btnEsci");
    ASSERT_FALSE(form->isVisible());
    folder.write("2030.fat", stats_test::archive(std::vector<Doc>{{"1", "10/01/2030", "dieci"}}));
    svc.expectWarning(QStringLiteral("Attenzione: non \u00E8 possibile calcolare le statistiche dell'anno, perch\u00E9 "
                                     "nel documento n. 1 del 10/01/2030 (scheda 1 dell'archivio) il totale \"dieci\" "
                                     "non \u00E8 un importo.\n\r\n\rCorreggere il documento e premere di nuovo Apri."));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    openYear("2030");
    EXPECT_FALSE(svc.pending());
    ASSERT_TRUE(w("panAvvio")->isVisible());
    const QImage screen = form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), drawn.size());
    for (const QRect &place : places) {
        ASSERT_FALSE(place.intersects(w("panAvvio")->geometry()));
        EXPECT_TRUE(screen.copy(place) == drawn.copy(place)) << place.x() << "," << place.y();
    }
}

// A total that is no number, and one that takes its month beyond what the chart can show right (never drawn
// as 0), name their document; the year panel stays.
TEST_F(ChartForm, ADocumentTheChartCannotShowIsNamedAndTheYearPanelStays)
{
    const struct {
        const char *date, *total, *told;
    } cases[] = {{"11/01/2031", "dieci", "11/01/2031 (scheda 2 dell'archivio) il totale \"dieci\" non è un importo."},
                 {"11/03/2031", "1e308",
                  "11/03/2031 (scheda 2 dell'archivio) il totale \"1e308\" porta la somma di marzo oltre il limite di "
                  "9999999999999,99 che il grafico può mostrare."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        const std::vector<Doc> docs = {{"1", "10/01/2031", "10,00"}, {"2", c.date, c.total}};
        folder.write("2031.fat", stats_test::archive(docs));
        svc.expectWarning(
            QString::fromUtf8("Attenzione: non è possibile calcolare le statistiche dell'anno, perché nel "
                              "documento n. 2 del ") +
            QString::fromUtf8(c.told) + QStringLiteral("\n\r\n\rCorreggere il documento e premere di nuovo Apri."));
        openYear("2031");
        EXPECT_FALSE(svc.pending());
        EXPECT_TRUE(w("panAvvio")->isVisible());
        EXPECT_FALSE(w("panContainer")->isVisible());
        EXPECT_FALSE(chart()->hasPoints());
        EXPECT_EQ(shown("memMarzo"), "0");
    }
}

TEST_F(ChartForm, DocumentsLeftOutOfTheChartAreToldAfterItIsShown)
{
    const std::vector<Doc> docs = {{"1", "10/01/2031", "10,00"}, {"2", "31/12/2030", "20,00"}};
    folder.write("2031.fat", stats_test::archive(docs));
    svc.expectWarning("Attenzione: un documento dell'archivio dell'anno 2031 non è compreso nel grafico.\n\r\n\r"
                      "Documenti con la data di un altro anno: n. 2 del 31/12/2030.");
    openYear("2031");
    EXPECT_FALSE(svc.pending());
    EXPECT_TRUE(w("panContainer")->isVisible());
    EXPECT_EQ(shown("memGennaio"), "10");
    EXPECT_EQ(shown("memDicembre"), "0");
}

// The copies of a printout: a job each, landscape, nothing for 0 or a No or a Cancel.
struct PrintCase {
    const char *name;
    bool yes;
    std::optional<QString> typed; // input box answer; nullopt: Cancel
    int preset;                   // what the print dialog is preset with; 0: no print dialog
    std::optional<int> confirmed; // print dialog answer; nullopt: Cancel
    size_t jobs;
};

void PrintTo(const PrintCase &c, std::ostream *os)
{
    *os << c.name;
}

class ChartPrint : public ChartForm, public ::testing::WithParamInterface<PrintCase>
{
};

TEST_P(ChartPrint, EachCopyIsItsOwnLandscapeJob)
{
    const PrintCase &c = GetParam();
    openInvoices();
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    svc.expectQuestion("Si vuole stampare il presente grafico statistico?", c.yes);
    if (c.yes) {
        svc.expectInput("Numero copie da stampare", c.typed);
        if (c.typed && c.preset > 0)
            svc.expectPrintDialog(c.confirmed);
    }
    journey::click(form.get(), "btnStampa");
    EXPECT_FALSE(svc.pending());
    if (c.yes && c.typed) {
        const auto &calls = svc.calls();
        const auto dialog = std::find_if(calls.begin(), calls.end(),
                                         [](const test::Call &call) { return call.kind == test::Kind::PrintDialog; });
        if (c.preset > 0) {
            ASSERT_NE(dialog, calls.end());
            EXPECT_EQ(dialog->text, QString::number(c.preset));
        } else {
            EXPECT_EQ(dialog, calls.end());
        }
    }
    ASSERT_EQ(printer.jobs().size(), c.jobs);
    for (size_t i = 0; i < c.jobs; ++i) {
        EXPECT_TRUE(printer.job(i).landscape);
        EXPECT_EQ(printer.job(i).pages, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, ChartPrint,
                         ::testing::Values(PrintCase{"No", false, std::nullopt, 0, std::nullopt, 0},
                                           PrintCase{"CancelCopies", true, std::nullopt, 0, std::nullopt, 0},
                                           PrintCase{"CancelDialog", true, QString("2"), 2, std::nullopt, 0},
                                           PrintCase{"Three", true, QString("3"), 3, 3, 3},
                                           PrintCase{"NotDigitsIsOne", true, QString("tre"), 1, 1, 1},
                                           PrintCase{"Zero", true, QString("0"), 0, 0, 0},
                                           PrintCase{"DialogChangesTheCount", true, QString("1"), 1, 2, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChartForm, ThePrintedPageIsTheChartOnScreenDrawnAsShapesAndTexts)
{
    openInvoices();
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    for (const char *button : {"btnBarre", "btnTorta"}) {
        journey::click(form.get(), QLatin1String(button));
        svc.expectQuestion(kDomandaStampaGrafico, true)
            .expectInput("Numero copie da stampare", "1")
            .expectPrintDialog(1);
        journey::click(form.get(), "btnStampa");
    }
    ASSERT_EQ(printer.jobs().size(), 2u);
    for (size_t job = 0; job < 2; ++job) {
        const test::Recording &page = printer.job(job);
        for (const QString &text : {QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2031."),
                                    kChartTitle, kChartFoot, kLegendTitle, QStringLiteral("Settembre")})
            EXPECT_NE(page.find(text), nullptr) << job << " " << text.toStdString();
        EXPECT_TRUE(page.pictures.empty()) << job; // lines, shapes and text, not a picture of the screen
        // Everything stays on the page.
        for (const test::DrawnText &t : page.texts) {
            EXPECT_GE(t.rect.left(), 0) << t.text.toStdString();
            EXPECT_LE(t.rect.right(), page.size.width()) << t.text.toStdString();
            EXPECT_LE(t.rect.bottom(), page.size.height()) << t.text.toStdString();
        }
    }
    // The bars carry their values, the months of 0 too (with the axis' own "0"); the pie names its slices
    // with month and value.
    EXPECT_NE(printer.job(0).exact("301"), nullptr);
    const auto zeros = std::count_if(printer.job(0).texts.begin(), printer.job(0).texts.end(),
                                     [](const test::DrawnText &t) { return t.text == "0"; });
    EXPECT_EQ(zeros, 10);
    EXPECT_EQ(printer.job(0).find("Marzo 301"), nullptr);
    EXPECT_NE(printer.job(1).find("Marzo 301"), nullptr);
    EXPECT_NE(printer.job(1).find("Dicembre 1220"), nullptr);
}

// Months that crowd the pie: November under a hundredth of the year; January far above small months; ten
// small months between two large ones.
const std::array<std::array<const char *, 12>, 3> kCrowdedYears = {{
    {"4800", "5100", "5300", "4900", "5200", "5000", "5400", "3900", "5100", "5234", "417", "6000"},
    {"100000", "20", "35", "50", "65", "80", "95", "110", "120", "45", "60", "75"},
    {"4500", "150", "150", "150", "150", "150", "150", "150", "150", "150", "150", "4000"},
}};

struct Marks {
    std::vector<test::DrawnText> marks;  // "<Mese> <valore>"
    std::vector<test::DrawnText> others; // titles, legend, foot, heading
};

Marks marksOf(const test::Recording &page, const std::array<const char *, 12> &values)
{
    QStringList expected;
    for (size_t i = 0; i < 12; ++i)
        expected << kMonths[i] + ' ' + QLatin1String(values[i]);
    Marks split;
    for (const test::DrawnText &t : page.texts)
        (expected.contains(t.text) ? split.marks : split.others).push_back(t);
    return split;
}

// Each month has its mark, readable, on no other mark and on no other text, inside place.
void expectClearMarks(const Marks &drawn, const QRectF &place)
{
    EXPECT_EQ(drawn.marks.size(), 12u);
    QStringList seen;
    for (const test::DrawnText &mark : drawn.marks) {
        SCOPED_TRACE(mark.text.toStdString());
        EXPECT_FALSE(seen.contains(mark.text));
        seen << mark.text;
        EXPECT_GE(mark.pixelSize(), 9); // 70 % of the 12 pixels asked, at the least
        EXPECT_TRUE(place.contains(mark.rect)) << mark.rect.top() << " " << mark.rect.bottom();
        const QRectF inner = mark.rect.adjusted(0.5, 0.5, -0.5, -0.5);
        for (const test::DrawnText &other : drawn.marks) {
            if (&other != &mark)
                EXPECT_FALSE(inner.intersects(other.rect)) << other.text.toStdString();
        }
        for (const test::DrawnText &other : drawn.others)
            EXPECT_FALSE(inner.intersects(other.rect)) << other.text.toStdString();
    }
}

// Where the form puts the chart on the smallest screen we support and on a larger one (the window maximised
// under its title bar), and on the printed page.
TEST_F(ChartForm, EveryMonthOfACrowdedPieHasItsMarkClearOfTheChartsOtherTexts)
{
    for (const auto &values : kCrowdedYears) {
        SCOPED_TRACE(values[0]);
        std::vector<Doc> docs;
        std::vector<std::string> dates;
        for (size_t i = 0; i < 12; ++i)
            dates.push_back(QStringLiteral("15/%1/2031").arg(i + 1, 2, 10, QLatin1Char('0')).toStdString());
        for (size_t i = 0; i < 12; ++i)
            docs.push_back({"1", dates[i].c_str(), values[i]});
        folder.write("2031.fat", stats_test::archive(docs));
        openYear("2031");
        ASSERT_TRUE(w("panContainer")->isVisible());
        journey::click(form.get(), "btnTorta");
        for (const QSize window : {QSize(1280, 781), QSize(1600, 981)}) {
            SCOPED_TRACE(window.width());
            form->setWindowState(Qt::WindowNoState);
            form->resize(window);
            ASSERT_TRUE(QTest::qWaitFor([&] { return chart()->size().toSize() == w("ChartStats")->size(); }));
            // The bars' axes, taken away for the pie, leave their labels to be deleted later.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto recording = std::make_shared<test::Recording>();
            {
                test::RecordingDevice device(recording, chart()->size().toSize(), 96);
                QPainter painter(&device);
                chart()->scene()->render(&painter, QRectF(QPointF(0, 0), chart()->size()), chart()->geometry());
            }
            const Marks drawn = marksOf(*recording, values);
            expectClearMarks(drawn, chart()->plotArea());
            for (const test::DrawnText &mark : drawn.marks)
                EXPECT_FALSE(mark.rect.intersects(chart()->legend()->geometry())) << mark.text.toStdString();
        }

        test::RecordingPrinter printer;
        svc.setDeviceFactory(printer.factory());
        svc.expectQuestion(kDomandaStampaGrafico, true)
            .expectInput("Numero copie da stampare", "1")
            .expectPrintDialog(1);
        journey::click(form.get(), "btnStampa");
        ASSERT_EQ(printer.jobs().size(), 1u);
        const test::Recording &page = printer.job(0);
        const Marks printed = marksOf(page, values);
        const test::DrawnText *title = page.exact(kChartTitle);
        const test::DrawnText *legend = page.exact(kLegendTitle);
        ASSERT_TRUE(title && legend);
        // Between the chart's title and the legend's, across the page.
        expectClearMarks(printed,
                         QRectF(QPointF(0, title->rect.bottom()), QPointF(page.size.width(), legend->rect.top())));
        journey::click(form.get(), "btnEsci");
    }
}

TEST_F(ChartForm, PrintingToAFileWritesOneFileWithAPagePerCopy)
{
    openInvoices();
    const QString pdf = folder.file("grafico.pdf");
    svc.setPrintToFile(pdf);
    svc.expectQuestion(kDomandaStampaGrafico, true).expectInput("Numero copie da stampare", "3").expectPrintDialog(3);
    journey::click(form.get(), "btnStampa");
    EXPECT_EQ(svc.jobCount(), 1);
    EXPECT_EQ(journey::pdfPages(pdf), 3);
}

TEST_F(ChartForm, HintsTellWhatEachButtonDoes)
{
    openInvoices();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseMove(w("lblTitolo")); // the pointer comes into the window
    QApplication::processEvents();
    const std::pair<const char *, const char *> hints[] = {
        {"btnBarre", "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."},
        {"btnTorta", "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."},
        {"btnStampa", "Stampa il grafico corrente."},
        {"btnEsci", "Esci da questo ambiente di lavoro."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    };
    for (const auto &[name, hint] : hints) {
        QWidget *control = w(QLatin1String(name));
        QTest::mouseMove(control, control->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(shown("panInfo"), QString::fromUtf8(hint)) << name;
    }
}

TEST_F(ChartForm, ClosingTheChartShowsTheStartMenu)
{
    for (const char *exit : {"btnEsci", "imgEsci"}) {
        startMenu.hide();
        if (QLatin1String(exit) == QLatin1String("btnEsci"))
            openInvoices();
        else
            form->show();
        journey::click(form.get(), QLatin1String(exit));
        EXPECT_FALSE(form->isVisible()) << exit;
        EXPECT_TRUE(startMenu.isVisible()) << exit;
    }
    // Shown again, it starts over on the year panel.
    form->show();
    EXPECT_TRUE(w("panAvvio")->isVisible());
    EXPECT_FALSE(chart()->hasPoints());
}

TEST(StatsMenu, ChoicesAndItsExitLeadToTheirForms)
{
    forms::clearModules();
    QWidget startMenu, invoices, receipts;
    forms::registerModule("frmAvvio", &startMenu);
    forms::registerModule("frmStatistiche", &invoices);
    forms::registerModule("frmStatisticheRic", &receipts);
    TfrmMenuStats menu;
    const std::pair<const char *, QWidget *> choices[] = {{"btnStatsFatture", &invoices},
                                                          {"imgFatture", &invoices},
                                                          {"btnStatsRicevute", &receipts},
                                                          {"imgRicevute", &receipts},
                                                          {"imgEsci", &startMenu}};
    for (const auto &[control, target] : choices) {
        for (QWidget *form : {&startMenu, &invoices, &receipts})
            form->hide();
        forms::setControlText(&menu, "lblMemory", "avvio");
        menu.show();
        journey::click(&menu, QLatin1String(control));
        EXPECT_FALSE(menu.isVisible()) << control;
        EXPECT_TRUE(target->isVisible()) << control;
    }
    // The tag is compared exactly after trimming.
    for (const auto &[tag, shows] : {std::pair{" fatture ", true}, std::pair{"Fatture", false}}) {
        invoices.hide();
        menu.show();
        forms::setControlText(&menu, "lblMemory", QLatin1String(tag));
        menu.close();
        EXPECT_FALSE(menu.isVisible());
        EXPECT_EQ(invoices.isVisible(), shows) << tag;
    }
    forms::clearModules();
}

} // namespace
