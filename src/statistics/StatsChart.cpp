#include "statistics/StatsChart.h"
#include "common/Numbers.h"
#include "common/Printing.h"
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace statistics {

namespace {

// Pale colours (white, cream, silver) stay visible on the white chart behind a dark border.
const QColor kBorder(0x40, 0x40, 0x40);
const QColor kTitleColour(0xD0, 0x44, 0x98);
const QColor kFootColour(0x72, 0x94, 0xF9);
const QColor kText(0x20, 0x20, 0x20);
constexpr int kLegendTitleGap = 4;

QFont verdana(double points, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The 3D shapes, over the place of the invisible series and below the legend.
class Plot3D : public QGraphicsItem
{
public:
    explicit Plot3D(StatsChart *chart) : QGraphicsItem(chart), chart_(chart) { setZValue(10); }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), chart_->size()); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override { chart_->paintPlot(*painter); }

private:
    StatsChart *chart_;
};

// Qt Charts draws the series flat: it is hidden, and the 3D shapes painted in its place. Its legend markers
// stay, each in its month's colour.
void showOnlyInLegend(QChart &chart, QAbstractSeries *series)
{
    series->setVisible(false);
    for (QLegendMarker *marker : chart.legend()->markers(series))
        marker->setVisible(true);
}

QStackedBarSeries *addBars(QChart &chart, const ChartPoints &points, const ValueScale &scale)
{
    // A stacked series with one set per month, each set holding its month's value only: every bar keeps
    // its own colour and the legend names the months.
    auto *series = new QStackedBarSeries;
    QStringList categories;
    for (size_t i = 0; i < points.size(); ++i) {
        auto *set = new QBarSet(points[i].label);
        for (size_t j = 0; j < points.size(); ++j)
            set->append(i == j ? points[i].value : 0.0);
        set->setColor(points[i].colour);
        set->setPen(QPen(kBorder, 1));
        series->append(set);
        categories << points[i].label;
    }
    series->setBarWidth(0.7);
    chart.addSeries(series);

    auto *months = new QBarCategoryAxis;
    months->append(categories);
    months->setLabelsFont(verdana(8, false));
    months->setGridLineVisible(false);
    chart.addAxis(months, Qt::AlignBottom);
    series->attachAxis(months);

    auto *values = new QValueAxis;
    values->setRange(scale.bottom, scale.top);
    values->setTickCount(scale.ticks());
    values->setLabelFormat(QStringLiteral("%.0f"));
    values->setLabelsFont(verdana(8, false));
    chart.addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    showOnlyInLegend(chart, series);
    return series;
}

void addPie(QChart &chart, const ChartPoints &points)
{
    auto *series = new QPieSeries;
    series->setPieSize(0.62);
    for (size_t i = 0; i < points.size(); ++i) {
        const ChartPoint &point = points[i];
        // A slice's size cannot be below nothing: a month that adds up to less shows no slice.
        const double size = std::max(0.0, point.value);
        QPieSlice *slice = series->append(pieLabel(point), size);
        slice->setColor(point.colour);
        // A slice of nothing would still draw its border as a line from the centre.
        if (size > 0)
            slice->setPen(QPen(kBorder, 1));
        else
            slice->setPen(Qt::NoPen);
        slice->setLabelColor(kText);
        slice->setLabelFont(verdana(9, true));
        slice->setLabelPosition(QPieSlice::LabelOutside);
        slice->setLabelArmLengthFactor(0.12);
        slice->setLabelVisible(pieLabelShown(points, i));
    }
    chart.addSeries(series);
    const auto markers = chart.legend()->markers(series);
    // The legend names the months, as under the bars, each colour with its border even when its slice is empty.
    for (qsizetype i = 0; i < markers.size() && i < qsizetype(points.size()); ++i) {
        markers[i]->setLabel(points[size_t(i)].label);
        markers[i]->setPen(QPen(kBorder, 1));
    }
    showOnlyInLegend(chart, series);
}

} // namespace

QFont chartFont(double points, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(int(std::lround(points * 96 / 72)));
    font.setBold(bold);
    return font;
}

StatsChart::StatsChart()
{
    setTitle(kChartTitle);
    setTitleFont(verdana(20, true));
    setTitleBrush(kTitleColour);
    setBackgroundRoundness(0);
    legend()->setAlignment(Qt::AlignBottom);
    legend()->setFont(verdana(9, false));
    legend()->setLabelColor(kText);

    legendTitle_ = new QGraphicsSimpleTextItem(kLegendTitle, legend());
    legendTitle_->setFont(verdana(10, true));
    legendTitle_->setBrush(kText);
    foot_ = new QGraphicsSimpleTextItem(kChartFoot, this);
    foot_->setFont(verdana(11, true));
    foot_->setBrush(kFootColour);
    foot_->setZValue(10);

    // Room under the legend for the foot text, and in the legend above its markers for its title.
    const int footHeight = int(std::ceil(foot_->boundingRect().height()));
    setMargins(QMargins(16, 8, 16, 12 + footHeight));
    legend()->setContentsMargins(0, legendTitle_->boundingRect().height() + kLegendTitleGap, 0, 0);
    connect(legend(), &QGraphicsWidget::geometryChanged, this, &StatsChart::placeTexts);
    plot_ = new Plot3D(this);
    connect(this, &QChart::plotAreaChanged, this, [this] { plot_->update(); });
    placeTexts();
}

void StatsChart::clearPoints()
{
    hasPoints_ = false;
    rebuild();
}

void StatsChart::setPoints(const ChartPoints &points)
{
    points_ = points;
    hasPoints_ = true;
    rebuild();
}

void StatsChart::setSeriesType(SeriesType type)
{
    type_ = type;
    rebuild();
}

void StatsChart::rebuild()
{
    for (QAbstractAxis *axis : axes()) {
        removeAxis(axis);
        delete axis;
    }
    removeAllSeries();
    plot_->update();
    if (!hasPoints_)
        return;
    if (type_ == SeriesType::Pie) {
        addPie(*this, points_);
        return;
    }
    double highest = 0;
    double lowest = 0;
    for (const ChartPoint &point : points_) {
        highest = std::max(highest, point.value);
        lowest = std::min(lowest, point.value);
    }
    scale_ = valueScale(lowest, highest);
    addBars(*this, points_, scale_);
}

void StatsChart::paintPlot(QPainter &painter) const
{
    if (!hasPoints_)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (type_ == SeriesType::Pie)
        drawPie(painter, plotArea(), points_, chartFont(9, true));
    else
        drawBars(painter, plotArea(), points_, scale_, chartFont(9, true));
    painter.restore();
}

void StatsChart::resizeEvent(QGraphicsSceneResizeEvent *event)
{
    QChart::resizeEvent(event);
    placeTexts();
}

void StatsChart::placeTexts()
{
    const QRectF foot = foot_->boundingRect();
    foot_->setPos((size().width() - foot.width()) / 2, size().height() - foot.height() - 8);
    const QRectF legendTitle = legendTitle_->boundingRect();
    legendTitle_->setPos((legend()->size().width() - legendTitle.width()) / 2, 0);
}

void drawChart(QPainter &painter, const QRectF &target, const ChartPoints &points, SeriesType type)
{
    // Laid out at a screen-like size of the target's proportions, then scaled into the target.
    constexpr double kLayoutWidth = 1200;
    const QSizeF layout(kLayoutWidth, kLayoutWidth * target.height() / std::max(1.0, target.width()));
    QGraphicsScene scene;
    auto *chart = new StatsChart; // the scene owns it
    scene.addItem(chart);
    chart->setPoints(points);
    chart->setSeriesType(type);
    chart->setGeometry(QRectF(QPointF(0, 0), layout));
    scene.setSceneRect(QRectF(QPointF(0, 0), layout));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, target, QRectF(QPointF(0, 0), layout), Qt::IgnoreAspectRatio);
    painter.restore();
}

void drawChartPage(QPainter &painter, QPagedPaintDevice &device, const QString &heading, const ChartPoints &points,
                   SeriesType type)
{
    const double margin = device.logicalDpiX() * 0.4;
    const double left = margin;
    const double right = device.width() - margin;
    const FittedText fitted =
        fitText(heading, printFont(QStringLiteral("Verdana"), 16, device, true), device, right - left);
    painter.setPen(QPen(QColor(0x1f, 0x4e, 0x79)));
    drawFitted(painter, fitted, left, right, margin, fitted.lineHeight, true);
    const double top = margin + fitted.lineHeight * 1.5;
    drawChart(painter, QRectF(QPointF(left, top), QPointF(right, device.height() - margin)), points, type);
}

} // namespace statistics
