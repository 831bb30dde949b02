// What the editors and the printed pages of the four report types share.
#include "reports/ReportTypeTables.h"

namespace reports::shared {

namespace {
// Reads UTF-8, so literals with accents and the degree sign keep them.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

// ---------------------------------------------------------------------------------------------------
// Editor

Section sectionB(const QString &annex)
{
    Section b = sectionHead(s("B"), s("B. Documentazione tecnica"), s("alla documentazione tecnica"), annex,
                            s("txtRaccomanda"));
    // Each siNo row name joined with Si or No gives a flag of documentazioneTecnica, so Conforme
    // gives ConformeSi and ConformeNo. The buttons keep btnArrivo and btnPartenza as their object
    // names, while the edit boxes become txtArrivo and txtPartenza.
    b.lines = {
        title(s("B. DOCUMENTAZIONE TECNICA A CORREDO")),
        siNo(s("Dichiarazione di Conformità presente:"), s("Conforme")),
        siNo(s("Libretto impianto presente:"), s("LibImpianto")),
        siNo(s("Libretti uso/manutenzione generatore presenti:"), s("LibUso")),
        siNo(s("Libretto compilato in tutte le sue parti:"), s("LibCompilato")),
        siNo(s("L'impianto può funzionare:"), s("Funziona")),
        pieces({label(s("Si raccomanda un intervento manutentivo entro il:")), edit(s("Raccomanda"), 24)}),
        pieces({label(s("Orario di arrivo/partenza presso l'impianto:")), edit(s("Arrivo"), 7),
                button(s("btnArrivo"), s("Ora")), label(s("/")), edit(s("Partenza"), 7),
                button(s("btnPartenza"), s("Ora"))}),
        pieces({label(s("Nome e cognome del Tecnico che ha effettuato il controllo:")), edit(s("Tecnico"), 50)}),
    };
    return b;
}

// One line of section C: a label, then five checks named prefix + NR, AS, FI, AD and CC, the same
// names trattamentoAcqua(prefix) gives the record; only the last caption changes from caller to
// caller. Because the label comes first, buildSectionPanel puts it in the caption column.
std::vector<Piece> treatment(const QString &caption, const QString &prefix, const QString &lastCaption)
{
    return {label(caption),
            check(prefix + s("NR"), s("Non richiesto")),
            check(prefix + s("AS"), s("Assente")),
            check(prefix + s("FI"), s("Filtrazione")),
            check(prefix + s("AD"), s("Addolcimento")),
            check(prefix + s("CC"), lastCaption)};
}

Section sectionC(const QString &annex, std::initializer_list<std::vector<Piece>> treatments)
{
    Section c =
        sectionHead(s("C"), s("C. Trattamento dell'acqua"), s("al trattamento dell'acqua"), annex, s("txtDurezza"));
    c.lines = {
        title(s("C. TRATTAMENTO DELL'ACQUA")),
        pieces({label(s("Durezza totale dell'acqua:")), edit(s("Durezza"), 10), unit(s("(°fr)"))}),
    };
    // After the title and the hardness line, each element of treatments becomes one line, in the
    // order given.
    for (const std::vector<Piece> &row : treatments)
        c.lines.push_back(pieces(row));
    return c;
}

Section sectionD(const QString &annex, const QString &heading, const QStringList &captions, const QStringList &rows)
{
    Section d = sectionHead(s("D"), s("D. Controllo dell'impianto"), s("al controllo dell'impianto"), annex);
    d.lines = {title(heading)};
    // captions and rows are paired by index, so captions needs at least as many entries as rows;
    // extra captions are ignored.
    for (int i = 0; i < rows.size(); ++i)
        d.lines.push_back(siNoNc(captions[i], rows[i]));
    return d;
}

Section sectionF(const QString &annex, const std::vector<Piece> &checks)
{
    Section f = sectionHead(s("F"), s("F. Check-list"), s("alla check-list"), annex, s("txtOsservazioni"));
    // The three notes take the width -1, so each box stretches across its row. Each check then
    // gets a line of its own, and the annotation box comes last with no caption, starting at the
    // answer column.
    f.lines = {
        title(s("F. CHECK-LIST")),
        pieces({label(s("OSSERVAZIONI:")), edit(s("Osservazioni"), -1)}),
        pieces({label(s("RACCOMANDAZIONI:")), edit(s("Raccomandazioni"), -1)}),
        pieces({label(s("PRESCRIZIONI:")), edit(s("Prescrizioni"), -1)}),
        subTitle(s("Possibili interventi per migliorare la prestazione energetica")),
    };
    for (const Piece &box : checks)
        f.lines.push_back(pieces({box}));
    f.lines.push_back(subTitle(s("Annotazioni personali (non appariranno in stampa)")));
    f.lines.push_back(pieces({edit(s("Annotazioni"), -1)}));
    return f;
}

ReturnChain chainF()
{
    return {{s("txtOsservazioni"), s("txtRaccomandazioni"), s("txtPrescrizioni"), s("txtAnnotazioni")},
            s("txtOsservazioni")};
}

// Each measure gives a caption, an 8-character edit box and, when unit is non-empty, a unit label:
// a measure with an empty unit yields two pieces, one with a unit yields three. unit is
// dereferenced, so it must point to a string, even an empty one.
std::vector<Piece> measures(std::initializer_list<Measure> list)
{
    std::vector<Piece> out;
    for (const Measure &m : list) {
        out.push_back(label(s(m.caption)));
        out.push_back(edit(QString::fromLatin1(m.field), 8));
        if (*m.unit)
            out.push_back(unit(s(m.unit)));
    }
    return out;
}

void keyRules(EditorContent &content)
{
    // The names are control names ("txt" + field). The province boxes are in both upper-case
    // lists, the fiscal code only in upperOnKey, and the two VAT boxes are in digitsOnly.
    content.upperOnKey = {s("txtCodFiscResp"), s("txtProvImp"), s("txtProvResp"), s("txtProvMan")};
    content.upperOnLeave = {s("txtProvImp"), s("txtProvResp"), s("txtProvMan")};
    content.digitsOnly = {s("txtIvaResp"), s("txtIvaMan")};
}

void hints(EditorContent &content, const QString &importHint)
{
    // The section hints follow the common ones, each under "cmdSezione" + letter; content.sections
    // must be filled before this call, or no section hint is added.
    content.hints = commonHints(importHint);
    for (const Section &sec : content.sections)
        content.hints.append({s("cmdSezione") + sec.letter, sec.hint});
}

// ---------------------------------------------------------------------------------------------------
// Page

namespace {
// Squares go 6 units apart from x, each named row + answer; x is a copy, so the caller's value
// does not move.
std::vector<PageSquare> checkRow(double y, double x, const QString &row, const QStringList &answers)
{
    std::vector<PageSquare> squares;
    for (const QString &answer : answers) {
        squares.push_back({x, y, row + answer});
        x += 6;
    }
    return squares;
}
} // namespace

// y comes before x: squaresSiNo(63, 70, "Conforme") gives ConformeSi at x 70 and ConformeNo at x
// 76, on y 63.
std::vector<PageSquare> squaresSiNo(double y, double x, const QString &row)
{
    return checkRow(y, x, row, {s("Si"), s("No")});
}

std::vector<PageSquare> squaresSiNoNc(double y, double x, const QString &row)
{
    return checkRow(y, x, row, {s("Si"), s("No"), s("Nc")});
}

// Rows are appended in the order given, and each row keeps its own order.
std::vector<PageSquare> joined(std::initializer_list<std::vector<PageSquare>> rows)
{
    std::vector<PageSquare> all;
    for (const auto &row : rows)
        all.insert(all.end(), row.begin(), row.end());
    return all;
}

std::vector<PageText> heads(double y, double x, int count, const QString &first)
{
    // count picks the first 0 to 3 of these captions, 6 units apart from x: heads(59, 70, 2) gives
    // two heads at 70 and 76, over the squares that squaresSiNo puts there.
    const QString captions[] = {first, s("No"), s("Nc")};
    std::vector<PageText> out;
    for (int i = 0; i < count; ++i)
        out.push_back({x + 6 * i, y, kFont9, captions[i]});
    return out;
}

PageSection heading(const QString &annex, const QString &title)
{
    // The page numbers come from the fields Pagina and PagTot; the bound 22 - kFloorGap ties the
    // second line to section A, whose title stands on y 22.
    return {s("Intestazione"),
            {
                {142, 12, kFont11b, s("ALLEGATO ") + annex + s(" (Art. 2)")},
                {12, 16, kFont11b, title},
                // Two full page boxes do not fit one line: the second line goes below, above section A.
                {142, 16.2, kFont10, s("Pagina (1) :  {Pagina}  di  {PagTot}"), 0, true, 0, 22 - kFloorGap},
            },
            {}};
}

PageSection sectionA()
{
    // The braces name fields of testataRapporto and impresaManutentrice. The four squares stand 4
    // units left of their captions (40 and 44, 60 and 64, 80 and 84, 120 and 124) and bear the
    // titoloResponsabilita flag names.
    return {
        s("A"),
        {
            {12, 22, kFont9b, s("A. DATI IDENTIFICATIVI")},
            {45, 22, kFont9, s("Codice catasto: {Catasto}")},
            {12, 26, kFont9b, s("Impianto:")},
            {27, 26, kFont9,
             s("di Potenza termica nominale totale max {PotenzaMax} (kW)     sito nel Comune: {ComuneImp}"
               "  Prov. {ProvImp}")},
            {12, 30, kFont9,
             s("Indirizzo: {IndirizzoImp} N. {NumImp}  Palazzo: {PalImp}  Scala: {ScaImp}  Interno: {IntImp}")},
            {12, 34, kFont9b, s("Responsabile dell'impianto:")},
            {50, 34, kFont9, s("Cognome:")},
            {63, 34, kFont9b, s("{CognomeResp}")},
            {105, 34, kFont9, s("Nome:")},
            {115, 34, kFont9b, s("{NomeResp}")},
            {153, 34, kFont9b, s("C.F.  {CodFiscResp}")},
            {12, 38, kFont9, s("Ragione Sociale:  {RagioneResp}")},
            {153, 38, kFont9b, s("P.IVA:  {IvaResp}")},
            {12, 42, kFont9, s("Indirizzo:  {IndirizzoResp}  N. {NumResp}   Comune: {ComuneResp}   Prov. {ProvResp}")},
            {12, 46, kFont9, s("Titolo di responsabilità:")},
            {44, 46, kFont9, s("Proprietario")},
            {64, 46, kFont9, s("Occupante")},
            {84, 46, kFont9, s("Amministratore Condominio")},
            {124, 46, kFont9, s("Terzo Responsabile")},
            {12, 50, kFont9b, s("Impresa manutentrice:")},
            // A full company name takes a second line, above the company's address.
            {44, 50, kFont9, s("Ragione Sociale:  {RagioneMan}"), 0, true, 0, 54 - kFloorGap},
            {153, 50, kFont9, s("P.IVA:  {IvaMan}")},
            {12, 54, kFont9, s("Indirizzo:  {IndirizzoMan}  N. {NumMan}   Comune: {ComuneMan}   Prov. {ProvMan}")},
        },
        {
            {40, 46, s("Proprietario")},
            {60, 46, s("Occupante")},
            {80, 46, s("Amministratore")},
            {120, 46, s("Terzo")},
        }};
}

PageSection sectionB()
{
    // Two columns of Si/No pairs at x 70 and 170, with heads over each. Only four of the five
    // documentation pairs print here; the Funziona pair is printed by closing().
    PageSection b{s("B"), {{12, 59, kFont9b, s("B. DOCUMENTAZIONE TECNICA A CORREDO")}}, {}};
    for (const PageText &t : heads(59, 70, 2))
        b.texts.push_back(t);
    for (const PageText &t : heads(59, 170, 2))
        b.texts.push_back(t);
    b.texts.push_back({12, 63, kFont9, s("Dichiarazione di conformità presente:")});
    b.texts.push_back({110, 63, kFont9, s("Libretti uso/manutenzione generatore presenti:")});
    b.texts.push_back({12, 67, kFont9, s("Libretto impianto presente:")});
    b.texts.push_back({110, 67, kFont9, s("Libretto compilato in tutte le sue parti:")});
    b.squares = joined({squaresSiNo(63, 70, s("Conforme")), squaresSiNo(63, 170, s("LibUso")),
                        squaresSiNo(67, 70, s("LibImpianto")), squaresSiNo(67, 170, s("LibCompilato"))});
    return b;
}

namespace {
// The page side of one treatment choice; the two-row variant uses one list of these for both of
// its rows.
struct Treatment {
    double x; // the square; its caption stands 4 units to the right
    const char *caption;
    const char *suffix;
};

// The row caption stands at x 58 on y. Each kind adds its caption 4 units right of its square and
// a square named prefix + suffix: with prefix "Trattamento" and {76, "Non richiesto", "NR"}, the
// square TrattamentoNR sits at 76 and its caption at 80.
void treatmentRow(PageSection &c, double y, const char *caption, const char *prefix,
                  std::initializer_list<Treatment> kinds)
{
    c.texts.push_back({58, y, kFont9, s(caption)});
    for (const Treatment &kind : kinds) {
        c.texts.push_back({kind.x + 4, y, kFont9, s(kind.caption)});
        c.squares.push_back({kind.x, y, s(prefix) + s(kind.suffix)});
    }
}

// Both variants put their first treatment row on y 76, the line of the hardness text, starting
// from x 58.
PageSection sectionCHead()
{
    return {s("C"),
            {
                {12, 72, kFont9b, s("C. TRATTAMENTO DELL'ACQUA")},
                {12, 76, kFont9, s("Durezza totale dell'acqua:  {Durezza} (°fr)")},
            },
            {}};
}
} // namespace

// One row of five choices under the prefix Trattamento, whose flags are in schedaAllegatoIII and
// schedaAllegatoV; the page of AllegatoV uses this variant.
PageSection sectionCOneRow()
{
    PageSection c = sectionCHead();
    treatmentRow(c, 76, "Trattamento:", "Trattamento",
                 {{76, "Non richiesto", "NR"},
                  {97, "Assente", "AS"},
                  {113, "Filtrazione", "FI"},
                  {132, "Addolcimento", "AD"},
                  {154, "Condizionamento chimico", "CC"}});
    return c;
}

PageSection sectionCTwoRows()
{
    // Two rows on y 76 and 80 with the same positions, under the prefixes Riscalda and Acs, which
    // schedaAllegatoII and schedaAllegatoIV carry; the squares start at 92, 16 units further right
    // than in the one-row variant.
    PageSection c = sectionCHead();
    const std::initializer_list<Treatment> kinds = {{92, "Non richiesto", "NR"},
                                                    {112, "Assente", "AS"},
                                                    {126, "Filtrazione", "FI"},
                                                    {143, "Addolcimento", "AD"},
                                                    {163, "Condiz. chimico", "CC"}};
    treatmentRow(c, 76, "Trattamento in riscaldamento:", "Riscalda", kinds);
    treatmentRow(c, 80, "Trattamento in ACS:", "Acs", kinds);
    return c;
}

PageSection sectionF(const std::vector<CheckItem> &items, const QString &observations)
{
    PageSection f{s("F"),
                  {
                      {12, 164, kFont9b, s("F. CHECK-LIST")},
                      {12, 168, kFont9,
                       s("Elenco di possibili interventi, dei quali va valutata la convenienza economica, che "
                         "qualora applicabili all'impianto, potrebbero comportare un miglioramento")},
                      {12, 172, kFont9, s("della prestazione energetica:")},
                  },
                  {}};
    // Items go 4 units apart from y 174, so four items take 174, 178, 182 and 186, above the first
    // note box, which noteBoxesAndRules starts at 191. Each square stands at x 47 and its caption
    // at 51.
    double y = 174;
    for (const CheckItem &item : items) {
        f.texts.push_back({51, y, kFont9, item.text});
        f.squares.push_back({47, y, item.field});
        y += 4;
    }
    // Each heading and its text fall inside one box of noteBoxesAndRules: 192 and 196 in 191–200,
    // 201 and 205 in 200–209, 210 and 214 in 209–218.
    f.texts.push_back({13, 192, kFont9b, observations});
    f.texts.push_back({13, 196, kFont9, s("{Osservazioni}"), 0, true});
    f.texts.push_back({13, 201, kFont9b, s("RACCOMANDAZIONI (11):")});
    f.texts.push_back({13, 205, kFont9, s("{Raccomandazioni}"), 0, true});
    f.texts.push_back({13, 210, kFont9b, s("PRESCRIZIONI (12):")});
    f.texts.push_back({13, 214, kFont9, s("{Prescrizioni}"), 0, true});
    return f;
}

PageSection closing()
{
    // The texts fill in Raccomanda, Data, Arrivo, Partenza and Tecnico; the two squares,
    // FunzionaSi and FunzionaNo, stand 4 units left of the "Sì" and "No" captions at 52 and 62.
    return {s("Dichiarazione"),
            {
                {12, 220, kFont9b,
                 s("Il tecnico dichiara, in riferimento ai punti A, B, C, D, E (sopra menzionati), che l'apparecchio "
                   "può essere messo in servizio ed usato")},
                {12, 224, kFont9b,
                 s("normalmente ai fini dell'efficienza energetica senza compromettere la sicurezza delle persone, "
                   "degli animali e dei beni.")},
                {12, 228, kFont9b, s("L'impianto può funzionare:")},
                {52, 228, kFont9b, s("Sì")},
                {62, 228, kFont9b, s("No")},
                {12, 232, kFont9,
                 s("Il tecnico declina altresì ogni responsabilità per sinistri a persone, animali o cose derivanti "
                   "da manomissioni dell'impianto o dell'apparecchio da parte di terzi,")},
                {12, 236, kFont9,
                 s("ovvero da carenza di manutenzione successiva. In presenza di carenze riscontrate e non eliminate, "
                   "il responsabile dell'impianto si impegna, entro breve")},
                {12, 240, kFont9,
                 s("tempo, a provvedere alla loro risoluzione dandone notizia all'operatore incaricato. Si "
                   "raccomanda un intervento manutentivo entro il {Raccomanda}")},
                {12, 246, kFont9,
                 s("Data del presente controllo:  {Data}                         Orario di arrivo/partenza presso "
                   "l'impianto:  {Arrivo} / {Partenza}")},
                {12, 251, kFont9, s("Tecnico che ha effettuato il controllo:          Nome e Cognome:  {Tecnico}")},
                {12, 258, kFont9, s("Firma leggibile del tecnico:")},
                {100, 258, kFont9, s("Firma leggibile, per presa visione, del responsabile dell'impianto:")},
            },
            {
                {48, 228, s("FunzionaSi")},
                {58, 228, s("FunzionaNo")},
            }};
}

void noteBoxesAndRules(PageTable &page)
{
    // The three boxes frame the observation, recommendation and prescription texts that sectionF
    // prints; each is 9 units high and runs from x 12 to 187.
    page.boxes.push_back({12, 191, 187, 200});
    page.boxes.push_back({12, 200, 187, 209});
    page.boxes.push_back({12, 209, 187, 218});
    page.rules.push_back({12, 82, 270});
    page.rules.push_back({100, 170, 270});
}

} // namespace reports::shared
