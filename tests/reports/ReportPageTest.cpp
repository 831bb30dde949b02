// The printed type-1 page, drawn on a recording device: every square at its place, one "X" per ticked
// box, the values joined to their captions, and every caption within its room on A4.
#include "reports/ReportPage.h"
#include "PageTesting.h"
#include "reports/ReportTypeTables.h"
#include "reports/ReportTypes.h"
#include "support/RecordingDevice.h"
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace reports;
using namespace pagetest;

namespace {

// The check squares of the official Annex II form: "y: x field, x field ...", top-left corners in units.
const char *kSquares = R"(46: 40 Proprietario, 60 Occupante, 80 Amministratore, 120 Terzo
63: 70 ConformeSi, 76 ConformeNo, 170 LibUsoSi, 176 LibUsoNo
67: 70 LibImpiantoSi, 76 LibImpiantoNo, 170 LibCompilatoSi, 176 LibCompilatoNo
76: 92 RiscaldaNR, 112 RiscaldaAS, 126 RiscaldaFI, 143 RiscaldaAD, 163 RiscaldaCC
80: 92 AcsNR, 112 AcsAS, 126 AcsFI, 143 AcsAD, 163 AcsCC
89: 70 LocaleSi, 76 LocaleNo, 82 LocaleNc, 170 FumoSi, 176 FumoNo, 182 FumoNc
93: 70 GeneratoriSi, 76 GeneratoriNo, 82 GeneratoriNc, 170 TemperaturaSi, 176 TemperaturaNo, 182 TemperaturaNc
97: 70 OstruzioniSi, 76 OstruzioniNo, 82 OstruzioniNc, 170 PerditeSi, 176 PerditeNo, 182 PerditeNc
101: 70 DimensioniSi, 76 DimensioniNo, 82 DimensioniNc, 170 TenutaSi, 176 TenutaNo, 182 TenutaNc
110: 80 Singolo, 122 Modulare
114: 80 Tubo, 122 Calda
125: 12 Invernale, 55 Acs, 170 ComandoSi, 176 ComandoNo, 182 ComandoNc
129: 170 SicurezzaSi, 176 SicurezzaNo, 182 SicurezzaNc
130: 34 GPL, 55 Gas
133: 170 ScaricoSi, 176 ScaricoNo, 182 ScaricoNc
134: 34 Gasolio, 55 Altro
137: 170 PulitoSi, 176 PulitoNo, 182 PulitoNc
141: 55 Naturale, 72 Forzata, 170 RiflussoSi, 176 RiflussoNo, 182 RiflussoNc
145: 170 UniSi, 176 UniNo, 182 UniNc
174: 47 Valvole
178: 47 Isolamento
182: 47 Trattamento
186: 47 Sostituzione
228: 48 FunzionaSi, 58 FunzionaNo)";

std::vector<Square> officialSquares()
{
    return parseSquares(kSquares);
}

std::shared_ptr<test::Recording> draw(const CardSnapshot &card)
{
    return drawPage(pageAllegatoII(), card);
}

bool isSquare(const QRectF &r)
{
    return std::abs(r.width() - 3 * u) < 1 && std::abs(r.height() - 3 * u) < 1;
}

CardSnapshot filledCard()
{
    return pagetest::filledCard(1);
}

} // namespace

TEST(ReportsPageAllegatoII, EverySquareLiesAtItsPlace)
{
    const auto r = draw({});
    std::vector<QRectF> squares;
    for (const test::DrawnShape &s : r->rects)
        if (isSquare(s.rect))
            squares.push_back(s.rect);
    const auto expected = officialSquares();
    ASSERT_EQ(squares.size(), expected.size());
    for (const Square &s : expected) {
        const bool found = std::any_of(squares.begin(), squares.end(), [&](const QRectF &r) {
            return std::abs(r.left() - s.x * u) < 1 && std::abs(r.top() - s.y * u) < 1;
        });
        EXPECT_TRUE(found) << s.field.toStdString();
    }
    EXPECT_TRUE(marks(*r).empty()); // unticked boxes print empty squares
}

TEST(ReportsPageAllegatoII, EveryFlagOfTheRecordHasOneSquareAndItsX)
{
    QSet<QString> flags;
    for (const FieldInfo &field : reportType(1).record->fields())
        if (field.def.flag)
            flags.insert(field.def.name);
    QSet<QString> placed;
    for (const Square &s : officialSquares())
        placed.insert(s.field);
    EXPECT_EQ(placed, flags);

    // Each box ticked alone gives exactly one "X", in its own square.
    for (const Square &s : officialSquares()) {
        CardSnapshot card;
        card.ticked.insert(s.field);
        const auto found = marks(*draw(card));
        ASSERT_EQ(found.size(), 1u) << s.field.toStdString();
        EXPECT_NEAR(found[0].x(), (s.x + 0.5) * u, 1.5) << s.field.toStdString();
        EXPECT_NEAR(found[0].top(), s.y * u, 1.5) << s.field.toStdString();
        EXPECT_EQ(found[0].pixelSize(), 113);
        EXPECT_FALSE(found[0].bold());
    }
}

TEST(ReportsPageAllegatoII, OneXPerTickedBox)
{
    CardSnapshot card;
    for (const Square &s : officialSquares())
        card.ticked.insert(s.field);
    EXPECT_EQ(marks(*draw(card)).size(), officialSquares().size());
}

TEST(ReportsPageAllegatoII, FrameBoxesAndSignatureRules)
{
    const auto r = draw({});
    const auto hasRect = [&](double l, double t, double rt, double b, bool filled) {
        return std::any_of(r->rects.begin(), r->rects.end(), [&](const test::DrawnShape &s) {
            return std::abs(s.rect.left() - l * u) < 1 && std::abs(s.rect.top() - t * u) < 1 &&
                   std::abs(s.rect.right() - rt * u) < 1 && std::abs(s.rect.bottom() - b * u) < 1 &&
                   (s.brush.style() == Qt::SolidPattern) == filled;
        });
    };
    EXPECT_TRUE(hasRect(10, 10, 189, 274, false));
    const double cells[] = {12, 30, 48, 64, 80, 104, 120, 140, 160, 187};
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(hasRect(cells[i], 149, cells[i + 1], 161, false)) << i;
    EXPECT_TRUE(hasRect(12, 191, 187, 200, false));
    EXPECT_TRUE(hasRect(12, 200, 187, 209, false));
    EXPECT_TRUE(hasRect(12, 209, 187, 218, false));
    EXPECT_TRUE(hasRect(12, 270, 82, 270.1, true));
    EXPECT_TRUE(hasRect(100, 270, 170, 270.1, true));
}

TEST(ReportsPageAllegatoII, ValuesAreJoinedToTheirCaptions)
{
    CardSnapshot card = filledCard();
    card.texts[QStringLiteral("Gruppo")] = QString();
    card.texts[QStringLiteral("Fumi")] = QStringLiteral("120");
    const auto r = draw(card);
    struct Case {
        double x;
        double y;
        int pixels;
        bool bold;
        QString text;
    };
    const Case cases[] = {
        {142, 12, 138, true, QStringLiteral("ALLEGATO II (Art. 2)")},
        {142, 16.2, 125, false, QStringLiteral("Pagina (1) :  vPagina  di  vPagTot")},
        {45, 22, 113, false, QStringLiteral("Codice catasto: vCatasto")},
        {63, 34, 113, true, QStringLiteral("vCognomeResp")},
        {153, 34, 113, true, QStringLiteral("C.F.  vCodFiscResp")},
        {12, 42, 113, false,
         QStringLiteral("Indirizzo:  vIndirizzoResp  N. vNumResp   Comune: vComuneResp   Prov. vProvResp")},
        {12, 76, 113, false, QStringLiteral("Durezza totale dell'acqua:  vDurezza (\u00B0fr)")},
        {12, 106, 113, true, QStringLiteral("E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO TERMICO GT ")},
        {59, 134, 113, false, QStringLiteral("Altro: vAltroComb")},
        {13, 196, 113, false, QStringLiteral("vOsservazioni")},
        {12, 246, 113, false,
         QStringLiteral("Data del presente controllo:  vData                         Orario di arrivo/partenza presso "
                        "l'impianto:  vArrivo / vPartenza")},
        {12, 251, 113, false,
         QStringLiteral("Tecnico che ha effettuato il controllo:          Nome e Cognome:  vTecnico")},
    };
    for (const Case &c : cases) {
        const test::DrawnText *t = r->exact(c.text);
        ASSERT_NE(t, nullptr) << c.text.toStdString();
        EXPECT_NEAR(t->x(), c.x * u, 1.5) << c.text.toStdString();
        EXPECT_NEAR(t->top(), c.y * u, 1.5) << c.text.toStdString();
        EXPECT_EQ(t->pixelSize(), c.pixels) << c.text.toStdString();
        EXPECT_EQ(t->bold(), c.bold) << c.text.toStdString();
    }

    // A measurement is centred in its band: "120 °C" between 14 and 28.
    const test::DrawnText *fumi = r->exact(QStringLiteral("120 \u00B0C"));
    ASSERT_NE(fumi, nullptr);
    EXPECT_NEAR(fumi->rect.center().x(), 21 * u, 2);
    EXPECT_NEAR(fumi->top(), 157 * u, 1.5);
}

TEST(ReportsPageAllegatoII, PersonalNotesAndReportNumberAreNeverPrinted)
{
    const auto r = draw(filledCard());
    for (const test::DrawnText &t : r->texts) {
        EXPECT_FALSE(t.text.contains(QStringLiteral("vAnnotazioni"))) << t.text.toStdString();
        EXPECT_FALSE(t.text.contains(QStringLiteral("vNumRapporto"))) << t.text.toStdString();
    }
}

// Every character of the texts, blanks aside, in the order drawn.
QString inkOf(const test::Recording &r)
{
    QString ink;
    for (const test::DrawnText &t : r.texts)
        ink += t.text;
    return ink.remove(QLatin1Char(' '));
}

QString noBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Every text field of a type at its capacity: words of capital letters, or the widest letter alone.
CardSnapshot cardAtCapacity(int type, bool widest)
{
    CardSnapshot card;
    const QString words = QStringLiteral("IMPIANTO TERMICO CENTRALIZZATO DEL CONDOMINIO ");
    for (const FieldInfo &field : reportType(type).record->fields()) {
        if (field.def.flag || field.def.name == QStringLiteral("Annotazioni") ||
            field.def.name == QStringLiteral("NumRapporto"))
            continue;
        // The field's name first, so that each value can be told apart on paper.
        QString value = field.def.name.left(field.def.capacity);
        while (value.size() < field.def.capacity)
            value += widest ? QStringLiteral("W") : words.at(value.size() % words.size());
        card.texts.insert(field.def.name, value.trimmed());
    }
    return card;
}

bool crosses(const QRectF &text, double x)
{
    return text.left() < x - 1 && text.right() > x + 1;
}

// The note boxes of section F, alike on every type: (12, 191), (12, 200), (12, 209) to x 187, each 9 units high.
struct NoteBox {
    QString field;
    double top;
};
const NoteBox kNotes[] = {{QStringLiteral("Osservazioni"), 191},
                          {QStringLiteral("Raccomandazioni"), 200},
                          {QStringLiteral("Prescrizioni"), 209}};

// For a look at the page: ORVANTIS_PRINT_OUT=<folder> keeps it as a PDF.
void keepPdf(const QString &name, const PageTable &page, const CardSnapshot &card)
{
    const QString folder = qEnvironmentVariable("ORVANTIS_PRINT_OUT");
    if (folder.isEmpty())
        return;
    QPdfWriter pdf(QDir(folder).filePath(name));
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printReportPage(pdf, page, card);
}

class ReportsPageAtCapacity : public ::testing::TestWithParam<int>
{
};

// Every field full, of words or of the widest letter: each text stays within the frame, over no other
// text, across no box edge or square, at no less than the smallest share of its size, and every
// character typed reaches the paper.
TEST_P(ReportsPageAtCapacity, EveryFieldAtCapacityStaysInItsBoxAndWhole)
{
    const ReportType &type = reportType(GetParam());
    const PageTable &page = *type.page;
    for (bool widest : {false, true}) {
        const CardSnapshot card = cardAtCapacity(GetParam(), widest);
        keepPdf(QStringLiteral("Type%1-%2.pdf")
                    .arg(QString::number(GetParam()), widest ? QStringLiteral("W") : QStringLiteral("words")),
                page, card);
        auto r = std::make_shared<test::Recording>();
        {
            test::RecordingDevice device(r);
            printReportPage(device, page, card);
        }
        const char *filling = widest ? "W" : "words";
        const QString ink = inkOf(*r);
        for (auto it = card.texts.begin(); it != card.texts.end(); ++it)
            EXPECT_TRUE(ink.contains(noBlanks(it.value()))) << filling << ": " << it.key().toStdString();

        // Each text of the table starts at its place; filled with words, no smaller than the smallest share
        // of its size (a field full of the widest letter may need less).
        for (const PageSection &section : page.sections) {
            for (const PageText &item : section.texts) {
                const QString text = fillText(item.text, card);
                if (text.isEmpty())
                    continue;
                const int floor = int(std::ceil(pageFont(item.font, 1200).pixelSize() * 0.7));
                const auto at = std::find_if(r->texts.begin(), r->texts.end(), [&](const test::DrawnText &t) {
                    return !t.text.isEmpty() && text.startsWith(t.text.trimmed()) &&
                           std::abs(t.top() - item.y * u) < 1.5;
                });
                ASSERT_NE(at, r->texts.end()) << filling << ": " << text.left(40).toStdString();
                if (!widest)
                    EXPECT_GE(at->pixelSize(), floor) << filling << ": " << text.left(40).toStdString();
            }
        }

        for (const test::DrawnText &t : r->texts) {
            const std::string name = std::string(filling) + ": " + t.text.left(30).toStdString();
            // Within the frame.
            EXPECT_GE(t.rect.left(), 10 * u) << name;
            EXPECT_LE(t.rect.right(), 189 * u) << name;
            EXPECT_GE(t.rect.top(), 10 * u) << name;
            EXPECT_LE(t.rect.bottom(), 274 * u) << name;
            // Over no other text. Lines set 2.5 units apart, as the official forms set a caption's two
            // lines, touch only in the margin of their line boxes.
            const double margin = 0.15 * u;
            for (const test::DrawnText &o : r->texts) {
                if (&o != &t)
                    EXPECT_FALSE(
                        t.rect.adjusted(1, margin, -1, -margin).intersects(o.rect.adjusted(1, margin, -1, -margin)))
                        << name << " / " << o.text.toStdString();
            }
            // Across no box edge, over no square but its own mark's.
            for (const test::DrawnShape &s : r->rects) {
                if (!(t.rect.top() < s.rect.bottom() - 1 && s.rect.top() < t.rect.bottom() - 1))
                    continue;
                if (isSquare(s.rect)) {
                    if (t.text != QStringLiteral("X"))
                        EXPECT_FALSE(t.rect.intersects(s.rect)) << name;
                    continue;
                }
                EXPECT_FALSE(crosses(t.rect, s.rect.left()) || crosses(t.rect, s.rect.right())) << name;
            }
        }
        // A note lies wholly inside its box, below its caption.
        for (const NoteBox &box : kNotes) {
            int lines = 0;
            for (const test::DrawnText &t : r->texts) {
                if (!t.text.startsWith(box.field) &&
                    !(lines > 0 && t.top() > box.top * u && t.top() < (box.top + 9) * u))
                    continue;
                if (t.text.endsWith(QLatin1Char(':')))
                    continue;
                ++lines;
                EXPECT_GE(t.rect.left(), 12 * u) << filling << ' ' << box.field.toStdString();
                EXPECT_LE(t.rect.right(), 187 * u) << filling << ' ' << box.field.toStdString();
                EXPECT_GE(t.rect.top(), (box.top + 4) * u) << filling << ' ' << box.field.toStdString();
                EXPECT_LE(t.rect.bottom(), (box.top + 9) * u) << filling << ' ' << box.field.toStdString();
            }
            EXPECT_GE(lines, 2) << filling << ' ' << box.field.toStdString(); // 250 characters wrap
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ReportsPageAtCapacity, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int> &info) { return "Type" + std::to_string(info.param); });

// A long company name no longer runs into "P.IVA:": it is drawn smaller, still one line.
TEST(ReportsPageAllegatoII, ALongValueIsDrawnSmallerBeforeTheNextCaption)
{
    CardSnapshot card;
    const QString name = QStringLiteral("IMPIANTI TERMOIDRAULICI E CONDIZIONAMENTO ROSSI MARIO & FIGLI S.N.C. DI ROSSI "
                                        "GIUSEPPE, ANTONIO E LUIGI");
    card.texts.insert(QStringLiteral("RagioneResp"), name);
    card.texts.insert(QStringLiteral("IvaResp"), QStringLiteral("01234567890"));
    const auto r = draw(card);
    const test::DrawnText *company = r->exact(QStringLiteral("Ragione Sociale:  ") + name);
    const test::DrawnText *vat = r->exact(QStringLiteral("P.IVA:  01234567890"));
    ASSERT_NE(company, nullptr);
    ASSERT_NE(vat, nullptr);
    EXPECT_LT(company->rect.right(), vat->rect.left());
    EXPECT_LT(company->pixelSize(), 113);
    EXPECT_GE(company->pixelSize(), 80); // 70 % of 113
    EXPECT_NEAR(company->top(), 38 * u, 1.5);
    EXPECT_EQ(vat->pixelSize(), 113);
}

// What fits is drawn exactly as before: every text of the table at its own size and place.
TEST(ReportsPageAllegatoII, WhatFitsKeepsItsSizeAndPlace)
{
    CardSnapshot filled = filledCard();
    for (const char *cell :
         {"Fumi", "Comburente", "O2", "CO2", "Bacharach", "Corretto", "RendComb", "RendMin", "Modulo"})
        filled.texts[QString::fromLatin1(cell)] = QStringLiteral("120,5"); // the measurement cells are narrow
    for (const CardSnapshot &card : {CardSnapshot{}, filled}) {
        const auto r = draw(card);
        for (const PageSection &section : pageAllegatoII().sections) {
            for (const PageText &item : section.texts) {
                const QString text = fillText(item.text, card);
                int seen = 0;
                for (const test::DrawnText &t : r->texts) {
                    if (t.text != text)
                        continue;
                    if ((!item.centred() && std::abs(t.x() - item.x * u) > 1.5) || std::abs(t.top() - item.y * u) > 1.5)
                        continue; // the same words elsewhere on the page
                    ++seen;
                    EXPECT_EQ(t.pixelSize(), qRound(item.font.size * 12.5)) << text.toStdString();
                }
                if (!text.isEmpty())
                    EXPECT_GE(seen, 1) << text.toStdString();
            }
        }
    }
}

// Each caption (the page with an empty card) ends before whatever stands to its right on its row:
// the next text, a square, a box edge or the frame.
TEST(ReportsPageAllegatoII, EveryCaptionFitsItsPlaceOnA4)
{
    const auto r = draw({});
    ASSERT_FALSE(r->texts.empty());
    const auto overlaps = [](double top1, double bottom1, double top2, double bottom2) {
        return top1 < bottom2 - 0.5 && top2 < bottom1 - 0.5;
    };
    for (const test::DrawnText &t : r->texts) {
        double limit = 189 * u; // the frame
        const double left = t.rect.left();
        for (const test::DrawnText &o : r->texts) {
            if (o.rect.left() > left + 1 && overlaps(t.rect.top(), t.rect.bottom(), o.rect.top(), o.rect.bottom()))
                limit = std::min(limit, o.rect.left());
        }
        for (const test::DrawnShape &s : r->rects) {
            if (!overlaps(t.rect.top(), t.rect.bottom(), s.rect.top(), s.rect.bottom()))
                continue;
            for (double edge : {s.rect.left(), s.rect.right()})
                if (edge > left + 1)
                    limit = std::min(limit, edge);
        }
        EXPECT_LE(t.rect.right(), limit) << t.text.toStdString() << " runs " << (t.rect.right() - limit) / u
                                         << " units past its room";
    }
}

TEST(ReportsPageMachinery, FieldsAndCaptionsOfAText)
{
    EXPECT_EQ(fieldsOf(QStringLiteral("Indirizzo: {IndirizzoImp} N. {NumImp}")),
              QStringList({QStringLiteral("IndirizzoImp"), QStringLiteral("NumImp")}));
    EXPECT_EQ(captionOf(QStringLiteral("Indirizzo: {IndirizzoImp} N. {NumImp}")), QStringLiteral("Indirizzo:  N. "));
    CardSnapshot card;
    card.texts.insert(QStringLiteral("O2"), QStringLiteral("3,5"));
    EXPECT_EQ(fillText(QStringLiteral("{O2}%"), card), QStringLiteral("3,5%"));
}

TEST(ReportsPageMachinery, EveryFieldAPageNamesIsATextFieldOfItsRecord)
{
    for (int type = 1; type <= 4; ++type) {
        const PageTable *page = reportType(type).page;
        if (!page)
            continue;
        const RecordTable &record = *reportType(type).record;
        for (const PageSection &section : page->sections) {
            for (const PageText &t : section.texts)
                for (const QString &field : fieldsOf(t.text)) {
                    const FieldInfo *f = record.find(field);
                    ASSERT_NE(f, nullptr) << field.toStdString();
                    EXPECT_FALSE(f->def.flag) << field.toStdString();
                }
            for (const PageSquare &s : section.squares) {
                const FieldInfo *f = record.find(s.field);
                ASSERT_NE(f, nullptr) << s.field.toStdString();
                EXPECT_TRUE(f->def.flag) << s.field.toStdString();
            }
        }
    }
}

// A small page shows where each text's room ends, as every report type's table gets it.
TEST(ReportsPageMachinery, TheRoomOfATextEndsBeforeTheNextThingOnItsRow)
{
    PageTable page;
    page.boxes.push_back({12, 40, 60, 52});  // a measurement cell
    page.boxes.push_back({12, 60, 187, 70}); // a note box
    page.sections.push_back({QStringLiteral("A"),
                             {
                                 {12, 20, kFont9, QStringLiteral("Ragione Sociale: {RagioneResp}")}, // next text
                                 {100, 20.2, kFont9b, QStringLiteral("P.IVA: {IvaResp}")},           // the frame
                                 {12, 30, kFont9, QStringLiteral("Conforme:")},                      // a square
                                 {14, 45, kFont9, QStringLiteral("{Fumi}"), 40},              // centred in its cell
                                 {13, 65, kFont9, QStringLiteral("{Osservazioni}"), 0, true}, // wraps in its box
                                 {12, 80, kFont9, QStringLiteral("{Tecnico}"), 0, false, 90}, // set by the table
                                 {12, 90, kFont9, QStringLiteral("{Data}"), 0, true, 0, 95},
                             },
                             {{50, 30, QStringLiteral("ConformeSi")}}});
    const std::vector<TextRoom> rooms = textRooms(page);
    struct Expect {
        double left;
        double right;
        double bottom; // wrapping texts only
    };
    const Expect expected[] = {
        {12, 99, 0}, {100, 188.5, 0}, {12, 49.5, 0}, {12.5, 41.5, 0}, {13, 186.5, 69.8}, {12, 90, 0}, {12, 188.5, 95},
    };
    ASSERT_EQ(rooms.size(), std::size(expected));
    for (size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_DOUBLE_EQ(rooms[i].left, expected[i].left) << i;
        EXPECT_DOUBLE_EQ(rooms[i].right, expected[i].right) << i;
        if (expected[i].bottom > 0)
            EXPECT_DOUBLE_EQ(rooms[i].bottom, expected[i].bottom) << i;
    }
    // The printable page ends a room before the frame does.
    EXPECT_DOUBLE_EQ(textRooms(page, 150)[1].right, 149.5);
}
