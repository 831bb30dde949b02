/*
 * Lays out the printout of a summary on a paged device: a heading with the summary type, the entry
 * lines, then four captioned sums and a dated footer, in one fixed-width family at four sizes.
 * Positions are in device dots, stepped by the line height of the title font.
 */
#include "document_services/RiepilogoPrint.h"
#include "common/Printing.h"
#include "common/Text.h"

namespace docservices {

namespace {
constexpr int kLeft = 200; // dots from the left, right and bottom edges
const QString kCourier = QStringLiteral("Courier New");
} // namespace

void drawRiepilogo(QPainter &p, QPagedPaintDevice &device, const QString &heading, const QStringList &entries,
                   const QStringList &labels, const QDateTime &when)
{
    p.setPen(QPen(Qt::black));
    const QFont titleFont = printFont(kCourier, 14, device, true, true);
    const QFont entryFont = printFont(kCourier, 10, device);
    const QFont sumFont = printFont(kCourier, 12, device, true);
    const QFont footerFont = printFont(kCourier, 12, device, true, true);
    const int h = printLineHeight(titleFont, device);
    const int right = device.width() - kLeft;
    const int width = right - kLeft;
    const int pageBreak = device.height() - 3 * h;
    const auto line = [&](const QString &text, const QFont &font, int y) {
        drawFitted(p, fitText(text, font, device, width), kLeft, right, y, h);
    };

    int y = drawHeading(p, device, QStringLiteral("Tipologia riepilogo: ") + text::trim(heading), titleFont, kLeft,
                        right, h, h, pageBreak, 2 * h) +
            h;
    y = drawEntries(p, device, entries, entryFont, kLeft, right, y, h, pageBreak);
    // The four sums and the footer stay together: their last line ends at y + 10h.
    if (y + 10 * h > device.height() - kLeft) {
        device.newPage();
        y = 2 * h;
    }
    // Each caption is padded to the same 14 characters, so in the fixed-width font the amounts
    // start in one column.
    const char *captions[] = {"Imponibile:   ", "Imposta:      ", "Esente:       ", "TOTALE:       "};
    for (int i = 0; i < 4; ++i) {
        // labels.value gives an empty string for a missing index, so fewer than four labels print
        // bare captions.
        line(QLatin1String(captions[i]) + text::trim(labels.value(i)), sumFont, y + h);
        y += 2 * h;
    }
    line(printFooter(when), footerFont, y + h);
}

} // namespace docservices
