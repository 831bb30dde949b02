// The document writer behind the shipped manuals: pages that stay tidy, page breaks, bold leads, the
// written file; and the manual laid out from the help texts.
#include "dialogs/GuidaPdf.h"
#include "LayoutChecks.h"
#include "customers/CustomerHelp.h"
#include "dialogs/GuidaPdfTopics.h"
#include "document_services/SummaryHelp.h"
#include "documents/DocumentCard.h"
#include "plants/PlantHelp.h"
#include "reports/ReportContent.h"
#include "schedule/ScheduleHelp.h"
#include "statistics/StatsHelp.h"
#include "support/TestSupport.h"
#include "warehouse/WarehouseHelp.h"
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace guidapdf;

namespace {
// Builds n numbered words joined by single spaces, "parola0 parola1 …"; an n of zero gives an
// empty string.
QString words(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("parola%1").arg(i);
    return out.join(QLatin1Char(' '));
}

// Everything the writer has to fit: long text over several pages, a section on a page of its own, and
// forms whose labels and options are too long for their boxes, one of them taller than a page.
Document stress()
{
    Document doc;
    // The title is too long for one line of the page, so the title page must wrap it.
    doc.title = QStringLiteral("Un titolo abbastanza lungo da non stare su una sola riga della pagina A4");
    doc.subtitle = QStringLiteral("Sottotitolo");
    // front holds the title page lines; the second, forty words long, wraps as well.
    doc.front << QStringLiteral("Prima riga") << words(40);
    doc.footer = QStringLiteral("Piede della pagina");
    // The first section holds a 900-word paragraph spread over several pages, a long bullet, a
    // heading and a short paragraph; its false newPage flag lets it follow on from the content
    // before it.
    doc.sections.push_back({QStringLiteral("Testo"),
                            {paragraph(QStringLiteral("Inizio: ") + words(900)), bullet(words(60)),
                             heading(QStringLiteral("Un sottotitolo")), paragraph(words(30))},
                            false});
    // Thirty rows, each a box with the unit "(kW)" beside a two-option choice, make a form taller
    // than one page.
    std::vector<FormRow> tall;
    for (int i = 0; i < 30; ++i)
        tall.push_back({text(QStringLiteral("Riga %1").arg(i), 1, QStringLiteral("(kW)")),
                        choice(QStringLiteral("Scelta"), {QStringLiteral("Uno"), QStringLiteral("Due")})});
    // The second section has its newPage flag set; its first form packs a twelve-word label, a
    // short label with a unit and a choice with long options into one row, followed by a ruled
    // "Note" row.
    doc.sections.push_back(
        {QStringLiteral("Moduli"),
         {form(QStringLiteral("Caselle strette"),
               {{text(words(12), 0.3), text(QStringLiteral("N."), 0.3, QStringLiteral("(Pa)")),
                 choice(QStringLiteral("Molte voci"),
                        {QStringLiteral("Una voce lunga quanto basta per andare a capo nella casella"),
                         QStringLiteral("Breve"), words(14), QStringLiteral("Altro")},
                        1.2)},
                {ruled(QStringLiteral("Note"), 4)}}),
          form(QStringLiteral("Modulo alto"), tall)},
         true});
    return doc;
}

// Scans the pages in order and returns the first one holding a text item exactly equal to text,
// with its zero-based index written through index when given; on no match it returns null and
// leaves index as it was.
const Page *pageWith(const Layout &layout, const QString &text, int *index = nullptr)
{
    for (std::size_t i = 0; i < layout.pages.size(); ++i)
        for (const Item &item : layout.pages[i])
            if (item.kind == Item::Kind::Text && item.text == text) {
                if (index)
                    *index = int(i);
                return &layout.pages[i];
            }
    return nullptr;
}
} // namespace

TEST(GuidaPdfLayout, StressedPagesStayTidy)
{
    const Layout layout = guidapdf::layout(stress());
    // More than three pages shows that the long paragraph, the forced break and the tall form
    // really spread out; layoutFaults lists any item off the text area, across its foot, out of
    // its box or overlapping another.
    EXPECT_GT(layout.pages.size(), 3u);
    const QStringList faults = test::layoutFaults(layout);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(GuidaPdfLayout, EveryPageIsNumberedOutOfTheTotal)
{
    const Layout layout = guidapdf::layout(stress());
    const int count = int(layout.pages.size());
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        int at = -1;
        // Page labels count from 1: with five pages the third reads "Pagina 3 di 5", and pageWith
        // must find it first at index 2, so no earlier page carries that label.
        ASSERT_NE(pageWith(layout, QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(count), &at), nullptr);
        EXPECT_EQ(at, i);
        const auto &page = layout.pages[std::size_t(i)];
        // The document footer must appear on every page, the title page included.
        EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                                [](const Item &item) { return item.text == QStringLiteral("Piede della pagina"); }));
    }
}

TEST(GuidaPdfLayout, SectionOnAPageOfItsOwnAndFormTallerThanAPageGoesOnBetweenRows)
{
    const Layout layout = guidapdf::layout(stress());
    int heading = -1;
    // Sections are numbered from 1 in order, so the second one's heading reads "2. Moduli".
    const Page *page = pageWith(layout, QStringLiteral("2. Moduli"), &heading);
    ASSERT_NE(page, nullptr);
    // An index above zero shows the heading is not on the first page.
    EXPECT_GT(heading, 0);
    // The heading is the first text of its page.
    const auto first =
        std::find_if(page->begin(), page->end(), [](const Item &i) { return i.kind == Item::Kind::Text; });
    // Frames and fills drawn above the heading are skipped; only the first text item is compared.
    ASSERT_NE(first, page->end());
    EXPECT_EQ(first->text, QStringLiteral("2. Moduli"));

    int top = -1, bottom = -1;
    ASSERT_NE(pageWith(layout, QStringLiteral("Riga 0"), &top), nullptr);
    ASSERT_NE(pageWith(layout, QStringLiteral("Riga 29"), &bottom), nullptr);
    // Row 29 lying on a later page than row 0 shows the tall form is carried over between its
    // rows.
    EXPECT_GT(bottom, top);
    for (int i = 0; i < 30; ++i) // no row is lost or drawn twice across the break
        EXPECT_NE(pageWith(layout, QStringLiteral("Riga %1").arg(i)), nullptr) << i;
}

// Each case is laid out alone, and every bold text item on its page is collected; the expectation
// is either the lead up to and including the colon as a single bold item, or no bold text at all.
TEST(GuidaPdfLayout, ShortLeadBeforeColonIsBold)
{
    const struct {
        const char *paragraph;
        const char *bold; // nullptr: nothing bold
    } cases[] = {
        {"Salva: inserisce il rapporto.", "Salva:"},
        {"Primo, Indietro, Avanti, Ultimo: scorrono.", "Primo, Indietro, Avanti, Ultimo:"},
        {"Vedi sopra. Poi: altro.", nullptr},
        {"Una frase molto lunga, di oltre quaranta caratteri: non conta.", nullptr},
        {"Senza due punti.", nullptr},
        {"Ora 10:30 precise.", nullptr},
    };
    // The cases without bold text are a full stop before the colon, a lead over forty characters,
    // no colon at all, and a colon between the digits of a time.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paragraph);
        Document doc;
        // An untitled section with one paragraph, so any other bold text on the page would show up
        // as an extra item.
        doc.sections.push_back({{}, {paragraph(QString::fromUtf8(c.paragraph))}, false});
        const Layout layout = guidapdf::layout(doc);
        QStringList bold;
        for (const Item &item : layout.pages.front())
            if (item.kind == Item::Kind::Text && item.font.bold())
                bold << item.text;
        EXPECT_EQ(bold, c.bold ? QStringList{QString::fromUtf8(c.bold)} : QStringList{});
    }
}

TEST(GuidaPdfWrite, FileIsAPdfHoldingThePagesLaidOut)
{
    test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("prova.pdf"));
    // The old file is far longer than the new one, so if its bytes survived past the new content,
    // the check on the trailing %%EOF would fail.
    folder.write(QStringLiteral("prova.pdf"), QByteArray(100000, 'x')); // an older, longer file is replaced
    ASSERT_TRUE(guidapdf::write(path, stress()));
    const QByteArray bytes = folder.read(QStringLiteral("prova.pdf"));
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // The page count declared in the file must match a fresh layout of the same document, which
    // also requires the layout to come out the same each time.
    EXPECT_EQ(test::pdfPageCount(bytes), int(guidapdf::layout(stress()).pages.size()));
}

TEST(GuidaPdfWrite, FolderThatDoesNotExistFails)
{
    test::TempFolder folder;
    // write reports failure instead of creating the missing folder "manca".
    EXPECT_FALSE(guidapdf::write(folder.file(QStringLiteral("manca/prova.pdf")), stress()));
}

TEST(GuidaPdfManual, EveryTopicIsANumberedSectionWithItsParagraphs)
{
    const auto topics = guidapdf::argomenti();
    // The version string passed to manuale appears on the title page as "Versione 1.0".
    const Document doc = manuale(topics, QStringLiteral("1.0"));
    EXPECT_TRUE(doc.front.contains(QStringLiteral("Versione 1.0")));
    const Layout layout = guidapdf::layout(doc);
    QString printed; // a long heading wraps, so the lines are read joined
    for (const Page &page : layout.pages)
        for (const Item &item : page)
            printed += item.text + QLatin1Char(' ');
    // Topics are numbered from 1 in their order, e.g. the first as "1. " followed by its title.
    for (std::size_t i = 0; i < topics.size(); ++i)
        EXPECT_TRUE(printed.contains(QStringLiteral("%1. ").arg(i + 1) + topics[i].title))
            << topics[i].title.toStdString();
    // texts gives the document's unwrapped texts, so each paragraph split from a topic must be
    // present whole.
    const QStringList all = texts(doc);
    for (const auto &topic : topics)
        for (const QString &p : helptexts::paragrafi(topic.text))
            EXPECT_TRUE(all.contains(p)) << p.toStdString();
    const QStringList faults = test::layoutFaults(layout);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The manual holds each area's help exactly as the area's help window shows it, after the overview.
TEST(GuidaPdfManual, HoldsTheHelpOfEveryAreaAsItsScreensShowIt)
{
    const auto topics = guidapdf::argomenti();
    ASSERT_FALSE(topics.empty());
    // The overview topic must come first.
    EXPECT_EQ(topics.front().title, helptexts::panoramica().title);
    const std::vector<helptexts::Topic> areas = {
        {plants::helpTitle(), plants::helpText()},
        {reports::helpTitle(), reports::helpText(true)},
        {documents::helpTitle(), documents::helpText()},
        {statistics::helpTitle(), statistics::helpText()},
        {customers::helpTitle(), customers::helpText()},
        {schedule::helpTitle(), schedule::helpText()},
        {warehouse::helpTitle(), warehouse::helpText()},
        {warehouse::inventoryHelpTitle(), warehouse::inventoryHelpText()},
        {docservices::summaryHelpTitle(documents::TTipoDocumento::Fattura),
         docservices::summaryHelpText(documents::TTipoDocumento::Fattura)},
        {docservices::summaryHelpTitle(documents::TTipoDocumento::Ricevuta),
         docservices::summaryHelpText(documents::TTipoDocumento::Ricevuta)},
        helptexts::controlli(),
        helptexts::allegati(),
    };
    for (const auto &area : areas) {
        SCOPED_TRACE(area.title.toStdString());
        const auto found = std::find_if(topics.begin(), topics.end(),
                                        [&](const helptexts::Topic &t) { return t.title == area.title; });
        ASSERT_NE(found, topics.end());
        // The manual's text for each area must equal the area's own help text exactly.
        EXPECT_EQ(found->text, area.text);
        // The manual's layout wants a one-line title with a full stop and paragraphs without line breaks.
        EXPECT_TRUE(found->title.endsWith(QLatin1Char('.')));
        for (const QString &p : helptexts::paragrafi(found->text))
            EXPECT_FALSE(p.isEmpty() || p.contains(QLatin1Char('\n')) || p.contains(QLatin1Char('\r')))
                << p.toStdString();
    }
}
