#pragma once
// The printed control report: one page laid out as the official model, kept as data (texts, check
// squares, boxes and rules in page units) and drawn by one renderer on any QPainter. A page unit u is
// the page width / 200.5 (about one millimetre on A4); (x, y) is measured from the page's top-left corner.
#include <QFont>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace reports {

// Tahoma at a size in 1/96 inch.
struct PageFont {
    double size = 9;
    bool bold = false;
};
inline constexpr PageFont kFont11b{11, true};
inline constexpr PageFont kFont10{10, false};
inline constexpr PageFont kFont9b{9, true};
inline constexpr PageFont kFont9{9, false};

// A text of the page. In text, "{Field}" stands for the trimmed text of the editor's box txtField.
// Drawn from (x, y), left and top aligned; when centreTo is set, centred between x and centreTo.
// Each text has a room it never leaves (textRooms): a text longer than its room is drawn smaller, and a
// wrapping one (a note box) goes on further lines within its box; see fitText.
struct PageText {
    double x = 0;
    double y = 0;
    PageFont font;
    QString text;
    double centreTo = 0;
    bool wraps = false; // a note box: a long value wraps onto further lines within its box
    double right = 0;   // where its room ends on the right; 0: worked out from the page (textRooms)
    double bottom = 0;  // where its room ends below; 0: a wrapping text's box bottom, or what stands below
    bool centred() const { return centreTo > 0; }
};

// A 3 x 3 check square with its top-left corner at (x, y); "X" inside when chk<field> is ticked.
struct PageSquare {
    double x = 0;
    double y = 0;
    QString field;
};

// A rectangle outline from (left, top) to (right, bottom).
struct PageBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A signature line: a filled rectangle 0.1 unit high.
struct PageRule {
    double left = 0;
    double right = 0;
    double y = 0;
};

// Texts are drawn section by section, each section's "X" marks after its texts.
struct PageSection {
    QString name;
    std::vector<PageText> texts;
    std::vector<PageSquare> squares;
};

struct PageTable {
    std::vector<PageBox> boxes; // besides the frame
    std::vector<PageSection> sections;
    std::vector<PageRule> rules;
};

// The geometry every report page shares.
inline constexpr double kPageUnits = 200.5; // page width in units
inline constexpr PageBox kFrame{10, 10, 189, 274};
inline constexpr double kSquareSize = 3;
inline constexpr double kRuleHeight = 0.1;
inline constexpr double kLineWidth = 0.1; // outlines of the frame, boxes and squares
inline constexpr double kMarkOffset = 0.5;
inline const QString kMark = QStringLiteral("X");
inline constexpr double kTextGap = 1;    // a text's room ends this far before the next text on its row
inline constexpr double kEdgeGap = 0.5;  // ... and before a square, a box edge or the frame
inline constexpr double kFloorGap = 0.2; // a text's last line ends this far above what stands below it

// The card to print, as the editor shows it: trimmed box texts and ticked boxes, by field name.
struct CardSnapshot {
    QHash<QString, QString> texts;
    QSet<QString> ticked;
    QString text(const QString &field) const { return texts.value(field); }
    bool isTicked(const QString &field) const { return ticked.contains(field); }
};

// "{Field}" replaced by the card's text of that field.
QString fillText(const QString &pattern, const CardSnapshot &card);
// The fields a text names, in order.
QStringList fieldsOf(const QString &pattern);
// The printed caption alone: the text with every field empty.
QString captionOf(const QString &pattern);

// Where a text may be drawn, in units: across from left to right, down from its y to bottom.
struct TextRoom {
    double left = 0;
    double right = 0;
    double bottom = 0;
};
// The room of every text of the page, section by section in table order. Unless the table sets right,
// a left-aligned text's room ends just before whatever stands next to it on its row (the next text, a
// square, the edge of a box) or at the frame; a centred text's room is centred on its centre, within
// the box edges on either side. A wrapping text's room reaches down to the bottom of the box it lies in
// (unless the table sets bottom); any other left-aligned text's room reaches down to whatever stands
// below it, which only a text too long for one line at the smallest share uses. limit: the printable
// page's right edge.
std::vector<TextRoom> textRooms(const PageTable &page, double limit = kFrame.right);

// Tahoma at size (1/96 inch) scaled to dpi; where Tahoma is missing, Liberation Sans, whose widths are
// close to it (the generic fallback is much wider and would push captions out of their places).
QFont pageFont(const PageFont &font, int dpi);

// Draws the page on a painter whose origin is the page's top-left corner. width/height: the page in dots;
// printableRight: the right edge of what the printer can print, in dots (0: the whole page).
void drawReportPage(QPainter &painter, const PageTable &page, const CardSnapshot &card, double width, double height,
                    int dpi, double printableRight = 0);
// One copy on a painter of a portrait paged device: the origin is moved to the paper's corner.
void drawReportCopy(QPainter &painter, QPagedPaintDevice &device, const PageTable &page, const CardSnapshot &card);
// One print job's page on a paged device, turned to portrait.
void printReportPage(QPagedPaintDevice &device, const PageTable &page, const CardSnapshot &card);

} // namespace reports
