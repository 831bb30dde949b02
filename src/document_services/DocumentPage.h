#pragma once
// The printed quote, receipt or invoice: one portrait page kept as data (the logo's box, the rectangles
// and every text with its place, font and room, in page units of page width / 200.5) and drawn by one
// renderer on any QPainter. Every text stays inside its room: one too long for it is drawn smaller, and
// the notes wrap onto further lines within their band (see fitText), so nothing typed is cut off.
#include "document_services/ServiceKinds.h"
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace docservices {

inline constexpr double kDocumentUnits = 200.5; // the page width in units

struct DocFont {
    enum Family { Courier, Tahoma };
    Family family = Courier;
    double size = 12; // 1/96 inch
    bool bold = false;
    bool italic = false;
};

struct DocText {
    enum Align { Left, Right, Centre };
    Align align = Left;
    // The room the text is drawn in: left-aligned from left, right-aligned ending at right, centred
    // between them; its lines go no lower than bottom.
    double left = 0;
    double right = 0;
    double y = 0;
    double bottom = 0;
    DocFont font;
    QString text;     // "{txtControl}" stands for the trimmed text the editor's control shows
    QString required; // a control whose text must not be blank for the text to be drawn
    bool wraps = false;
};

struct DocRect {
    QRectF rect; // in units
    QColor fill; // invalid: not filled
    bool outline = true;
};

struct DocumentPage {
    QRectF logo; // the logo's box
    std::vector<DocRect> rects;
    std::vector<DocText> texts;
};

// The page of a kind.
const DocumentPage &documentPage(const ServiceKind &kind);
// Every control the page reads from the editor.
QStringList pageControls(const DocumentPage &page);
// A text with its controls filled from the card (control name -> trimmed text).
QString fillDocText(const QString &pattern, const QHash<QString, QString> &card);

QFont documentFont(const DocFont &font, int dpi);

// Draws the page on a painter whose origin is the page's top-left corner; width: the page's width in dots.
void drawDocumentPage(QPainter &painter, const DocumentPage &page, const QHash<QString, QString> &card,
                      const QImage &logo, double width, int dpi);
// One copy on a paged device: the origin is moved to the paper's corner.
void drawDocumentCopy(QPainter &painter, QPagedPaintDevice &device, const DocumentPage &page,
                      const QHash<QString, QString> &card, const QImage &logo);

} // namespace docservices
