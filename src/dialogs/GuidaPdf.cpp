/*
 * Lays out a Document of sections holding paragraphs, bullets, subheadings and fillable form boxes
 * on A4 pages at 300 dpi, and writes it as a PDF. layout measures against a QPdfWriter on an
 * in-memory buffer set up like the real one, and Layouter turns the document into a Layout: per
 * page, a list of Items (text, filled bar, outlined frame or check square) positioned in device
 * pixels. write replays those items with paint on a writer for the target file, then checks the
 * file's signature; texts gathers every string the pages print, and manuale builds a Document from
 * help topics.
 */
#include "dialogs/GuidaPdf.h"
#include "common/Printing.h"
#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>

namespace guidapdf {

namespace {
const QColor kNavy(0x0b, 0x3d, 0x6e);
const QColor kCrimson(0xdc, 0x14, 0x3c);
const QColor kDarkRed(0x8b, 0x00, 0x00);
const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kLabel(0x33, 0x33, 0x33);
const QColor kGrey(0x66, 0x66, 0x66);
const QColor kRule(0xa0, 0xa0, 0xa0);
const QString kTahoma = QStringLiteral("Tahoma");
const QString kVerdana = QStringLiteral("Verdana");
constexpr int kDpi = 300;
constexpr double kPadMm = 1.5; // inner margin of a form's boxes and title strip

void setUpA4(QPdfWriter &writer)
{
    writer.setResolution(kDpi);
    // No margins of the writer's own: the layout keeps its text clear of every edge itself.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

// A paragraph that opens with a short heading ("Clienti: ...") shows the heading in bold.
qsizetype leadLength(const QString &text)
{
    // Example: "Clienti: elenco" has ": " at index 7, so 8 is returned and "Clienti:" prints bold.
    // No ": " (indexOf gives -1), a colon at index 0 or past 40, or a period before it, as in
    // "Vedi p. 3: ...", gives 0 and no bold lead.
    const qsizetype colon = text.indexOf(QStringLiteral(": "));
    if (colon > 0 && colon <= 40 && !text.left(colon).contains(QLatin1Char('.')))
        return colon + 1;
    return 0;
}

struct Run {
    QString text;
    bool bold = false;
};
using Line = std::vector<Run>;

class Layouter
{
public:
    explicit Layouter(QPaintDevice &device) : device_(device)
    {
        out_.width = device.width();
        out_.height = device.height();
        // Body area in device pixels: 16 mm margins left and right, 18 mm at the top and 22 mm at
        // the bottom, which leaves room for the footer; on A4 that is 178 by 257 mm.
        out_.body = QRectF(mm(16), mm(18), out_.width - mm(32), out_.height - mm(18) - mm(22));
    }

    Layout run(const Document &doc)
    {
        newPage();
        titleBlock(doc);
        int n = 0;
        for (const Section &section : doc.sections) {
            // A section that asks for a new page gets one only when the current page already holds
            // something, so no blank page is left.
            if (section.newPage && y_ > out_.body.top())
                newPage();
            if (!section.title.isEmpty())
                sectionHeading(doc.numbered ? QString::number(++n) + QStringLiteral(". ") + section.title
                                            : section.title);
            for (const Block &block : section.blocks)
                place(block);
        }
        footers(doc.footer);
        return std::move(out_);
    }

private:
    // At 300 dpi one millimetre is about 11.8 device pixels; mm(16) is about 189.
    double mm(double v) const { return v * kDpi / 25.4; }
    QFont font(const QString &family, double size96, bool bold = false) const
    {
        return printFont(family, size96, device_, bold);
    }
    QFont body(bool bold = false) const { return font(kVerdana, 14, bold); }
    QFont label() const { return font(kTahoma, 11); }
    QFont option() const { return font(kTahoma, 12); }
    double lineHeight(const QFont &f) const { return QFontMetricsF(f, &device_).lineSpacing(); }
    double advance(const QFont &f, const QString &t) const { return QFontMetricsF(f, &device_).horizontalAdvance(t); }
    double left() const { return out_.body.left(); }
    double bodyWidth() const { return out_.body.width(); }

    Item text(double x, double y, const QString &t, const QFont &f, const QColor &colour) const
    {
        // The rect's top is the line's top, not the baseline, which paint adds; its width is the
        // measured advance, used for right-alignment and run placement.
        return {Item::Kind::Text, QRectF(x, y, advance(f, t), lineHeight(f)), t, f, colour};
    }
    void add(Item item) { out_.pages.back().push_back(std::move(item)); }

    void newPage()
    {
        out_.pages.emplace_back();
        y_ = out_.body.top();
    }
    // What does not fit below the current line starts a new page; a page never starts empty-handed.
    void ensure(double h)
    {
        // The y_ > top test keeps an item taller than the whole body from leaving an empty page
        // behind: it goes on the fresh page and overflows.
        if (y_ + h > out_.body.bottom() && y_ > out_.body.top())
            newPage();
    }

    // Words into lines no wider than width; a run keeps the words of one weight together.
    std::vector<Line> wrap(const std::vector<Run> &words, double width, const QFont &regular, const QFont &bold) const
    {
        const auto lineWidth = [&](const Line &line) {
            double w = 0;
            for (const Run &r : line)
                w += advance(r.bold ? bold : regular, r.text);
            return w;
        };
        std::vector<Line> lines;
        Line current;
        for (const Run &word : words) {
            Line candidate = current;
            if (candidate.empty())
                candidate.push_back(word);
            else if (candidate.back().bold == word.bold)
                candidate.back().text += QLatin1Char(' ') + word.text;
            else
                candidate.push_back({QLatin1Char(' ') + word.text, word.bold});
            // If the extended copy is too wide, the line is closed and the word starts the next; a
            // lone word wider than width still gets its own line. Example, width 100, words 40
            // wide, spaces 5: "a b" is 85 and stays, "a b c" would be 130, so c starts line two.
            if (!current.empty() && lineWidth(candidate) > width) {
                lines.push_back(current);
                current = {word};
            } else {
                current = std::move(candidate);
            }
        }
        if (!current.empty())
            lines.push_back(current);
        return lines;
    }
    QStringList wrap(const QString &t, const QFont &f, double width) const
    {
        std::vector<Run> words;
        for (const QString &w : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words.push_back({w, false});
        QStringList lines;
        for (const Line &line : wrap(words, width, f, f))
            lines << line.front().text;
        return lines;
    }

    // Lines of one font, each on its own line step, starting a new page where needed.
    void lines(const QStringList &texts, const QFont &f, const QColor &colour, double x)
    {
        const double h = lineHeight(f);
        for (const QString &t : texts) {
            ensure(h);
            add(text(x, y_, t, f, colour));
            y_ += h;
        }
    }

    void titleBlock(const Document &doc)
    {
        if (doc.cover)
            y_ = out_.body.top() + out_.body.height() * 0.15;
        lines(wrap(doc.title, font(kTahoma, doc.cover ? 48 : 40, true), bodyWidth()),
              font(kTahoma, doc.cover ? 48 : 40, true), kNavy, left());
        y_ += mm(2);
        lines(wrap(doc.subtitle, font(kVerdana, 20, true), bodyWidth()), font(kVerdana, 20, true), kCrimson, left());
        y_ += mm(2);
        for (const QString &line : doc.front)
            lines(wrap(line, font(kVerdana, 14), bodyWidth()), font(kVerdana, 14), kInk, left());
        y_ += mm(3);
        add({Item::Kind::Fill, QRectF(left(), y_, bodyWidth(), mm(0.6)), {}, {}, kNavy});
        y_ += mm(doc.cover ? 12 : 6);
    }

    void sectionHeading(const QString &title)
    {
        const QFont f = font(kTahoma, 22, true);
        const QStringList heading = wrap(title, f, bodyWidth());
        // A heading stays with the first lines under it.
        ensure(lineHeight(f) * heading.size() + mm(2) + lineHeight(body()) * 3);
        y_ += mm(3);
        lines(heading, f, kNavy, left());
        add({Item::Kind::Fill, QRectF(left(), y_ + mm(0.5), bodyWidth(), mm(0.3)), {}, {}, kNavy});
        y_ += mm(3);
    }

    void place(const Block &block)
    {
        switch (block.kind) {
        case Block::Kind::Paragraph:
            paragraph(block.text, 0, false);
            break;
        case Block::Kind::Bullet:
            paragraph(block.text, mm(6), true);
            break;
        case Block::Kind::Heading: {
            const QFont f = font(kTahoma, 16, true);
            const QStringList heading = wrap(block.text, f, bodyWidth());
            ensure(lineHeight(f) * heading.size() + mm(1.5) + lineHeight(body()) * 3);
            y_ += mm(1.5);
            lines(heading, f, kDarkRed, left());
            y_ += mm(1);
            break;
        }
        case Block::Kind::Form:
            formBlock(block);
            break;
        }
    }

    void paragraph(const QString &t, double indent, bool isBullet)
    {
        const qsizetype lead = leadLength(t);
        std::vector<Run> words;
        for (const QString &w : t.left(lead).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words.push_back({w, true});
        for (const QString &w : t.mid(lead).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words.push_back({w, false});
        const QFont regular = body(), bold = body(true);
        const double h = lineHeight(regular);
        bool first = true;
        for (const Line &line : wrap(words, bodyWidth() - indent, regular, bold)) {
            ensure(h);
            // The bullet sits 4 mm left of the indented text on the first line only; following
            // lines align with the text at the 6 mm indent.
            if (first && isBullet)
                add(text(left() + indent - mm(4), y_, QStringLiteral("\u2022"), regular, kNavy));
            first = false;
            double x = left() + indent;
            for (const Run &run : line) {
                add(text(x, y_, run.text, run.bold ? bold : regular, kInk));
                x += advance(run.bold ? bold : regular, run.text);
            }
            y_ += h;
        }
        // Space after a block: 0.45 of a line for paragraphs, 0.2 for bullets, so list items sit
        // closer together.
        y_ += h * (isBullet ? 0.2 : 0.45);
    }

    // A form is a title strip over rows of boxes that share their borders; a page break falls
    // between rows, and the whole form moves to the next page when it fits there.
    void formBlock(const Block &block)
    {
        const QFont titleFont = font(kTahoma, 14, true);
        const double pad = mm(kPadMm);
        const double strip = lineHeight(titleFont) + 2 * pad;
        std::vector<double> heights;
        double total = strip;
        for (const FormRow &row : block.rows) {
            heights.push_back(rowHeight(row));
            total += heights.back();
        }
        // ensure resets y_ to the body top on a new page, so this 1.5 mm gap vanishes when the
        // form moves.
        y_ += mm(1.5);
        // A form that fits one page body (257 mm on A4) is moved whole; a taller one keeps only
        // its title strip and first row together, and the loop below lets later rows break one by
        // one.
        if (total <= out_.body.height())
            ensure(total);
        else
            ensure(strip + (heights.empty() ? 0 : heights.front()));
        add({Item::Kind::Fill, QRectF(left(), y_, bodyWidth(), strip), {}, {}, kNavy});
        add(text(left() + pad, y_ + pad, block.text, titleFont, Qt::white));
        y_ += strip;
        for (std::size_t i = 0; i < block.rows.size(); ++i) {
            ensure(heights[i]);
            placeRow(block.rows[i], heights[i]);
            y_ += heights[i];
        }
        y_ += mm(2.5);
    }

    std::vector<double> cellWidths(const FormRow &row) const
    {
        double shares = 0;
        for (const Field &f : row)
            shares += f.share;
        std::vector<double> widths;
        for (const Field &f : row)
            widths.push_back(bodyWidth() * f.share / shares);
        return widths;
    }

    double rowHeight(const FormRow &row) const
    {
        const std::vector<double> widths = cellWidths(row);
        double h = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            std::vector<Item> scratch;
            // A dry run of cell with height 0 measures each box; its items are discarded and the
            // tallest box sets the row height, which placeRow gives every box.
            h = std::max(h, cell(row[i], widths[i], 0, scratch));
        }
        return h;
    }

    void placeRow(const FormRow &row, double height)
    {
        const std::vector<double> widths = cellWidths(row);
        double x = left();
        for (std::size_t i = 0; i < row.size(); ++i) {
            std::vector<Item> items;
            cell(row[i], widths[i], height, items);
            add({Item::Kind::Frame, QRectF(x, y_, widths[i], height), {}, {}, kInk});
            for (Item &item : items) {
                // cell works relative to the box; its items are moved to the box's place on the
                // page.
                item.rect.translate(x, y_);
                add(std::move(item));
            }
            x += widths[i];
        }
    }

    // The items of one box relative to its top-left corner; returns the height the box needs.
    // height: the row's height, so that a unit can stand at the box's foot (0 while measuring).
    double cell(const Field &field, double width, double height, std::vector<Item> &items) const
    {
        const double pad = mm(kPadMm);
        const QFont lf = label();
        const double lh = lineHeight(lf);
        double y = pad;
        for (const QString &t : wrap(field.label, lf, width - 2 * pad)) {
            items.push_back(text(pad, y, t, lf, kLabel));
            y += lh;
        }
        switch (field.kind) {
        case Field::Kind::Text: {
            // A text field leaves 6.5 mm of blank writing space under its label.
            y += mm(6.5);
            if (!field.unit.isEmpty()) {
                const double uw = advance(lf, field.unit);
                // While measuring, height is 0 and the unit sits under the writing space; when
                // placing, height is the row height, so the unit drops to the foot of the tallest
                // box in the row.
                const double foot = std::max(height, y + pad);
                items.push_back(text(width - pad - uw, foot - pad - lh, field.unit, lf, kGrey));
            }
            break;
        }
        case Field::Kind::Choice:
            y = choices(field.options, width, y + mm(1), items);
            break;
        case Field::Kind::Lines:
            for (int i = 0; i < field.lines; ++i) {
                y += mm(7);
                items.push_back({Item::Kind::Fill, QRectF(pad, y, width - 2 * pad, mm(0.2)), {}, {}, kRule});
            }
            y += mm(1);
            break;
        }
        return y + pad;
    }

    // Squares with their captions, left to right, onto further lines where the box ends.
    double choices(const QStringList &options, double width, double top, std::vector<Item> &items) const
    {
        const double pad = mm(kPadMm), side = mm(3), gap = mm(1.2), between = mm(3.5);
        const QFont of = option();
        const double oh = std::max(lineHeight(of), side) + mm(1.2);
        const double inner = width - 2 * pad;
        double x = pad, y = top;
        for (const QString &caption : options) {
            const double w = side + gap + advance(of, caption);
            // An option goes to a new line only if it is not already first on its line and would
            // pass the inner right edge.
            if (x > pad && x + w > pad + inner) {
                x = pad;
                y += oh;
            }
            // A caption wider than the box wraps under itself, beside its square.
            const QStringList captionLines = w > inner ? wrap(caption, of, inner - side - gap) : QStringList{caption};
            items.push_back({Item::Kind::Square, QRectF(x, y + (lineHeight(of) - side) / 2, side, side), {}, {}, kInk});
            double cy = y, widest = 0;
            for (const QString &t : captionLines) {
                items.push_back(text(x + side + gap, cy, t, of, kInk));
                widest = std::max(widest, advance(of, t));
                cy += lineHeight(of);
            }
            // Extra caption lines push y down for the options that follow.
            y += oh * (captionLines.size() - 1);
            x += side + gap + widest + between;
        }
        return y + oh;
    }

    void footers(const QString &footer)
    {
        const QFont f = font(kVerdana, 10);
        // Footer text sits 16 mm above the paper's bottom edge, inside the 22 mm bottom margin,
        // with a rule 1.5 mm above it.
        const double foot = out_.height - mm(16);
        const int count = int(out_.pages.size());
        for (int i = 0; i < count; ++i) {
            Page &page = out_.pages[std::size_t(i)];
            page.push_back({Item::Kind::Fill, QRectF(left(), foot - mm(1.5), bodyWidth(), mm(0.2)), {}, {}, kRule});
            if (!footer.isEmpty())
                page.push_back(text(left(), foot, footer, f, kGrey));
            // Footers run after all pages exist, so the total is known: the second of three pages
            // reads "Pagina 2 di 3", right-aligned at the body's right edge.
            const QString number = QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(count);
            page.push_back(text(out_.body.right() - advance(f, number), foot, number, f, kGrey));
        }
    }

    QPaintDevice &device_;
    Layout out_;
    double y_ = 0;
};

void paint(QPainter &painter, const Page &page, double penWidth)
{
    for (const Item &item : page) {
        switch (item.kind) {
        case Item::Kind::Text:
            painter.setFont(item.font);
            painter.setPen(item.colour);
            // drawText takes a baseline, so the ascent, measured on the painter's device, is added
            // to the line top the layout stored.
            painter.drawText(
                QPointF(item.rect.left(), item.rect.top() + QFontMetricsF(item.font, painter.device()).ascent()),
                item.text);
            break;
        case Item::Kind::Fill:
            painter.fillRect(item.rect, item.colour);
            break;
        case Item::Kind::Frame:
        case Item::Kind::Square:
            // Frames and squares are outlined without fill; write passes a pen of 3 device pixels,
            // about 0.25 mm at 300 dpi.
            painter.setPen(QPen(item.colour, penWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.rect);
            break;
        }
    }
}
} // namespace

Layout layout(const Document &doc)
{
    // The buffer only gives the writer a device to measure against; no painter begins on it and
    // its bytes are discarded.
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter writer(&scratch);
    setUpA4(writer);
    return Layouter(writer).run(doc);
}

QStringList texts(const Document &doc)
{
    // Title, subtitle, front lines, block texts, labels and options are added even when empty;
    // only empty section titles and units are skipped.
    QStringList out{doc.title, doc.subtitle};
    out << doc.front;
    for (const Section &section : doc.sections) {
        if (!section.title.isEmpty())
            out << section.title;
        for (const Block &block : section.blocks) {
            out << block.text;
            for (const FormRow &row : block.rows)
                for (const Field &field : row) {
                    out << field.label;
                    if (!field.unit.isEmpty())
                        out << field.unit;
                    out << field.options;
                }
        }
    }
    return out;
}

bool write(const QString &path, const Document &doc)
{
    const Layout pages = layout(doc);
    // Removing any old file first means the signature check below reads this run's output, not a
    // leftover.
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        writer.setTitle(doc.subtitle.isEmpty() ? doc.title : doc.title + QStringLiteral(" - ") + doc.subtitle);
        writer.setCreator(QStringLiteral("Orvantis Pro"));
        setUpA4(writer);
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        for (std::size_t i = 0; i < pages.pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            paint(painter, pages.pages[i], kDpi / 100.0);
        }
        painter.end();
    }
    QFile f(path);
    // Success means the file opens and its first four bytes are "%PDF".
    return f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF";
}

Document manuale(const std::vector<helptexts::Topic> &topics, const QString &version)
{
    Document doc;
    doc.title = QStringLiteral("Orvantis Pro");
    doc.subtitle = QStringLiteral("Guida all'utilizzo del software");
    if (!version.isEmpty())
        doc.front << QStringLiteral("Versione ") + version;
    doc.footer = QStringLiteral("Orvantis Pro - Guida all'utilizzo del software");
    for (const auto &topic : topics) {
        // One section per topic, titled with the topic and not forced onto a new page; each
        // paragraph from helptexts::paragrafi becomes a block through paragraph.
        Section section{topic.title, {}, false};
        for (const QString &p : helptexts::paragrafi(topic.text))
            section.blocks.push_back(paragraph(p));
        doc.sections.push_back(std::move(section));
    }
    return doc;
}

} // namespace guidapdf
