/*
 * Builds the printed quote, receipt and invoice page as data and draws it. makePage lays out the
 * rectangles and the texts in page units for one kind, and documentPage builds the three pages
 * once, on first use, and hands out references to them. Texts hold "{name}" placeholders:
 * pageControls lists the names, and fillDocText swaps each name for the card's value at draw time.
 * drawDocumentPage turns units into dots by the page width and draws the logo, then the
 * rectangles, then the texts, with each text fitted to its room. drawDocumentCopy shifts the
 * origin so the same layout lands on the paper's corner.
 */
#include "document_services/DocumentPage.h"
#include "common/Printing.h"
#include "documents/DocumentKinds.h"
#include <QFontMetricsF>
#include <QPageLayout>
#include <QRegularExpression>
#include <array>

namespace docservices {

namespace {

// Multiplied by the units-to-dots factor when drawing, so outlines keep the same thickness
// relative to the page at any resolution.
constexpr double kLineWidth = 0.1; // outlines, in units

// A placeholder is a brace-wrapped run of ASCII letters and digits, and group 1 holds the name, so
// "P.I. {txtIvaDitta}" yields txtIvaDitta. The pattern is built once and shared by pageControls
// and fillDocText.
const QRegularExpression &controlPattern()
{
    static const QRegularExpression re(QStringLiteral("\\{([A-Za-z0-9]+)\\}"));
    return re;
}

constexpr DocFont courier(double size, bool bold = false)
{
    return {DocFont::Courier, size, bold, false};
}
constexpr DocFont tahoma(double size, bool bold = false, bool italic = false)
{
    return {DocFont::Tahoma, size, bold, italic};
}

DocText left(double x, double right, double y, double bottom, DocFont font, const QString &text)
{
    return {DocText::Left, x, right, y, bottom, font, text, {}, false};
}
// from becomes the room's left edge and x its right edge, where the text ends.
DocText rightAligned(double from, double x, double y, double bottom, DocFont font, const QString &text)
{
    return {DocText::Right, from, x, y, bottom, font, text, {}, false};
}
DocText centred(double from, double to, double y, double bottom, DocFont font, const QString &text)
{
    return {DocText::Centre, from, to, y, bottom, font, text, {}, false};
}

// Takes two opposite corners, not a corner and a size.
QRectF box(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

DocumentPage makePage(const ServiceKind &kind)
{
    const QColor peach(0xFF, 0xDA, 0xB9);
    const QColor orange(0xFF, 0xA5, 0x00);
    DocumentPage page;
    page.logo = box(12, 12, 90, 60);

    auto &r = page.rects;
    // Rectangles are drawn in push order, so later ones paint over earlier ones; this first one
    // frames the whole page.
    r.push_back({box(10, 10, 189, 274), {}, true});
    r.push_back({box(94, 12, 187, 26), peach, true});
    r.push_back({box(94, 67, 187, 87), {}, true});
    // A black bar 0.1 units high that is filled but not outlined, drawn as a rule under the
    // header.
    r.push_back({box(12, 89, 187, 89.1), Qt::black, false});
    // Seven edges give six columns, and each column gets a heading cell from 95 to 100 and a body
    // from 100 to 222.
    const double columns[] = {12, 24, 55.5, 138, 155.5, 167, 187};
    for (int c = 0; c < 6; ++c) {
        r.push_back({box(columns[c], 95, columns[c + 1], 100), {}, true});
        r.push_back({box(columns[c], 100, columns[c + 1], 222), {}, true});
    }
    // The totals row has a heading band from 224 to 229 and a value band from 229 to 236; only the
    // sixth column, the document total, is coloured.
    const double totals[] = {12, 44, 57, 89, 121, 153, 187};
    for (int c = 0; c < 6; ++c)
        r.push_back({box(totals[c], 224, totals[c + 1], 229), c == 5 ? orange : QColor(), true});
    for (int c = 0; c < 6; ++c)
        r.push_back({box(totals[c], 229, totals[c + 1], 236), c == 5 ? peach : QColor(), true});
    // Each of the three plant rows is a full-width box plus a box from 99.5 to the right edge,
    // which splits the row into two cells.
    for (const auto &[y1, y2] : {std::pair{238.0, 245.0}, {245.0, 252.0}, {252.0, 259.0}}) {
        r.push_back({box(12, y1, 187, y2), {}, true});
        r.push_back({box(99.5, y1, 187, y2), {}, true});
    }

    auto &t = page.texts;
    // Issuer, beside the payment box.
    const DocFont c12 = courier(12), c12b = courier(12, true);
    t.push_back(left(12, 93.5, 64, 68, c12b, QStringLiteral("{txtDitta}")));
    t.push_back(left(12, 93.5, 68, 72, c12b, QStringLiteral("{txtViaDitta}")));
    t.push_back(left(12, 93.5, 72, 76, c12b, QStringLiteral("{txtCapDitta} {txtCittaDitta} {txtProvDitta}")));
    t.push_back(left(12, 93.5, 76, 80, c12b, QStringLiteral("P.I. {txtIvaDitta}  C.F. {txtCodFiscDitta}")));
    t.push_back(left(12, 93.5, 80, 84, c12, QStringLiteral("{txtLibero01}")));
    t.push_back(left(12, 93.5, 84, 88.9, c12, QStringLiteral("{txtLibero02}")));
    // Title box.
    t.push_back(left(96, 186.5, 15, 20, c12b, kind.documentTitle + QStringLiteral("{txtNumFatt}")));
    t.push_back(left(96, 186.5, 20, 25.8, c12b, QStringLiteral("Data emissione: {txtData}")));
    // Customer.
    t.push_back(left(94, 188.5, 29, 33, c12, QStringLiteral("Spettabile")));
    t.push_back(left(94, 188.5, 33, 37, c12b, QStringLiteral("{txtCliente}")));
    t.push_back(left(94, 188.5, 37, 41, c12b, QStringLiteral("{txtViaCliente}")));
    t.push_back(left(94, 188.5, 41, 47, c12b, QStringLiteral("{txtCapCliente} {txtCittaCliente} {txtProvCliente}")));
    DocText cf = left(94, 188.5, 47, 51, c12, QStringLiteral("Codice fiscale: {txtCodFiscCliente}"));
    // Without this, "Codice fiscale: " would still be drawn when the control is blank, because the
    // label alone is not blank after trimming.
    cf.required = QStringLiteral("txtCodFiscCliente");
    t.push_back(cf);
    DocText iva = left(94, 188.5, 51, 57, c12, QStringLiteral("Partita IVA:    {txtIvaCliente}"));
    iva.required = QStringLiteral("txtIvaCliente");
    t.push_back(iva);
    t.push_back(left(94, 188.5, 57, 61, c12b, QStringLiteral("Riferimenti:")));
    t.push_back(left(94, 188.5, 61, 66.8, c12, QStringLiteral("{txtRiferimenti}")));
    // Payment box.
    const DocFont c10 = courier(10), c10b = courier(10, true);
    t.push_back(left(96, 186.5, 69, 72, c10b, QStringLiteral("Pagamento:")));
    t.push_back(left(96, 186.5, 72, 76, c10, QStringLiteral("{txtPagamento}")));
    t.push_back(left(96, 186.5, 76, 79, c10b, QStringLiteral("Banca d'appoggio:")));
    t.push_back(left(96, 186.5, 79, 82, c10, QStringLiteral("{txtBanca}")));
    t.push_back(left(96, 186.5, 82, 86.8, c10, QStringLiteral("IBAN: {txtIban}")));
    // Notes: a long note wraps within its band above the table.
    t.push_back(left(12, 23.5, 90.5, 94.8, c10b, QStringLiteral("Note:")));
    DocText note = left(24, 186.5, 90.5, 94.8, c10, QStringLiteral("{txtNote}"));
    // Only the note may wrap; every other text is shrunk to fit its room instead.
    note.wraps = true;
    t.push_back(note);
    // Column headings.
    t.push_back(left(13, 23.5, 96, 99.8, c10b, QStringLiteral("Quant.")));
    t.push_back(left(30, 55, 96, 99.8, c10b, QStringLiteral("Codice art.")));
    t.push_back(left(87.2, 137.5, 96, 99.8, c10b, QStringLiteral("Descrizione")));
    t.push_back(left(141.5, 155, 96, 99.8, c10b, QStringLiteral("Prezzo")));
    t.push_back(left(157, 166.5, 96, 99.8, c10b, QStringLiteral("% Sc.")));
    t.push_back(left(169.2, 186.5, 96, 99.8, c10b, QStringLiteral("Imp. tot.")));
    // The thirty lines.
    const DocFont c9b = courier(9, true);
    for (int n = 1; n <= documents::kLines; ++n) {
        const double y = 102 + 4 * (n - 1);
        const double bottom = y + 4;
        // The lambda wraps the per-line control name in braces, so each column's cell becomes a
        // placeholder.
        const auto field = [n](const char *prefix) {
            return QLatin1Char('{') + documents::lineName(QLatin1String(prefix), n) + QLatin1Char('}');
        };
        t.push_back(centred(12.5, 22.5, y, bottom, c9b, field("txtQuant")));
        t.push_back(left(25, 55, y, bottom, c9b, field("txtCodice")));
        t.push_back(left(56.8, 137.5, y, bottom, c9b, field("txtDesc")));
        t.push_back(rightAligned(138.5, 154.2, y, bottom, c9b, field("txtPrezzo")));
        t.push_back(centred(156, 166, y, bottom, c9b, field("txtPercSconto")));
        t.push_back(rightAligned(167.5, 185, y, bottom, c9b, field("txtImporto")));
    }
    // Totals.
    t.push_back(left(15.3, 43.5, 225.5, 228.8, c9b, QStringLiteral("TOTALE IMPONIBILE")));
    t.push_back(left(46, 56.5, 225.5, 228.8, c9b, QStringLiteral("% IVA")));
    t.push_back(left(62.2, 88.5, 225.5, 228.8, c9b, QStringLiteral("TOTALE IMPOSTA")));
    t.push_back(left(91.5, 120.5, 225.5, 228.8, c9b, QStringLiteral("TOTALE IVA INCLUSA")));
    t.push_back(left(127, 152.5, 225.5, 228.8, c9b, QStringLiteral("TOTALE ESENTE")));
    // The sixth heading's text and left edge come from the kind, so the total heading differs
    // between kinds.
    t.push_back(left(kind.totalHeadingX, 186.5, 225.5, 228.8, c9b, kind.totalHeading));
    t.push_back(rightAligned(12.5, 42, 231, 235.8, c12b, QStringLiteral("{txtTotImponibile}")));
    t.push_back(centred(44.5, 56.5, 231, 235.8, c12b, QStringLiteral("{txtPercIva}")));
    t.push_back(rightAligned(57.5, 87, 231, 235.8, c12b, QStringLiteral("{txtTotImposta}")));
    t.push_back(rightAligned(89.5, 119, 231, 235.8, c12b, QStringLiteral("{txtTotIva}")));
    t.push_back(rightAligned(121.5, 151, 231, 235.8, c12b, QStringLiteral("{txtTotEsente}")));
    t.push_back(rightAligned(153.5, 185, 231, 235.8, c12b, QStringLiteral("{txtTotFattura}")));
    // Plant data: heading, then its value, in the six cells.
    const DocFont t8 = tahoma(8), t8b = tahoma(8, true);
    const struct {
        double x;
        double y;
        const char *heading;
        const char *value;
    } plant[] = {
        {13, 238.5, "TIPOLOGIA IMPIANTO:", "{memImpianto}"},
        {100.5, 238.5, "POTENZA TERMICA NOMINALE TOTALE MAX:", "{memPotenzaMax} (kW)"},
        {13, 245.5, "CODICE CATASTO:", "{memCatasto}"},
        {100.5, 245.5, "MATRICOLA:", "{memMatricola}"},
        {13, 252.5, "FABBRICANTE:", "{memFabbricante}"},
        {100.5, 252.5, "MODELLO:", "{memModello}"},
    };
    for (const auto &p : plant) {
        // A cell that starts left of the 99.5 split ends at 99, and the right-hand cells end at
        // 186.5. Each value sits 3 units under its heading, indented by 2.
        const double right = p.x < 99 ? 99 : 186.5;
        t.push_back(left(p.x, right, p.y, p.y + 3, t8b, QLatin1String(p.heading)));
        t.push_back(left(p.x + 2, right, p.y + 3, p.y + 6.3, t8, QLatin1String(p.value)));
    }
    // Closing notes.
    t.push_back(left(12, 188.5, 261, 265.8, tahoma(10, false, true),
                     QStringLiteral("Tutti gli importi sono espressi in euro e decimali di euro.")));
    t.push_back(left(12, 188.5, 266, 270.4, tahoma(8, false, true),
                     QStringLiteral("I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 "
                                    "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi o "
                                    "utilizzati per l'invio di pubblicit\u00E0.")));
    t.push_back(left(12, 188.5, 270.6, 273.8, t8b, QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.")));
    return page;
}

} // namespace

// Each page is built from serviceKind of its own type, so only the caller's tipo matters. The
// array order must match the numeric values that size_t(kind.tipo) yields. The static local is
// initialised once, thread-safely, on the first call.
const DocumentPage &documentPage(const ServiceKind &kind)
{
    static const std::array<DocumentPage, 3> pages = {
        makePage(serviceKind(documents::TTipoDocumento::Preventivo)),
        makePage(serviceKind(documents::TTipoDocumento::Ricevuta)),
        makePage(serviceKind(documents::TTipoDocumento::Fattura)),
    };
    return pages[size_t(kind.tipo)];
}

QStringList pageControls(const DocumentPage &page)
{
    // Names are gathered across every text, and duplicates are dropped keeping the first
    // occurrence, so the list follows the layout order.
    QStringList controls;
    for (const DocText &t : page.texts) {
        auto it = controlPattern().globalMatch(t.text);
        while (it.hasNext())
            controls << it.next().captured(1);
    }
    controls.removeDuplicates();
    return controls;
}

// Copies the literal pieces between matches and puts the card's value in place of each
// placeholder. A name missing from the card gives an empty string. For example, "{txtCapCliente}
// {txtCittaCliente} {txtProvCliente}" with only the city set to "Roma" gives " Roma ".
QString fillDocText(const QString &pattern, const QHash<QString, QString> &card)
{
    QString out;
    qsizetype from = 0;
    auto it = controlPattern().globalMatch(pattern);
    while (it.hasNext()) {
        const auto m = it.next();
        out += pattern.mid(from, m.capturedStart() - from);
        out += card.value(m.captured(1));
        from = m.capturedEnd();
    }
    out += pattern.mid(from);
    return out;
}

QFont documentFont(const DocFont &font, int dpi)
{
    QFont f;
    // Each branch lists a fallback family for systems that lack the first one.
    if (font.family == DocFont::Courier)
        f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    else
        f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
    // The size is converted to pixels for the device's dpi, so the text scales with the device.
    f.setPixelSize(printPixelSize(font.size, dpi));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

void drawDocumentPage(QPainter &painter, const DocumentPage &page, const QHash<QString, QString> &card,
                      const QImage &logo, double width, int dpi)
{
    // For example, a width of 2005 dots gives u = 10, so the logo box from 12 to 90 spans 120 to
    // 900 dots.
    const double u = width / kDocumentUnits;
    const auto dots = [u](const QRectF &r) { return QRectF(r.left() * u, r.top() * u, r.width() * u, r.height() * u); };
    painter.save();

    // The logo keeps its proportions, centred in its box.
    if (!logo.isNull()) {
        const QRectF room = dots(page.logo);
        // The image is scaled as large as fits the box without distortion, then offset so its
        // centre meets the box's centre.
        QSizeF size = QSizeF(logo.size()).scaled(room.size(), Qt::KeepAspectRatio);
        const QRectF target(room.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, logo, QRectF(logo.rect()));
    }

    for (const DocRect &r : page.rects) {
        const QRectF d = dots(r.rect);
        // The fill goes first so the outline stays visible on top of it.
        if (r.fill.isValid())
            painter.fillRect(d, QBrush(r.fill, Qt::SolidPattern));
        if (r.outline) {
            // The pen is set for each outlined rectangle because the fill call does not use it.
            painter.setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), kLineWidth * u));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(d);
        }
    }

    // Resets the pen from the scaled outline pen left by the rectangle loop.
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::NoBrush);
    for (const DocText &t : page.texts) {
        // The required control is checked before filling, since a label next to a blank value
        // still fills to non-blank text.
        if (!t.required.isEmpty() && card.value(t.required).isEmpty())
            continue;
        const QString value = fillDocText(t.text, card);
        // A text whose controls are all blank is skipped, for example "{txtLibero01}" with an
        // empty card entry. The untrimmed value is what gets drawn.
        if (value.trimmed().isEmpty())
            continue;
        const double roomLeft = t.left * u;
        const double roomRight = t.right * u;
        const double top = t.y * u;
        // fitText receives the room's width and height in dots and the wrap flag. Its lines, font
        // and line height drive both drawing branches.
        const FittedText fitted = fitText(value, documentFont(t.font, dpi), *painter.device(), roomRight - roomLeft,
                                          (t.bottom - t.y) * u, t.wraps);
        // Right-aligned lines are stacked here one lineHeight apart, each ending at the room's
        // right edge. Left and centred texts go to drawFitted with the centre flag instead.
        if (t.align == DocText::Right) {
            painter.setFont(fitted.font);
            double y = top;
            for (const QString &line : fitted.lines) {
                painter.drawText(QRectF(QPointF(roomLeft, y), QPointF(roomRight, y + fitted.lineHeight)),
                                 Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, line);
                y += fitted.lineHeight;
            }
        } else {
            drawFitted(painter, fitted, roomLeft, roomRight, top, fitted.lineHeight, t.align == DocText::Centre);
        }
    }
    painter.restore();
}

void drawDocumentCopy(QPainter &painter, QPagedPaintDevice &device, const DocumentPage &page,
                      const QHash<QString, QString> &card, const QImage &logo)
{
    const QPageLayout layout = device.pageLayout();
    const int dpi = device.logicalDpiX();
    // The painter starts at the printable area; the page is laid out on the whole sheet.
    const QMargins margins = layout.mode() == QPageLayout::FullPageMode ? QMargins() : layout.marginsPixels(dpi);
    painter.save();
    painter.translate(-margins.left(), -margins.top());
    // The paper's full width is the printable width plus both margins; for example, 4760 + 100 +
    // 100 gives 4960 dots, and the units scale from that width.
    drawDocumentPage(painter, page, card, logo, device.width() + margins.left() + margins.right(), dpi);
    painter.restore();
}

} // namespace docservices
