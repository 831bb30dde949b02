// The two references of the work-sheets menu: what they cover, how they lie on the page, and that the
// build ships them beside the program.
#include "reports/ReferenceDocs.h"
#include "LayoutChecks.h"
#include "reports/ReportContent.h"
#include "reports/ReportTypes.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace guidapdf;

namespace {
// Collects the text of every heading block across all sections, in document order.
QStringList headings(const Document &doc)
{
    QStringList out;
    for (const Section &s : doc.sections)
        for (const Block &b : s.blocks)
            if (b.kind == Block::Kind::Heading)
                out << b.text;
    return out;
}

// Returns the first section whose title matches exactly, or null.
const Section *sectionTitled(const Document &doc, const QString &title)
{
    for (const Section &s : doc.sections)
        if (s.title == title)
            return &s;
    return nullptr;
}

// Wraps one section in a document of its own, so texts returns that section's labels only.
QStringList labels(const Section &section)
{
    Document one;
    one.sections.push_back(section);
    return texts(one);
}
} // namespace

TEST(ReferenceNote, EveryReportTypeHasItsPageAndItsFiles)
{
    const Document doc = referencedocs::note();
    const QString all = texts(doc).join(QLatin1Char('\n'));
    // Report types 1 to 4 pair with these archive names in this order, by index n - 1.
    const char *const archives[] = {"Gruppi Termici", "Gruppi Frigo", "Scambiatori", "Cogeneratori"};
    for (int n = 1; n <= 4; ++n) {
        const reports::ReportType &type = reports::reportType(n);
        SCOPED_TRACE(type.annex.toStdString());
        EXPECT_TRUE(all.contains(type.extension));
        EXPECT_TRUE(all.contains(type.exportFile));
        EXPECT_TRUE(
            all.contains(QStringLiteral("Importa riprende i dati dall'archivio ") + QLatin1String(archives[n - 1])));
        // The annex page is found by a title starting with "Allegato ", the annex and a colon.
        const auto page = std::find_if(doc.sections.begin(), doc.sections.end(), [&](const Section &s) {
            return s.title.startsWith(QStringLiteral("Allegato ") + type.annex + QLatin1Char(':'));
        });
        ASSERT_NE(page, doc.sections.end());
        EXPECT_TRUE(page->newPage);
        // Sections C to F of the report, in their order.
        QStringList letters;
        for (const Block &b : page->blocks)
            if (b.kind == Block::Kind::Heading)
                letters << b.text.left(1);
        // removeDuplicates keeps first occurrences, so several headings of one section still leave
        // C, D, E and F once each in page order.
        letters.removeDuplicates();
        EXPECT_EQ(letters, (QStringList{"C", "D", "E", "F"}));
    }
}

// Section titles as the editors show them, so that the notes and the screen use the same names.
TEST(ReferenceNote, NamesEverySectionOfTheBuiltEditorsAsOnScreen)
{
    const QStringList inNotes = headings(referencedocs::note());
    int built = 0;
    for (int n = 1; n <= 4; ++n) {
        const reports::ReportType &type = reports::reportType(n);
        // Types without content have no editor and are skipped; built must end above zero so the
        // loop checks at least one type.
        if (!type.content)
            continue;
        ++built;
        for (const reports::Section &section : type.content->sections)
            for (const reports::Line &line : section.lines)
                if (line.kind == reports::Line::Kind::Title)
                    EXPECT_TRUE(inNotes.contains(line.text))
                        << type.annex.toStdString() << ": " << line.text.toStdString();
    }
    EXPECT_GT(built, 0);
}

TEST(ReferenceLibretto, OneCardPerPlantKindEachOnAPageOfItsOwn)
{
    const struct {
        int kind;
        const char *unit;
        const char *own; // a box only this kind has
    } kinds[] = {
        {1, "GRUPPO TERMICO GT", "Data installazione"},
        {2, "GRUPPO FRIGO GF", "N° circuiti"},
        {3, "SCAMBIATORE SC", "Acqua surriscaldata"},
        {4, "COGENERATORE CG", "Tipologia"},
    };
    const Document doc = referencedocs::libretto();
    const Layout layout = guidapdf::layout(doc);
    // Five pages means each card fits on a single page, so card kind k lies on page index k after
    // the title page at index 0.
    ASSERT_EQ(layout.pages.size(), 5u); // the title page, then the four cards
    for (const auto &k : kinds) {
        const QString title = referencedocs::cardTitle(k.kind);
        SCOPED_TRACE(title.toStdString());
        const Section *card = sectionTitled(doc, title);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->newPage);
        const QStringList boxes = labels(*card);
        for (const char *common :
             {"Codice catasto", "Sito nel Comune", "Fabbricante", "Modello", "Matricola", "Durezza totale dell'acqua",
              "Cognome", "Codice fiscale", "Partita IVA", "Titolo di responsabilità", "Terzo Responsabile",
              "Documento allegato 3: descrizione"})
            EXPECT_TRUE(boxes.contains(QString::fromUtf8(common))) << common;
        EXPECT_TRUE(boxes.contains(QString::fromUtf8(k.unit)));
        EXPECT_TRUE(boxes.contains(QString::fromUtf8(k.own)));
        const auto &page = layout.pages[std::size_t(k.kind)];
        EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const Item &i) { return i.text == title; }));
        EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                                [&](const Item &i) { return i.text == QStringLiteral("Documenti allegati"); }));
    }
    // A kind past the four known ones throws out_of_range.
    EXPECT_THROW(referencedocs::cardTitle(5), std::out_of_range);
}

class ReferenceDocsLayout : public ::testing::TestWithParam<int>
{
protected:
    // Parameter 0 selects the plant-card document; any other value selects the notes.
    static Document document(int which) { return which == 0 ? referencedocs::libretto() : referencedocs::note(); }
};

TEST_P(ReferenceDocsLayout, PagesStayTidy)
{
    const QStringList faults = test::layoutFaults(guidapdf::layout(document(GetParam())));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The build writes both documents beside the program, as the writer lays them out today.
TEST_P(ReferenceDocsLayout, ShippedBesideTheProgram)
{
    const QString name = GetParam() == 0 ? referencedocs::kLibretto : referencedocs::kNote;
    // The folder comes from a build definition where both documents are written.
    QFile pdf(QDir(QStringLiteral(ORVANTIS_BIN_DIR)).filePath(name));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdf.fileName().toStdString();
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // The shipped file must have as many pages as today's layout, so it goes stale when the layout
    // changes until the build writes it again.
    EXPECT_EQ(test::pdfPageCount(bytes), int(guidapdf::layout(document(GetParam())).pages.size()));
}

// Runs each parameterized test once for each document.
INSTANTIATE_TEST_SUITE_P(LibrettoAndNote, ReferenceDocsLayout, ::testing::Values(0, 1));
