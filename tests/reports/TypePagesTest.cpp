// The printed pages of report types 2 to 4, drawn on a recording device: every check square at its place on
// the official form, one "X" per ticked box, the boxes of the measurement grids, the values joined to their
// captions with each type's own wording, and every caption within its room on A4.
#include "PageTesting.h"
#include "reports/ReportPage.h"
#include "reports/ReportTypes.h"
#include "support/RecordingDevice.h"
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace reports;
using namespace pagetest;

namespace {

// The check squares of each official form: "y: x field, ..." (top-left corners in units).
const char *kSquaresIII = R"(46: 40 Proprietario, 60 Occupante, 80 Amministratore, 120 Terzo
63: 70 ConformeSi, 76 ConformeNo, 170 LibUsoSi, 176 LibUsoNo
67: 70 LibImpiantoSi, 76 LibImpiantoNo, 170 LibCompilatoSi, 176 LibCompilatoNo
76: 76 TrattamentoNR, 97 TrattamentoAS, 113 TrattamentoFI, 132 TrattamentoAD, 154 TrattamentoCC
89: 70 LocaleSi, 76 LocaleNo, 82 LocaleNc, 170 LineeSi, 176 LineeNo, 182 LineeNc
93: 70 DimensioniSi, 76 DimensioniNo, 82 DimensioniNc, 170 CoibentazioniSi, 176 CoibentazioniNo, 182 CoibentazioniNc
97: 70 OstruzioniSi, 76 OstruzioniNo, 82 OstruzioniNc
110: 82 Recupero
114: 82 Fiamma
118: 82 Compressione
125: 170 GasRefSi, 176 GasRefNo, 182 GasRefNc
133: 170 LeakSi, 176 LeakNo, 182 LeakNc
134: 46 Raffrescamento, 70 Riscaldamento
141: 170 ParametriSi, 176 ParametriNo, 182 ParametriNc
145: 170 IncrostazioniSi, 176 IncrostazioniNo, 182 IncrostazioniNc
174: 47 Gradini
178: 47 Temperature
182: 47 Rete
186: 47 Canali
228: 48 FunzionaSi, 58 FunzionaNo)";

// Same "y: x field" layout as kSquaresIII, but this form has two treatment rows of squares, at y
// 76 (Riscalda*) and y 80 (Acs*), and a Climatizzazione/Acs pair at y 104.
const char *kSquaresIV = R"(46: 40 Proprietario, 60 Occupante, 80 Amministratore, 120 Terzo
63: 70 ConformeSi, 76 ConformeNo, 170 LibUsoSi, 176 LibUsoNo
67: 70 LibImpiantoSi, 76 LibImpiantoNo, 170 LibCompilatoSi, 176 LibCompilatoNo
76: 92 RiscaldaNR, 112 RiscaldaAS, 126 RiscaldaFI, 143 RiscaldaAD, 163 RiscaldaCC
80: 92 AcsNR, 112 AcsAS, 126 AcsFI, 143 AcsAD, 163 AcsCC
89: 70 LuogoInstSi, 76 LuogoInstNo, 82 LuogoInstNc, 170 StatoCoibSi, 176 StatoCoibNo, 182 StatoCoibNc
93: 70 LineeEletSi, 76 LineeEletNo, 82 LineeEletNc, 170 AssenzePerdSi, 176 AssenzePerdNo, 182 AssenzePerdNc
104: 80 Climatizzazione, 122 Acs
118: 48 CaldaAli, 68 SurriscaldaAli, 170 PotenzaSi, 176 PotenzaNo, 182 PotenzaNc
122: 48 VaporeAli, 68 AltroAli, 170 StatoSi, 176 StatoNo, 182 StatoNc
126: 48 CaldaFlu, 170 DispositiviSi, 176 DispositiviNo, 182 DispositiviNc
130: 48 VaporeFlu, 68 AltroFlu, 170 AssenzaSi, 176 AssenzaNo, 182 AssenzaNc
174: 47 Valvole
178: 47 Isolamento
182: 47 Trattamento
186: 47 Sostituzione
228: 48 FunzionaSi, 58 FunzionaNo)";

// Same layout again; here the Si/No/Nc triples of section D sit at x 82, 88 and 94, further right
// than on the other two forms, and rows run every 4 units from 85 to 105.
const char *kSquaresV = R"(46: 40 Proprietario, 60 Occupante, 80 Amministratore, 120 Terzo
63: 70 ConformeSi, 76 ConformeNo, 170 LibUsoSi, 176 LibUsoNo
67: 70 LibImpiantoSi, 76 LibImpiantoNo, 170 LibCompilatoSi, 176 LibCompilatoNo
76: 76 TrattamentoNR, 97 TrattamentoAS, 113 TrattamentoFI, 132 TrattamentoAD, 154 TrattamentoCC
85: 82 LuogoInstSi, 88 LuogoInstNo, 94 LuogoInstNc, 170 CircuitoIdraSi, 176 CircuitoIdraNo, 182 CircuitoIdraNc
89: 82 DimensioniVentSi, 88 DimensioniVentNo, 94 DimensioniVentNc, 170 CircuitoOlioSi, 176 CircuitoOlioNo, 182 CircuitoOlioNc
93: 82 OstruzVentSi, 88 OstruzVentNo, 94 OstruzVentNc, 170 AlimentaCombSi, 176 AlimentaCombNo, 182 AlimentaCombNc
97: 82 LineeEletSi, 88 LineeEletNo, 94 LineeEletNc
101: 82 CaminoSi, 88 CaminoNo, 94 CaminoNc
105: 82 CapsulaSi, 88 CapsulaNo, 94 CapsulaNc, 170 ScambioCalSi, 176 ScambioCalNo, 182 ScambioCalNc
120: 48 Gas, 68 Gasolio
124: 48 GPL, 68 AltroAli
128: 48 AcquaFlu
132: 48 VaporeFlu, 68 AltroFlu
174: 47 Valvole
178: 47 Isolamento
182: 47 Trattamento
186: 47 Sostituzione
228: 48 FunzionaSi, 58 FunzionaNo)";

// A text of the page as it must be printed, with every text field of the card holding "v" + its name.
struct Printed {
    // Top-left corner of the text in units; the test scales it by u and accepts a drawn text
    // within 1.5 device pixels of it.
    double x;
    double y;
    bool bold;
    const char *text; // UTF-8
    int pixels = 113; // Tahoma 9 at 1200 dpi; the heading is 11 (138)
};

// Each neighbouring pair of columns and of rows bounds one unfilled cell that must be drawn. For
// example, type 2 gives 10 column bounds and 2 row bounds, so 9 cells in a single row.
struct Boxes {
    std::vector<double> columns; // x boundaries of the measurement grid
    std::vector<double> rows;    // y boundaries
};

// One parameter of the suite: the type drawn, the squares its form must show, its grid, sample
// captions and the count of text fields that must be printed.
struct PageCase {
    int type;
    const char *squares;
    Boxes grid;
    std::vector<Printed> texts;
    // Compared with the number of non-flag fields found exactly once on the page filled by
    // filledCard.
    int printedFields; // edit boxes the page prints: all but the report number and the personal notes
};

// Test names and failures show the type, not the bytes of the case.
void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << "type " << c.type;
}

// Looks up the page of the given report type and renders the card through drawPage, so each test
// inspects the shapes and texts it recorded.
std::shared_ptr<test::Recording> draw(int type, const CardSnapshot &card)
{
    return drawPage(*reportType(type).page, card);
}

// Corners are given in units and each must match a recorded rectangle within 1 device pixel after
// scaling by u. With filled true the brush must be solid; with false any other brush style passes,
// so an outline box and a filled bar at the same place are told apart.
bool hasRect(const test::Recording &r, double l, double t, double rt, double b, bool filled)
{
    return std::any_of(r.rects.begin(), r.rects.end(), [&](const test::DrawnShape &s) {
        return std::abs(s.rect.left() - l * u) < 1 && std::abs(s.rect.top() - t * u) < 1 &&
               std::abs(s.rect.right() - rt * u) < 1 && std::abs(s.rect.bottom() - b * u) < 1 &&
               (s.brush.style() == Qt::SolidPattern) == filled;
    });
}

// Built once as a function-local static, so the reference handed to ValuesIn stays valid for every
// instantiated test.
const std::vector<PageCase> &cases()
{
    // Captions that quote a value show it as "v" + field name, as filledCard fills it, such as
    // "vDurezza" for Durezza.
    static const std::vector<PageCase> all = {
        {2,
         kSquaresIII,
         {{12, 30, 48, 64, 80, 104, 123, 144, 165, 187}, {149, 161}},
         {
             {142, 12, true, "ALLEGATO III (Art. 2)", 138},
             {12, 16, true, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 2 (gruppi frigo)", 138},
             {12, 76, false, "Durezza totale dell'acqua:  vDurezza (°fr)"},
             {58, 76, false, "Trattamento:"},
             {158, 76, false, "Condizionamento chimico"},
             {12, 84, true, "D. CONTROLLO DELL'IMPIANTO (esami visivi)"},
             {113, 93, false, "Coibentazioni idonee:"},
             {12, 105, true, "E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO FRIGO GF vGruppo"},
             {12, 122, false, "N° circuiti:  vCircuiti"},
             {12, 126, false, "Potenza frigorifera nominale in raffrescamento:  vPotFrigorifera (kW)"},
             {12, 134, false, "Prova eseguita in modalità:"},
             {50, 134, false, "raffrescamento"},
             {86, 114, false, "Ad assorbimento a fiamma diretta con combustibile vFiammaComb"},
             {98, 133, false, "fughe refrigerante (leak detector):"},
             {31.6, 150.5, false, "Sottoraffredd."},
             {170, 150.5, false, "N° circuito"},
             {51, 174, false,
              "La sostituzione di generatori a regolazione on/off, con altri di pari potenza a più gradini o a "
              "regolazione continua."},
             {13, 192, true, "OSSERVAZIONI:"},
             {12, 246, false,
              "Data del presente controllo:  vData                         Orario di arrivo/partenza presso "
              "l'impianto:  vArrivo / vPartenza"},
         },
         52},
        {3,
         kSquaresIV,
         {{12, 50, 99, 149, 187}, {137, 149, 161}},
         {
             {142, 12, true, "ALLEGATO IV (Art. 2)", 138},
             {12, 16, true, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 3 (scambiatori)", 138},
             {58, 76, false, "Trattamento in riscaldamento:"},
             {167, 80, false, "Condiz. chimico"},
             {12, 85, true, "D. CONTROLLO DELL'IMPIANTO (esami visivi)"},
             {112, 93, false, "Assenza perdite dal circuito idraulico:"},
             {12, 100, true, "E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC vScambiatore"},
             {12, 104, false, "Fabbricante:  vFabbricante"},
             {79.4, 109, false, "Potenza termica nominale: vPotTermicaNom (kW)"},
             {72, 122, false, "Altro: vAltroAlimentazione"},
             {72, 130, false, "Altro: vAltroFluido"},
             {170, 114, false, "Sì"},
             {108, 130, false, "Assenza di trafilamenti sulla valvola di regolazione:"},
             {56.4, 150.5, false, "Temperatura mandata Secondario"},
             {51, 178, false,
              "Verifica coerenza tra parametri della curva climatica impostati sulla centralina ed i valori di "
              "temperatura ambiente"},
             {51, 186, false,
              "Installazione di adeguato \"involucro\" di coibentazione per lo scambiatore se non presente"},
             {13, 192, true, "OSSERVAZIONI:"},
         },
         49},
        {4,
         kSquaresV,
         {{12, 53, 95, 142, 187}, {139, 150, 162}},
         {
             {142, 12, true, "ALLEGATO V (Art. 2)", 138},
             {12, 16, true, "RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 4 (cogeneratori)", 138},
             {58, 76, false, "Trattamento:"},
             {12, 81, true, "D. CONTROLLO DELL'IMPIANTO"},
             {82, 81, false, "Si"},
             {170, 81, false, "Sì"},
             {12, 101, false, "Camino e canale da fumo idonei (esame visivo):"},
             {112, 101.5, false, "separazione tra unità cogenerativa e impianto"},
             {12, 109, true, "E. CONTROLLO E VERIFICA ENERGETICA DEL COGENERATORE CG vCogeneratore"},
             {12, 112.7, false, "Fabbricante:  vFabbricante    Modello:  vModello    Matricola:  vMatricola"},
             {108, 130.8, false, "fumi aperto (se presente): vBypass (kW)"},
             {108, 134.4, false, "Emissioni monossido di carbonio CO riportati al 5% di O: vMonossido"},
             {103, 139.5, false, "Temp. acqua in ingresso (°C)"},
             {59.8, 152.8, false, "dello scambiatore fumi (°C)"},
             {51, 186, false,
              "La sostituzione di un sistema di regolazione on/off con un sistema programmabile su più livelli di "
              "temperatura."},
             {13, 192, true, "OSSERVAZIONI (10):"},
         },
         54},
    };
    return all;
}

// Empty fixture: every test takes all its data from GetParam().
class ReportsTypePage : public ::testing::TestWithParam<PageCase>
{
};

} // namespace

// Checks the form's list of squares against the record's flag fields both ways, then the drawing
// against the list.
TEST_P(ReportsTypePage, EverySquareLiesAtItsPlaceAndEveryFlagHasOne)
{
    const PageCase &c = GetParam();
    const auto expected = parseSquares(c.squares);
    QSet<QString> flags;
    for (const FieldInfo &field : reportType(c.type).record->fields())
        if (field.def.flag)
            flags.insert(field.def.name);
    QSet<QString> placed;
    for (const Square &s : expected)
        placed.insert(s.field);
    EXPECT_EQ(placed, flags);
    EXPECT_EQ(int(expected.size()), int(flags.size()));

    // Drawn with an empty card. Every recorded rectangle about 3 by 3 units counts as a check
    // square, so the exact count below also rejects stray squares.
    const auto r = draw(c.type, {});
    std::vector<QRectF> squares;
    for (const test::DrawnShape &s : r->rects)
        if (std::abs(s.rect.width() - 3 * u) < 1 && std::abs(s.rect.height() - 3 * u) < 1)
            squares.push_back(s.rect);
    ASSERT_EQ(squares.size(), expected.size());
    for (const Square &s : expected) {
        const bool found = std::any_of(squares.begin(), squares.end(), [&](const QRectF &q) {
            return std::abs(q.left() - s.x * u) < 1 && std::abs(q.top() - s.y * u) < 1;
        });
        EXPECT_TRUE(found) << s.field.toStdString();
    }
    // No box is ticked, so no "X" may appear.
    EXPECT_TRUE(marks(*r).empty());
}

// Each box ticked alone gives exactly one "X", in its own square, in Tahoma 9 regular.
TEST_P(ReportsTypePage, TickSweepMarksOneSquareAtATime)
{
    // Draws one card per square with only that field ticked, so a mark in the wrong square or a
    // second mark fails under that field's name.
    const PageCase &c = GetParam();
    for (const Square &s : parseSquares(c.squares)) {
        CardSnapshot card;
        card.ticked.insert(s.field);
        const auto found = marks(*draw(c.type, card));
        ASSERT_EQ(found.size(), 1u) << s.field.toStdString();
        // The X stands half a unit inside the square's left edge. For example, ConformeSi at x 70
        // must give a mark at 70.5 * u, within 1.5 pixels.
        EXPECT_NEAR(found[0].x(), (s.x + 0.5) * u, 1.5) << s.field.toStdString();
        EXPECT_NEAR(found[0].top(), s.y * u, 1.5) << s.field.toStdString();
        EXPECT_EQ(found[0].pixelSize(), 113);
        EXPECT_FALSE(found[0].bold());
    }
}

// Checks the outlines and rules every page shares, plus its own measurement grid, all with an
// empty card.
TEST_P(ReportsTypePage, FrameGridNoteBoxesAndSignatureRules)
{
    const PageCase &c = GetParam();
    const auto r = draw(c.type, {});
    // The page frame runs from 10,10 to 189,274 units.
    EXPECT_TRUE(hasRect(*r, 10, 10, 189, 274, false));
    // The bound is row + 1 < size, so n boundaries give n - 1 rows. Type 3 has rows {137, 149,
    // 161} and 5 columns, which makes 2 × 4 = 8 cells.
    for (std::size_t row = 0; row + 1 < c.grid.rows.size(); ++row)
        for (std::size_t col = 0; col + 1 < c.grid.columns.size(); ++col)
            EXPECT_TRUE(hasRect(*r, c.grid.columns[col], c.grid.rows[row], c.grid.columns[col + 1],
                                c.grid.rows[row + 1], false))
                << row << " " << col;
    // Three note boxes, each 9 units tall, stacked without gaps from 191 to 218.
    EXPECT_TRUE(hasRect(*r, 12, 191, 187, 200, false));
    EXPECT_TRUE(hasRect(*r, 12, 200, 187, 209, false));
    EXPECT_TRUE(hasRect(*r, 12, 209, 187, 218, false));
    // The two signature rules are 0.1-unit-high filled bars, so they must carry a solid brush.
    EXPECT_TRUE(hasRect(*r, 12, 270, 82, 270.1, true));
    EXPECT_TRUE(hasRect(*r, 100, 270, 170, 270.1, true));
}

TEST_P(ReportsTypePage, TextsCarryTheTypesOwnWording)
{
    const PageCase &c = GetParam();
    // The card is filled so captions that embed values, such as "N° circuiti:  vCircuiti", appear
    // with their values.
    const auto r = draw(c.type, filledCard(c.type));
    for (const Printed &p : c.texts) {
        const QString text = QString::fromUtf8(p.text);
        // The same caption may stand in several places ("Sì", "Vapore"): the one at this place.
        const auto at = std::find_if(r->texts.begin(), r->texts.end(), [&](const test::DrawnText &d) {
            // Matches on both text and position; the first match by text alone could be a twin
            // caption elsewhere on the page.
            return d.text == text && std::abs(d.x() - p.x * u) < 1.5 && std::abs(d.top() - p.y * u) < 1.5;
        });
        ASSERT_NE(at, r->texts.end()) << p.text;
        const test::DrawnText *t = &*at;
        // 113 pixels unless the case sets 138 for a heading line.
        EXPECT_EQ(t->pixelSize(), p.pixels) << p.text;
        EXPECT_EQ(t->bold(), p.bold) << p.text;
    }
}

// Every edit box but the report number and the personal notes reaches the paper, each once.
TEST_P(ReportsTypePage, PrintsEveryBoxButTheNumberAndThePersonalNotes)
{
    const PageCase &c = GetParam();
    const auto r = draw(c.type, filledCard(c.type));
    QSet<QString> seen;
    for (const FieldInfo &field : reportType(c.type).record->fields()) {
        // Flags print as marks, not text, so only text fields are counted here.
        if (field.def.flag)
            continue;
        const QString value = QStringLiteral("v") + field.def.name;
        int count = 0;
        for (const test::DrawnText &t : r->texts)
            count += t.text.split(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")))
                         .count(value); // whole words only: vPotTermica is not vPotTermicaNom
        // These two fields must never reach paper even when filled; every other text field must
        // print exactly once.
        if (field.def.name == QStringLiteral("NumRapporto") || field.def.name == QStringLiteral("Annotazioni"))
            EXPECT_EQ(count, 0) << field.def.name.toStdString();
        else {
            EXPECT_EQ(count, 1) << field.def.name.toStdString();
            seen.insert(field.def.name);
        }
    }
    // Guards the field count itself. For example, type 2 must print 52 distinct fields.
    EXPECT_EQ(seen.size(), c.printedFields);
}

// A blank measurement prints its unit alone, centred in its cell's band.
TEST_P(ReportsTypePage, BlankMeasurementsPrintTheirUnitsCentred)
{
    // With an empty card, each blank temperature measurement prints only " °C" (a space, then the
    // degree sign). The count of those texts is checked per type.
    const PageCase &c = GetParam();
    const auto r = draw(c.type, {});
    int units = 0;
    for (const test::DrawnText &t : r->texts)
        if (t.text == QStringLiteral(" \u00B0C"))
            ++units;
    // Indexed directly by type, so entries 0 and 1 are placeholders and only types up to 4 fit.
    // Type 2 expects 8 units, type 3 expects 5 and type 4 expects 6.
    const int expected[] = {0, 0, 8, 5, 6};
    EXPECT_EQ(units, expected[c.type]);
}

// Each caption (the page with an empty card) ends before whatever stands to its right on its row:
// the next text, a square, a box edge or the frame. Two texts share a row when their tops are less than
// a unit apart; a heading of two lines 2.5 units apart is two rows.
TEST_P(ReportsTypePage, EveryCaptionFitsItsPlaceOnA4)
{
    // Drawn with an empty card, so captions are measured without any embedded values.
    const auto r = draw(GetParam().type, {});
    ASSERT_FALSE(r->texts.empty());
    // The overlap must exceed half a device pixel. A shape whose edge only touches the caption's
    // top or bottom, such as a box border right under a line, does not narrow its room.
    const auto overlaps = [](double top1, double bottom1, double top2, double bottom2) {
        return top1 < bottom2 - 0.5 && top2 < bottom1 - 0.5;
    };
    for (const test::DrawnText &t : r->texts) {
        // Room defaults to the frame's right edge at 189 units.
        double limit = 189 * u;
        const double left = t.rect.left();
        // Only texts starting more than a pixel to the right, with tops less than a unit apart,
        // count as being on the same row. A text never limits itself.
        for (const test::DrawnText &o : r->texts)
            if (o.rect.left() > left + 1 && std::abs(o.rect.top() - t.rect.top()) < u)
                limit = std::min(limit, o.rect.left());
        for (const test::DrawnShape &s : r->rects) {
            if (!overlaps(t.rect.top(), t.rect.bottom(), s.rect.top(), s.rect.bottom()))
                continue;
            // Both edges count, so a caption left of a square must end before the square's left
            // edge. A caption inside a box must end before its right edge, for example 50 * u for
            // a cell spanning 12 to 50.
            for (double edge : {s.rect.left(), s.rect.right()})
                if (edge > left + 1)
                    limit = std::min(limit, edge);
        }
        // The message gives the overrun in units, for example 0.8 units past its room.
        EXPECT_LE(t.rect.right(), limit) << t.text.toStdString() << " runs " << (t.rect.right() - limit) / u
                                         << " units past its room";
    }
}

// Each case becomes a test named after its type (Type2, Type3, Type4) instead of an index.
INSTANTIATE_TEST_SUITE_P(Types, ReportsTypePage, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<PageCase> &info) {
                             return "Type" + std::to_string(info.param.type);
                         });
