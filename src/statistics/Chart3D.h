#pragma once
// The chart's 3D look, painted by the program on any QPainter (screen, printer, image): the bars as blocks
// seen in an orthogonal oblique projection (front, top and side faces, the depth drawn up and to the right
// at 45 degrees), the pie as a tilted disc standing on its rim. No screen here.
#include "statistics/MonthlySums.h"
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

namespace statistics {

// The value axis of the bars: from bottom to top in equal round steps (1, 2 or 5 times a power of ten,
// about five of them), with room above the highest bar and below the lowest for their value marks.
struct ValueScale {
    double bottom = 0;
    double top = 0;
    double step = 0;
    int ticks() const;
};
ValueScale valueScale(double lowest, double highest);

// The light falls from above: the top of a block (and of the disc) is lighter than its front, the side
// and the rim darker. A white face stays white.
QColor topShade(const QColor &colour);
QColor sideShade(const QColor &colour);

// One month's bar. A month of nothing is a flat tile on the zero line, its top face alone.
struct Block {
    QRectF front;
    QPolygonF top;
    QPolygonF side;
    QColor colour;
    QString mark;           // the value as number text
    QPointF markAnchor;     // the middle of the mark's edge that faces the block
    bool markBelow = false; // a month that adds up to less than nothing carries its mark under it
};

// The twelve blocks in plot, a month to each twelfth of its width as the category axis places them, the
// values on scale from the plot's bottom (scale.bottom) to its top (scale.top).
std::vector<Block> barBlocks(const ChartPoints &points, const QRectF &plot, const ValueScale &scale);

// Paints the blocks and writes each value on its bar in font, sized in pixels (made smaller, down to 70 %, where the
// longest value is wider than a month's room).
void drawBars(QPainter &painter, const QRectF &plot, const ChartPoints &points, const ValueScale &scale,
              const QFont &font);

// The pie: its disc and the rim under it, slices clockwise from twelve o'clock; a month of nothing (or
// less) has no slice. Every slice, however thin, has its mark ("Marzo 301") in one of two columns beside the
// disc, on the side of the slice's middle, top to bottom as the slices come, a line apart; an arm leads from
// the middle of the slice's edge out to a lane beside the disc and on to its mark. The disc is as large as
// the area allows with the columns beside it, and the marks are written smaller (down to 70 %) where they
// would not fit in the area at the size asked or would leave the disc too small.
struct PieMark {
    size_t month = 0;
    QString text;
    QRectF box;    // the line the mark is written in, inside the area
    QPolygonF arm; // from the slice's edge to the middle of the box's side that faces the disc
    bool right = true;
};
struct PieShape {
    QRectF disc; // the ellipse of the top face
    double rim = 0;
    QFont font; // the marks' font, in pixels
    std::vector<PieMark> marks;
};
PieShape pieShape(const QRectF &area, const QFont &font, const ChartPoints &points);
bool pieLabelShown(const ChartPoints &points, size_t month);
QString pieLabel(const ChartPoint &point);
void drawPie(QPainter &painter, const QRectF &area, const ChartPoints &points, const QFont &font);

} // namespace statistics
