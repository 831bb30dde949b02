#include "common/Printing.h"
#include "common/Services.h"
#include "common/Text.h"
#include "common/WholeFile.h"
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

const QString kCourier = QStringLiteral("Courier New");
constexpr int kListLeft = 200; // list printouts start 200 dots from the left edge
constexpr int kBottomMargin = 200;

// Every text stays on one line; a fitted text never reaches past its box, so nothing needs clipping.
constexpr int kLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
constexpr int kCentredFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

void solidBlack(QPainter &p)
{
    p.setPen(QPen(Qt::black));
    p.setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

QFont sized(const QFont &font, int pixels)
{
    QFont f(font);
    f.setPixelSize(pixels);
    return f;
}

double advance(const QString &text, const QFont &font, QPaintDevice &device)
{
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

// The lines of text within width: broken at blanks, or anywhere inside a word longer than a line.
// The blanks where a line breaks are not drawn.
QStringList wrapped(const QString &text, const QFont &font, QPaintDevice &device, double width)
{
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = text.mid(line.textStart(), line.textLength());
        while (part.size() > 1 && part.back() == QLatin1Char(' '))
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines;
}

// Between pages the windows are repainted; input waits, so no button can start a second printout meanwhile.
void keepWindowsPainted()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

FittedText fitText(const QString &value, const QFont &font, QPaintDevice &device, double width, double height,
                   bool wraps)
{
    // Paper shows a stored value's control characters as blanks, as the screen does.
    const QString text = text::shown(value);
    const auto make = [&](int pixels, QStringList lines) {
        FittedText fitted;
        fitted.font = sized(font, pixels);
        const QFontMetricsF metrics(fitted.font, &device);
        fitted.lineHeight = metrics.height();
        for (const QString &line : lines)
            fitted.width = std::max(fitted.width, metrics.horizontalAdvance(line));
        fitted.lines = std::move(lines);
        return fitted;
    };
    if (text.isEmpty())
        return make(font.pixelSize(), {});
    const int full = font.pixelSize();
    const int smallest = std::max(1, int(std::ceil(full * kSmallestShare)));
    const auto oneLine = [&](int pixels) { return advance(text, sized(font, pixels), device) <= width; };

    // At a size, the text on one line, or on the lines that fit the room's height.
    const auto inRoom = [&](int pixels) -> std::optional<FittedText> {
        if (oneLine(pixels))
            return make(pixels, {text});
        QStringList lines = wrapped(text, sized(font, pixels), device, width);
        if (lines.size() * QFontMetricsF(sized(font, pixels), &device).height() <= height)
            return make(pixels, lines);
        return std::nullopt;
    };

    if (oneLine(full))
        return make(full, {text});
    if (wraps && height < kNoBottom) {
        for (int pixels = full - 1; pixels >= 1; --pixels) {
            if (auto fitted = inRoom(pixels))
                return *fitted;
        }
    }
    for (int pixels = full - 1; pixels >= smallest; --pixels) {
        if (oneLine(pixels))
            return make(pixels, {text});
    }
    if (wraps)
        return make(full, wrapped(text, font, device, width));
    // Nothing typed is lost: a text too long for one line at the smallest share takes the room below
    // it, if it has any, on lines as large as fit; otherwise it becomes smaller still.
    for (int pixels = smallest - 1; pixels > 1; --pixels) {
        if (auto fitted = height < kNoBottom ? inRoom(pixels) : std::nullopt)
            return *fitted;
        if (oneLine(pixels))
            return make(pixels, {text});
    }
    return make(1, {text});
}

void drawFitted(QPainter &p, const FittedText &fitted, double left, double right, double top, double step, bool centred)
{
    p.setFont(fitted.font);
    double y = top;
    for (const QString &line : fitted.lines) {
        p.drawText(QRectF(QPointF(left, y), QPointF(std::max(left, right), y + fitted.lineHeight)),
                   centred ? kCentredFlags : kLineFlags, line);
        y += step;
    }
}

int drawHeading(QPainter &p, QPagedPaintDevice &device, const QString &heading, const QFont &font, int left, int right,
                int top, int step, int pageBreak, int resumeTop)
{
    const QString text = text::shown(heading);
    const double width = right - left;
    const QStringList lines =
        text.isEmpty() || advance(text, font, device) <= width ? QStringList{text} : wrapped(text, font, device, width);
    const double lineHeight = QFontMetricsF(font, &device).height();
    p.setFont(font);
    int y = top;
    for (const QString &line : lines) {
        if (y >= pageBreak && y > resumeTop) {
            device.newPage();
            keepWindowsPainted();
            y = resumeTop;
        }
        if (!line.isEmpty())
            p.drawText(QRectF(QPointF(left, y), QPointF(std::max(left, right), y + lineHeight)), kLineFlags, line);
        y += step;
    }
    return y;
}

namespace {

// One job of printCopies, holding copies one after the other: not ok when it was not written whole.
FileWritten printJob(PageTurn turn, int copies, const std::function<void(QPainter &, QPagedPaintDevice &)> &drawCopy)
{
    std::unique_ptr<QPagedPaintDevice> device = services().startPrintJob(turn == PageTurn::Landscape);
    if (!device)
        return {false, false};
    if (turn == PageTurn::Portrait)
        device->setPageOrientation(QPageLayout::Portrait);
    bool written = false;
    {
        // A file that cannot be made (a folder that does not exist) never lets the painter begin.
        QPainter painter(device.get());
        if (painter.isActive()) {
            for (int copy = 0; copy < copies; ++copy) {
                if (copy > 0) {
                    device->newPage();
                    keepWindowsPainted();
                }
                painter.save();
                drawCopy(painter, *device);
                painter.restore();
            }
            written = painter.end();
        }
    }
    // A full disk still lets the painter end well: the job's file tells.
    const FileWritten finished = services().finishPrintJob(std::move(device));
    return written ? finished : FileWritten{false, finished.diskFull};
}

} // namespace

bool printCopies(int copies, PageTurn turn, const std::function<void(QPainter &, QPagedPaintDevice &)> &drawCopy)
{
    // A printer gets one job per copy; a file would be replaced by each job, so it gets them all.
    const bool oneFile = services().printsToFile();
    const int jobs = oneFile ? std::min(copies, 1) : copies;
    const int copiesPerJob = oneFile ? copies : 1;
    for (int job = 0; job < jobs; ++job) {
        if (const FileWritten written = printJob(turn, copiesPerJob, drawCopy); !written) {
            services().warning(oneFile ? msg::fileNotWritten(written, services().printFile(), kStampaSuFileNonRiuscita)
                                       : kStampaNonRiuscita);
            return false;
        }
    }
    return true;
}

bool confirmAndPrint(int copies, DialogCopies dialogCopies, PageTurn turn,
                     const std::function<void(QPainter &, QPagedPaintDevice &)> &drawCopy)
{
    // The print dialog cannot show 0 copies (it would offer 1): no copies, no dialog.
    if (copies <= 0)
        return true;
    const auto confirmed = services().printDialog(copies);
    if (!confirmed)
        return false;
    printCopies(dialogCopies == DialogCopies::Printed ? *confirmed : copies, turn, drawCopy);
    return true;
}

void askAndPrint(PageTurn turn, const std::function<void(QPainter &, QPagedPaintDevice &)> &drawCopy)
{
    const auto copies = askCopies();
    if (copies)
        confirmAndPrint(*copies, DialogCopies::Printed, turn, drawCopy);
}

bool printedFileWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    constexpr qint64 kTail = 32; // the trailer ends with "%%EOF" and a line end
    if (!file.seek(std::max<qint64>(0, file.size() - kTail)))
        return false;
    return file.read(kTail).contains("%%EOF");
}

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

int drawEntries(QPainter &p, QPagedPaintDevice &device, const QStringList &entries, const QFont &font, int left,
                int right, int top, int h, int pageBreak)
{
    int y = top;
    for (const QString &entry : entries) {
        const FittedText fitted = fitText(entry, font, device, right - left, kNoBottom, true);
        const int lines = std::max<int>(1, int(fitted.lines.size()));
        for (int i = 0; i < lines; ++i) {
            // The lines of one entry stay on one page, unless the entry is taller than a page.
            const bool keepTogether = i == 0 && lines > 1 && y > 2 * h && y + (lines - 1) * h >= pageBreak;
            if (y >= pageBreak || keepTogether) {
                device.newPage();
                keepWindowsPainted();
                y = 2 * h;
            }
            if (i < fitted.lines.size()) {
                p.setFont(fitted.font);
                p.drawText(QRectF(QPointF(left, y), QPointF(right, y + h)), kLineFlags, fitted.lines[i]);
            }
            y += h;
        }
    }
    return y;
}

void drawElenco(QPainter &p, QPagedPaintDevice &device, const QString &title, const QStringList &entries,
                const QDateTime &when)
{
    solidBlack(p);
    const QFont titleFont = printFont(kCourier, 14, device, true, true);
    const QFont entryFont = printFont(kCourier, 10, device);
    const QFont footerFont = printFont(kCourier, 12, device, true, true);
    const int h = printLineHeight(titleFont, device);
    const int right = device.width() - kListLeft;
    const int pageBreak = device.height() - 3 * h;

    int y = drawHeading(p, device, title, titleFont, kListLeft, right, h, h, pageBreak, 2 * h) + h;
    y = drawEntries(p, device, entries, entryFont, kListLeft, right, y, h, pageBreak);
    // Two lines below the last entry, wherever that falls.
    drawFitted(p, fitText(printFooter(when), footerFont, device, right - kListLeft), kListLeft, right, y + h, h);
}

void drawElenco(QPagedPaintDevice &device, const QString &title, const QStringList &entries, const QDateTime &when)
{
    QPainter p(&device);
    drawElenco(p, device, title, entries, when);
}

void StampaElenco(const QString &title, const QStringList &entries, bool landscape, const QString &question)
{
    if (entries.isEmpty()) {
        services().message(kListaVuotaStampa);
        return;
    }
    if (!services().question(question))
        return;
    askAndPrint(landscape ? PageTurn::Landscape : PageTurn::AsChosen, [&](QPainter &p, QPagedPaintDevice &device) {
        drawElenco(p, device, title, entries, services().now());
    });
}

void drawScheda(QPainter &p, QPagedPaintDevice &device, const QString &title, const std::vector<CardRow> &rows,
                const QDateTime &when)
{
    solidBlack(p);
    const QFont titleFont = printFont(kCourier, 14, device, true, true);
    // The heights of "X" and "Y" are both the font's line height.
    const int hX = printLineHeight(titleFont, device);
    const int hY = hX;
    const int right = device.width() - hX;
    const int bottom = device.height() - kBottomMargin;
    const int valueLeft = 15 * hX;
    const int labelGap = hX / 4; // a label never touches its value

    // The rows follow the title's last line as they follow a title of one line.
    int y = drawHeading(p, device, title, titleFont, hX, right, hY, hY, bottom - hY + 1, 2 * hY) - hY;

    const QFont labelFont = printFont(kCourier, 12, device);
    const QFont valueFont = printFont(kCourier, 12, device, true);
    for (const CardRow &row : rows) {
        y += 2 * hY;
        const FittedText label = fitText(row.label, labelFont, device, valueLeft - labelGap - hX);
        const FittedText value = fitText(row.value, valueFont, device, right - valueLeft, kNoBottom, true);
        const int lines = std::max<int>(1, int(value.lines.size()));
        if (y + lines * hY > bottom && y > 3 * hY) {
            device.newPage();
            y = 2 * hY;
        }
        drawFitted(p, label, hX, valueLeft - labelGap, y, hY);
        drawFitted(p, value, valueLeft, right, y, hY);
        y += (lines - 1) * hY;
    }
    const QFont footerFont = printFont(kCourier, 12, device, true, true);
    drawFitted(p, fitText(printFooter(when), footerFont, device, right - hX), hX, right, y + 2 * hY, hY);
}

void drawScheda(QPagedPaintDevice &device, const QString &title, const std::vector<CardRow> &rows,
                const QDateTime &when)
{
    QPainter p(&device);
    drawScheda(p, device, title, rows, when);
}

void StampaScheda(const QString &title, const std::vector<CardRow> &rows)
{
    if (!services().question(kDomandaStampaScheda))
        return;
    askAndPrint(PageTurn::AsChosen,
                [&](QPainter &p, QPagedPaintDevice &device) { drawScheda(p, device, title, rows, services().now()); });
}
