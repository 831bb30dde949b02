/*
 * Tests the printouts against a RecordingDevice, which records each drawn text, shape and page
 * instead of printing. The layout tests call drawElenco and drawScheda directly and check
 * positions in multiples of the title line height h, font sizes, page breaks, and the shrinking or
 * wrapping done by fitText. The StampaElenco and StampaScheda tests go through FakeServices, which
 * scripts the confirmation question, the copies input box and the print dialog in call order and
 * counts the jobs. This lets each step, and each copy count, be checked. Further tests cover PDF
 * page counts, printing to a file, write failures and the device's own recording.
 */
#include "common/Printing.h"
#include "support/FakeServices.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

using test::DrawnText;
using test::Kind;
using test::Recording;
using test::RecordingDevice;

namespace {

const QString kCopiesCaption = "Numero copie da stampare";
const QDateTime kWhen(QDate(2025, 3, 4), QTime(9, 5, 7));
// The footer drawn for kWhen. Tests compare it only where that time is passed to the draw call or
// fixed with setNow.
const QString kFooter = "Stampa eseguita in data 04/03/2025 alle ore 09:05:07";

// The line step: the height of Courier New 14 bold underlined (175 dots at 1200 dpi), in whole dots.
int lineStep()
{
    RecordingDevice device(std::make_shared<Recording>());
    QFont font("Courier New");
    font.setPixelSize(175);
    font.setBold(true);
    font.setUnderline(true);
    // The height of the title font on the recording device, rounded. Every expected top and page
    // height below is a multiple of it, so a change of font or device moves them all together.
    return qRound(QFontMetricsF(font, &device).height());
}

Recording drawList(QSize page, const QStringList &entries)
{
    auto rec = std::make_shared<Recording>();
    {
        // The device lives in this block and is destroyed before *rec is copied, so the copy is
        // taken once the device has finished with the recording.
        RecordingDevice device(rec, page);
        drawElenco(device, "Elenco clienti", entries, kWhen);
    }
    return *rec;
}

QStringList numbered(int n)
{
    QStringList entries;
    for (int i = 1; i <= n; ++i)
        entries << QStringLiteral("Voce %1").arg(i, 3, 10, QLatin1Char('0'));
    return entries;
}

TEST(Printing, PixelSizeIsInNinetySixthsOfAnInch)
{
    // A size of n at d dots per inch is n·d/96 dots, rounded: 14·1200/96 = 175, and 12·96/96 = 12.
    EXPECT_EQ(printPixelSize(14, 1200), 175);
    EXPECT_EQ(printPixelSize(10, 1200), 125);
    EXPECT_EQ(printPixelSize(12, 1200), 150);
    EXPECT_EQ(printPixelSize(12, 96), 12);
    EXPECT_EQ(printPixelSize(11, 600), 69); // 68,75 rounded
}

TEST(Printing, CopiesFromTheInputBox)
{
    // Only a text of digits counts, and leading zeros are allowed. A blank, a sign, a comma, a
    // letter or a number too big gives 1, while "0" gives 0.
    const std::vector<std::pair<QString, int>> cases = {
        {"1", 1},   {"3", 3},  {"0", 0},  {"", 1},    {"abc", 1},
        {" 2", 1},  {"2 ", 1}, {"-2", 1}, {"2,5", 1}, {"99999999999999999999", 1},
        {"007", 7},
    };
    for (const auto &[typed, copies] : cases)
        EXPECT_EQ(copiesFromText(typed), copies) << '"' << typed.toStdString() << '"';
}

TEST(PrintingElenco, TitleEntriesAndFooterPositions)
{
    const int h = lineStep();
    const Recording rec = drawList(RecordingDevice::a4(), {"Rossi Mario", "Bianchi Luca", "Verdi Anna"});
    ASSERT_EQ(rec.textList(), (QStringList{"Elenco clienti", "Rossi Mario", "Bianchi Luca", "Verdi Anna", kFooter}));
    EXPECT_EQ(rec.pages, 1);

    struct Expect {
        QString text;
        int top;
        int pixelSize;
        bool bold;
        bool underline;
    };
    const std::vector<Expect> expected = {
        {"Elenco clienti", h, 175, true, true},     {"Rossi Mario", 3 * h, 125, false, false},
        {"Bianchi Luca", 4 * h, 125, false, false}, {"Verdi Anna", 5 * h, 125, false, false},
        {kFooter, 7 * h, 150, true, true},
    };
    for (const auto &e : expected) {
        const DrawnText *t = rec.exact(e.text);
        ASSERT_NE(t, nullptr) << e.text.toStdString();
        EXPECT_EQ(t->x(), 200) << e.text.toStdString();
        EXPECT_EQ(qRound(t->top()), e.top) << e.text.toStdString();
        EXPECT_EQ(t->pixelSize(), e.pixelSize) << e.text.toStdString();
        EXPECT_EQ(t->bold(), e.bold) << e.text.toStdString();
        EXPECT_EQ(t->underline(), e.underline) << e.text.toStdString();
        EXPECT_EQ(t->font.family(), "Courier New");
        EXPECT_EQ(t->color, QColor(Qt::black));
    }
}

// A page of 10 lines breaks before the entry whose y has reached 7h; the next page starts at 2h.
struct BreakCase {
    const char *name;
    int pageHeightSixths; // page height in sixths of h, so the break falls on or between lines
    int entries;
    std::vector<std::vector<int>> linesPerPage; // the y of each entry, in h, page by page
    int footerPage;
    int footerLine;
};

TEST(PrintingElenco, PageBreaks)
{
    const int h = lineStep();
    // On a ten-line page (60 sixths), entries sit at 3h..6h; the fifth would reach 7h, so page 2
    // starts at 2h, nine entries end there at 6h, and the footer follows at 8h. A 63-sixths page
    // is 10.5h tall, and its expected lines let an entry at 7h stay on the page. With four entries
    // the last is at 6h, and the footer at 8h stays on page 1. With eight entries, the last ends
    // at 5h on page 2 and the footer is at 7h.
    const std::vector<BreakCase> cases = {
        {"break exactly on the line", 60, 9, {{3, 4, 5, 6}, {2, 3, 4, 5, 6}}, 2, 8},
        {"break between lines", 63, 14, {{3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}, {2, 3, 4}}, 3, 6},
        {"footer below the break line stays on the page", 60, 4, {{3, 4, 5, 6}}, 1, 8},
        {"last entry fills the page, footer follows it", 60, 8, {{3, 4, 5, 6}, {2, 3, 4, 5}}, 2, 7},
    };
    for (const auto &c : cases) {
        const QStringList entries = numbered(c.entries);
        // Integer arithmetic truncates the height to whole dots before the device is built.
        const Recording rec = drawList(QSize(4000, c.pageHeightSixths * h / 6), entries);
        EXPECT_EQ(rec.pages, int(c.linesPerPage.size())) << c.name;
        int next = 0;
        for (size_t page = 0; page < c.linesPerPage.size(); ++page) {
            for (int line : c.linesPerPage[page]) {
                const DrawnText *t = rec.exact(entries.value(next));
                ASSERT_NE(t, nullptr) << c.name;
                EXPECT_EQ(t->page, int(page) + 1) << c.name << ", " << entries.value(next).toStdString();
                EXPECT_EQ(qRound(t->top()), line * h) << c.name << ", " << entries.value(next).toStdString();
                ++next;
            }
        }
        EXPECT_EQ(next, c.entries) << c.name;
        const DrawnText *footer = rec.exact(kFooter);
        ASSERT_NE(footer, nullptr) << c.name;
        EXPECT_EQ(footer->page, c.footerPage) << c.name;
        EXPECT_EQ(qRound(footer->top()), c.footerLine * h) << c.name;
        EXPECT_EQ(rec.textList(1).count("Elenco clienti"), 1) << c.name;
        EXPECT_EQ(rec.textList().count("Elenco clienti"), 1) << c.name; // the title on page 1 only
    }
}

// Every character of text, blanks aside, in the order drawn.
QString inkOf(const QStringList &texts)
{
    // Blanks are dropped because wrapping removes the blank where a line breaks, so texts are
    // compared by their other characters only.
    return texts.join(QString()).remove(QLatin1Char(' '));
}

QString noBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

QFont courier(int pixels)
{
    QFont font("Courier New");
    font.setPixelSize(pixels);
    return font;
}

TEST(PrintingFit, OneLineThenSmallerThenFurtherLines)
{
    auto rec = std::make_shared<Recording>();
    RecordingDevice device(rec);
    const QFont font = courier(125);
    // room is the width of 40 capital Ms at 125 dots, so a text of n Ms needs a size of about
    // 125·40/n to fit on one line.
    const double room = QFontMetricsF(font, &device).horizontalAdvance(QString(40, 'M'));
    const QString words = QString("parola lunga ").repeated(12).trimmed(); // 155 characters
    struct Case {
        const char *name;
        QString text;
        bool wraps;
        double height;
        int lines;     // 0: more than one
        int minPixels; // the size drawn lies between these
        int maxPixels;
    };
    // The names' 70 % is 88 of 125 dots. 50 Ms fit at about 100 dots, inside 88..124, so the text
    // is shrunk. 80 Ms would need about 62, below 88, so the text wraps into two lines at 125
    // where wrapping is allowed, and shrinks further where it is not. The last case caps the
    // height at 2 × 141 and expects two lines at a size below 125.
    const std::vector<Case> cases = {
        {"fits: as it is", QString(40, 'M'), true, kNoBottom, 1, 125, 125},
        {"a little long: smaller", QString(50, 'M'), true, kNoBottom, 1, 88, 124},
        {"too long for 70 %, no wrap: smaller still", QString(80, 'M'), false, kNoBottom, 1, 1, 87},
        {"too long for 70 %, wraps: own size, two lines", QString(80, 'M'), true, kNoBottom, 2, 125, 125},
        {"words wrap at blanks", words, true, kNoBottom, 0, 125, 125},
        {"a low room: smaller lines that fit its height", QString(120, 'M'), true, 2 * 141.0, 2, 1, 124},
    };
    for (const Case &c : cases) {
        const FittedText f = fitText(c.text, font, device, room, c.height, c.wraps);
        const QFontMetricsF metrics(f.font, &device);
        if (c.lines > 0)
            EXPECT_EQ(f.lines.size(), c.lines) << c.name;
        else
            EXPECT_GT(f.lines.size(), 1) << c.name;
        EXPECT_GE(f.font.pixelSize(), c.minPixels) << c.name;
        EXPECT_LE(f.font.pixelSize(), c.maxPixels) << c.name;
        EXPECT_EQ(f.font.family(), "Courier New") << c.name;
        for (const QString &line : f.lines) {
            // Each line fits the room within 0.01 dot and carries no blank at either end; the two
            // checks after the loop make sure no character is lost and the lines fit the height.
            EXPECT_LE(metrics.horizontalAdvance(line), room + 0.01) << c.name;
            EXPECT_FALSE(line.startsWith(' ') || line.endsWith(' ')) << c.name;
        }
        EXPECT_EQ(inkOf(f.lines), noBlanks(c.text)) << c.name;
        EXPECT_LE(f.lines.size() * metrics.height(), c.height) << c.name;
    }
    // Words are broken only at blanks.
    const FittedText f = fitText(words, font, device, room, kNoBottom, true);
    // Joining the lines with single blanks gives the text back only if every break falls at a
    // blank and no word is split.
    EXPECT_EQ(f.lines.join(' '), words);
}

TEST(PrintingElenco, LongEntriesStayWithinTheBoxAndKeepEveryCharacter)
{
    const int h = lineStep();
    const QSize page(4000, 20000);
    const double box = 4000 - 2 * 200;
    const int perLine = int(box / 75); // Courier New 10 is 75 dots a character at 1200 dpi
    // With a box of 3600 dots, perLine is 48. Entry 2 repeats its 13 characters 5 times
    // (48·12/10/13 + 1), 64 characters once trimmed, needing 48/64 = 75 % of the size, so it
    // shrinks. Entry 3 repeats 20 characters 7 times, 139 characters, about three lines, so it
    // wraps. Entry 4 is 96 Ws with no blank.
    const QStringList entries = {
        "Rossi Mario",
        QString("Bianchi Luca ").repeated(perLine * 12 / 10 / 13 + 1).trimmed(), // about 1.2 lines: smaller
        QString("Verdi Anna via Roma ").repeated(perLine * 3 / 20).trimmed(),    // about 3 lines: wraps
        QString(perLine * 2, 'W'),                                               // no blank at all
        "Neri Carlo",
    };
    const Recording rec = drawList(page, entries);
    // Every text, the smaller and the wrapped lines included, stays within the 200-dot margins,
    // with half a dot of tolerance.
    for (const DrawnText &t : rec.texts) {
        EXPECT_GE(t.rect.left(), 200 - 0.5) << t.text.toStdString();
        EXPECT_LE(t.rect.right(), 4000 - 200 + 0.5) << t.text.toStdString();
    }
    const QString ink = inkOf(rec.textList());
    for (const QString &entry : entries)
        EXPECT_TRUE(ink.contains(noBlanks(entry))) << entry.toStdString();

    // What fits is drawn as before; a wrapped entry's lines step h and push the next entries down.
    const DrawnText *first = rec.exact("Rossi Mario");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixelSize(), 125);
    EXPECT_EQ(qRound(first->top()), 3 * h);
    const DrawnText *second = rec.exact(entries[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(second->pixelSize(), 125);
    EXPECT_GE(second->pixelSize(), 88);
    EXPECT_EQ(qRound(second->top()), 4 * h);
    const DrawnText *wrapStart = rec.find("Verdi Anna");
    ASSERT_NE(wrapStart, nullptr);
    EXPECT_EQ(wrapStart->pixelSize(), 125);
    EXPECT_EQ(qRound(wrapStart->top()), 5 * h);
    const DrawnText *last = rec.exact("Neri Carlo");
    ASSERT_NE(last, nullptr);
    const int lines = int(rec.texts.size()) - 4; // title, two one-line entries, "Neri Carlo" and footer aside
    EXPECT_GE(lines, 3 + 2);
    // lines counts the wrapped lines plus the one of Neri Carlo. The wrapped lines take 5h
    // onwards, so Neri Carlo sits at (5 + lines − 1)h and the footer two lines below.
    EXPECT_EQ(qRound(last->top()), (5 + lines - 1) * h);
    EXPECT_EQ(qRound(rec.exact(kFooter)->top()), (5 + lines + 1) * h);
}

TEST(PrintingElenco, TheLinesOfAnEntryStayOnOnePage)
{
    const int h = lineStep();
    // A page of 10 lines: the break line is 7h. Entries at 3h..6h, then a three-line entry.
    QStringList entries = numbered(4);
    entries << QString(60 * 3, 'W');
    // The page width holds 60 characters at 75 dots plus two 200-dot margins, so the 180 Ws wrap
    // into three lines. The first would fall at 7h, the break line, so all three move to page 2,
    // from 2h.
    const Recording rec = drawList(QSize(60 * 75 + 400, 10 * h), entries);
    ASSERT_EQ(rec.pages, 2);
    int wrappedLines = 0;
    for (const DrawnText &t : rec.texts) {
        if (!t.text.startsWith('W'))
            continue;
        EXPECT_EQ(t.page, 2);
        EXPECT_EQ(qRound(t.top()), (2 + wrappedLines) * h);
        ++wrappedLines;
    }
    EXPECT_EQ(wrappedLines, 3);
}

TEST(PrintingElenco, WindowsKeepPaintingBetweenPages)
{
    bool handled = false;
    // The queued call runs only when events are processed, so the flag checked below shows the
    // layout let the event loop run while drawing a list of two pages or more.
    QMetaObject::invokeMethod(
        qApp, [&handled] { handled = true; }, Qt::QueuedConnection);
    const Recording rec = drawList(RecordingDevice::a4(), numbered(130));
    ASSERT_GE(rec.pages, 2);
    EXPECT_TRUE(handled); // nothing else runs the event loop here
}

// The whole road through the services: question, copies, print dialog, one job per copy.
TEST(PrintingStampaElenco, OneJobPerConfirmedCopy)
{
    test::FakeServices svc;
    svc.setNow(kWhen);
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    // Script in call order: the question answered yes, "2" typed as copies, and the print dialog
    // returning 3. Three jobs follow, so the typed count is only the dialog's preset and the
    // dialog's own count decides.
    svc.expectQuestion("Si vuole stampare il presente elenco?", true)
        .expectInput(kCopiesCaption, "2")
        .expectPrintDialog(3);
    StampaElenco("Elenco clienti", {"Rossi", "Bianchi"});
    ASSERT_EQ(printer.jobs().size(), 3u);
    for (const auto &job : printer.jobs()) {
        EXPECT_EQ(job->textList(), (QStringList{"Elenco clienti", "Rossi", "Bianchi", kFooter}));
        EXPECT_EQ(job->size, RecordingDevice::a4());
    }
    // Call 0 is the question; call 1 is the copies input box, with "1" as its default.
    const auto &input = svc.calls().at(1);
    EXPECT_EQ(input.kind, Kind::InputBox);
    EXPECT_EQ(input.prompt, "Copie:");
    EXPECT_EQ(input.defaultValue, "1");
    EXPECT_EQ(svc.texts(Kind::PrintDialog), QStringList{"2"});
}

struct CopiesCase {
    QString typed;
    QString preset; // the copy count handed to the print dialog
    int confirmed;
    size_t jobs;
};

TEST(PrintingStampaElenco, CopiesTypedInTheInputBox)
{
    // No copies: nothing printed, and no print dialog (it would offer one copy).
    const std::vector<CopiesCase> cases = {
        {"1", "1", 1, 1}, {"abc", "1", 1, 1}, {" 2", "1", 1, 1}, {"", "1", 1, 1},
        {"0", "", 0, 0},  {"00", "", 0, 0},   {"4", "4", 2, 2},
    };
    // Typed text that gives one copy presets the dialog with "1". "0" and "00" mean no copies and
    // skip the dialog. "4" presets 4, but the dialog confirms 2, so 2 jobs are made.
    for (const auto &c : cases) {
        test::FakeServices svc;
        test::RecordingPrinter printer;
        svc.setDeviceFactory(printer.factory());
        svc.expectQuestion("Si vuole stampare il presente elenco?", true).expectInput(kCopiesCaption, c.typed);
        if (!c.preset.isEmpty())
            svc.expectPrintDialog(c.confirmed);
        StampaElenco("T", {"Rossi"});
        EXPECT_EQ(svc.texts(Kind::PrintDialog), c.preset.isEmpty() ? QStringList() : QStringList{c.preset})
            << '"' << c.typed.toStdString() << '"';
        EXPECT_EQ(printer.jobs().size(), c.jobs) << '"' << c.typed.toStdString() << '"';
        EXPECT_EQ(svc.jobCount(), int(c.jobs));
    }
}

TEST(PrintingStampaElenco, EachStepCanStopIt)
{
    enum Stop { Question, Input, Dialog };
    for (Stop stop : {Question, Input, Dialog}) {
        test::FakeServices svc;
        test::RecordingPrinter printer;
        svc.setDeviceFactory(printer.factory());
        // Each pass refuses one step: a no to the question, a cancelled input box (nullopt) or a
        // cancelled print dialog. This call also passes landscape false and a question of its own.
        svc.expectQuestion("Si vuole stampare il presente riepilogo?", stop != Question);
        if (stop != Question)
            svc.expectInput(kCopiesCaption, stop == Input ? std::nullopt : std::optional<QString>("1"));
        if (stop == Dialog)
            svc.expectPrintDialog(std::nullopt);
        StampaElenco("Riepilogo", {"Rossi"}, false, "Si vuole stampare il presente riepilogo?");
        EXPECT_EQ(svc.jobCount(), 0) << stop;
        EXPECT_TRUE(printer.jobs().empty()) << stop;
    }
}

TEST(PrintingStampaElenco, EmptyListAnswersWithAPlainMessage)
{
    test::FakeServices svc;
    svc.expectMessage("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
    StampaElenco("T", {});
    EXPECT_EQ(svc.jobCount(), 0);
    // The message is the only call, so no question is asked for an empty list.
    EXPECT_EQ(svc.calls().size(), 1u);
}

TEST(PrintingStampaElenco, LandscapeJobsTurnThePage)
{
    test::FakeServices svc;
    svc.setNow(kWhen);
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    svc.expectQuestion("Si vuole stampare il presente elenco?", true)
        .expectInput(kCopiesCaption, "1")
        .expectPrintDialog(1);
    StampaElenco("T", {"Rossi"}, true);
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_TRUE(printer.job(0).landscape);
    // A landscape job's page is A4 with width and height swapped, and the dialog call is recorded
    // as landscape too.
    EXPECT_EQ(printer.job(0).size, RecordingDevice::a4().transposed());
    EXPECT_TRUE(svc.calls().back().landscape);
}

// The same list printed to PDF has as many pages as the recording shows on A4.
TEST(PrintingStampaElenco, PdfJobHasThePagesOfTheLayout)
{
    const QStringList entries = numbered(130);
    const Recording layout = drawList(RecordingDevice::a4(), entries);
    ASSERT_GE(layout.pages, 2);

    test::FakeServices svc;
    svc.expectQuestion("Si vuole stampare il presente elenco?", true)
        .expectInput(kCopiesCaption, "1")
        .expectPrintDialog(1);
    StampaElenco("Elenco clienti", entries);
    ASSERT_EQ(svc.printedFiles().size(), 1);
    QFile pdf(svc.printedFiles().at(0));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(pdf.readAll());
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The \b after Page keeps /Type /Pages, the page tree node, out of the count, so only page
    // objects are counted.
    EXPECT_EQ(bytes.count(QRegularExpression("/Type\\s*/Page\\b")), layout.pages);
}

// Card printing.
Recording drawCard(QSize page, const QString &title, const std::vector<CardRow> &rows)
{
    auto rec = std::make_shared<Recording>();
    {
        RecordingDevice device(rec, page);
        drawScheda(device, title, rows, kWhen);
    }
    return *rec;
}

TEST(PrintingScheda, RowsAtOddMultiplesOfTheLineStep)
{
    const int h = lineStep();
    const std::vector<CardRow> rows = {{"Cognome:", "Rossi"}, {"Nome:", "Mario"}, {"Note:", ""}};
    const Recording rec = drawCard(RecordingDevice::a4(), "Scheda cliente", rows);
    EXPECT_EQ(rec.pages, 1);

    const DrawnText *title = rec.exact("Scheda cliente");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(qRound(title->x()), h);
    EXPECT_EQ(qRound(title->top()), h);
    EXPECT_EQ(title->pixelSize(), 175);
    EXPECT_TRUE(title->bold() && title->underline());

    // Row k's label sits at x h and its value at x 15h, both at (1 + 2k)h: 3h, 5h and 7h for three
    // rows. Labels are plain at 150 dots and values bold at 150. An empty value draws no text, so
    // only its label is checked.
    for (int k = 1; k <= 3; ++k) {
        const CardRow &row = rows[size_t(k - 1)];
        const DrawnText *label = rec.exact(row.label);
        ASSERT_NE(label, nullptr) << k;
        EXPECT_EQ(qRound(label->x()), h);
        EXPECT_EQ(qRound(label->top()), (1 + 2 * k) * h);
        EXPECT_EQ(label->pixelSize(), 150);
        EXPECT_FALSE(label->bold() || label->underline());
        if (row.value.isEmpty())
            continue;
        const DrawnText *value = rec.exact(row.value);
        ASSERT_NE(value, nullptr) << k;
        EXPECT_EQ(qRound(value->x()), 15 * h);
        EXPECT_EQ(qRound(value->top()), (1 + 2 * k) * h);
        EXPECT_EQ(value->pixelSize(), 150);
        EXPECT_TRUE(value->bold());
        EXPECT_FALSE(value->underline());
    }
    const DrawnText *footer = rec.exact(kFooter);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(qRound(footer->x()), h);
    EXPECT_EQ(qRound(footer->top()), 9 * h); // (2n + 3) h for n = 3
    EXPECT_EQ(footer->pixelSize(), 150);
    EXPECT_TRUE(footer->bold() && footer->underline());
}

TEST(PrintingScheda, LongValuesGetSmallerOrWrapAndPushTheNextRowsDown)
{
    const int h = lineStep();
    const QSize page(6000, 14000);
    // valueRoom is the width from the values' x of 15h to the right margin h. Ragione Sociale is
    // sized at about 1.1 value lines, so it shrinks, staying at or above 105, 70 % of 150. Note is
    // sized at about 2.5 lines, so it wraps at its own size.
    const double valueRoom = 6000 - h - 15 * h;
    const int perLine = int(valueRoom / 90); // Courier New 12 is 90 dots a character at 1200 dpi
    const std::vector<CardRow> rows = {
        {"Cognome:", "Rossi"},
        {"Ragione Sociale:", QString("Impianti ").repeated(perLine * 11 / 10 / 9 + 1).trimmed()},
        {"Note:", QString("caldaia da sostituire ").repeated(perLine * 5 / 2 / 22).trimmed()},
        {"Nome:", "Mario"},
    };
    const Recording rec = drawCard(page, "Scheda cliente", rows);
    EXPECT_EQ(rec.pages, 1);
    for (const DrawnText &t : rec.texts) {
        EXPECT_LE(t.rect.right(), 6000 - h + 0.5) << t.text.toStdString();
        // Bold without underline marks a value, since labels are plain and the title and footer
        // are bold and underlined; so every value text must start at 15h or further right.
        if (t.bold() && !t.underline())
            EXPECT_GE(t.rect.left(), 15 * h - 0.5) << t.text.toStdString();
    }
    const QString ink = inkOf(rec.textList());
    for (const CardRow &row : rows)
        EXPECT_TRUE(ink.contains(noBlanks(row.label + row.value))) << row.value.toStdString();

    EXPECT_EQ(rec.exact("Rossi")->pixelSize(), 150);
    const DrawnText *smaller = rec.exact(rows[1].value);
    ASSERT_NE(smaller, nullptr);
    EXPECT_LT(smaller->pixelSize(), 150);
    EXPECT_GE(smaller->pixelSize(), 105);
    EXPECT_EQ(qRound(smaller->top()), 5 * h);
    int noteLines = 0;
    for (const DrawnText &t : rec.texts) {
        if (t.text.contains("caldaia") || t.text.contains("sostituire")) {
            EXPECT_EQ(qRound(t.top()), (7 + noteLines) * h);
            EXPECT_EQ(t.pixelSize(), 150);
            ++noteLines;
        }
    }
    ASSERT_GE(noteLines, 2);
    // A row follows the last line of the row above by 2h, and the footer follows the last row by
    // 2h more.
    EXPECT_EQ(qRound(rec.exact("Nome:")->top()), (7 + noteLines - 1 + 2) * h);
    EXPECT_EQ(qRound(rec.exact("Mario")->top()), (7 + noteLines - 1 + 2) * h);
    EXPECT_EQ(qRound(rec.exact(kFooter)->top()), (7 + noteLines - 1 + 4) * h);
}

TEST(PrintingScheda, ACardTallerThanThePageGoesOnToANewPageAndOnlyTheTitleWraps)
{
    std::vector<CardRow> rows;
    for (int i = 1; i <= 40; ++i)
        rows.push_back({QStringLiteral("Campo %1:").arg(i), QString("valore lungo %1 ").arg(i).repeated(20).trimmed()});
    const QString title = QString("Scheda impianto ").repeated(10);
    const Recording rec = drawCard(QSize(6000, 8000), title, rows);
    EXPECT_GT(rec.pages, 1);
    for (const DrawnText &t : rec.texts) {
        if (t.text == kFooter)
            continue; // the footer follows the last row without a page check
        // Every text except the footer ends above a 200-dot bottom margin, and none passes the
        // page's right edge.
        EXPECT_LE(t.rect.bottom(), 8000 - 200 + 0.5) << t.text.toStdString();
        EXPECT_LE(t.rect.right(), 6000) << t.text.toStdString();
    }
    const QString ink = inkOf(rec.textList());
    for (const CardRow &row : rows)
        EXPECT_TRUE(ink.contains(noBlanks(row.label + row.value))) << row.label.toStdString();
    int titleLines = 0;
    const int h = lineStep();
    for (const DrawnText &t : rec.texts) {
        if (!t.text.contains("Scheda impianto"))
            continue;
        EXPECT_EQ(t.pixelSize(), 175); // a title is never made smaller
        // The title lines step one h from h, each within the h margins on both sides.
        EXPECT_EQ(qRound(t.top()), (1 + titleLines) * h);
        EXPECT_GE(t.rect.left(), h - 0.5);
        EXPECT_LE(t.rect.right(), 6000 - h + 0.5);
        ++titleLines;
    }
    EXPECT_GT(titleLines, 1);
    EXPECT_EQ(inkOf(rec.textList().mid(0, titleLines)), noBlanks(title));
    // The rows follow the title's last line as they follow a title of one line.
    EXPECT_EQ(qRound(rec.exact("Campo 1:")->top()), (titleLines + 2) * h);
    EXPECT_EQ(rec.overlapping(), QStringList());
}

// A list title too long for one line wraps at its own size; the entries, the page breaks and the footer
// move down by its extra lines.
TEST(PrintingElenco, ALongTitleWrapsAndPushesTheEntriesDown)
{
    const int h = lineStep();
    const QString title = "Elenco dei clienti da richiamare entro la fine del mese di marzo per la manutenzione";
    const QStringList entries = numbered(7);
    auto rec = std::make_shared<Recording>();
    {
        RecordingDevice device(rec, QSize(4000, 10 * h)); // 34 title characters a line; a break at 7h
        drawElenco(device, title, entries, kWhen);
    }
    std::vector<const DrawnText *> titleLines;
    for (const DrawnText &t : rec->texts) {
        if (t.pixelSize() == 175)
            titleLines.push_back(&t);
    }
    ASSERT_EQ(titleLines.size(), 3u);
    QStringList titleTexts;
    for (size_t i = 0; i < titleLines.size(); ++i) {
        const DrawnText &t = *titleLines[i];
        titleTexts << t.text;
        EXPECT_EQ(t.page, 1);
        EXPECT_EQ(qRound(t.top()), int(i + 1) * h);
        EXPECT_EQ(t.x(), 200);
        EXPECT_LE(t.rect.right(), 4000 - 200 + 0.5);
        EXPECT_TRUE(t.bold() && t.underline());
    }
    EXPECT_EQ(titleTexts.join(' '), title);

    // Three title lines at 175 dots fill h to 3h on page 1, so the first entry moves from 3h to
    // 5h. With the break at 7h, two entries fit on page 1, and the other five go to page 2 at
    // 2h..6h; the footer follows at 8h.
    const std::vector<std::pair<int, int>> pageAndLine = {{1, 5}, {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}};
    for (int i = 0; i < entries.size(); ++i) {
        const DrawnText *t = rec->exact(entries[i]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->page, pageAndLine[size_t(i)].first) << i;
        EXPECT_EQ(qRound(t->top()), pageAndLine[size_t(i)].second * h) << i;
    }
    EXPECT_EQ(rec->pages, 2);
    EXPECT_EQ(qRound(rec->exact(kFooter)->top()), 8 * h);
    EXPECT_EQ(rec->overlapping(), QStringList());
}

TEST(PrintingStampaScheda, AsksPrintsOneJobPerCopyAndStops)
{
    const std::vector<CardRow> rows = {{"Cognome:", "Rossi"}};
    {
        test::FakeServices svc;
        svc.setNow(kWhen);
        test::RecordingPrinter printer;
        svc.setDeviceFactory(printer.factory());
        // The card asks its own question. Two confirmed copies make two jobs, each with the title,
        // the row's label and value, and the footer, printed in portrait.
        svc.expectQuestion("Si vuole stampare la presente scheda?", true)
            .expectInput(kCopiesCaption, "2")
            .expectPrintDialog(2);
        StampaScheda("Scheda cliente", rows);
        ASSERT_EQ(printer.jobs().size(), 2u);
        for (const auto &job : printer.jobs())
            EXPECT_EQ(job->textList(), (QStringList{"Scheda cliente", "Cognome:", "Rossi", kFooter}));
        EXPECT_FALSE(svc.calls().back().landscape);
    }
    {
        test::FakeServices svc;
        svc.expectQuestion("Si vuole stampare la presente scheda?", false);
        StampaScheda("Scheda cliente", rows);
        EXPECT_EQ(svc.jobCount(), 0);
    }
    {
        test::FakeServices svc;
        // A cancelled input box stops before the print dialog.
        svc.expectQuestion("Si vuole stampare la presente scheda?", true).expectInput(kCopiesCaption, std::nullopt);
        StampaScheda("Scheda cliente", rows);
        EXPECT_EQ(svc.jobCount(), 0);
    }
    {
        test::FakeServices svc;
        // "0" copies: no job is made, and the print dialog is never shown.
        svc.expectQuestion("Si vuole stampare la presente scheda?", true).expectInput(kCopiesCaption, "0");
        StampaScheda("Scheda cliente", rows);
        EXPECT_EQ(svc.jobCount(), 0);
        EXPECT_TRUE(svc.texts(Kind::PrintDialog).isEmpty());
    }
}

// Printing to a file: the copies are pages of one file, since each job would replace it.
TEST(PrintingCopies, ToAFileTheCopiesArePagesOfOneFile)
{
    test::TempFolder folder;
    const QString path = folder.file("Stampa.pdf");
    // The pages of a written PDF, counted as page objects like the test above, or -1 when no file
    // can be opened, as after 0 copies.
    const auto pagesOf = [](const QString &file) {
        QFile pdf(file);
        return pdf.open(QIODevice::ReadOnly)
                   ? int(QString::fromLatin1(pdf.readAll()).count(QRegularExpression("/Type\\s*/Page\\b")))
                   : -1;
    };
    const QStringList entries = numbered(130); // two pages
    struct Case {
        const char *name;
        QString question;
        std::function<void()> print;
        int pagesPerCopy;
    };
    const std::vector<Case> cases = {
        {"list", "Si vuole stampare il presente elenco?", [&] { StampaElenco("Elenco clienti", entries); }, 2},
        {"card", "Si vuole stampare la presente scheda?",
         [] {
             StampaScheda("Scheda cliente", {{"Cognome:", "Rossi"}});
         },
         1},
    };
    for (const Case &c : cases) {
        for (int copies : {2, 3, 0}) {
            // The file is removed before each case, so a page count can only come from that case's
            // print.
            QFile::remove(path);
            test::FakeServices svc;
            svc.setPrintToFile(path);
            svc.expectQuestion(c.question, true).expectInput(kCopiesCaption, QString::number(copies));
            if (copies > 0)
                svc.expectPrintDialog(copies);
            c.print();
            // The copies go into one job, whose file holds copies × pages per copy: 3 copies of
            // the two-page list give 6 pages.
            EXPECT_EQ(svc.jobCount(), copies > 0 ? 1 : 0) << c.name << ' ' << copies;
            EXPECT_EQ(pagesOf(path), copies > 0 ? copies * c.pagesPerCopy : -1) << c.name << ' ' << copies;
        }
    }
}

} // namespace

namespace {

// The recording device itself, as the other printouts use it: shapes, pictures, pages and transforms.
TEST(PrintingRecordingDevice, RecordsShapesInDeviceCoordinates)
{
    auto rec = std::make_shared<Recording>();
    {
        RecordingDevice device(rec, QSize(2000, 3000));
        EXPECT_EQ(device.width(), 2000);
        EXPECT_EQ(device.height(), 3000);
        EXPECT_EQ(device.logicalDpiX(), 1200);
        QPainter p(&device);
        p.setPen(QPen(Qt::red, 3));
        p.drawRect(QRectF(10, 20, 30, 40));
        p.drawLine(QLineF(0, 0, 100, 50));
        // newPage starts page 2; the rectangle and line drawn before it stay on page 1, and
        // everything after it is recorded on page 2.
        EXPECT_TRUE(device.newPage());
        p.scale(2, 2);
        p.drawEllipse(QRectF(5, 5, 10, 10));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        p.drawImage(QRectF(100, 100, 50, 25), image);
        p.setFont(QFont("Tahoma"));
        p.drawText(QPointF(10, 500), "Logo");
    }
    // Recorded geometry is after the painter's transform. After scale(2, 2), the ellipse
    // (5,5,10,10) is stored as (10,10,20,20), the image target (100,100,50,25) as
    // (200,200,100,50), and the text position (10,500) as (20,1000).
    EXPECT_EQ(rec->pages, 2);
    ASSERT_EQ(rec->rects.size(), 1u);
    EXPECT_EQ(rec->rects[0].rect, QRectF(10, 20, 30, 40));
    EXPECT_EQ(rec->rects[0].page, 1);
    EXPECT_EQ(rec->rects[0].pen.color(), QColor(Qt::red));
    ASSERT_EQ(rec->lines.size(), 1u);
    EXPECT_EQ(rec->lines[0].line, QLineF(0, 0, 100, 50));
    ASSERT_EQ(rec->ellipses.size(), 1u);
    EXPECT_EQ(rec->ellipses[0].rect, QRectF(10, 10, 20, 20));
    EXPECT_EQ(rec->ellipses[0].page, 2);
    ASSERT_EQ(rec->pictures.size(), 1u);
    EXPECT_EQ(rec->pictures[0].target, QRectF(200, 200, 100, 50));
    EXPECT_EQ(rec->pictures[0].image.pixelColor(0, 0), QColor(Qt::blue));
    const DrawnText *logo = rec->exact("Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->pos, QPointF(20, 1000));
    EXPECT_EQ(logo->page, 2);
}

// A printout that could not be written is never shown as a success: a file in a folder that does not
// exist, a disk that fills up while the file is written (the painter still ends well), a printer job
// that cannot start. The message says so once, and the other copies are not tried.
TEST(PrintingCopies, APrintoutThatCouldNotBeWrittenSaysSo)
{
    test::TempFolder folder;
    const QString written = folder.file("Stampa.pdf");
    const struct {
        const char *what;
        QString file;                           // "" for a printer
        std::optional<unsigned long long> room; // the bytes a file may take
        bool startsJob;
        QString message;
    } cases[] = {
        {"missing folder", folder.file("nessuna/Stampa.pdf"), std::nullopt, true, kStampaSuFileNonRiuscita},
        {"disk full at 2 KB", written, 2048, true, kStampaSuFileNonRiuscita},
        {"disk full at once", written, 0, true, kStampaSuFileNonRiuscita},
        {"printer that cannot start", "", std::nullopt, false, kStampaNonRiuscita},
        {"written whole", written, std::nullopt, true, ""},
    };
    for (const auto &c : cases) {
        QFile::remove(written);
        test::FakeServices svc;
        if (!c.file.isEmpty())
            svc.setPrintToFile(c.file);
        if (!c.startsJob)
            svc.setDeviceFactory([](bool) { return std::unique_ptr<QPagedPaintDevice>(); });
        svc.expectQuestion("Si vuole stampare il presente elenco?", true)
            .expectInput(kCopiesCaption, "2")
            .expectPrintDialog(2);
        if (!c.message.isEmpty())
            svc.expectWarning(c.message);
        {
            // The size limit is held only within this block, so it is lifted before the checks and
            // the next case.
            std::optional<test::FileSizeLimit> full;
            if (c.room)
                full.emplace(*c.room);
            StampaElenco("Elenco clienti", numbered(130));
        }
        EXPECT_FALSE(svc.pending()) << c.what;
        // One job despite 2 confirmed copies: to a file the copies share one job, and after a
        // failed job the remaining copies are not tried.
        EXPECT_EQ(svc.jobCount(), 1) << c.what;
        // The file counts as whole only in the last case; the printer case passes an empty path
        // and expects false.
        EXPECT_EQ(printedFileWhole(c.file), c.message.isEmpty()) << c.what;
    }
}

} // namespace
