// The customer card and the customer lists on paper with every field at its capacity: each text stays
// within its box and on the page, and every typed character is printed.
#include "common/Printing.h"
#include "customers/Clienti.h"
#include "customers/SchedaCliente.h"
#include "support/RecordingDevice.h"
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <gtest/gtest.h>

using test::DrawnText;
using test::Recording;
using test::RecordingDevice;

namespace {

// A fixed print time, so each printout does not depend on the clock.
const QDateTime kWhen(QDate(2025, 3, 4), QTime(9, 5, 7));

// Every text field at its capacity: the field's name, then words of capitals, or the widest letter alone.
QHash<QString, QString> valuesAtCapacity(bool widest)
{
    const QString words = QStringLiteral("CENTRO ASSISTENZA CALDAIE E BRUCIATORI ");
    QHash<QString, QString> values;
    for (const FieldInfo &field : customers::TSchedaCliente().fields()) {
        if (field.def.flag)
            continue;
        QString value = field.def.name.left(field.def.capacity);
        while (value.size() < field.def.capacity)
            value += widest ? QStringLiteral("W") : words.at(value.size() % words.size());
        values.insert(field.def.name, value);
    }
    return values;
}

// Blanks are dropped before comparing, so a text broken across lines at a blank still matches.
QString noBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Every drawn text of the recording, in order, joined without blanks.
QString inkOf(const Recording &rec)
{
    return noBlanks(rec.textList().join(QString()));
}

// The line height of the 14-point Courier New print font on this device; the card test uses it as
// the margin and column unit.
int lineStep(QPaintDevice &device)
{
    return printLineHeight(printFont(QStringLiteral("Courier New"), 14, device, true, true), device);
}

// For a look at the paper: ORVANTIS_PRINT_OUT=<folder> keeps the printout as a PDF.
template <typename Draw> void keepPdf(const QString &name, bool landscape, const Draw &draw)
{
    // Without the variable nothing is written and the test runs on the recording device alone.
    const QString folder = qEnvironmentVariable("ORVANTIS_PRINT_OUT");
    if (folder.isEmpty())
        return;
    QPdfWriter pdf(QDir(folder).filePath(name));
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    draw(pdf);
}

// Each pair of texts on the same page must not overlap; shrinking one rectangle by a pixel on
// every side lets texts that only touch pass.
void expectNoOverlaps(const Recording &rec, const char *what)
{
    for (const DrawnText &t : rec.texts) {
        for (const DrawnText &o : rec.texts) {
            if (&o != &t && t.page == o.page)
                EXPECT_FALSE(t.rect.adjusted(1, 1, -1, -1).intersects(o.rect))
                    << what << ": " << t.text.toStdString() << " / " << o.text.toStdString();
        }
    }
}

TEST(CustomersPrintout, TheCardAtCapacityStaysWithinItsColumnsAndKeepsEveryCharacter)
{
    // Runs once with word padding and once with the widest letter, which gives the longest lines.
    for (bool widest : {false, true}) {
        const char *what = widest ? "W" : "words";
        customers::Card card;
        for (const auto &[field, value] : valuesAtCapacity(widest).asKeyValueRange())
            card.insert(field, value);
        // All four responsibility flags are ticked so the title row is printed too.
        for (const char *flag : {"Proprietario", "Occupante", "Amministratore", "Terzo"})
            card.insert(QString::fromLatin1(flag), QStringLiteral("S\u00EC"));
        const std::vector<CardRow> rows = customers::cardRows(card);

        keepPdf(QStringLiteral("Scheda-%1.pdf").arg(what), false,
                [&](QPdfWriter &pdf) { drawScheda(pdf, customers::kTitoloScheda, rows, kWhen); });
        auto rec = std::make_shared<Recording>();
        int h = 0;
        {
            // The device lives only in this block, so drawing has finished before the recording is
            // read.
            RecordingDevice device(rec);
            h = lineStep(device);
            drawScheda(device, customers::kTitoloScheda, rows, kWhen);
        }
        const QSize page = RecordingDevice::a4();
        for (const DrawnText &t : rec->texts) {
            const std::string text = std::string(what) + ": " + t.text.left(40).toStdString();
            // Every text keeps one line height from the left and right edges and ends on the page.
            EXPECT_GE(t.rect.left(), h - 0.5) << text;
            EXPECT_LE(t.rect.right(), page.width() - h + 0.5) << text;
            EXPECT_LE(t.rect.bottom(), page.height()) << text;
            // Underlined texts are the title and footer, which span the page and so skip the
            // column checks.
            if (t.underline())
                continue; // title and footer
            // Bold values start at 15 line heights or further right; plain labels end before that
            // column, so a long value never runs over its label.
            if (t.bold())
                EXPECT_GE(t.rect.left(), 15 * h - 0.5) << text; // a value
            else
                EXPECT_LT(t.rect.right(), 15 * h) << text; // a label
        }
        expectNoOverlaps(*rec, what);
        const QString ink = inkOf(*rec);
        // Every character of each label and value reaches the paper, in order.
        for (const CardRow &row : rows)
            EXPECT_TRUE(ink.contains(noBlanks(row.label + row.value))) << what << ": " << row.label.toStdString();
    }
}

TEST(CustomersPrintout, ListLinesAtCapacityStayWithinTheBoxAndKeepEveryCharacter)
{
    for (bool widest : {false, true}) {
        Record r(customers::TSchedaCliente());
        for (const auto &[field, value] : valuesAtCapacity(widest).asKeyValueRange())
            r.set(field, value);
        // A full customer line, a full list line and a short line, printed together on one list.
        const QStringList lines = {customers::rigaCliente(r), customers::rigaLista(r), QStringLiteral("Rossi Mario")};
        for (bool landscape : {false, true}) {
            const std::string what = std::string(widest ? "W" : "words") + (landscape ? ", landscape" : "");
            // Landscape swaps the A4 width and height.
            const QSize page = landscape ? RecordingDevice::a4().transposed() : RecordingDevice::a4();
            keepPdf(QStringLiteral("Elenco-%1-%2.pdf").arg(widest ? "W" : "words").arg(landscape), landscape,
                    [&](QPdfWriter &pdf) { drawElenco(pdf, QStringLiteral("Rubrica Clienti"), lines, kWhen); });
            auto rec = std::make_shared<Recording>();
            {
                RecordingDevice device(rec, page);
                drawElenco(device, QStringLiteral("Rubrica Clienti"), lines, kWhen);
            }
            for (const DrawnText &t : rec->texts) {
                // The list keeps a 200-unit margin on both sides and stays on the page.
                EXPECT_GE(t.rect.left(), 200 - 0.5) << what << ": " << t.text.toStdString();
                EXPECT_LE(t.rect.right(), page.width() - 200 + 0.5) << what << ": " << t.text.toStdString();
                EXPECT_LE(t.rect.bottom(), page.height()) << what << ": " << t.text.toStdString();
            }
            expectNoOverlaps(*rec, what.c_str());
            const QString ink = inkOf(*rec);
            for (const QString &line : lines)
                EXPECT_TRUE(ink.contains(noBlanks(line))) << what << ": " << line.toStdString();
            // A short line is drawn as before.
            const DrawnText *shortLine = rec->exact(QStringLiteral("Rossi Mario"));
            ASSERT_NE(shortLine, nullptr);
            EXPECT_EQ(shortLine->pixelSize(), 125);
        }
    }
}

} // namespace
