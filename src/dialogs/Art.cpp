/*
 * Paints the dialogs' pictures. Each public function makes a transparent pixmap at the screen's
 * pixel ratio, draws into it with antialiasing and returns it. Icons are a single SVG resource
 * scaled to the whole pixmap. The banner, about and splash pictures share the blue background,
 * then place the logo SVG and their text in boxes sized from the pixmap's height or width. The SVG
 * resources are registered on the first drawSvg call, so no caller has to initialise them first.
 */
#include "dialogs/Art.h"
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>

// The resources of a static library are registered by hand, once, before the first picture is drawn.
static void registerDialogResources()
{
    // A function-local static is initialised exactly once, even with concurrent callers, so the
    // registration runs on the first call only. The function stays at global scope because
    // Q_INIT_RESOURCE cannot be used inside a namespace.
    static const bool done = [] {
        Q_INIT_RESOURCE(dialogs);
        return true;
    }();
    Q_UNUSED(done);
}

namespace art {

namespace {

const QColor kNotte(0x0b, 0x3d, 0x6e);
const QColor kBlu(0x15, 0x65, 0xc0);
const QColor kCielo(0x4f, 0xc3, 0xf7);
const QColor kFiamma(0xff, 0xa0, 0x00);

qreal ratio()
{
    // Before a QApplication exists qApp is null, and the pixmaps are then built at ratio 1.
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// Allocates the size times the ratio in device pixels but reports the logical size, so callers
// draw in logical coordinates: 100x40 at ratio 2 gives 200x80 pixels painted as 100x40. The fill
// matters because a new QPixmap's content is undefined.
QPixmap blank(QSize size)
{
    const qreal r = ratio();
    QPixmap pm(size * r);
    pm.setDevicePixelRatio(r);
    pm.fill(Qt::transparent);
    return pm;
}

void drawSvg(QPainter &p, const QString &name, const QRectF &target)
{
    registerDialogResources();
    // A new renderer is loaded from the resource on each call and scales the whole SVG to the
    // target rectangle.
    QSvgRenderer svg(QStringLiteral(":/dialogs/%1.svg").arg(name));
    svg.render(&p, target);
}

QFont sized(const QString &family, qreal pixels, bool bold = false, bool italic = false)
{
    QFont f(family);
    // Sizes are rounded and kept at least 1, since a zero pixel size is not accepted: a height of
    // 40 times 0.32 gives 12.8, so 13.
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The sky-blue gradient with a soft arc that every larger picture shares.
void background(QPainter &p, const QRectF &r, qreal radius)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kBlu);
    g.setColorAt(1, kNotte);
    QPainterPath clip;
    clip.addRoundedRect(r, radius, radius);
    p.fillPath(clip, g);
    p.save();
    p.setClipPath(clip);
    // A wide, faint white ring whose centre lies below the bottom-right corner, so only the part
    // inside the clip shows. For a 400x60 strip the centre is at (360, 81), the radii are 180 and
    // 48, and the pen is 10.8 wide. Restoring the painter drops the clip, so later drawing is not
    // cut by it.
    p.setPen(QPen(QColor(255, 255, 255, 28), r.height() * 0.18));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.1, r.bottom() + r.height() * 0.35), r.width() * 0.45,
                  r.height() * 0.8);
    p.restore();
}

} // namespace

QPixmap icon(const QString &name, QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawSvg(p, name, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

QPixmap banner(QSize size, const QString &argomento)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    background(p, r, 0);
    const qreal h = r.height();
    // Everything scales with the strip height. At h = 60 the logo is a 43.2 square at (9.6, 8.4)
    // and the text starts at x = 63. The name fills the band from 6 to 33, aligned to its bottom,
    // and the subject fills the band from 33 to 54.6, aligned to its top.
    drawSvg(p, QStringLiteral("logo"), QRectF(h * 0.16, h * 0.14, h * 0.72, h * 0.72));
    const qreal x = h * 1.05;
    p.setPen(Qt::white);
    p.setFont(sized(QStringLiteral("Verdana"), h * 0.32, true));
    p.drawText(QRectF(x, h * 0.1, r.width() - x - 12, h * 0.45), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Orvantis Pro"));
    p.setPen(QColor(0xe3, 0xf2, 0xfd));
    p.setFont(sized(QStringLiteral("Tahoma"), h * 0.22));
    p.drawText(QRectF(x, h * 0.55, r.width() - x - 12, h * 0.36), Qt::AlignLeft | Qt::AlignTop, argomento);
    p.fillRect(QRectF(0, h - 3, r.width(), 3), kFiamma);
    return pm;
}

QPixmap aboutLogo(QSize size, const QString &version)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    background(p, r, 14);
    // The logo side is the smaller of half the height and 40% of the width, centred across the
    // pixmap. Then y walks down through the stacked text bands. For 300x200 the side is 100 and
    // the name band starts at y = 122.
    const qreal side = qMin(r.height() * 0.5, r.width() * 0.4);
    drawSvg(p, QStringLiteral("logo"), QRectF(r.center().x() - side / 2, r.height() * 0.08, side, side));
    qreal y = r.height() * 0.08 + side + 6;
    p.setPen(Qt::white);
    p.setFont(sized(QStringLiteral("Verdana"), r.height() * 0.13, true));
    p.drawText(QRectF(0, y, r.width(), r.height() * 0.17), Qt::AlignCenter, QStringLiteral("Orvantis Pro"));
    y += r.height() * 0.17;
    p.setPen(QColor(0xe3, 0xf2, 0xfd));
    p.setFont(sized(QStringLiteral("Tahoma"), r.height() * 0.055));
    p.drawText(QRectF(0, y, r.width(), r.height() * 0.08), Qt::AlignCenter,
               QStringLiteral("Impianti termici, rapporti di controllo, ufficio"));
    y += r.height() * 0.08;
    p.setPen(kFiamma);
    p.setFont(sized(QStringLiteral("Tahoma"), r.height() * 0.06, true));
    p.drawText(QRectF(0, y, r.width(), r.height() * 0.08), Qt::AlignCenter, QStringLiteral("Versione ") + version);
    return pm;
}

QPixmap aboutWarning(QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Inset by one pixel so the 1.5-pixel border is not cut at the pixmap's edges.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(0xe0, 0xb0, 0x00), 1.5));
    p.setBrush(QColor(0xff, 0xf8, 0xe1));
    p.drawRoundedRect(r, 10, 10);
    // The icon is at most 48 pixels and at most 40% of the height. The text column starts 14
    // pixels to its right, and the body wraps below the heading.
    const qreal side = qMin<qreal>(48, r.height() * 0.4);
    drawSvg(p, QStringLiteral("warning"), QRectF(r.left() + 14, r.top() + 14, side, side));
    const qreal x = r.left() + 14 + side + 14;
    p.setPen(QColor(0x5d, 0x40, 0x37));
    p.setFont(sized(QStringLiteral("Tahoma"), 13, true));
    p.drawText(QRectF(x, r.top() + 12, r.right() - x - 12, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Avvertenza"));
    p.setFont(sized(QStringLiteral("Tahoma"), 12));
    p.drawText(QRectF(x, r.top() + 38, r.right() - x - 12, r.height() - 48), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Questo programma \u00E8 tutelato dalle leggi sul diritto d'autore. La riproduzione o "
                              "la distribuzione non autorizzata del programma, o di una sua parte, \u00E8 vietata.\n\n"
                              "I dati degli archivi restano nella cartella del programma: conservatene "
                              "regolarmente una copia di sicurezza."));
    return pm;
}

QPixmap splash(QSize size, const QString &version)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    background(p, r, 16);
    const qreal side = r.height() * 0.42;
    drawSvg(p, QStringLiteral("logo"), QRectF(r.width() * 0.07, r.height() * 0.14, side, side));
    // At 500x300 the logo is a 126-pixel square at (35, 42), and the text column starts at x =
    // 186.
    const qreal x = r.width() * 0.07 + side + r.width() * 0.05;
    p.setPen(Qt::white);
    p.setFont(sized(QStringLiteral("Verdana"), r.height() * 0.115, true));
    p.drawText(QRectF(x, r.height() * 0.12, r.width() - x - 16, r.height() * 0.18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Orvantis Pro"));
    p.setPen(QColor(0xe3, 0xf2, 0xfd));
    p.setFont(sized(QStringLiteral("Tahoma"), r.height() * 0.042));
    p.drawText(QRectF(x, r.height() * 0.33, r.width() - x - 16, r.height() * 0.3), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Il software per i manutentori e gli installatori di impianti termici e di "
                              "climatizzazione: clienti, impianti, rapporti di controllo, scadenzario, "
                              "magazzino e documenti."));
    p.setPen(QPen(kCielo, 3));
    // A rule at 68% of the height separates the description from the version and notice lines
    // below it.
    p.drawLine(QPointF(r.width() * 0.07, r.height() * 0.68), QPointF(r.width() * 0.93, r.height() * 0.68));
    p.setPen(kFiamma);
    p.setFont(sized(QStringLiteral("Tahoma"), r.height() * 0.05, true));
    p.drawText(QRectF(r.width() * 0.07, r.height() * 0.72, r.width() * 0.86, r.height() * 0.08),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Versione ") + version);
    p.setPen(QColor(0xe3, 0xf2, 0xfd));
    p.setFont(sized(QStringLiteral("Tahoma"), r.height() * 0.042));
    p.drawText(QRectF(r.width() * 0.07, r.height() * 0.8, r.width() * 0.86, r.height() * 0.14),
               Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Copyright \u00A9 Orvantis Pro. Tutti i diritti riservati. Rapporti di controllo "
                              "conformi al D.P.R. 74/2013 e al D.M. 10 febbraio 2014."));
    return pm;
}

} // namespace art
