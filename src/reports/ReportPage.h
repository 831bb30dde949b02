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
// Drawn from (x, y) to the page's right and bottom edges, left and top aligned; when centreTo is set,
// centred between x and centreTo.
struct PageText {
    double x = 0;
    double y = 0;
    PageFont font;
    QString text;
    double centreTo = 0;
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

// Tahoma at size (1/96 inch) scaled to dpi; where Tahoma is missing, Liberation Sans, whose widths are
// close to it (the generic fallback is much wider and would push captions out of their places).
QFont pageFont(const PageFont &font, int dpi);

// Draws the page on a painter whose origin is the page's top-left corner. width/height: the page in dots.
void drawReportPage(QPainter &painter, const PageTable &page, const CardSnapshot &card, double width, double height,
                    int dpi);
// One print job's page on a paged device, turned to portrait: the origin is moved to the paper's corner.
void printReportPage(QPagedPaintDevice &device, const PageTable &page, const CardSnapshot &card);

// The official pages, one table per report type (ReportType::page).
const PageTable &pageAllegatoII();

} // namespace reports
