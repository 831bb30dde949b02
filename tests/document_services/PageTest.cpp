// The printed document on a recording device and once through PDF: texts at their places, amounts
// right-aligned at their column's end, every text inside its room at the longest values the card holds,
// the logo in its box with its proportions.
#include "document_services/DocumentPage.h"
#include "document_services/DocumentSettings.h"
#include "document_services/RiepilogoPrint.h"
#include "documents/DocumentKinds.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace docservices;
using documents::TTipoDocumento;

namespace {

const double kWidth = 9921; // A4 at 1200 dpi
// Device pixels per document unit: the page width divided by the units across it. Every expected
// place below is given in units and multiplied by u.
const double u = kWidth / kDocumentUnits;

// An invoice as the editor's controls hold it. The customer's tax code is empty, so its line is
// expected to be left out.
QHash<QString, QString> invoiceCard()
{
    QHash<QString, QString> card = {
        {"txtDitta", "Termoidraulica Bianchi Srl"},
        {"txtViaDitta", "Via Roma 12"},
        {"txtCapDitta", "20100"},
        {"txtCittaDitta", "Milano"},
        {"txtProvDitta", "MI"},
        {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "BNCMRA70A01F205X"},
        {"txtNumFatt", "12/2025"},
        {"txtData", "07/03/2025"},
        {"txtCliente", "Rossi Mario"},
        {"txtCodFiscCliente", ""},
        {"txtIvaCliente", "09876543210"},
        {"txtQuant01", "2"},
        {"txtDesc01", "Pulizia caldaia"},
        {"txtPrezzo01", "50,00"},
        {"txtImporto01", "100,00"},
        {"txtTotImponibile", "100,00"},
        {"txtPercIva", "22"},
        {"txtTotImposta", "22,00"},
        {"txtTotIva", "122,00"},
        {"txtTotEsente", "0,00"},
        {"txtTotFattura", "122,00"},
        {"memImpianto", "Gruppi termici o caldaie"},
        {"memPotenzaMax", "24"},
    };
    return card;
}

// Draws one copy of the kind's page onto a recording device. The device and painter live in an
// inner block, so drawing has finished before the recording is returned.
std::shared_ptr<test::Recording> draw(const QHash<QString, QString> &card, const QImage &logo = defaultLogo(),
                                      TTipoDocumento tipo = TTipoDocumento::Fattura)
{
    auto recording = std::make_shared<test::Recording>();
    {
        test::RecordingDevice device(recording);
        QPainter p(&device);
        drawDocumentCopy(p, device, documentPage(serviceKind(tipo)), card, logo);
    }
    return recording;
}

} // namespace

TEST(DocumentPage, TextsStandAtTheirPlacesAndAmountsEndAtTheirColumns)
{
    const auto r = draw(invoiceCard());
    const struct {
        const char *text;
        double x;   // left edge in units; < 0: right edge at -x
        double y;   // top in units
        int size96; // 1/96 inch
    } expected[] = {
        {"Termoidraulica Bianchi Srl", 12, 64, 12},
        {"20100 Milano MI", 12, 72, 12},
        {"P.I. 01234567890  C.F. BNCMRA70A01F205X", 12, 76, 12},
        {"FATTURA N. 12/2025", 96, 15, 12},
        {"Data emissione: 07/03/2025", 96, 20, 12},
        {"Spettabile", 94, 29, 12},
        {"Partita IVA:    09876543210", 94, 51, 12},
        {"Riferimenti:", 94, 57, 12},
        {"Descrizione", 87.2, 96, 10},
        {"Pulizia caldaia", 56.8, 102, 9},
        {"50,00", -154.2, 102, 9},
        {"100,00", -185, 102, 9},
        {"TOTALE FATTURA", 159.4, 225.5, 9},
        {"122,00", -185, 231, 12},
        {"TIPOLOGIA IMPIANTO:", 13, 238.5, 8},
        {"24 (kW)", 102.5, 241.5, 8},
        {"CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.", 12, 270.6, 8},
    };
    for (const auto &e : expected) {
        // Takes the last text with the expected string. For a right-aligned entry, only a text
        // whose right edge lies within two units of the column end counts, so equal strings in
        // other columns are passed over.
        const test::DrawnText *t = nullptr;
        for (const test::DrawnText &d : r->texts)
            if (d.text == QString::fromUtf8(e.text) && (e.x > 0 ? true : std::abs(d.rect.right() + e.x * u) < 2 * u))
                t = &d;
        ASSERT_NE(t, nullptr) << e.text;
        // Left edges are checked within one pixel, right edges within three and tops within two.
        if (e.x > 0)
            EXPECT_NEAR(t->x(), e.x * u, 1) << e.text;
        else
            EXPECT_NEAR(t->rect.right(), -e.x * u, 3) << e.text;
        EXPECT_NEAR(t->top(), e.y * u, 2) << e.text;
        // Sizes in 1/96 inch become pixels at 1200 dpi: 12 gives 150, and 9 gives 112.5, rounded
        // to 113.
        EXPECT_EQ(t->pixelSize(), qRound(e.size96 * 1200 / 96.0)) << e.text;
    }
    // No tax code: its line is left out and the next lines keep their places.
    EXPECT_EQ(r->find(QStringLiteral("Codice fiscale:")), nullptr);
    // The frame, the title box in peach puff and the grand total's heading cell in orange.
    bool peach = false, orange = false;
    for (const test::DrawnShape &s : r->rects) {
        // The title box is found by its fill and a left edge at 94 units, the total's cell by its
        // fill and a top at 224 units; both allow two pixels of slack.
        peach |= s.brush.color() == QColor(0xFF, 0xDA, 0xB9) && std::abs(s.rect.left() - 94 * u) < 2;
        orange |= s.brush.color() == QColor(0xFF, 0xA5, 0x00) && std::abs(s.rect.top() - 224 * u) < 2;
    }
    EXPECT_TRUE(peach);
    EXPECT_TRUE(orange);
}

TEST(DocumentPage, EveryTextStaysInItsRoomAtTheLongestValues)
{
    // Every box filled to its field's length with wide letters; the notes to 250 characters.
    QHash<QString, QString> card;
    // Flags are skipped; every text field gets as many W's as its capacity, W being a wide letter.
    for (const FieldInfo &f : documents::schedaDocumento().fields())
        if (!f.def.flag)
            card.insert(documents::controlName(f), QString(f.def.capacity, QLatin1Char('W')));
    // The page's text rooms, in units, against which every drawn text is checked.
    const DocumentPage &page = documentPage(serviceKind(TTipoDocumento::Preventivo));
    const auto r = draw(card, defaultLogo(), TTipoDocumento::Preventivo);
    ASSERT_FALSE(r->texts.empty());
    for (const test::DrawnText &d : r->texts) {
        bool inside = false;
        for (const DocText &t : page.texts) {
            const QRectF room(QPointF(t.left * u, t.y * u), QPointF(t.right * u, t.bottom * u));
            // A text passes if some room, widened by one pixel on each side, holds its whole
            // rectangle.
            if (room.adjusted(-1, -1, 1, 1).contains(d.rect))
                inside = true;
        }
        // On failure, prints the text's start and its rectangle converted back to units.
        EXPECT_TRUE(inside) << d.text.left(40).toStdString() << " at " << d.rect.x() / u << "," << d.rect.y() / u
                            << " to " << d.rect.right() / u << "," << d.rect.bottom() / u;
    }
    // Nothing typed is lost: the notes wrap, the other values are drawn whole.
    QString notes;
    // Gathers the texts whose tops lie between 90 and 95 units and whose left edges are at 24
    // units or further right, which are the notes' wrapped lines. Joined, they must hold all 250
    // W's.
    for (const test::DrawnText &d : r->texts)
        if (d.top() >= 90 * u && d.top() < 95 * u && d.x() >= 24 * u - 1)
            notes += d.text;
    EXPECT_EQ(notes.count(QLatin1Char('W')), 250);
    // Some drawn text holds 55 W's in a row, a value drawn whole.
    EXPECT_NE(r->find(QString(55, QLatin1Char('W'))), nullptr);
}

TEST(DocumentPage, TheLogoKeepsItsProportionsInsideItsBox)
{
    // A logo six times wider than it is tall.
    QImage wide(600, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const auto r = draw(invoiceCard(), wide);
    ASSERT_EQ(r->pictures.size(), 1u);
    const QRectF target = r->pictures[0].target;
    // The box runs from 12 to 90 units across and from 12 to 60 down, so it is 78 by 48. A 6 to 1
    // image fills the 78 units of width and takes 13 units of height, which keeps it inside the
    // box.
    EXPECT_NEAR(target.width() / target.height(), 6.0, 0.01);
    EXPECT_NEAR(target.width(), 78 * u, 1);
    EXPECT_TRUE(QRectF(QPointF(12 * u, 12 * u), QPointF(90 * u, 60 * u)).adjusted(-1, -1, 1, 1).contains(target));
}

TEST(DocumentPage, ThroughPdfTheTextsLandWhereTheyShould)
{
    // Word positions are read back from the PDF with pdftotext; without the tool the test is
    // skipped.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("fattura.pdf"));
    {
        // 1200 dpi with zero margins on A4, so the painter's pixels match the recording device's
        // and the same unit places apply.
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p(&pdf);
        drawDocumentCopy(p, pdf, documentPage(serviceKind(TTipoDocumento::Fattura)), invoiceCard(), defaultLogo());
    }
    QProcess run;
    // With -bbox, pdftotext writes each word and its box in points, as HTML, to standard output.
    run.start(pdftotext, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    ASSERT_TRUE(run.waitForFinished(30000));
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    // Word boxes in points (A4: 595.3 wide): one unit is 595.3 / 200.5 points.
    const double pt = 595.28 / kDocumentUnits;
    // Returns the box of the first word equal to w, or a null rectangle when there is none.
    const auto word = [&](const QString &w) {
        const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                                   "yMax=\"([0-9.]+)\">") +
                                    QRegularExpression::escape(w) + QStringLiteral("</word>"));
        const auto m = re.match(html);
        return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                            : QRectF();
    };
    const QRectF title = word(QStringLiteral("FATTURA"));
    // On failure, shows the start of the output to tell a missing word from a missing tool output.
    ASSERT_FALSE(title.isNull()) << html.left(400).toStdString();
    EXPECT_NEAR(title.left(), 96 * pt, 1.5);
    EXPECT_NEAR(title.top(), 15 * pt, 2);
    const QRectF customer = word(QStringLiteral("Rossi"));
    EXPECT_NEAR(customer.left(), 94 * pt, 1.5);
    EXPECT_NEAR(customer.top(), 33 * pt, 2);
    const QRectF grandTotal = word(QStringLiteral("TOTALE")); // the first: TOTALE IMPONIBILE
    EXPECT_NEAR(grandTotal.left(), 15.3 * pt, 1.5);
    const QRectF price = word(QStringLiteral("50,00"));
    // The price ends at its column end, 154.2 units, as it does on the recording device.
    EXPECT_NEAR(price.right(), 154.2 * pt, 1.5);
}

TEST(SummaryPrint, TheSumsBeginANewPageWhenTheyNoLongerFitBelowTheEntries)
{
    const QStringList labels = {QStringLiteral("\u20AC 1,00"), QStringLiteral("\u20AC 2,00"),
                                QStringLiteral("\u20AC 3,00"), QStringLiteral("\u20AC 4,00")};
    // A fixed time, so the footer text can be matched exactly.
    const QDateTime when(QDate(2025, 6, 1), QTime(8, 5, 9));
    // Landscape A4: how many entries fill the first page, then a run that leaves too little room for the sums.
    const QSize landscape(14031, 9921);
    int perPage = 0;
    {
        auto r = std::make_shared<test::Recording>();
        test::RecordingDevice device(r, landscape);
        QPainter p(&device);
        // Two hundred entries overfill the first page; the entries counted on page 1 tell how many
        // fit on it.
        drawRiepilogo(p, device, QStringLiteral("Fatture emesse nel mese di marzo 2025"), QStringList(200, "x"), labels,
                      when);
        // Ends the painter so every page is recorded before counting.
        p.end();
        for (const test::DrawnText &t : r->texts)
            perPage += t.page == 1 && t.text == QLatin1String("x") ? 1 : 0;
    }
    // More than 10 fit, so perPage - 8 is still a positive run.
    ASSERT_GT(perPage, 10);
    // With perPage - 8 entries, the entries fit on page 1 but leave too little room for the sums,
    // which move to page 2. Three entries leave room, so everything stays on page 1.
    for (int entries : {perPage - 8, 3}) {
        auto r = std::make_shared<test::Recording>();
        {
            test::RecordingDevice device(r, landscape);
            QPainter p(&device);
            // The heading has spaces around it; the printed heading checked below has them
            // trimmed.
            drawRiepilogo(p, device, QStringLiteral(" Fatture emesse nel mese di marzo 2025 "),
                          QStringList(entries, QStringLiteral("x")), labels, when);
        }
        const test::DrawnText *total = r->exact(QStringLiteral("TOTALE:       \u20AC 4,00"));
        const test::DrawnText *first = r->exact(QStringLiteral("Imponibile:   \u20AC 1,00"));
        const test::DrawnText *footer = r->find(QStringLiteral("Stampa eseguita in data 01/06/2025 alle ore 08:05:09"));
        ASSERT_TRUE(total && first && footer) << entries;
        // The first sum, the total and the footer share one page, and the footer ends inside it.
        EXPECT_EQ(first->page, total->page);
        EXPECT_EQ(footer->page, total->page);
        EXPECT_LE(footer->rect.bottom(), landscape.height()) << entries;
        EXPECT_EQ(total->page, entries == 3 ? 1 : 2) << entries;
        EXPECT_NE(r->exact(QStringLiteral("Tipologia riepilogo: Fatture emesse nel mese di marzo 2025")), nullptr);
    }
}

// A summary heading too long for one line wraps at the title's own size; the entries, the sums and the footer
// follow its last line, within the page.
TEST(SummaryPrint, ALongHeadingWrapsAndTheSummaryFollowsIt)
{
    // Three copies of a long sentence, ending with a space; the printed heading is expected
    // trimmed.
    const QString heading =
        QString("Fatture emesse nel primo trimestre dell'anno 2025 dai clienti del Nord ").repeated(3);
    const QString printed = QStringLiteral("Tipologia riepilogo: ") + heading.trimmed();
    const QStringList labels = {QStringLiteral("\u20AC 1,00"), QStringLiteral("\u20AC 2,00"),
                                QStringLiteral("\u20AC 3,00"), QStringLiteral("\u20AC 4,00")};
    const QSize landscape(14031, 9921);
    // Entry counts from a few up to around a page's worth, so the sums fall at different places.
    for (int count : {3, 30, 34, 36, 38, 40, 42, 44}) {
        auto r = std::make_shared<test::Recording>();
        {
            test::RecordingDevice device(r, landscape);
            QPainter p(&device);
            drawRiepilogo(p, device, heading, QStringList(count, QStringLiteral("x")), labels,
                          QDateTime(QDate(2025, 6, 1), QTime(8, 5, 9)));
        }
        QStringList lines;
        for (const test::DrawnText &t : r->texts) {
            // Texts drawn 175 pixels tall are the heading's lines. Each must be on page 1, with
            // the k-th line's top at k times the first text's top.
            if (t.pixelSize() == 175) {
                EXPECT_EQ(t.page, 1) << count;
                EXPECT_EQ(qRound(t.top()), qRound(r->texts.front().top() * (lines.size() + 1))) << count;
                lines << t.text;
            }
        }
        ASSERT_GE(lines.size(), 2) << count;
        // Joined with spaces, the lines give back the whole heading, so it wraps between words and
        // loses nothing.
        EXPECT_EQ(lines.join(' '), printed) << count;
        // h is the first heading line's top, which is also the step from one line to the next.
        const double h = r->texts.front().top();
        // The text right after the heading lines is the first entry, one empty line below the
        // heading, so its top is (lines + 2) times h.
        const test::DrawnText &first = r->texts.at(size_t(lines.size()));
        EXPECT_EQ(first.text, QStringLiteral("x"));
        EXPECT_NEAR(first.top(), (lines.size() + 2) * h, 1) << count;
        // Every text stays 200 pixels from the left and right page edges, with half a pixel of
        // slack, and ends above the page's bottom.
        for (const test::DrawnText &t : r->texts) {
            EXPECT_GE(t.rect.left(), 200 - 0.5) << count << ": " << t.text.toStdString();
            EXPECT_LE(t.rect.right(), landscape.width() - 200 + 0.5) << count << ": " << t.text.toStdString();
            EXPECT_LE(t.rect.bottom(), landscape.height()) << count << ": " << t.text.toStdString();
        }
        // No two drawn texts overlap, and every entry is drawn.
        EXPECT_EQ(r->overlapping(), QStringList()) << count;
        EXPECT_EQ(r->textList().count(QStringLiteral("x")), count);
    }
}
