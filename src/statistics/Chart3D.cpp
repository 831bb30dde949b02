#include "statistics/Chart3D.h"
#include "common/Numbers.h"
#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace statistics {

namespace {

// Pale colours (white, cream, silver) stay visible on the white chart behind a dark border.
const QColor kEdge(0x40, 0x40, 0x40);
const QColor kText(0x20, 0x20, 0x20);

// Of a month's twelfth of the plot: the front of its block, and the depth drawn up and to the right.
constexpr double kFrontWidth = 0.6;
constexpr double kDepth = 0.2;
constexpr double kMarkGap = 2;
constexpr double kSmallestMarkFont = 0.7;

// The disc seen from above at an angle: its height over its width, and the rim's height over the width.
constexpr double kTilt = 0.5;
constexpr double kRimHeight = 0.08;
constexpr double kThinnestLabelledSlice = 0.01; // of the whole pie
constexpr double kArm = 14;                     // the line from a slice to its label, out of the disc
constexpr double kElbow = 8;                    // and then level to the label

QColor mix(const QColor &colour, const QColor &with, double part)
{
    const auto channel = [&](int a, int b) { return int(std::lround(a + (b - a) * part)); };
    return QColor(channel(colour.red(), with.red()), channel(colour.green(), with.green()),
                  channel(colour.blue(), with.blue()), colour.alpha());
}

QPen edgePen()
{
    QPen pen(kEdge, 1);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

double sliceSize(const ChartPoint &point)
{
    return std::max(0.0, point.value);
}

double pieWhole(const ChartPoints &points)
{
    double whole = 0;
    for (const ChartPoint &point : points)
        whole += sliceSize(point);
    return whole;
}

// A point of an ellipse at an angle in degrees, counter-clockwise from three o'clock as QPainterPath counts.
QPointF onEllipse(const QRectF &ellipse, double degrees)
{
    const double r = degrees * std::numbers::pi / 180;
    return {ellipse.center().x() + ellipse.width() / 2 * std::cos(r),
            ellipse.center().y() - ellipse.height() / 2 * std::sin(r)};
}

QFont markFont(const QFont &font, const std::vector<Block> &blocks, double room)
{
    QFont fitted = font;
    double widest = 0;
    for (const Block &block : blocks)
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(block.mark));
    if (widest > room && widest > 0) {
        const double scale = std::max(kSmallestMarkFont, room / widest);
        fitted.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * scale))));
    }
    return fitted;
}

struct Label {
    QString text;
    QPointF edge;  // where the arm leaves the disc
    QPointF elbow; // where it turns level
    bool right = true;
};

// Labels on one side of the pie, from top to bottom, moved down where one would stand on the one above.
void spread(std::vector<Label *> &side, double lineHeight)
{
    std::sort(side.begin(), side.end(), [](const Label *a, const Label *b) { return a->elbow.y() < b->elbow.y(); });
    for (size_t i = 1; i < side.size(); ++i)
        side[i]->elbow.setY(std::max(side[i]->elbow.y(), side[i - 1]->elbow.y() + lineHeight));
}

} // namespace

int ValueScale::ticks() const
{
    return step > 0 ? int(std::lround((top - bottom) / step)) + 1 : 2;
}

ValueScale valueScale(double lowest, double highest)
{
    const double top = std::max(highest * 1.12, 10.0);
    const double bottom = std::min(lowest * 1.12, 0.0);
    const double rough = (top - bottom) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (const double f : {1.0, 2.0, 5.0}) {
        if (f * power >= rough) {
            step = f * power;
            break;
        }
    }
    // No "-0" at the foot of an axis that starts at nothing.
    return {bottom < 0 ? std::floor(bottom / step) * step : 0.0, std::ceil(top / step) * step, step};
}

QColor topShade(const QColor &colour)
{
    return mix(colour, Qt::white, 0.35);
}

QColor sideShade(const QColor &colour)
{
    return mix(colour, Qt::black, 0.35);
}

std::vector<Block> barBlocks(const ChartPoints &points, const QRectF &plot, const ValueScale &scale)
{
    std::vector<Block> blocks;
    const double slot = plot.width() / double(points.size());
    const double range = scale.top - scale.bottom;
    const auto y = [&](double value) {
        return range > 0 ? plot.bottom() - (value - scale.bottom) / range * plot.height() : plot.bottom();
    };
    const double width = slot * kFrontWidth;
    const double depth = slot * kDepth;
    for (size_t i = 0; i < points.size(); ++i) {
        const ChartPoint &point = points[i];
        const double centre = plot.left() + slot * (double(i) + 0.5);
        const double left = centre - width / 2;
        const double right = centre + width / 2;
        const double upper = y(std::max(point.value, 0.0));
        const double lower = y(std::min(point.value, 0.0));
        Block block;
        block.front = QRectF(QPointF(left, upper), QPointF(right, lower));
        block.top = QPolygonF({QPointF(left, upper), QPointF(right, upper), QPointF(right + depth, upper - depth),
                               QPointF(left + depth, upper - depth)});
        block.side = QPolygonF({QPointF(right, upper), QPointF(right + depth, upper - depth),
                                QPointF(right + depth, lower - depth), QPointF(right, lower)});
        block.colour = point.colour;
        block.mark = numbers::text(point.value);
        block.markBelow = point.value < 0;
        // Centred on the block as it is seen, front and depth together.
        block.markAnchor = block.markBelow ? QPointF(centre + depth / 2, lower + kMarkGap)
                                           : QPointF(centre + depth / 2, upper - depth - kMarkGap);
        blocks.push_back(block);
    }
    return blocks;
}

void drawBars(QPainter &painter, const QRectF &plot, const ChartPoints &points, const ValueScale &scale,
              const QFont &font)
{
    const std::vector<Block> blocks = barBlocks(points, plot, scale);
    painter.save();
    painter.setPen(edgePen());
    for (const Block &block : blocks) {
        painter.setBrush(sideShade(block.colour));
        painter.drawPolygon(block.side);
        painter.setBrush(block.colour);
        painter.drawRect(block.front);
        painter.setBrush(topShade(block.colour));
        painter.drawPolygon(block.top);
    }
    painter.setFont(markFont(font, blocks, plot.width() / double(points.size()) * 0.96));
    painter.setPen(kText);
    const QFontMetricsF metrics(painter.font());
    for (const Block &block : blocks) {
        const double width = metrics.horizontalAdvance(block.mark);
        const double top = block.markBelow ? block.markAnchor.y() : block.markAnchor.y() - metrics.height();
        painter.drawText(QRectF(block.markAnchor.x() - width / 2, top, width, metrics.height()),
                         Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, block.mark);
    }
    painter.restore();
}

bool pieLabelShown(const ChartPoints &points, size_t month)
{
    const double size = sliceSize(points[month]);
    return size > 0 && size >= pieWhole(points) * kThinnestLabelledSlice;
}

QString pieLabel(const ChartPoint &point)
{
    return point.label + QLatin1Char(' ') + numbers::text(point.value);
}

PieShape pieShape(const QRectF &area, const QFont &font, const ChartPoints &points)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (pieLabelShown(points, i))
            widest = std::max(widest, metrics.horizontalAdvance(pieLabel(points[i])));
    }
    // Room on either side for an arm and the widest label, above and below for an arm and a line.
    const double sideRoom = kArm + kElbow + 4 + widest;
    const double endRoom = kArm * kTilt + metrics.height() * 1.5;
    const double byWidth = area.width() - 2 * sideRoom;
    const double byHeight = (area.height() - 2 * endRoom) / (kTilt + kRimHeight);
    const double width = std::max(10.0, std::min(byWidth, byHeight));
    PieShape shape;
    shape.rim = width * kRimHeight;
    const QSizeF size(width, width * kTilt);
    shape.disc = QRectF(
        QPointF(area.center().x() - size.width() / 2, area.center().y() - (size.height() + shape.rim) / 2), size);
    return shape;
}

void drawPie(QPainter &painter, const QRectF &area, const ChartPoints &points, const QFont &font)
{
    const double whole = pieWhole(points);
    if (whole <= 0)
        return;
    const PieShape shape = pieShape(area, font, points);
    const QRectF disc = shape.disc;
    const QRectF base = disc.translated(0, shape.rim);
    // Each slice from twelve o'clock clockwise: [from, to] in the path's degrees, to < from.
    std::vector<std::pair<double, double>> angles;
    double done = 0;
    for (const ChartPoint &point : points) {
        const double from = 90 - done / whole * 360;
        done += sliceSize(point);
        angles.emplace_back(from, 90 - done / whole * 360);
    }

    painter.save();
    painter.setPen(edgePen());
    // The rim shows under the near half of the disc, between 180 and 360 degrees (-180 and 0 here).
    for (size_t i = 0; i < points.size(); ++i) {
        const double from = std::min(angles[i].first, 0.0);
        const double to = std::max(angles[i].second, -180.0);
        if (sliceSize(points[i]) <= 0 || from <= to)
            continue;
        QPainterPath wall;
        wall.arcMoveTo(disc, from);
        wall.arcTo(disc, from, to - from);
        wall.lineTo(onEllipse(base, to));
        wall.arcTo(base, to, from - to);
        wall.closeSubpath();
        painter.setBrush(sideShade(points[i].colour));
        painter.drawPath(wall);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const double sweep = angles[i].second - angles[i].first;
        if (sliceSize(points[i]) <= 0)
            continue;
        painter.setBrush(points[i].colour);
        if (sweep <= -360 + 1e-9) {
            painter.drawEllipse(disc);
            continue;
        }
        QPainterPath slice(disc.center());
        slice.arcTo(disc, angles[i].first, sweep);
        slice.closeSubpath();
        painter.drawPath(slice);
    }

    // Labels: an arm out of the middle of the slice's edge (of the rim's foot on the near half), then level.
    std::vector<Label> labels;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!pieLabelShown(points, i))
            continue;
        const double middle = (angles[i].first + angles[i].second) / 2;
        const double rad = middle * std::numbers::pi / 180;
        const bool near = std::sin(rad) < 0;
        const QRectF edge = near ? base : disc;
        Label label;
        label.text = pieLabel(points[i]);
        label.edge = onEllipse(edge, middle);
        label.elbow = onEllipse(edge.adjusted(-kArm, -kArm * kTilt, kArm, kArm * kTilt), middle);
        label.right = std::cos(rad) >= 0;
        labels.push_back(label);
    }
    const QFontMetricsF metrics(font);
    std::vector<Label *> left;
    std::vector<Label *> right;
    for (Label &label : labels)
        (label.right ? right : left).push_back(&label);
    spread(left, metrics.height());
    spread(right, metrics.height());
    painter.setFont(font);
    for (const Label &label : labels) {
        const double width = metrics.horizontalAdvance(label.text);
        const QPointF end = label.elbow + QPointF(label.right ? kElbow : -kElbow, 0);
        painter.setPen(QPen(kEdge, 1));
        painter.drawPolyline(QPolygonF({label.edge, label.elbow, end}));
        const double x = label.right ? end.x() + 3 : end.x() - 3 - width;
        painter.setPen(kText);
        painter.drawText(QRectF(x, end.y() - metrics.height() / 2, width, metrics.height()),
                         Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, label.text);
    }
    painter.restore();
}

} // namespace statistics
