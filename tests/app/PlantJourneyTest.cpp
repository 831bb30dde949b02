// The plant registry end to end, through the real program: a customer becomes the person responsible for a
// plant of each kind; each plant is saved, found again, printed and exported; then a type-1 and a type-3
// control report take their plant and responsible person from the plant archive.
#include "BuildSettings.h"
#include "access/Access.h"
#include "app/Journey.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "plants/PlantFixtures.h"
#include "support/FakeServices.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QDialog>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace journey;

namespace {

// Notice the program shows after a successful save, both in the customer register and in the plant
// and report editors; it is queued with expectNotice before each cmdSalva click.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// First export question, answered yes to start writing the export file.
const QString kDomandaEsporta =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// Second export question, answered no so that the spreadsheet is not opened.
const QString kEsportate =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// One plant of a given kind: the archive it is saved to, the boxes typed and ticked, and the
// cadastral code the finder must bring back.
struct PlantCard {
    int kind;
    QString archive;
    // Control name and text typed into it; the program must show that text unchanged, so each pair
    // serves as both input and expected value.
    std::vector<std::pair<const char *, QString>> boxes; // typed as shown
    // Check boxes ticked before saving; each must still be ticked after the finder reloads the
    // card.
    QStringList ticks;
    // Expected txtCatasto after the reload, equal to the txtCatasto typed in boxes.
    QString catasto;
};

// The plant part of each card; the person comes from the customer finder.
std::vector<PlantCard> plantCards()
{
    // Kinds 1 to 4 each write their own archive, so every card is the first record of its file and
    // shows position 1 after saving.
    return {
        {1,
         QStringLiteral("Gruppi_Termici.pro"),
         {{"txtCatasto", "PG-0001"},
          {"txtPotenzaMax", "24,5"},
          {"txtGruppo", "GT1"},
          {"txtComuneImp", "Città di Castello"},
          {"txtIndirizzoImp", "Via Roma"},
          {"txtNumImp", "12"},
          {"txtDataInst", "03/2019"},
          {"txtDurezza", "25"}},
         {QStringLiteral("chkSingolo"), QStringLiteral("chkInvernale"), QStringLiteral("chkGPL"),
          QStringLiteral("chkGasolio"), QStringLiteral("chkNaturale"), QStringLiteral("chkForzata")},
         QStringLiteral("PG-0001")},
        {2,
         QStringLiteral("Gruppi_Frigo.pro"),
         {{"txtCatasto", "PG-0002"}, {"txtGruppo", "GF1"}, {"txtCircuiti", "2"}, {"txtPotFrigorifera", "50"}},
         {QStringLiteral("chkCompressione"), QStringLiteral("chkRaffrescamento")},
         QStringLiteral("PG-0002")},
        {3,
         QStringLiteral("Scambiatori.pro"),
         {{"txtCatasto", "PG-0003"}, {"txtScambiatore", "SC1"}, {"txtAltroAlimentazione", "olio diatermico"}},
         {QStringLiteral("chkInvernale"), QStringLiteral("chkAltroAli")},
         QStringLiteral("PG-0003")},
        {4,
         QStringLiteral("Cogeneratori.pro"),
         {{"txtCatasto", "PG-0004"}, {"txtCogeneratore", "CG1"}, {"txtTipologia", "Motore a gas"}},
         {QStringLiteral("chkGPL"), QStringLiteral("chkGasolio")},
         QStringLiteral("PG-0004")},
    };
}

// What the customer finder writes into every plant editor.
const std::pair<const char *, const char *> kPerson[] = {{"txtCognomeResp", "Rossi"},
                                                         {"txtNomeResp", "Mario"},
                                                         {"txtCodFiscResp", "RSSMRA80A01H501U"},
                                                         {"txtIndirizzoResp", "Via Roma"},
                                                         {"txtNumResp", "12"},
                                                         {"txtComuneResp", "Perugia"},
                                                         {"txtProvResp", "PG"},
                                                         {"txtFabbricante", "Caldaie Umbre"},
                                                         {"txtModello", "Eco 24"},
                                                         {"txtMatricola", "MX-778"}};

// Each test starts the real program logged in at a fixed clock, so report numbers and dates are
// predictable.
class PlantJourney : public ProgramTest<>
{
protected:
    // This clock is the one later seen in the type-1 report's txtData.
    void SetUp() override { startLoggedIn(QDateTime(QDate(2031, 3, 7), QTime(8, 5, 9))); }

    // Registers the one customer every plant is later linked to, through the start menu's customer
    // button and the register editor.
    void enterCustomer()
    {
        // Fetched before the click, which is what brings the editor up.
        QWidget *editor = form("frmAnagrafica");
        click(form("frmAvvio"), QStringLiteral("imgClienti"));
        // Tax code and province are typed in lower case; kPerson expects them in upper case in the
        // plant editor, so the program changes the case somewhere between register and plant.
        const std::pair<const char *, const char *> boxes[] = {{"txtCognome", "Rossi"},
                                                               {"txtNome", "Mario"},
                                                               {"txtCodFisc", "rssmra80a01h501u"},
                                                               {"txtIndirizzo", "Via Roma"},
                                                               {"txtNum", "12"},
                                                               {"txtComune", "Perugia"},
                                                               {"txtProv", "pg"},
                                                               {"txtFabbricante", "Caldaie Umbre"},
                                                               {"txtModello", "Eco 24"},
                                                               {"txtMatricola", "MX-778"}};
        for (const auto &[box, typed] : boxes)
            type(editor, QLatin1String(box), QString::fromUtf8(typed));
        // Marks the customer as third-party responsible; the plant editor then shows chkTerzo
        // ticked, and the print and export carry "Terzo Responsabile".
        tick(editor, QStringLiteral("chkTerzo"));
        // Queued before the click because the notice appears during the save; once it is shown,
        // svc.pending() turns false.
        svc.expectNotice(kInserita);
        click(editor, QStringLiteral("cmdSalva"));
        click(editor, QStringLiteral("cmdEsci"));
        // Leaving the register must bring the start menu back, which the next step clicks.
        EXPECT_TRUE(form("frmAvvio")->isVisible());
    }

    // The customer finder, opened from a form's button, picks Rossi.
    void pickCustomer(QWidget *editor, const QString &button)
    {
        // withDialog runs the click and hands each opened dialog to the second lambda; it returns
        // the class names of the dialogs that opened.
        const auto opened = withDialog([&] { click(editor, button); },
                                       [&](QDialog &d) {
                                           // A lowercase prefix of the surname is enough for the
                                           // search.
                                           type(&d, QStringLiteral("txtCognome"), QStringLiteral("ross"));
                                           click(&d, QStringLiteral("btnCerca"));
                                           // An ASSERT inside the lambda only returns from the
                                           // lambda, so a failure here leaves the entry unpicked
                                           // and the later field checks fail as well.
                                           ASSERT_EQ(entries(&d).size(), 1);
                                           doubleClickEntry(&d, entries(&d).first());
                                       });
        // Exactly one dialog opens, and it is the customer finder.
        EXPECT_EQ(opened, QStringList{QStringLiteral("TfrmTrovaClienti")});
    }

    // Goes start menu, plant menu, button btnTipoN, then frmTipoN; the menu must hide once the
    // editor is shown.
    QWidget *openPlantEditor(int kind)
    {
        // The plant menu is fetched only after the start menu's button has been clicked.
        click(form("frmAvvio"), QStringLiteral("imgImpianti"));
        QWidget *menu = form("frmMenuImpianti");
        EXPECT_TRUE(menu->isVisible());
        click(menu, QStringLiteral("btnTipo%1").arg(kind));
        // The editor is looked up through forms::module rather than form, by the same numbered
        // name as the button.
        QWidget *editor = forms::module(QStringLiteral("frmTipo%1").arg(kind));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(menu->isVisible());
        return editor;
    }
};

TEST_F(PlantJourney, APlantOfEachKindFromEntryToExportThenIntoAReport)
{
    // Exactly one customer exists from here on, so every finder lists a single entry.
    enterCustomer();
    // Entry text both finders show for this customer, built from name, tax code, maker and model
    // and serial number; fit is given widths 30 and 35 for the two padded parts.
    const QString line = fit(QStringLiteral("Rossi Mario"), 30) +
                         QStringLiteral("  C.F. RSSMRA80A01H501U  Impianto: ") +
                         fit(QStringLiteral("Caldaie Umbre Eco 24"), 35) + QStringLiteral("  Matricola: MX-778");

    // Each iteration leaves through cmdEsci back to the start menu, which is the state
    // openPlantEditor needs for the next kind.
    for (const PlantCard &card : plantCards()) {
        // Failure messages carry the plant kind, since all four cards run in one test.
        SCOPED_TRACE(card.kind);
        QWidget *editor = openPlantEditor(card.kind);
        for (const auto &[box, value] : card.boxes)
            type(editor, QLatin1String(box), value);
        // The finder fills the person, maker, model and serial number, and ticks chkTerzo as set
        // in the register.
        pickCustomer(editor, QStringLiteral("impCliente"));
        for (const auto &[box, value] : kPerson)
            EXPECT_EQ(shown(editor, QLatin1String(box)), QLatin1String(value)) << box;
        EXPECT_TRUE(ticked(editor, QStringLiteral("chkTerzo")));
        // An unsaved card has an empty position label.
        EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QString());
        for (const QString &box : card.ticks)
            tick(editor, box);
        svc.expectNotice(kInserita);
        click(editor, QStringLiteral("cmdSalva"));
        // The notice was really shown; no queued expectation is left.
        EXPECT_FALSE(svc.pending());
        // First record of this kind's archive.
        EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));
        const QByteArray bytes = folder.read(card.archive);
        // The archive holds exactly one record of the layout for this kind.
        ASSERT_EQ(bytes.size(), plants::plantKind(card.kind).record->size());
        // The offset of the surname field comes from the same record layout the program uses.
        const int surname = plants::plantKind(card.kind).record->field(QStringLiteral("CognomeResp")).offset;
        // The stored surname is length-prefixed: one byte with 5, then the five letters, 6 bytes
        // in all.
        EXPECT_EQ(bytes.mid(surname, 6), QByteArray("\x05Rossi"));

        // A new card, then the finder brings the plant back with its position.
        click(editor, QStringLiteral("cmdNuovo"));
        // cmdNuovo cleared the card, so the values that come back can only come from the archive.
        EXPECT_EQ(shown(editor, QStringLiteral("txtCatasto")), QString());
        const auto found =
            withDialog([&] { click(editor, QStringLiteral("cmdTrova")); },
                       [&](QDialog &d) {
                           // The finder's label names the plant kind it searches.
                           EXPECT_EQ(shown(&d, QStringLiteral("lblMemory")), QStringLiteral("tipo%1").arg(card.kind));
                           // The search is on a lowercase prefix of the serial number.
                           type(&d, QStringLiteral("txtMatricola"), QStringLiteral("mx"));
                           click(&d, QStringLiteral("btnCerca"));
                           // Only this kind's archive is searched, so the one plant per kind gives
                           // a single entry.
                           EXPECT_EQ(entries(&d), QStringList{line});
                           doubleClickEntry(&d, line);
                       });
        // The finder is the one belonging to this plant kind.
        EXPECT_EQ(found, QStringList{QStringLiteral("TfrmTrovaTipo%1").arg(card.kind)});
        EXPECT_EQ(shown(editor, QStringLiteral("txtCatasto")), card.catasto);
        // The reloaded card keeps its archive position, 1.
        EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));
        for (const QString &box : card.ticks)
            EXPECT_TRUE(ticked(editor, box)) << box.toStdString();

        // The printed card.
        test::RecordingPrinter printer;
        // Prints go to the local recording printer, so the page text can be read back.
        svc.setDeviceFactory(printer.factory());
        // Queued in the order the program asks: confirm printing, the number of copies, then one
        // print dialog.
        svc.expectQuestion(QStringLiteral("Si vuole stampare la presente scheda?"), true)
            .expectInput(QStringLiteral("Numero copie da stampare"), QStringLiteral("1"))
            .expectPrintDialog(1);
        click(editor, QStringLiteral("cmdStampa"));
        // One copy was asked for, so one job is expected.
        ASSERT_EQ(printer.jobs().size(), 1u);
        const QStringList page = printer.job(0).textList();
        EXPECT_EQ(page.first(), QStringLiteral("SCHEDA TECNICA IMPIANTO"));
        EXPECT_TRUE(page.contains(QStringLiteral("Rossi Mario")));
        EXPECT_TRUE(page.contains(QStringLiteral("Terzo Responsabile")));
        EXPECT_TRUE(page.contains(card.catasto));
        // Kind-specific texts: fuels ticked on kinds 1 and 4, and the alternative feed typed on
        // kind 3.
        if (card.kind == 1)
            EXPECT_TRUE(page.contains(QStringLiteral("Gasolio")));
        if (card.kind == 4)
            EXPECT_TRUE(page.contains(QStringLiteral("GPL")));
        if (card.kind == 3)
            EXPECT_TRUE(page.contains(QStringLiteral("olio diatermico")));
        // Clears the factory set from the local printer before that printer goes out of scope at
        // the end of the iteration.
        svc.setDeviceFactory({});

        // The export.
        const auto exported =
            withDialog([&] { click(editor, QStringLiteral("cmdEsporta")); },
                       [&](QDialog &d) {
                           // One row, the single plant in this kind's archive.
                           EXPECT_EQ(gridRows(&d), 1);
                           // Queued inside the dialog handler because both questions come from the
                           // export dialog's own button.
                           svc.expectQuestion(kDomandaEsporta, true).expectQuestion(kEsportate, false);
                           click(&d, QStringLiteral("cmdEsporta"));
                           click(&d, QStringLiteral("cmdEsci"));
                       });
        // The export dialog is the one belonging to this plant kind.
        EXPECT_EQ(exported, QStringList{QStringLiteral("TfrmExpTipo%1").arg(card.kind)});
        // The export file name comes from the plant kind table, not from the test.
        const QByteArray xls = folder.read(plants::plantKind(card.kind).exportFile);
        // Whole left-aligned text cell as written in the export; the attribute and style must
        // match byte for byte for contains() to find it.
        const auto dataCell = [](const QByteArray &text) {
            return "<td sdnum=\"1040;0;@\" style=\"text-align: left;\">" + text + "</td>";
        };
        // The cadastral code is ASCII, so toLatin1 gives the same bytes as the file.
        EXPECT_TRUE(xls.contains(dataCell(card.catasto.toLatin1())));
        EXPECT_TRUE(xls.contains(dataCell("Rossi Mario")));
        EXPECT_TRUE(xls.contains(dataCell("Terzo Responsabile")));

        // Leaving the plant editor goes straight back to the start menu and also keeps the plant
        // menu hidden.
        click(editor, QStringLiteral("cmdEsci"));
        EXPECT_TRUE(form("frmAvvio")->isVisible());
        EXPECT_FALSE(editor->isVisible());
        EXPECT_FALSE(form("frmMenuImpianti")->isVisible());
    }

    // A type-1 report takes the heat generator: section A's plant and person, the plant section's boxes.
    QWidget *startMenu = form("frmAvvio");
    // The work menu is looked up once and reused for the type-3 report later.
    QWidget *menu = form("frmLavoro");
    click(startMenu, QStringLiteral("imgLavoro"));
    // The type-1 report's button; its editor opens for the year already in the menu.
    click(menu, QStringLiteral("btnAllegatoII"));
    QWidget *report = form("frmAllegatoII");
    ASSERT_TRUE(report->isVisible());
    click(report, QStringLiteral("cmdNuovo"));
    // The type-1 report archive is still empty, so the new report gets number 1.
    EXPECT_EQ(shown(report, QStringLiteral("txtNumRapporto")), QStringLiteral("1"));
    const auto imported =
        withDialog([&] { click(report, QStringLiteral("cmdImporta")); },
                   [&](QDialog &d) {
                       // The finder opened from the report labels itself with the report, not with
                       // the plant kind.
                       EXPECT_EQ(shown(&d, QStringLiteral("lblMemory")), QStringLiteral("AllegatoII"));
                       // A search with no criteria still lists only type-1 plants, and the
                       // customer's entry is among them.
                       click(&d, QStringLiteral("btnCerca"));
                       doubleClickEntry(&d, line);
                   });
    // The finder is the type-1 plant finder, the same one the heat-generator editor uses.
    EXPECT_EQ(imported, QStringList{QStringLiteral("TfrmTrovaTipo1")});
    // Plant and person values copied from the archive, plus the number and the clock's date set by
    // cmdNuovo; the position stays empty because the report is not saved yet.
    const std::pair<const char *, const char *> sectionA[] = {{"txtCatasto", "PG-0001"},
                                                              {"txtPotenzaMax", "24,5"},
                                                              {"txtComuneImp", "Città di Castello"},
                                                              {"txtIndirizzoImp", "Via Roma"},
                                                              {"txtNumImp", "12"},
                                                              {"txtCognomeResp", "Rossi"},
                                                              {"txtNomeResp", "Mario"},
                                                              {"txtCodFiscResp", "RSSMRA80A01H501U"},
                                                              {"txtComuneResp", "Perugia"},
                                                              {"txtGruppo", "GT1"},
                                                              {"txtDataInst", "03/2019"},
                                                              {"txtDurezza", "25"},
                                                              {"txtNumRapporto", "1"},
                                                              {"txtData", "07/03/2031"},
                                                              {"lblPosizione", ""}};
    for (const auto &[box, value] : sectionA)
        EXPECT_EQ(shown(report, QLatin1String(box)), QString::fromUtf8(value)) << box;
    // Both the plant's ticks and the customer's third-party tick carry over.
    for (const char *box :
         {"chkTerzo", "chkSingolo", "chkInvernale", "chkGPL", "chkGasolio", "chkNaturale", "chkForzata"})
        EXPECT_TRUE(ticked(report, QLatin1String(box))) << box;
    // With a third-party responsible person, the owner box stays unticked.
    EXPECT_FALSE(ticked(report, QStringLiteral("chkProprietario")));
    svc.expectNotice(kInserita);
    click(report, QStringLiteral("cmdSalva"));
    // The save notice was shown.
    EXPECT_FALSE(svc.pending());
    // The year's type-1 report archive holds one record of 2627 bytes.
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("2031.al2"))).size(), 2627);

    // A type-3 report takes the heat exchanger through the finder its own editor calls.
    click(report, QStringLiteral("cmdEsci"));
    // Leaving the report must bring back the start menu, whose button reopens the work menu.
    ASSERT_TRUE(startMenu->isVisible());
    click(startMenu, QStringLiteral("imgLavoro"));
    // btnAllegatoIV opens the type-3 report, which takes the heat exchanger.
    click(menu, QStringLiteral("btnAllegatoIV"));
    QWidget *exchanger = form("frmAllegatoIV");
    ASSERT_TRUE(exchanger->isVisible());
    // A fresh card, so the import fills an empty form.
    click(exchanger, QStringLiteral("cmdNuovo"));
    const auto importedIV =
        withDialog([&] { click(exchanger, QStringLiteral("cmdImporta")); },
                   [&](QDialog &d) {
                       // The finder labels itself with this report.
                       EXPECT_EQ(shown(&d, QStringLiteral("lblMemory")), QStringLiteral("AllegatoIV"));
                       click(&d, QStringLiteral("btnCerca"));
                       doubleClickEntry(&d, line);
                   });
    // The type-3 plant finder, since the exchanger is the kind-3 card.
    EXPECT_EQ(importedIV, QStringList{QStringLiteral("TfrmTrovaTipo3")});
    // Maker, model and serial number come from the customer through the plant card; the report
    // numbering starts again at 1 in this report's own archive.
    const std::pair<const char *, const char *> exchangerBoxes[] = {{"txtCatasto", "PG-0003"},
                                                                    {"txtScambiatore", "SC1"},
                                                                    {"txtAltroAlimentazione", "olio diatermico"},
                                                                    {"txtFabbricante", "Caldaie Umbre"},
                                                                    {"txtModello", "Eco 24"},
                                                                    {"txtMatricola", "MX-778"},
                                                                    {"txtCognomeResp", "Rossi"},
                                                                    {"txtNomeResp", "Mario"},
                                                                    {"txtComuneResp", "Perugia"},
                                                                    {"txtNumRapporto", "1"},
                                                                    {"lblPosizione", ""}};
    for (const auto &[box, value] : exchangerBoxes)
        EXPECT_EQ(shown(exchanger, QLatin1String(box)), QString::fromUtf8(value)) << box;
    // The plant's winter heating is the report's "Climatizzazione invernale".
    for (const char *box : {"chkTerzo", "chkClimatizzazione", "chkAltroAli"})
        EXPECT_TRUE(ticked(exchanger, QLatin1String(box))) << box;
    // The exchanger had no hot-water box ticked, so none is carried over.
    EXPECT_FALSE(ticked(exchanger, QStringLiteral("chkAcs")));
}

} // namespace
