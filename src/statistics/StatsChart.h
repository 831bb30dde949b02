#pragma once
// The chart of the statistics: one series of twelve points (a month each, with its label and colour),
// drawn as bars or as a pie. The title, the foot text and the legend with its title stay whatever the
// type. Qt Charts draws in two dimensions: the bars and the pie are flat.
#include "statistics/MonthlySums.h"
#include <QChart>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <vector>

class QGraphicsSimpleTextItem;

namespace statistics {

enum class SeriesType { Bars, Pie };

// The value axis of the bars: from bottom to top in equal round steps (1, 2 or 5 times a power of ten,
// about five of them), with room above the highest bar and below the lowest for their value marks.
struct ValueScale {
    double bottom = 0;
    double top = 0;
    double step = 0;
    int ticks() const;
};
ValueScale valueScale(double lowest, double highest);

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

protected:
    void resizeEvent(QGraphicsSceneResizeEvent *event) override;

private:
    void rebuild();
    void placeTexts();
    void placeMarks();

    ChartPoints points_;
    bool hasPoints_ = false;
    SeriesType type_ = SeriesType::Bars;
    QGraphicsSimpleTextItem *foot_ = nullptr;
    QGraphicsSimpleTextItem *legendTitle_ = nullptr;
    // The value of each bar at its end, a month of 0 included: drawn here, since a bar series writes no
    // value on a bar of no height.
    QAbstractSeries *bars_ = nullptr;
    std::vector<QGraphicsSimpleTextItem *> marks_;
};

// Draws a chart of these points and type into target of a painter's device, at a layout of the
// target's proportions: the shapes and texts go to the device as they are (on a printer or PDF, lines
// and text, not a picture of the screen).
void drawChart(QPainter &painter, const QRectF &target, const ChartPoints &points, SeriesType type);

// One printed copy: the heading (the form's title: kind and year) above the chart, on the whole page.
void drawChartPage(QPainter &painter, QPagedPaintDevice &device, const QString &heading, const ChartPoints &points,
                   SeriesType type);

} // namespace statistics
