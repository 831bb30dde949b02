#pragma once
// The chart of the statistics: one series of twelve points (a month each, with its label and colour),
// shown as bars or as a pie in 3D. The title, the foot text and the legend with its title stay whatever
// the type. Qt Charts lays out the title, the axes and the legend; it draws only in two dimensions, so
// the series itself is kept invisible and its blocks or disc are painted over its place (Chart3D.h).
#include "statistics/Chart3D.h"
#include "statistics/MonthlySums.h"
#include <QChart>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>

class QGraphicsSimpleTextItem;
class QGraphicsItem;

namespace statistics {

enum class SeriesType { Bars, Pie };

inline const QString kChartTitle = QStringLiteral("Statistiche incassi annuali");
inline const QString kChartFoot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
inline const QString kLegendTitle = QStringLiteral("Incassi:");

class StatsChart : public QChart
{
    Q_OBJECT
public:
    StatsChart();

    // Removes the series: the chart shows its title, foot and an empty legend.
    void clearPoints();
    // The series becomes these points, in the type shown.
    void setPoints(const ChartPoints &points);
    // The same points, as bars or as a pie.
    void setSeriesType(SeriesType type);

    SeriesType seriesType() const { return type_; }
    bool hasPoints() const { return hasPoints_; }
    const ChartPoints &points() const { return points_; }
    // The value axis of the bars shown.
    const ValueScale &scale() const { return scale_; }
    // What the chart paints in its plot area: the 3D bars or pie, with their marks and labels.
    void paintPlot(QPainter &painter) const;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent *event) override;

private:
    void rebuild();
    void placeTexts();

    ChartPoints points_;
    bool hasPoints_ = false;
    SeriesType type_ = SeriesType::Bars;
    ValueScale scale_;
    QGraphicsSimpleTextItem *foot_ = nullptr;
    QGraphicsSimpleTextItem *legendTitle_ = nullptr;
    QGraphicsItem *plot_ = nullptr;
};

// Fonts of the chart's own painting, in pixels of its layout (at 96 dots an inch), so that a page drawn
// through a scaled painter keeps the proportions of the screen.
QFont chartFont(double points, bool bold);

// Draws a chart of these points and type into target of a painter's device, at a layout of the
// target's proportions: the shapes and texts go to the device as they are (on a printer or PDF, lines
// and text, not a picture of the screen).
void drawChart(QPainter &painter, const QRectF &target, const ChartPoints &points, SeriesType type);

// One printed copy: the heading (the form's title: kind and year) above the chart, on the whole page.
void drawChartPage(QPainter &painter, QPagedPaintDevice &device, const QString &heading, const ChartPoints &points,
                   SeriesType type);

} // namespace statistics
