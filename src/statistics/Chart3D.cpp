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
// A mark's arm: out of the disc, level to its lane beside the disc, then on to the mark's column.
constexpr double kArm = 14;
constexpr double kLane = 8;
constexpr double kReach = 22;
constexpr double kTextGap = 3;
constexpr double kMarkSpacing = 2;    // between two lines of a column, so that no two marks touch
constexpr double kSmallestDisc = 0.4; // of the area's width, before the marks are written smaller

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

// Each month's slice from twelve o'clock clockwise: [from, to] in the path's degrees, to < from.
std::vector<std::pair<double, double>> sliceAngles(const ChartPoints &points)
{
    const double whole = pieWhole(points);
    std::vector<std::pair<double, double>> angles;
    double done = 0;
    for (const ChartPoint &point : points) {
        const double from = 90 - done / whole * 360;
        done += sliceSize(point);
        angles.emplace_back(from, 90 - done / whole * 360);
    }
    return angles;
}

// The centres of lines a step apart, in their order, each as near the centre it asks for as the others allow
// (the least moves in squares), all between top and bottom; where they cannot all fit, from the top down.
std::vector<double> stacked(const std::vector<double> &asked, double step, double lineHeight, double top, double bottom)
{
    struct Run {
        size_t count = 0;
        double sum = 0; // of each line's asked centre less its place in the run
        double first = 0;
    };
    const double highest = top + lineHeight / 2;
    const double lowest = bottom - lineHeight / 2;
    const auto place = [&](Run &run) {
        const double mean = run.sum / double(run.count);
        run.first = std::max(highest, std::min(mean, lowest - double(run.count - 1) * step));
    };
    std::vector<Run> runs;
    for (const double centre : asked) {
        Run run{1, centre, 0};
        place(run);
        while (!runs.empty() && runs.back().first + double(runs.back().count) * step > run.first) {
            const Run before = runs.back();
            runs.pop_back();
            run.sum = before.sum + run.sum - double(run.count * before.count) * step;
            run.count += before.count;
            place(run);
        }
        runs.push_back(run);
    }
    std::vector<double> centres;
    for (const Run &run : runs) {
        for (size_t i = 0; i < run.count; ++i)
            centres.push_back(run.first + double(i) * step);
    }
    return centres;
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
    return sliceSize(points[month]) > 0;
}

QString pieLabel(const ChartPoint &point)
{
    return point.label + QLatin1Char(' ') + numbers::text(point.value);
}

PieShape pieShape(const QRectF &area, const QFont &font, const ChartPoints &points)
{
    struct Wanted {
        size_t month;
        double middle; // of the slice, in the path's degrees
        bool right;
        QString text;
    };
    std::vector<Wanted> wanted;
    if (pieWhole(points) > 0) {
        const auto angles = sliceAngles(points);
        for (size_t i = 0; i < points.size(); ++i) {
            if (!pieLabelShown(points, i))
                continue;
            const double middle = (angles[i].first + angles[i].second) / 2;
            // A whole disc has its middle at six o'clock: its mark goes right.
            const bool right = std::cos(middle * std::numbers::pi / 180) > -1e-9;
            wanted.push_back({i, middle, right, pieLabel(points[i])});
        }
    }

    // The size asked, or smaller down to 70 % of it, until the columns fit the area's height and leave the disc
    // room across.
    const int asked = font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(font.pointSizeF() * 96 / 72));
    const int smallest = std::max(1, int(std::ceil(asked * kSmallestMarkFont - 1e-9)));
    PieShape shape;
    double width = 10;
    double step = 0;
    for (int size = asked; size >= smallest; --size) {
        QFont fitted = font;
        fitted.setPixelSize(size);
        const QFontMetricsF metrics(fitted);
        double widest = 0;
        size_t left = 0;
        for (const Wanted &mark : wanted) {
            widest = std::max(widest, metrics.horizontalAdvance(mark.text));
            left += mark.right ? 0 : 1;
        }
        const size_t tallest = std::max(left, wanted.size() - left);
        step = metrics.height() + kMarkSpacing;
        const double sideRoom = wanted.empty() ? kArm : kArm + kLane + kReach + kTextGap + widest;
        const double byWidth = area.width() - 2 * sideRoom;
        // Above and below the disc, room for the arms and a line, so that the marks of slices at twelve and
        // at six o'clock can stand out there.
        const double byHeight = (area.height() - 2 * (kArm * kTilt + metrics.height())) / (kTilt + kRimHeight);
        width = std::max(10.0, std::min(byWidth, byHeight));
        shape.font = fitted;
        const bool tallEnough = double(tallest) * step - kMarkSpacing <= area.height();
        const bool wideEnough = byWidth >= std::min(byHeight, area.width() * kSmallestDisc);
        if (tallEnough && wideEnough)
            break;
    }
    shape.rim = width * kRimHeight;
    const QSizeF size(width, width * kTilt);
    shape.disc = QRectF(
        QPointF(area.center().x() - size.width() / 2, area.center().y() - (size.height() + shape.rim) / 2), size);

    // Each column top to bottom as the slices come: on the right from twelve to six o'clock, on the left from
    // twelve back to six.
    const QRectF base = shape.disc.translated(0, shape.rim);
    const QFontMetricsF metrics(shape.font);
    for (const bool right : {false, true}) {
        std::vector<const Wanted *> column;
        for (const Wanted &mark : wanted) {
            if (mark.right == right)
                column.push_back(&mark);
        }
        std::stable_sort(column.begin(), column.end(), [right](const Wanted *a, const Wanted *b) {
            return right ? a->middle > b->middle : a->middle < b->middle;
        });
        std::vector<PieMark> marks;
        std::vector<double> levels; // where each mark would stand level with its arm
        std::vector<int> outwards;  // down from the near half, up from the far half
        for (const Wanted *w : column) {
            // Out of the middle of the slice's edge: of the disc on the far half, of the rim's foot on the near.
            const bool near = std::sin(w->middle * std::numbers::pi / 180) < 0;
            const QRectF edge = near ? base : shape.disc;
            const QPointF from = onEllipse(edge, w->middle);
            const QPointF out = onEllipse(edge.adjusted(-kArm, -kArm * kTilt, kArm, kArm * kTilt), w->middle);
            const double lane = right ? shape.disc.right() + kArm + kLane : shape.disc.left() - kArm - kLane;
            PieMark mark;
            mark.month = w->month;
            mark.text = w->text;
            mark.right = right;
            mark.arm = QPolygonF({from, out, QPointF(lane, out.y())});
            marks.push_back(mark);
            outwards.push_back(near ? 1 : -1);
            levels.push_back(out.y());
        }
        const std::vector<double> centres = stacked(levels, step, metrics.height(), area.top(), area.bottom());
        for (size_t i = 0; i < marks.size(); ++i) {
            PieMark &mark = marks[i];
            const double lane = mark.arm.back().x();
            const QPointF end(right ? lane + kReach : lane - kReach, centres[i]);
            // Straight to the mark where it stands away from the disc; level out to the lane first where it
            // stands back towards it, so that the arm does not cross the disc.
            if ((centres[i] - mark.arm[1].y()) * outwards[i] >= 0)
                mark.arm.removeLast();
            mark.arm << end;
            const double textWidth = metrics.horizontalAdvance(mark.text);
            const double x = right ? end.x() + kTextGap : end.x() - kTextGap - textWidth;
            mark.box = QRectF(x, end.y() - metrics.height() / 2, textWidth, metrics.height());
            shape.marks.push_back(mark);
        }
    }
    return shape;
}

void drawPie(QPainter &painter, const QRectF &area, const ChartPoints &points, const QFont &font)
{
    if (pieWhole(points) <= 0)
        return;
    const PieShape shape = pieShape(area, font, points);
    const QRectF disc = shape.disc;
    const QRectF base = disc.translated(0, shape.rim);
    const std::vector<std::pair<double, double>> angles = sliceAngles(points);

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

    painter.setFont(shape.font);
    for (const PieMark &mark : shape.marks) {
        painter.setPen(QPen(kEdge, 1));
        painter.drawPolyline(mark.arm);
        painter.setPen(kText);
        painter.drawText(mark.box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, mark.text);
    }
    painter.restore();
}

} // namespace statistics
