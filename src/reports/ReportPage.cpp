/*
 * Paints a report form from a PageTable of boxes, rules and sections of texts and tick squares.
 * Everything is measured in page units and scaled to device dots by one factor. textRooms first
 * gives each text the rectangle it may fill: the width comes from what stands beside it or from
 * the boxes around its centre, and the height from a fixed bottom, the enclosing box or the free
 * space below. drawReportPage draws the outlines, then each text with its {Field} placeholders
 * filled from the card and each ticked square's mark, and the rules last. drawReportCopy and
 * printReportPage adapt this to a paged device's margins and orientation.
 */
#include "reports/ReportPage.h"
#include "common/Printing.h"
#include <QPageLayout>
#include <QRegularExpression>

namespace reports {

namespace {

// A placeholder is letters and digits inside braces, such as {Data}. Braces around anything else
// stay as literal text.
const QRegularExpression &fieldPattern()
{
    static const QRegularExpression re(QStringLiteral("\\{([A-Za-z0-9]+)\\}"));
    return re;
}

// A text's row: from its y down by about one line of its font (Tahoma/Liberation Sans, 1/96 inch per size).
constexpr double kLineUnitsPerSize = 0.3;

// With a font size of 10, the row runs from y to y + 3 units.
double rowBottom(const PageText &t)
{
    return t.y + t.font.size * kLineUnitsPerSize;
}

// A strict overlap test: ranges that only touch do not count as the same row.
bool sameRow(double top1, double bottom1, double top2, double bottom2)
{
    return top1 < bottom2 && top2 < bottom1;
}

// The right end of a left-aligned text's room: just before what stands to its right on its row.
double rightOfRow(const PageTable &page, const PageText &t, double limit)
{
    // The room starts at the frame's right edge or the limit, whichever is smaller, less the edge
    // gap. Each non-centred text, square or box edge further right on the same row can only pull
    // it nearer.
    double right = std::min(kFrame.right, limit) - kEdgeGap;
    const double bottom = rowBottom(t);
    for (const PageSection &section : page.sections) {
        for (const PageText &o : section.texts) {
            if (&o != &t && !o.centred() && o.x > t.x && sameRow(t.y, bottom, o.y, rowBottom(o)))
                right = std::min(right, o.x - kTextGap);
        }
        for (const PageSquare &sq : section.squares) {
            if (sq.x > t.x && sameRow(t.y, bottom, sq.y, sq.y + kSquareSize))
                right = std::min(right, sq.x - kEdgeGap);
        }
    }
    for (const PageBox &b : page.boxes) {
        if (!sameRow(t.y, bottom, b.top, b.bottom))
            continue;
        for (double edge : {b.left, b.right})
            if (edge > t.x)
                right = std::min(right, edge - kEdgeGap);
    }
    return right;
}

// A centred text's room: centred on its centre, within the nearest box edges on either side.
TextRoom centredRoom(const PageTable &page, const PageText &t, double limit)
{
    // For x = 10 and centreTo = 50, the centre is 30. With box edges at 5 and 70 on its row, half
    // is min(25, 40) less the gap, so the room stays symmetric around 30.
    const double centre = (t.x + t.centreTo) / 2;
    double left = kFrame.left;
    double right = std::min(kFrame.right, limit);
    for (const PageBox &b : page.boxes) {
        if (!sameRow(t.y, rowBottom(t), b.top, b.bottom))
            continue;
        for (double edge : {b.left, b.right}) {
            if (edge < centre)
                left = std::max(left, edge);
            else if (edge > centre)
                right = std::min(right, edge);
        }
    }
    const double half = std::max(0.0, std::min(centre - left, right - centre) - kEdgeGap);
    // The bottom is left at 0 here; textRooms fills it in.
    return {centre - half, centre + half, 0};
}

// The bottom of the innermost box around (x, y), or of the frame.
double boxBottom(const PageTable &page, double x, double y)
{
    // Starting with the frame's area means only boxes smaller than the frame can win. Of the boxes
    // holding the point, left and top edges inclusive, the smallest one gives the bottom.
    double bottom = kFrame.bottom;
    double area = (kFrame.right - kFrame.left) * (kFrame.bottom - kFrame.top);
    for (const PageBox &b : page.boxes) {
        const double a = (b.right - b.left) * (b.bottom - b.top);
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom && a < area) {
            bottom = b.bottom;
            area = a;
        }
    }
    return bottom;
}

TextRoom roomAcross(const PageTable &page, const PageText &t, double limit)
{
    TextRoom room = t.centred() ? centredRoom(page, t, limit) : TextRoom{t.x, rightOfRow(page, t, limit), 0};
    // An explicit right edge replaces the computed one for left-aligned texts, still capped at the
    // limit.
    if (t.right > 0 && !t.centred())
        room.right = std::min(t.right, limit);
    return room;
}

bool across(double left1, double right1, double left2, double right2)
{
    return left1 < right2 && left2 < right1;
}

// The free space below a text, across its room: down to the next text, square, box edge or rule there.
double freeBelow(const PageTable &page, const std::vector<const PageText *> &texts, const std::vector<TextRoom> &rooms,
                 size_t i)
{
    const PageText &t = *texts[i];
    const TextRoom &room = rooms[i];
    double below = kFrame.bottom;
    for (size_t j = 0; j < texts.size(); ++j) {
        // Only texts strictly lower whose rooms overlap this room horizontally can cut it short.
        if (j != i && texts[j]->y > t.y && across(room.left, room.right, rooms[j].left, rooms[j].right))
            below = std::min(below, texts[j]->y);
    }
    for (const PageSection &section : page.sections) {
        for (const PageSquare &sq : section.squares) {
            if (sq.y > t.y && across(room.left, room.right, sq.x, sq.x + kSquareSize))
                below = std::min(below, sq.y);
        }
    }
    for (const PageBox &b : page.boxes) {
        if (!across(room.left, room.right, b.left, b.right))
            continue;
        for (double edge : {b.top, b.bottom})
            if (edge > t.y)
                below = std::min(below, edge);
    }
    for (const PageRule &r : page.rules) {
        if (r.y > t.y && across(room.left, room.right, r.left, r.right))
            below = std::min(below, r.y);
    }
    // The result is never above the text's own row bottom, so a crowded text still gets one line.
    return std::max(rowBottom(t), below - kFloorGap);
}

class PagePainter
{
public:
    // u_ is dots per page unit, the page width divided by kPageUnits. Every page coordinate is
    // multiplied by it.
    PagePainter(QPainter &p, double width, double height, int dpi)
        : p_(p), u_(width / kPageUnits), width_(width), height_(height), dpi_(dpi)
    {
    }

    void outline(const QRectF &r)
    {
        p_.setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), kLineWidth * u_));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r);
    }
    void box(const PageBox &b)
    {
        outline(QRectF(QPointF(b.left * u_, b.top * u_), QPointF(b.right * u_, b.bottom * u_)));
    }
    void square(const PageSquare &s) { outline(QRectF(s.x * u_, s.y * u_, kSquareSize * u_, kSquareSize * u_)); }
    void rule(const PageRule &r)
    {
        p_.fillRect(QRectF(r.left * u_, r.y * u_, (r.right - r.left) * u_, kRuleHeight * u_),
                    QBrush(Qt::black, Qt::SolidPattern));
    }
    void text(const PageText &t, const TextRoom &room, const QString &value)
    {
        // An empty value draws nothing.
        if (value.isEmpty())
            return;
        p_.setPen(QPen(Qt::black));
        p_.setBrush(Qt::NoBrush);
        // The text may use the height from its own y down to its room's bottom. fitText works
        // within that and the room's width.
        const double height = (room.bottom - t.y) * u_;
        const FittedText fitted =
            fitText(value, pageFont(t.font, dpi_), *p_.device(), (room.right - room.left) * u_, height, t.wraps);
        drawFitted(p_, fitted, room.left * u_, room.right * u_, t.y * u_, fitted.lineHeight, t.centred());
    }
    void mark(const PageSquare &s)
    {
        p_.setPen(QPen(Qt::black));
        p_.setFont(pageFont(kFont9, dpi_));
        // The mark's rectangle runs from the square's offset corner to the page's far corner and
        // is not clipped, so only its top-left position matters.
        p_.drawText(QRectF(QPointF((s.x + kMarkOffset) * u_, s.y * u_), QPointF(width_, height_)),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, kMark);
    }
    double units(double dots) const { return dots / u_; }

private:
    QPainter &p_;
    double u_;
    double width_;
    double height_;
    int dpi_;
};

} // namespace

// Copies the text between matches and replaces each {Name} with card.text(Name). For "Rapp.
// {NumRapporto} del {Data}", both names are read from the card.
QString fillText(const QString &pattern, const CardSnapshot &card)
{
    QString out;
    qsizetype from = 0;
    auto it = fieldPattern().globalMatch(pattern);
    while (it.hasNext()) {
        const auto m = it.next();
        out += pattern.mid(from, m.capturedStart() - from);
        out += card.text(m.captured(1));
        from = m.capturedEnd();
    }
    out += pattern.mid(from);
    return out;
}

// Lists the names in order of appearance, keeping duplicates.
QStringList fieldsOf(const QString &pattern)
{
    QStringList fields;
    auto it = fieldPattern().globalMatch(pattern);
    while (it.hasNext())
        fields << it.next().captured(1);
    return fields;
}

// Fills the placeholders from a default CardSnapshot.
QString captionOf(const QString &pattern)
{
    return fillText(pattern, CardSnapshot{});
}

// Two passes are needed because freeBelow compares each text's room with the widths of all the
// others, so every width must exist before any bottom is set. The rooms follow section and text
// order, which drawReportPage relies on when it walks them.
std::vector<TextRoom> textRooms(const PageTable &page, double limit)
{
    std::vector<const PageText *> texts;
    std::vector<TextRoom> rooms;
    for (const PageSection &section : page.sections) {
        for (const PageText &t : section.texts) {
            texts.push_back(&t);
            rooms.push_back(roomAcross(page, t, limit));
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        const PageText &t = *texts[i];
        // A fixed bottom wins. A wrapping text reaches down to its innermost box. A centred text
        // keeps one row. Any other text takes the free space below it.
        if (t.bottom > 0)
            rooms[i].bottom = t.bottom;
        else if (t.wraps)
            rooms[i].bottom = boxBottom(page, t.x, t.y) - kFloorGap;
        else
            rooms[i].bottom = t.centred() ? rowBottom(t) : freeBelow(page, texts, rooms, i);
    }
    return rooms;
}

QFont pageFont(const PageFont &font, int dpi)
{
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(printPixelSize(font.size, dpi));
    f.setBold(font.bold);
    return f;
}

void drawReportPage(QPainter &painter, const PageTable &page, const CardSnapshot &card, double width, double height,
                    int dpi, double printableRight)
{
    // The painter's state is restored at the end, so pens, brushes and fonts set here do not leak
    // to the caller.
    painter.save();
    PagePainter p(painter, width, height, dpi);
    // printableRight comes in dots and is turned into page units, capped at the frame's right
    // edge. Zero or less means the frame's right edge.
    const std::vector<TextRoom> rooms =
        textRooms(page, printableRight > 0 ? std::min(kFrame.right, p.units(printableRight)) : kFrame.right);
    // Outlines first: the frame, the boxes and every square; then the texts section by section.
    p.box(kFrame);
    for (const PageBox &b : page.boxes)
        p.box(b);
    for (const PageSection &section : page.sections) {
        for (const PageSquare &s : section.squares)
            p.square(s);
    }
    // The iterator advances once per text, in the same order textRooms built the rooms.
    auto room = rooms.begin();
    for (const PageSection &section : page.sections) {
        for (const PageText &t : section.texts)
            p.text(t, *room++, fillText(t.text, card));
        for (const PageSquare &s : section.squares) {
            if (card.isTicked(s.field))
                p.mark(s);
        }
    }
    // Rules are drawn after the texts, on top of them.
    for (const PageRule &r : page.rules)
        p.rule(r);
    painter.restore();
}

void drawReportCopy(QPainter &painter, QPagedPaintDevice &device, const PageTable &page, const CardSnapshot &card)
{
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    // The painter starts at the printable area, whose size the device gives in dots; the layout is
    // measured on the whole sheet, so the margins are added back.
    const QMargins margins = layout.mode() == QPageLayout::FullPageMode ? QMargins() : layout.marginsPixels(dpi);
    painter.save();
    painter.translate(-margins.left(), -margins.top());
    // With a left margin of 50 dots and a printable width of 700, the sheet width includes both
    // margins, and the printable right edge is at 750 on the sheet.
    drawReportPage(painter, page, card, device.width() + margins.left() + margins.right(),
                   device.height() + margins.top() + margins.bottom(), dpi, margins.left() + device.width());
    painter.restore();
}

void printReportPage(QPagedPaintDevice &device, const PageTable &page, const CardSnapshot &card)
{
    // The official form is a portrait page, whatever orientation the print dialog was left at.
    device.setPageOrientation(QPageLayout::Portrait);
    QPainter painter(&device);
    drawReportCopy(painter, device, page, card);
}

} // namespace reports
