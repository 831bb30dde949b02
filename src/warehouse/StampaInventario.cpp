/*
 * Prints the goods inventory. StampaInventario stops with a notice on an empty list, asks for
 * confirmation, then gives askAndPrint a callback that draws one copy with drawInventario each
 * time it is called. drawInventario lays the heading and the entries down the page with their own
 * page breaks, then keeps the total and the footer together, opening a new page when they would
 * not fit.
 */
#include "warehouse/StampaInventario.h"
#include "common/Printing.h"
#include "common/Services.h"
#include "common/Text.h"

namespace warehouse {

namespace {
const QString kCourier = QStringLiteral("Courier New");
// Used as the left margin, as the right margin through width - kLeft, and as the bottom margin of
// the check that keeps the total and the footer together.
constexpr int kLeft = 200;
} // namespace

void drawInventario(QPainter &p, QPagedPaintDevice &device, const QString &type, const QStringList &entries,
                    const QString &total, const QDateTime &when)
{
    p.setPen(Qt::black);
    const QFont titleFont = printFont(kCourier, 14, device, true, true);
    const QFont entryFont = printFont(kCourier, 10, device);
    const QFont totalFont = printFont(kCourier, 12, device, true);
    const QFont footerFont = printFont(kCourier, 12, device, true, true);
    const int h = printLineHeight(titleFont, device);
    const int right = device.width() - kLeft;
    const int pageBreak = device.height() - 3 * h;

    int y =
        drawHeading(p, device, kTitoloInventario + text::trim(type), titleFont, kLeft, right, h, h, pageBreak, 2 * h) +
        h;
    y = drawEntries(p, device, entries, entryFont, kLeft, right, y, h, pageBreak);
    // The total and the footer stay together on the page: the footer's line ends by y + 4h.
    if (y + 4 * h > device.height() - kLeft) {
        device.newPage();
        // Restart two lines down: the total is then drawn at 3h (y + h) and, after y += 2h, the
        // footer at 5h.
        y = 2 * h;
    }
    drawFitted(p, fitText(QStringLiteral("VALORE TOTALE: ") + text::trim(total), totalFont, device, right - kLeft),
               kLeft, right, y + h, h);
    y += 2 * h;
    drawFitted(p, fitText(printFooter(when), footerFont, device, right - kLeft), kLeft, right, y + h, h);
}

void StampaInventario(const QString &type, const QStringList &entries, const QString &total)
{
    if (entries.isEmpty()) {
        services().notice(kListaVuotaStampa);
        return;
    }
    if (!services().question(kDomandaStampaInventario))
        return;
    // Every copy shows the moment the first one was drawn.
    std::optional<QDateTime> when;
    askAndPrint(PageTurn::AsChosen, [&](QPainter &p, QPagedPaintDevice &device) {
        if (!when)
            when = services().now();
        drawInventario(p, device, type, entries, total, *when);
    });
}

} // namespace warehouse
