#include "reports/ReportPage.h"
#include "common/Printing.h"
#include <QPageLayout>
#include <QRegularExpression>

namespace reports {

namespace {

const QRegularExpression &fieldPattern()
{
    static const QRegularExpression re(QStringLiteral("\\{([A-Za-z0-9]+)\\}"));
    return re;
}

// Every text stays on one line; only the paper cuts it.
constexpr int kLeftFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
constexpr int kCentreFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

class PagePainter
{
public:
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
    void text(const PageText &t, const QString &value)
    {
        if (value.isEmpty())
            return;
        p_.setPen(QPen(Qt::black));
        p_.setBrush(Qt::NoBrush);
        p_.setFont(pageFont(t.font, dpi_));
        const double x = t.x * u_;
        const double y = t.y * u_;
        if (t.centred())
            p_.drawText(QRectF(QPointF(x, y), QPointF(t.centreTo * u_, height_)), kCentreFlags, value);
        else
            p_.drawText(QRectF(QPointF(x, y), QPointF(width_, height_)), kLeftFlags, value);
    }
    void mark(const PageSquare &s) { text(PageText{s.x + kMarkOffset, s.y, kFont9, kMark}, kMark); }

private:
    QPainter &p_;
    double u_;
    double width_;
    double height_;
    int dpi_;
};

} // namespace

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

QStringList fieldsOf(const QString &pattern)
{
    QStringList fields;
    auto it = fieldPattern().globalMatch(pattern);
    while (it.hasNext())
        fields << it.next().captured(1);
    return fields;
}

QString captionOf(const QString &pattern)
{
    return fillText(pattern, CardSnapshot{});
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
                    int dpi)
{
    painter.save();
    PagePainter p(painter, width, height, dpi);
    // Outlines first: the frame, the boxes and every square; then the texts section by section.
    p.box(kFrame);
    for (const PageBox &b : page.boxes)
        p.box(b);
    for (const PageSection &section : page.sections) {
        for (const PageSquare &s : section.squares)
            p.square(s);
    }
    for (const PageSection &section : page.sections) {
        for (const PageText &t : section.texts)
            p.text(t, fillText(t.text, card));
        for (const PageSquare &s : section.squares) {
            if (card.isTicked(s.field))
                p.mark(s);
        }
    }
    for (const PageRule &r : page.rules)
        p.rule(r);
    painter.restore();
}

void printReportPage(QPagedPaintDevice &device, const PageTable &page, const CardSnapshot &card)
{
    // The official form is a portrait page, whatever orientation the print dialog was left at.
    device.setPageOrientation(QPageLayout::Portrait);
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    // The painter starts at the printable area, whose size the device gives in dots; the layout is
    // measured on the whole sheet, so the margins are added back.
    const QMargins margins = layout.mode() == QPageLayout::FullPageMode ? QMargins() : layout.marginsPixels(dpi);
    QPainter painter(&device);
    painter.translate(-margins.left(), -margins.top());
    drawReportPage(painter, page, card, device.width() + margins.left() + margins.right(),
                   device.height() + margins.top() + margins.bottom(), dpi);
}

} // namespace reports
