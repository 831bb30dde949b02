// A technician's day with the control reports of types 2 to 4, through the real program: log in, open the
// year from the work sheets, number a new report, fill it section by section, save, leave, come back and
// reload it, print it. The same road for the three types, with each type's own boxes.
#include "BuildSettings.h"
#include "access/Access.h"
#include "app/Journey.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace journey;

namespace {

// Notice shown after a report is saved; it is queued before each save.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");

// A box to fill: control, text typed, and text the program shows afterwards, which can differ, as
// in "fc" shown as "FC" and a VAT number typed with an "x" and shown with it dropped.
struct Typed {
    const char *control;
    const char *typed;
    const char *shown;
};

// What one section button leads to: the boxes typed and the ticks clicked there.
struct Step {
    // Index into kSection.
    int section; // 0..5 for A..F
    std::vector<Typed> boxes;
    // Order matters: clicking the second of a pair can untick the first, as chkLineeNo followed by
    // chkLineeNc leaves only chkLineeNc ticked.
    std::vector<const char *> ticks; // clicked in this order
};

// One report type: its annex numeral, its archive extension, its record size, and what the whole
// road types, ticks and prints.
struct ReportJourneyCase {
    const char *annex;     // "III"
    const char *extension; // ".al3"
    // Size of the year's archive after one save.
    int recordSize;
    std::vector<Step> steps;
    // Result after all clicks, not the clicked list: chkOccupante then chkAmministratore leaves
    // only chkAmministratore.
    std::vector<const char *> ticked; // ticked after all the clicks, sorted
    // Each must match one whole text item on the printed page.
    std::vector<const char *> onPage; // texts the printed page carries whole
};

// Test names and failures show the type, not the bytes of the case.
void PrintTo(const ReportJourneyCase &c, std::ostream *os)
{
    *os << "Allegato " << c.annex;
}

// Section buttons in A to F order, indexed by Step::section.
const char *const kSection[] = {"cmdSezioneA", "cmdSezioneB", "cmdSezioneC",
                                "cmdSezioneD", "cmdSezioneE", "cmdSezioneF"};

// Section A and B alike in the three types: the plant, its responsible person, the company, the visit.
std::vector<Step> commonSteps()
{
    // The visit-data boxes in section B are the same for all three types, so one list serves all
    // of them.
    return {
        {0,
         {{"txtPagina", "1", "1"},
          {"txtPagTot", "1", "1"},
          {"txtCatasto", "RA-0042", "RA-0042"},
          {"txtPotenzaMax", "35", "35"},
          {"txtComuneImp", "Forlì", "Forlì"},
          {"txtProvImp", "fc", "FC"},
          {"txtIndirizzoImp", "Via Emilia", "Via Emilia"},
          {"txtCognomeResp", "Gallo", "Gallo"},
          {"txtNomeResp", "Sara", "Sara"},
          {"txtCodFiscResp", "gllsra75c41d704k", "GLLSRA75C41D704K"},
          {"txtRagioneMan", "Clima Romagna Snc", "Clima Romagna Snc"},
          {"txtIvaMan", "0246x8101214", "02468101214"}},
         {"chkOccupante", "chkAmministratore"}},
        {1,
         {{"txtRaccomanda", "30/06/2032", "30/06/2032"},
          {"txtArrivo", "14:10", "14:10"},
          {"txtPartenza", "15:25", "15:25"},
          {"txtTecnico", "Marco Fabbri", "Marco Fabbri"}},
         {"chkConformeSi", "chkLibUsoNo", "chkFunzionaSi"}},
    };
}

// Common sections A and B come first, followed by the type's own sections C to F.
std::vector<Step> with(std::vector<Step> own)
{
    // Starts from a fresh copy of the common steps for each type.
    std::vector<Step> all = commonSteps();
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// Built once and returned by reference; ValuesIn copies the cases when the suite is instantiated.
const std::vector<ReportJourneyCase> &cases()
{
    // In the V case, chkScambioCalNc followed by chkScambioCalSi leaves only Si; chkCaldaAli and
    // chkVaporeAli in IV are both clicked and both stay ticked.
    static const std::vector<ReportJourneyCase> all = {
        {"III",
         ".al3",
         2543,
         with({
             {2, {{"txtDurezza", "18", "18"}}, {"chkTrattamentoFI", "chkTrattamentoCC"}},
             {3, {}, {"chkLocaleSi", "chkLineeNo", "chkLineeNc", "chkCoibentazioniSi"}},
             {4,
              {{"txtGruppo", "GF1", "GF1"},
               {"txtCircuiti", "2", "2"},
               {"txtFabbricante", "Frigotec", "Frigotec"},
               {"txtModello", "FX 40", "FX 40"},
               {"txtMatricola", "FT-4000-17", "FT-4000-17"},
               {"txtPotFrigorifera", "40,5", "40,5"},
               {"txtSurriscalda", "6,5", "6,5"},
               {"txtUscUte", "7", "7"},
               {"txtCircuito", "1", "1"}},
              {"chkCompressione", "chkRaffrescamento", "chkRiscaldamento", "chkGasRefSi", "chkLeakNc"}},
             {5,
              {{"txtOsservazioni", "Filtri puliti", "Filtri puliti"},
               {"txtAnnotazioni", "Cane in giardino", "Cane in giardino"}},
              {"chkRete"}},
         }),
         {"chkAmministratore", "chkCompressione", "chkConformeSi", "chkCoibentazioniSi", "chkFunzionaSi", "chkGasRefSi",
          "chkLeakNc", "chkLibUsoNo", "chkLineeNc", "chkLocaleSi", "chkRaffrescamento", "chkRete", "chkRiscaldamento",
          "chkTrattamentoCC", "chkTrattamentoFI"},
         {"E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO FRIGO GF GF1", "N° circuiti:  2",
          "Potenza frigorifera nominale in raffrescamento:  40,5 (kW)", "6,5 °C", "7 °C", "Filtri puliti",
          "Codice catasto: RA-0042", "Matricola:  FT-4000-17"}},
        {"IV",
         ".al4",
         2538,
         with({
             {2, {{"txtDurezza", "22", "22"}}, {"chkRiscaldaAD", "chkAcsNR"}},
             {3,
              {{"txtEsterna", "4", "4"},
               {"txtMandataPri", "80", "80"},
               {"txtPotTermica", "120", "120"},
               {"txtFluidoPri", "3,2", "3,2"},
               {"txtRitornoSec", "45", "45"}},
              {"chkLuogoInstSi", "chkStatoCoibNo", "chkAssenzePerdSi", "chkAssenzePerdNc"}},
             {4,
              {{"txtScambiatore", "SC2", "SC2"},
               {"txtFabbricante", "Scambi Srl", "Scambi Srl"},
               {"txtMatricola", "SB-77", "SB-77"},
               {"txtPotTermicaNom", "150", "150"},
               {"txtAltroFluido", "Olio diatermico", "Olio diatermico"}},
              {"chkClimatizzazione", "chkAcs", "chkCaldaAli", "chkVaporeAli", "chkAltroFlu", "chkPotenzaSi",
               "chkStatoNo"}},
             {5, {{"txtPrescrizioni", "Coibentare", "Coibentare"}}, {"chkSostituzione"}},
         }),
         {"chkAcs", "chkAcsNR", "chkAltroFlu", "chkAmministratore", "chkAssenzePerdNc", "chkCaldaAli",
          "chkClimatizzazione", "chkConformeSi", "chkFunzionaSi", "chkLibUsoNo", "chkLuogoInstSi", "chkPotenzaSi",
          "chkRiscaldaAD", "chkSostituzione", "chkStatoCoibNo", "chkStatoNo", "chkVaporeAli"},
         {"E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC SC2", "Potenza termica nominale: 150 (kW)",
          "Altro: Olio diatermico", "4 °C", "120 (kW)", "3,2 (m³ / h)", "45 °C", "Coibentare"}},
        {"V",
         ".al5",
         2620,
         with({
             {2, {{"txtDurezza", "12", "12"}}, {"chkTrattamentoNR"}},
             {3, {}, {"chkLuogoInstSi", "chkCaminoNo", "chkScambioCalNc", "chkScambioCalSi"}},
             {4,
              {{"txtCogeneratore", "CG1", "CG1"},
               {"txtTipologia", "Motore a gas", "Motore a gas"},
               {"txtFabbricante", "CoGen", "CoGen"},
               {"txtModello", "CG 100", "CG 100"},
               {"txtMatricola", "CG-100-5", "CG-100-5"},
               {"txtMorsElet", "100", "100"},
               {"txtMonossido", "240 mg/Nm3", "240 mg/Nm3"},
               {"txtTempComb", "21", "21"},
               {"txtFumiMonte", "480", "480"}},
              {"chkGas", "chkGPL", "chkAcquaFlu"}},
             {5, {{"txtRaccomandazioni", "Controllo olio", "Controllo olio"}}, {"chkValvole", "chkIsolamento"}},
         }),
         {"chkAcquaFlu", "chkAmministratore", "chkCaminoNo", "chkConformeSi", "chkFunzionaSi", "chkGPL", "chkGas",
          "chkIsolamento", "chkLibUsoNo", "chkLuogoInstSi", "chkScambioCalSi", "chkTrattamentoNR", "chkValvole"},
         {"E. CONTROLLO E VERIFICA ENERGETICA DEL COGENERATORE CG CG1",
          "Fabbricante:  CoGen    Modello:  CG 100    Matricola:  CG-100-5", "Tipologia:  Motore a gas",
          "Potenza elettrica nominale ai morsetti: 100 (kW)",
          "Emissioni monossido di carbonio CO riportati al 5% di O: 240 mg/Nm3", "21 °C", "480 °C", "Controllo olio"}},
    };
    // Each case's ticked list is already alphabetical; expectedTicked sorts it anyway.
    return all;
}

// Parameterised over the three report types; ProgramTest wraps the gtest base.
class ReportJourney : public ProgramTest<::testing::TestWithParam<ReportJourneyCase>>
{
protected:
    // Unlike the other journeys, this one starts the program without logging in, because the test
    // body logs in itself.
    void SetUp() override
    {
        // Fixes the clock, so the new report's date and the year the program offers are known in
        // advance.
        svc.setNow(QDateTime(QDate(2031, 3, 7), QTime(14, 10, 0)));
        // Prints are written into a temporary folder; without it, the PDF checks would have
        // nowhere to look.
        ASSERT_TRUE(prints.isValid());
        svc.setPrintFolder(prints.path());
        // The access file must be in place before startProgram, for the login that follows.
        deliverAccessFile();
        startProgram();
    }

    // Annex numeral as text, used to build control, form and dialog names.
    QString annex() const { return QString::fromLatin1(GetParam().annex); }
    // The year's archive path, the year followed by the type's extension.
    QString archive() const { return folder.file(QStringLiteral("2031") + QLatin1String(GetParam().extension)); }

    // Returns the report editor for the year, after checking that a two-digit year is refused.
    QWidget *openYear()
    {
        QWidget *menu = form(QStringLiteral("frmLavoro"));
        click(form(QStringLiteral("frmAvvio")), QStringLiteral("imgLavoro"));
        EXPECT_TRUE(menu->isVisible());
        // A year that is not four digits long is refused before anything is touched.
        retype(menu, QStringLiteral("txtAllegato") + annex(), QStringLiteral("31"));
        // The warning must be queued before the click that raises it.
        svc.expectWarning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        click(menu, QStringLiteral("btnAllegato") + annex());
        // The warning was shown and the menu stays open, with no editor opened.
        EXPECT_FALSE(svc.pending());
        EXPECT_TRUE(menu->isVisible());
        // A four-digit year, which the menu accepts.
        retype(menu, QStringLiteral("txtAllegato") + annex(), QStringLiteral("2031"));
        click(menu, QStringLiteral("btnAllegato") + annex());
        QWidget *editor = form(QStringLiteral("frmAllegato") + annex());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(menu->isVisible());
        // The title names the annex and the year.
        EXPECT_EQ(editor->windowTitle(),
                  QStringLiteral(" Orvantis Pro - Emissione Allegato %1 - Anno 2031").arg(annex()));
        return editor;
    }
    // Sorted copy of the case's ticked list, as used in the tickedBoxes comparisons.
    QStringList expectedTicked() const
    {
        QStringList out;
        for (const char *name : GetParam().ticked)
            out << QString::fromLatin1(name);
        out.sort();
        return out;
    }
    // Checks the shown text of every box in every step, then the ticked set, against the case.
    void expectReportShown(QWidget *editor)
    {
        for (const Step &s : GetParam().steps)
            for (const Typed &b : s.boxes)
                EXPECT_EQ(shown(editor, QLatin1String(b.control)), QString::fromUtf8(b.shown)) << b.control;
        // The whole ticked set must match, so an extra tick fails the test as surely as a missing
        // one.
        EXPECT_EQ(tickedBoxes(editor), expectedTicked());
    }

    // Lives as long as the fixture, so printed files stay readable through the test.
    QTemporaryDir prints;
};

} // namespace

TEST_P(ReportJourney, OpenNumberFillSaveReloadPrint)
{
    // Stops the test if the login fails, since every later step needs the start menu.
    ASSERT_NO_FATAL_FAILURE(logInToStartMenu());

    // The first openYear also exercises the two-digit-year warning.
    QWidget *editor = openYear();
    click(editor, QStringLiteral("cmdNuovo"));
    // The empty archive gives report number 1.
    EXPECT_EQ(shown(editor, QStringLiteral("txtNumRapporto")), QStringLiteral("1"));
    // Today's date from the clock set in SetUp.
    EXPECT_EQ(shown(editor, QStringLiteral("txtData")), QStringLiteral("07/03/2031"));

    for (const Step &s : GetParam().steps) {
        // The section button is clicked before that section's boxes are filled.
        click(editor, QLatin1String(kSection[s.section]));
        for (const Typed &b : s.boxes)
            type(editor, QLatin1String(b.control), QString::fromUtf8(b.typed));
        for (const char *box : s.ticks)
            tick(editor, QLatin1String(box));
    }
    // Checked before saving, so a mismatch points to the clicks and not to the archive.
    EXPECT_EQ(tickedBoxes(editor), expectedTicked());
    svc.expectNotice(kInserita);
    click(editor, QStringLiteral("cmdSalva"));
    EXPECT_FALSE(svc.pending());
    // First record of the archive.
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // One record of the type's size.
    EXPECT_EQ(QFileInfo(archive()).size(), GetParam().recordSize);

    // Leaving and coming back: a fresh card that keeps the company; the last report comes back whole.
    click(editor, QStringLiteral("cmdEsci"));
    // Leaving the editor brings back the start menu, which openYear starts from.
    EXPECT_TRUE(form(QStringLiteral("frmAvvio"))->isVisible());
    editor = openYear();
    // The reopened card is blank for the responsible person.
    EXPECT_EQ(shown(editor, QStringLiteral("txtCognomeResp")), QString());
    // The maintenance company typed in section A is kept on the fresh card.
    EXPECT_EQ(shown(editor, QStringLiteral("txtRagioneMan")), QStringLiteral("Clima Romagna Snc"));
    EXPECT_TRUE(tickedBoxes(editor).isEmpty());
    // cmdUltimo loads the last record, here the only one, at position 1.
    click(editor, QStringLiteral("cmdUltimo"));
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));
    expectReportShown(editor);

    // Printed to PDF: one page a copy.
    const auto opened =
        withDialog([&] { click(editor, QStringLiteral("cmdStampa")); },
                   [&](QDialog &d) {
                       // The print dialog's title names the annex.
                       EXPECT_EQ(shown(&d, QStringLiteral("lblTitolo")), QStringLiteral("Stampa Allegato ") + annex());
                       // Queued inside the handler, before the dialog's own print button asks for
                       // the print dialog.
                       svc.expectPrintDialog(1);
                       click(&d, QStringLiteral("btnStampa"));
                   });
    // Exactly one dialog, the type's print dialog.
    EXPECT_EQ(opened, QStringList{QStringLiteral("TfrmStampaAllegato") + annex()});
    ASSERT_EQ(svc.printedFiles().size(), 1);
    // One copy gives one page.
    EXPECT_EQ(pdfPages(svc.printedFiles().first()), 1);
    // Keeps the first printed PDF under a name that includes the type.
    keepFirstPrint(QStringLiteral("journey-allegato%1.pdf").arg(annex()));

    // What that page carries: the typed values and one X per ticked box; the personal notes stay off.
    test::RecordingPrinter printer;
    // A second print, this time into the recording printer, so the page text can be read.
    printOneCopy(editor, printer);
    ASSERT_EQ(printer.jobs().size(), 1u);
    const test::Recording &page = printer.job(0);
    for (const char *text : GetParam().onPage)
        EXPECT_NE(page.exact(QString::fromUtf8(text)), nullptr) << text;
    // The annotation typed in type III's section F must not appear on the page; the other types
    // never type it, so the check holds trivially for them.
    EXPECT_EQ(page.find(QStringLiteral("Cane in giardino")), nullptr);
    // One "X" per ticked box: for type III that is 15.
    EXPECT_EQ(page.textList().count(QStringLiteral("X")), expectedTicked().size());
}

// Names the instances AllegatoIII, AllegatoIV and AllegatoV, which keeps the parameter names
// alphanumeric as gtest requires.
INSTANTIATE_TEST_SUITE_P(Types, ReportJourney, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ReportJourneyCase> &info) {
                             return "Allegato" + std::string(info.param.annex);
                         });
