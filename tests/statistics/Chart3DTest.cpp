// The chart's 3D painting, drawn into an image and read back pixel by pixel: every block shows its front,
// its lighter top and its darker side, the values stand at their bars, and the pie stands on its rim.
#include "statistics/Chart3D.h"
#include "support/RecordingDevice.h"
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <numbers>

using namespace statistics;

namespace {

const QRectF kPlot(60, 40, 1100, 420);
const QSize kCanvas(1200, 520);

ChartPoints pointsOf(const std::array<double, 12> &values)
{
    ChartPoints points;
    for (size_t i = 0; i < 12; ++i)
        points[i] = {months()[i].label, values[i], months()[i].colour};
    return points;
}

QFont markFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

QImage drawn(const std::function<void(QPainter &)> &paint)
{
    QImage image(kCanvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    return image;
}

test::Recording recorded(const std::function<void(QPainter &)> &paint)
{
    auto recording = std::make_shared<test::Recording>();
    {
        test::RecordingDevice device(recording, kCanvas, 96);
        QPainter painter(&device);
        paint(painter);
    }
    return *recording;
}

QPointF middle(const QPolygonF &polygon)
{
    QPointF sum;
    for (const QPointF &p : polygon)
        sum += p;
    return sum / double(polygon.size());
}

QColor at(const QImage &image, const QPointF &p)
{
    return image.pixelColor(p.toPoint());
}

// January to December: tall, nothing, white, small, pale, less than nothing, ...
const std::array<double, 12> kValues = {305, 0, 301, 12, 800, -40, 0, 150, 1464, 5, 0, 120};

TEST(Chart3D, EveryBarIsABlockWithAFrontALighterTopAndADarkerSide)
{
    const ChartPoints points = pointsOf(kValues);
    const ValueScale scale = valueScale(-40, 1464);
    const QImage image = drawn([&](QPainter &p) { drawBars(p, kPlot, points, scale, markFont()); });
    const std::vector<Block> blocks = barBlocks(points, kPlot, scale);
    ASSERT_EQ(blocks.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(points[i].label.toStdString());
        const Block &b = blocks[i];
        const QColor colour = points[i].colour;
        const QColor top = at(image, middle(b.top));
        EXPECT_EQ(top, topShade(colour));
        EXPECT_GE(top.lightness(), colour.lightness());
        if (colour.lightness() < 250)
            EXPECT_GT(top.lightness(), colour.lightness());
        if (points[i].value == 0) {
            // A month of nothing is a tile on the zero line: its top, no front.
            EXPECT_EQ(b.front.height(), 0);
            continue;
        }
        if (b.front.height() < 6)
            continue; // a few dots high: edges only
        EXPECT_EQ(at(image, b.front.center()), colour);
        const QColor side = at(image, middle(b.side));
        EXPECT_EQ(side, sideShade(colour));
        EXPECT_LT(side.lightness(), colour.lightness() - 20);
        // Up and to the right of the front, as deep as it is high.
        EXPECT_GT(middle(b.side).x(), b.front.right());
        EXPECT_LT(middle(b.top).y(), b.front.top());
        EXPECT_GT(middle(b.top).x(), b.front.center().x());
    }
    // Every front stands on the zero line of the scale, up for more than nothing and down for less.
    const double zero = kPlot.bottom() - (0 - scale.bottom) / (scale.top - scale.bottom) * kPlot.height();
    EXPECT_NEAR(blocks[0].front.bottom(), zero, 1e-9);
    EXPECT_NEAR(blocks[5].front.top(), zero, 1e-9);
    EXPECT_GT(blocks[5].front.bottom(), zero + 5);
    EXPECT_NEAR(blocks[8].front.top(),
                kPlot.bottom() - (1464 - scale.bottom) / (scale.top - scale.bottom) * kPlot.height(), 1e-9);
}

TEST(Chart3D, EveryValueIsWrittenAtItsBarANothingIncluded)
{
    const ChartPoints points = pointsOf(kValues);
    const ValueScale scale = valueScale(-40, 1464);
    const test::Recording page = recorded([&](QPainter &p) { drawBars(p, kPlot, points, scale, markFont()); });
    const std::vector<Block> blocks = barBlocks(points, kPlot, scale);
    ASSERT_EQ(page.texts.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const test::DrawnText &mark = page.texts[i];
        const Block &b = blocks[i];
        EXPECT_EQ(mark.text, QString::number(kValues[i]));
        EXPECT_EQ(mark.pixelSize(), 12);
        // Centred on the block as it is seen, its front and its depth.
        EXPECT_GT(mark.rect.center().x(), b.front.center().x());
        EXPECT_LT(mark.rect.center().x(), b.side.boundingRect().right());
        EXPECT_NEAR(mark.rect.center().x(), (b.front.left() + b.side.boundingRect().right()) / 2, 1.5);
        if (kValues[i] >= 0) {
            const double topEdge = b.top.boundingRect().top();
            EXPECT_LE(mark.rect.bottom(), topEdge);
            EXPECT_GT(mark.rect.bottom(), topEdge - 8);
        } else {
            EXPECT_GE(mark.rect.top(), b.front.bottom());
            EXPECT_LT(mark.rect.top(), b.front.bottom() + 8);
        }
        EXPECT_TRUE(kPlot.contains(mark.rect)) << mark.rect.top();
    }
    EXPECT_TRUE(page.overlapping().isEmpty()) << page.overlapping().join("; ").toStdString();
}

// The largest month sums a chart shows still have their whole value at each bar, side by side.
TEST(Chart3D, LongValuesAreWrittenSmallerSoThatNeighboursStayApart)
{
    std::array<double, 12> values;
    values.fill(9999999999999);
    const ChartPoints points = pointsOf(values);
    const test::Recording page =
        recorded([&](QPainter &p) { drawBars(p, kPlot, points, valueScale(0, 9999999999999), markFont()); });
    ASSERT_EQ(page.texts.size(), 12u);
    for (const test::DrawnText &mark : page.texts) {
        EXPECT_EQ(mark.text, "9999999999999");
        EXPECT_LT(mark.pixelSize(), 12);
        EXPECT_GE(mark.pixelSize(), 8); // 70 % of 12, whole pixels
    }
    EXPECT_TRUE(page.overlapping().isEmpty()) << page.overlapping().join("; ").toStdString();
}

// The pie: a tilted disc whose near half stands on a rim in the darker shade of each slice; the far half
// has none. January (12 to 6 o'clock, on the right) and July (on the left) are halves.
TEST(Chart3D, ThePieIsATiltedDiscOnItsRim)
{
    std::array<double, 12> values{};
    values[0] = 100;
    values[6] = 100;
    const ChartPoints points = pointsOf(values);
    const QRectF area(0, 0, kCanvas.width(), kCanvas.height());
    const PieShape shape = pieShape(area, markFont(), points);
    const QRectF disc = shape.disc;
    EXPECT_NEAR(disc.height() / disc.width(), 0.5, 0.01);
    EXPECT_GT(shape.rim, 10);
    EXPECT_TRUE(area.contains(disc.adjusted(0, 0, 0, shape.rim)));
    const QImage image = drawn([&](QPainter &p) { drawPie(p, area, points, markFont()); });
    const QColor january = points[0].colour;
    const QColor july = points[6].colour;
    const double cx = disc.center().x();
    const double quarter = disc.width() / 4;
    // The top: January right of the centre, July left.
    EXPECT_EQ(at(image, QPointF(cx + quarter, disc.center().y())), january);
    EXPECT_EQ(at(image, QPointF(cx - quarter, disc.center().y())), july);
    // The rim below the near edge, darker, a slice's own below it.
    for (const double dx : {-0.6, -0.3, 0.3, 0.6}) {
        const double x = cx + dx * disc.width() / 2;
        const double edge = disc.center().y() + disc.height() / 2 * std::sqrt(1 - dx * dx);
        const QColor colour = dx > 0 ? january : july;
        EXPECT_EQ(at(image, QPointF(x, edge + shape.rim / 2)), sideShade(colour)) << dx;
        EXPECT_EQ(at(image, QPointF(x, edge - 4)), colour) << dx;
        EXPECT_EQ(at(image, QPointF(x, edge + shape.rim + 3)), QColor(Qt::white)) << dx;
    }
    // Nothing stands over the far edge.
    EXPECT_EQ(at(image, QPointF(cx + quarter, disc.top() + 0.05 * disc.height() - 6)), QColor(Qt::white));

    // Each half named outside the disc on its side.
    const test::Recording page = recorded([&](QPainter &p) { drawPie(p, area, points, markFont()); });
    ASSERT_EQ(page.texts.size(), 2u);
    const test::DrawnText *jan = page.exact("Gennaio 100");
    const test::DrawnText *jul = page.exact("Luglio 100");
    ASSERT_TRUE(jan && jul);
    EXPECT_GT(jan->rect.left(), disc.right());
    EXPECT_LT(jul->rect.right(), disc.left());
    EXPECT_TRUE(area.contains(jan->rect) && area.contains(jul->rect));
}

// A pie of nothing draws nothing; a single month is a whole disc; every slice has its mark, the thinnest too,
// and the marks of small neighbours do not stand on each other.
TEST(Chart3D, PieSlicesAndTheirNames)
{
    const QRectF area(0, 0, kCanvas.width(), kCanvas.height());
    std::array<double, 12> nothing{};
    nothing[3] = -50;
    EXPECT_TRUE(recorded([&](QPainter &p) { drawPie(p, area, pointsOf(nothing), markFont()); }).paths.empty());
    EXPECT_TRUE(pieShape(area, markFont(), pointsOf(nothing)).marks.empty());

    std::array<double, 12> one{};
    one[4] = 70;
    const ChartPoints single = pointsOf(one);
    const QImage image = drawn([&](QPainter &p) { drawPie(p, area, single, markFont()); });
    const PieShape shape = pieShape(area, markFont(), single);
    EXPECT_EQ(at(image, shape.disc.center()), single[4].colour);
    EXPECT_EQ(at(image, QPointF(shape.disc.center().x(), shape.disc.bottom() + shape.rim / 2)),
              sideShade(single[4].colour));
    ASSERT_EQ(shape.marks.size(), 1u);
    EXPECT_EQ(shape.marks[0].text, "Maggio 70");

    const std::array<double, 12> many = {30, 31, 32, 33, 2, 1000, 0, 0, 0, 0, -5, 0};
    const test::Recording page = recorded([&](QPainter &p) { drawPie(p, area, pointsOf(many), markFont()); });
    QStringList names = page.textList();
    names.sort();
    EXPECT_EQ(names, QStringList({"Aprile 33", "Febbraio 31", "Gennaio 30", "Giugno 1000", "Maggio 2", "Marzo 32"}));
    EXPECT_TRUE(page.overlapping().isEmpty()) << page.overlapping().join("; ").toStdString();
}

bool crosses(const QLineF &line, const QRectF &box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

bool bend(const QPolygonF &arm, const QPointF &p)
{
    return std::any_of(arm.begin(), arm.end(), [&](const QPointF &q) { return QLineF(p, q).length() < 0.5; });
}

std::vector<QLineF> segments(const QPolygonF &arm)
{
    std::vector<QLineF> lines;
    for (qsizetype i = 1; i < arm.size(); ++i)
        lines.emplace_back(arm[i - 1], arm[i]);
    return lines;
}

// Months that crowd the pie: a tiny one among large ones, one large among tiny ones, two large ones with ten
// small ones between them.
const struct Crowd {
    const char *name;
    std::array<double, 12> values;
} kCrowds[] = {
    {"NovemberUnderAHundredth", {4800, 5100, 5300, 4900, 5200, 5000, 5400, 3900, 5100, 5234, 417, 6000}},
    {"JanuaryAboveSmallMonths", {100000, 20, 35, 50, 65, 80, 95, 110, 120, 45, 60, 75}},
    {"TenSmallBetweenTwoLarge", {4500, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 4000}},
    {"LongValues", {9999999999999, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9999999999999}},
};

// Every month with a value has its mark, readable, in the area, on no other mark and away from the disc;
// the arms lead from their slices to their marks over no mark and over no other arm. The areas: the chart's
// place on the smallest screen we support, on a larger one, and on a landscape page.
TEST(Chart3D, EverySliceHasItsMarkInAColumnBesideTheDisc)
{
    const QRectF areas[] = {QRectF(16, 60, 1180, 300), QRectF(16, 60, 1500, 480), QRectF(16, 60, 1170, 560)};
    for (const Crowd &crowd : kCrowds) {
        for (const QRectF &area : areas) {
            SCOPED_TRACE(testing::Message() << crowd.name << " in " << area.width() << "x" << area.height());
            const ChartPoints points = pointsOf(crowd.values);
            const PieShape shape = pieShape(area, markFont(), points);
            const test::Recording page = recorded([&](QPainter &p) { drawPie(p, area, points, markFont()); });
            ASSERT_EQ(shape.marks.size(), 12u);
            ASSERT_EQ(page.texts.size(), 12u);
            EXPECT_TRUE(page.overlapping().isEmpty()) << page.overlapping().join("; ").toStdString();
            const QRectF pie = shape.disc.adjusted(0, 0, 0, shape.rim);
            double whole = 0;
            for (const double v : crowd.values)
                whole += v;
            double before = 0;
            for (size_t month = 0; month < 12; ++month) {
                SCOPED_TRACE(points[month].label.toStdString());
                const auto mark = std::find_if(shape.marks.begin(), shape.marks.end(),
                                               [&](const PieMark &m) { return m.month == month; });
                ASSERT_NE(mark, shape.marks.end());
                const test::DrawnText *text = page.exact(pieLabel(points[month]));
                ASSERT_NE(text, nullptr);
                EXPECT_GE(text->pixelSize(), 9); // 70 % of 12 at the least
                EXPECT_NEAR(text->rect.top(), mark->box.top(), 1);
                EXPECT_NEAR(text->rect.left(), mark->box.left(), 1);
                EXPECT_TRUE(area.contains(text->rect));
                EXPECT_FALSE(text->rect.intersects(pie));
                // On the side of its slice's middle, its arm from the slice's edge to the mark's near side.
                const double middle = (before + crowd.values[month] / 2) / whole * 2 * std::numbers::pi;
                before += crowd.values[month];
                EXPECT_EQ(mark->right, std::sin(middle) > -1e-9);
                EXPECT_EQ(mark->right, text->rect.left() > pie.right());
                EXPECT_EQ(!mark->right, text->rect.right() < pie.left());
                const QPointF start = mark->arm.first();
                // On the disc's edge on the far half, on the rim's foot on the near one.
                const QPointF centre = start.y() > shape.disc.center().y() ? shape.disc.center() + QPointF(0, shape.rim)
                                                                           : shape.disc.center();
                const double seen = std::atan2(start.x() - centre.x(), -(start.y() - centre.y()) / 0.5);
                EXPECT_NEAR(std::sin(seen), std::sin(middle), 0.05);
                EXPECT_NEAR(std::cos(seen), std::cos(middle), 0.05);
                const QPointF end = mark->arm.last();
                EXPECT_NEAR(end.y(), mark->box.center().y(), 0.5);
                EXPECT_NEAR(std::min(std::abs(end.x() - mark->box.left()), std::abs(end.x() - mark->box.right())), 3,
                            0.5);
                for (const QLineF &line : segments(mark->arm)) {
                    EXPECT_TRUE(area.contains(line.p1()) && area.contains(line.p2()));
                    for (const PieMark &other : shape.marks)
                        EXPECT_FALSE(crosses(line, other.box)) << other.text.toStdString();
                    for (const PieMark &other : shape.marks) {
                        if (other.month == month)
                            continue;
                        // Slices thinner than a dot share the start of their arms, and the first bend.
                        for (const QLineF &next : segments(other.arm)) {
                            QPointF meet;
                            if (line.intersects(next, &meet) == QLineF::BoundedIntersection)
                                EXPECT_TRUE(bend(mark->arm, meet) && bend(other.arm, meet)) << other.text.toStdString();
                        }
                    }
                }
            }
            // Each column top to bottom as its slices come, a line apart.
            for (const bool right : {false, true}) {
                std::vector<const PieMark *> column;
                for (const PieMark &m : shape.marks) {
                    if (m.right == right)
                        column.push_back(&m);
                }
                for (size_t i = 1; i < column.size(); ++i) {
                    EXPECT_EQ(right, column[i]->month > column[i - 1]->month);
                    EXPECT_GE(column[i]->box.top(), column[i - 1]->box.bottom());
                }
            }
        }
    }
}

// The value axis in round steps, with room for the marks above the highest bar and below the lowest.
TEST(StatsValueScale, RoundStepsFromBelowTheLowestToAboveTheHighest)
{
    const struct {
        double lowest, highest;
        double bottom, top, step;
    } cases[] = {
        {0, 0, 0, 10, 2},
        {0, 1220, 0, 1500, 500},
        {0, 2100, 0, 2500, 500},
        {-40, 2100, -500, 2500, 500}, // not -40, 2368, 4776 ...
        {0, 99, 0, 150, 50},
        {-1000, 0, -1500, 500, 500},
        {0, 123456789, 0, 150000000, 50000000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowest << " .. " << c.highest);
        const ValueScale scale = valueScale(c.lowest, c.highest);
        EXPECT_EQ(scale.bottom, c.bottom);
        EXPECT_EQ(scale.top, c.top);
        EXPECT_EQ(scale.step, c.step);
        EXPECT_GE(scale.ticks(), 3);
        EXPECT_LE(scale.ticks(), 8);
        EXPECT_FALSE(std::signbit(scale.bottom) && scale.bottom == 0); // no "-0" at the foot
    }
}

} // namespace
