#include "common/Printing.h"
#include "common/Services.h"
#include "common/Text.h"
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

const QString kCourier = QStringLiteral("Courier New");
constexpr int kListLeft = 200; // list printouts start 200 dots from the left edge
constexpr int kBottomMargin = 200;

// Every text stays on one line and is clipped only by the page, never by its box.
constexpr int kLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

void solidBlack(QPainter &p)
{
    p.setPen(QPen(Qt::black));
    p.setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

// The box of a text starts at its point and ends at a fixed corner of the page.
QRectF boxTo(double x, double y, double right, double bottom)
{
    return QRectF(QPointF(x, y), QPointF(right, bottom));
}

// One job per copy the print dialog confirmed; a count of 0 prints nothing.
template <typename Draw> void printCopies(bool landscape, const Draw &draw)
{
    const auto copies = askCopies();
    if (!copies)
        return;
    const auto confirmed = services().printDialog(*copies);
    if (!confirmed)
        return;
    for (int i = 0; i < *confirmed; ++i) {
        std::unique_ptr<QPagedPaintDevice> device = services().startPrintJob(landscape);
        if (!device)
            return;
        draw(*device, services().now());
    }
}

} // namespace

int printPixelSize(double size96, int dpi)
{
    return std::max(1, int(std::lround(size96 * dpi / 96.0)));
}

QFont printFont(const QString &family, double size96, const QPaintDevice &device, bool bold, bool underline)
{
    QFont font(family);
    font.setPixelSize(printPixelSize(size96, device.logicalDpiY()));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

int printLineHeight(const QFont &font, QPaintDevice &device)
{
    return int(std::lround(QFontMetricsF(font, &device).height()));
}

QString printFooter(const QDateTime &when)
{
    return QStringLiteral("Stampa eseguita in data ") + when.date().toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" alle ore ") + when.time().toString(QStringLiteral("hh:mm:ss"));
}

int copiesFromText(const QString &typed)
{
    if (typed.isEmpty() || !IsStrANumber(typed))
        return 1;
    bool ok = false;
    const int n = typed.toInt(&ok);
    return ok ? n : 1;
}

std::optional<int> askCopies()
{
    const auto typed =
        services().inputBox(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), QStringLiteral("1"));
    if (!typed)
        return std::nullopt;
    return copiesFromText(*typed);
}

void drawElenco(QPagedPaintDevice &device, const QString &title, const QStringList &entries, const QDateTime &when)
{
    QPainter p(&device);
    solidBlack(p);
    const QFont titleFont = printFont(kCourier, 14, device, true, true);
    const QFont entryFont = printFont(kCourier, 10, device);
    const QFont footerFont = printFont(kCourier, 12, device, true, true);
    const int h = printLineHeight(titleFont, device);
    const int right = device.width() - kListLeft;
    const int bottom = device.height() - kBottomMargin;
    const int pageBreak = device.height() - 3 * h;

    p.setFont(titleFont);
    p.drawText(boxTo(kListLeft, h, right, bottom), kLineFlags, title);

    p.setFont(entryFont);
    int y = 3 * h;
    for (const QString &entry : entries) {
        if (y >= pageBreak) {
            device.newPage();
            y = 2 * h;
        }
        p.drawText(boxTo(kListLeft, y, right, bottom), kLineFlags, entry);
        y += h;
    }
    // Two lines below the last entry, wherever that falls.
    p.setFont(footerFont);
    p.drawText(boxTo(kListLeft, y + h, right, bottom), kLineFlags, printFooter(when));
}

void StampaElenco(const QString &title, const QStringList &entries, bool landscape, const QString &question)
{
    if (entries.isEmpty()) {
        services().message(kListaVuotaStampa);
        return;
    }
    if (!services().question(question))
        return;
    printCopies(landscape,
                [&](QPagedPaintDevice &device, const QDateTime &when) { drawElenco(device, title, entries, when); });
}

void drawScheda(QPaintDevice &device, const QString &title, const std::vector<CardRow> &rows, const QDateTime &when)
{
    QPainter p(&device);
    solidBlack(p);
    const QFont titleFont = printFont(kCourier, 14, device, true, true);
    // The heights of "X" and "Y" are both the font's line height.
    const int hX = printLineHeight(titleFont, device);
    const int hY = hX;
    const int right = device.width() - hX;
    const int bottom = device.height() - kBottomMargin;

    p.setFont(titleFont);
    p.drawText(boxTo(hX, hY, right, bottom), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, title);

    const QFont labelFont = printFont(kCourier, 12, device);
    const QFont valueFont = printFont(kCourier, 12, device, true);
    int k = 0;
    for (const CardRow &row : rows) {
        ++k;
        const int y = (1 + 2 * k) * hY;
        p.setFont(labelFont);
        p.drawText(boxTo(hX, y, right, bottom), kLineFlags, row.label);
        p.setFont(valueFont);
        p.drawText(boxTo(15 * hX, y, right, bottom), kLineFlags, row.value);
    }
    p.setFont(printFont(kCourier, 12, device, true, true));
    p.drawText(boxTo(hX, (2 * k + 3) * hY, right, bottom), kLineFlags, printFooter(when));
}

void StampaScheda(const QString &title, const std::vector<CardRow> &rows)
{
    if (!services().question(kDomandaStampaScheda))
        return;
    printCopies(false,
                [&](QPagedPaintDevice &device, const QDateTime &when) { drawScheda(device, title, rows, when); });
}
