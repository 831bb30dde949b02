#pragma once
// The manuals shipped beside the program: Guida.pdf and the two references of the work-sheets menu.
// A document is a title and sections of paragraphs, lists and blank forms; one writer lays every
// document out on A4 portrait pages and writes it as PDF.
#include "dialogs/HelpTexts.h"
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace guidapdf {
inline const QString kFileName = QStringLiteral("Guida.pdf");

// One box of a blank form, to be filled in by hand.
struct Field {
    enum class Kind { Text, Choice, Lines };
    Kind kind = Kind::Text;
    QString label;
    double share = 1;    // width against the other boxes of its row
    QString unit;        // Text: printed at the box's right edge, "(kW)"
    QStringList options; // Choice: one square to tick per option
    int lines = 3;       // Lines: ruled lines to write on
};
inline Field text(const QString &label, double share = 1, const QString &unit = {})
{
    return {Field::Kind::Text, label, share, unit, {}, 0};
}
inline Field choice(const QString &label, const QStringList &options, double share = 1)
{
    return {Field::Kind::Choice, label, share, {}, options, 0};
}
inline Field ruled(const QString &label, int lines, double share = 1)
{
    return {Field::Kind::Lines, label, share, {}, {}, lines};
}
using FormRow = std::vector<Field>;

struct Block {
    enum class Kind { Paragraph, Bullet, Heading, Form };
    Kind kind = Kind::Paragraph;
    // Paragraph and bullet: a short lead before ": " shows in bold ("Salva: ..."). Heading: its text.
    // Form: the title of its frame.
    QString text;
    std::vector<FormRow> rows; // Form
};
inline Block paragraph(const QString &t)
{
    return {Block::Kind::Paragraph, t, {}};
}
inline Block bullet(const QString &t)
{
    return {Block::Kind::Bullet, t, {}};
}
inline Block heading(const QString &t)
{
    return {Block::Kind::Heading, t, {}};
}
inline Block form(const QString &title, std::vector<FormRow> rows)
{
    return {Block::Kind::Form, title, std::move(rows)};
}

struct Section {
    QString title; // empty: no heading of its own
    std::vector<Block> blocks;
    bool newPage = false; // starts on a page of its own
};

struct Document {
    QString title;        // large, on the first page
    QString subtitle;     // under the title
    QStringList front;    // short lines under the subtitle
    bool cover = false;   // the title stands lower on the first page, as on a cover
    bool numbered = true; // section headings read "1. Title"
    QString footer;       // left of every page's foot; the right holds "Pagina n di N"
    std::vector<Section> sections;
};

// What the writer draws, in the page's dots from its top-left corner.
struct Item {
    enum class Kind { Text, Frame, Fill, Square };
    Kind kind = Kind::Text;
    QRectF rect; // Text: where the text stands, as wide as its advance and as high as a line
    QString text;
    QFont font;
    QColor colour;
};
using Page = std::vector<Item>;

struct Layout {
    double width = 0; // page in dots
    double height = 0;
    QRectF body; // where text and forms may stand
    std::vector<Page> pages;
};

// The pages of the document on A4 portrait at 300 dots per inch. Needs a QGuiApplication for the fonts.
Layout layout(const Document &doc);
// Every text of the document, one a line: titles, paragraphs, form labels and options.
QStringList texts(const Document &doc);
// Writes the document. False when the file could not be written.
bool write(const QString &path, const Document &doc);

// The manual: a title, then each help topic with its paragraphs.
Document manuale(const std::vector<helptexts::Topic> &topics, const QString &version);

} // namespace guidapdf
