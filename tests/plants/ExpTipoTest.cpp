// The plant exports: the grid on screen and the bytes of each kind's Excel-readable file.
#include "plants/ExpTipo.h"
#include "PlantFixtures.h"
#include "common/Export.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "plants/SchedaImpianto.h"
#include "support/ExpectedExcel.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using test::kYes;

namespace {

// Kinds 1 to 3 get their own form, and any other number, not only 4, gets the fourth kind's form.
std::unique_ptr<QDialog> makeExport(int kind)
{
    switch (kind) {
    case 1:
        return std::make_unique<TfrmExpTipo1>();
    case 2:
        return std::make_unique<TfrmExpTipo2>();
    case 3:
        return std::make_unique<TfrmExpTipo3>();
    default:
        return std::make_unique<TfrmExpTipo4>();
    }
}

// One filled plant per kind: the fields stored in its record and the text each grid column shows
// for them, in column order and without the leading row-number column.
struct Fixture {
    int kind;
    test::PlantFields fields;
    std::vector<const char *> grid; // UTF-8, as the grid shows each column
};

// Indexed by kind minus one, so the entries must stay in the order 1 to 4. The grid texts show
// derived cells: for kind 1, ComuneImp and ProvImp join as "Terni TR", IndirizzoImp and NumImp as
// "Via Po 3", Max "28" becomes "28 (kW)", and with both GPL and Gasolio ticked the fuel column
// shows "Gasolio". For kind 2, the unset PotTermica still shows " (kW)".
const Fixture kFixtures[] = {
    {1,
     {{"Catasto", "PG-1"},        {"PotenzaMax", "24"},   {"Gruppo", "GT1"},
      {"Modulare", kYes},         {"ComuneImp", "Terni"}, {"ProvImp", "TR"},
      {"IndirizzoImp", "Via Po"}, {"NumImp", "3"},        {"Fabbricante", "Baxi & C."},
      {"Modello", "<Luna>"},      {"Matricola", "M1"},    {"DataInst", "2020"},
      {"Invernale", kYes},        {"Acs", "No"},          {"GPL", kYes},
      {"Gasolio", kYes},          {"Max", "28"},          {"Utile", "26"},
      {"Naturale", kYes},         {"Canale", "5"},        {"Durezza", "15"},
      {"CognomeResp", "Rossi"},   {"NomeResp", "Ada"},    {"RagioneResp", "Alfa"},
      {"CodFiscResp", "CF"},      {"IvaResp", "0123"},    {"IndirizzoResp", "Via Roma"},
      {"ComuneResp", "Narni"},    {"Occupante", kYes}},
     {"PG-1",     "24",       "GT1",       "Gruppo termico modulare",
      "Terni TR", "Via Po 3", "Baxi & C.", "<Luna>",
      "M1",       "2020",     "Sì",        "No",
      "Gasolio",  "28 (kW)",  "26 (kW)",   "Naturale",
      "5",        "15",       "Rossi Ada", "Alfa",
      "CF",       "0123",     "Via Roma",  "Narni",
      "Occupante"}},
    {2,
     {{"Catasto", "C2"},        {"PotenzaMax", "100"},    {"Gruppo", "GF1"},
      {"ComuneImp", "Terni"},   {"ProvImp", "TR"},        {"IndirizzoImp", "Via Po"},
      {"NumImp", "3"},          {"Fabbricante", "Baxi"},  {"Modello", "M"},
      {"Matricola", "S2"},      {"Circuiti", "2"},        {"Recupero", kYes},
      {"Fiamma", "No"},         {"FiammaComb", "metano"}, {"Compressione", kYes},
      {"PotFrigorifera", "50"}, {"Raffrescamento", kYes}, {"Riscaldamento", "No"},
      {"Durezza", "10"},        {"CognomeResp", "Rossi"}, {"NomeResp", "Ada"},
      {"Terzo", kYes}},
     {"C2",   "100",    "GF1", "Terni TR",  "Via Po 3",
      "Baxi", "M",      "S2",  "2",         "Sì",
      "No",   "metano", "Sì",  "50 (kW)",   " (kW)",
      "Sì",   "No",     "10",  "Rossi Ada", "",
      "",     "",       "",    "",          "Terzo Responsabile"}},
    {3,
     {{"Catasto", "C3"},
      {"Scambiatore", "SC1"},
      {"Fabbricante", "Baxi"},
      {"PotTermicaNom", "80"},
      {"Durezza", "12"},
      {"Invernale", kYes},
      {"Acs", kYes},
      {"AltroAli", kYes},
      {"AltroAlimentazione", "olio diatermico"},
      {"CaldaFlu", kYes},
      {"CognomeResp", "Rossi"}},
     {"C3",          "",       "SC1", " ", " ", "Baxi", "", "", "80 (kW)", "12", "Sì", "Sì", "Sì. olio diatermico",
      "Acqua calda", "Rossi ", "",    "",  "",  "",     "", ""}},
    {4,
     {{"Catasto", "C4"},
      {"Cogeneratore", "CG1"},
      {"Fabbricante", "Baxi"},
      {"Tipologia", "Motore"},
      {"Durezza", "8"},
      {"Gas", kYes},
      {"GPL", kYes},
      {"AltroFlu", kYes},
      {"AltroFluido", "aria"},
      {"CognomeResp", "Rossi"},
      {"Amministratore", kYes}},
     {"C4", "", "CG1", " ", " ", "Baxi", "", "", "Motore", "8", "GPL", "Sì. aria", "Rossi ", "", "", "", "", "",
      "Amministratore Condominio"}},
};

// Parameterised over the kinds 1 to 4. Each test gets its own temporary folder and fake services
// that answer the form's questions and record which files get opened.
class PlantExport : public ::testing::TestWithParam<int>
{
protected:
    // The form reads the archive and writes the export in the program folder, so it is pointed at
    // the temporary folder here and cleared in TearDown so no later test sees this folder.
    void SetUp() override { setProgramFolder(folder.path()); }
    void TearDown() override { setProgramFolder({}); }
    const plants::PlantKind &kind() const { return plants::plantKind(GetParam()); }
    // Maps the kinds 1 to 4 onto the array indexes 0 to 3.
    const Fixture &fixture() const { return kFixtures[GetParam() - 1]; }
    // Waits until the form is the active window before any click. A failed wait is only recorded,
    // and the form is still returned.
    std::unique_ptr<QDialog> open()
    {
        auto form = makeExport(GetParam());
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    // Found by object name; the result is null if the form has no child of that name and type.
    static QTableView *grid(QWidget *form) { return form->findChild<QTableView *>("grdRecords"); }
    // Reads the display text of the cell through the grid's model, not through the view.
    static QString cell(QTableView *g, int r, int c) { return g->model()->data(g->model()->index(r, c)).toString(); }
    // Queues the answers before clicking, in the order the form asks: first the export question is
    // answered yes, then the success question is answered with openFile, which decides whether the
    // written file is opened.
    void esporta(QWidget *form, bool openFile)
    {
        svc.expectQuestion(exports::kDomandaEsporta, true);
        svc.expectQuestion(exports::kEsportazioneRiuscita, openFile);
        QTest::mouseClick(form->findChild<QAbstractButton *>("cmdEsporta"), Qt::LeftButton);
    }
    // The file as a spreadsheet must read it: the kind's sheet, headings and rows (cells trimmed).
    QByteArray expectedFile(const std::vector<QStringList> &rows) const
    {
        // The headings and widths come from plantSheet, not from the export tables under test.
        // Cells are trimmed the way the file holds them, and the text is converted to
        // Windows-1252. The result is only the tail of the file, so callers compare with endsWith
        // and check the sheet name apart.
        std::vector<test::SheetColumn> columns;
        for (const test::SheetHeading &h : test::plantSheet(GetParam()))
            columns.push_back({QString::fromUtf8(h.heading), h.width});
        std::vector<QStringList> trimmed;
        for (const QStringList &row : rows) {
            QStringList cells;
            for (const QString &cell : row)
                cells << cell.trimmed();
            trimmed.push_back(cells);
        }
        return text::toWin1252(test::excelTable(columns, trimmed) + "</body></html>");
    }

    test::TempFolder folder;
    test::FakeServices svc;
};

TEST_P(PlantExport, TheGridAndTheFileOfASmallArchive)
{
    // The archive holds one filled record and one empty one, so the grid must show two rows, the
    // second numbered "2".
    const Record full = test::plant(GetParam(), fixture().fields);
    folder.write(kind().archiveFile, test::archiveBytes({full, test::plant(GetParam(), {})}));
    auto form = open();
    EXPECT_EQ(form->windowTitle(), kind().exportCaption);
    EXPECT_EQ(forms::controlText(form.get(), "panInfo"), "Esportazione archivio in Microsoft Excel.");
    QTableView *g = grid(form.get());
    const QAbstractItemModel *m = g->model();
    ASSERT_EQ(m->rowCount(), 2);
    // One column more than the fixture lists, for the leading "N." column.
    ASSERT_EQ(m->columnCount(), int(fixture().grid.size()) + 1);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "N.");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Codice catasto");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Potenza termica nominale totale max");
    EXPECT_EQ(g->columnWidth(1), 200);
    QStringList shown;
    for (const char *cell : fixture().grid)
        shown << QString::fromUtf8(cell);
    QStringList row;
    for (int c = 1; c < m->columnCount(); ++c)
        row << cell(g, 0, c);
    EXPECT_EQ(row, shown);
    EXPECT_EQ(cell(g, 1, 0), "2");

    // The expected second row is built by exportRow from an empty record, so it follows the export
    // rules rather than hard-coded text.
    const QStringList empty = plants::exportRow(kind(), test::plant(GetParam(), {}));
    esporta(form.get(), true);
    const QByteArray file = folder.read(kind().exportFile);
    EXPECT_TRUE(file.contains("<x:Name>" + kind().exportSheet.toLatin1() + "</x:Name>"));
    // On failure, the file from its table onward is printed so the differing cell can be seen.
    EXPECT_TRUE(file.endsWith(expectedFile({shown, empty}))) << file.mid(file.indexOf("<table")).toStdString();
    // The success question was answered yes, so exactly the written file must have been opened.
    EXPECT_EQ(svc.opened(), QStringList{folder.file(kind().exportFile)});
}

TEST_P(PlantExport, AnEmptyArchiveWritesTheHeadingsOnly)
{
    // No archive file is written first, so the form starts with no records.
    auto form = open();
    EXPECT_EQ(grid(form.get())->model()->rowCount(), 0);
    // Answering no to the success question must leave the file unopened.
    esporta(form.get(), false);
    EXPECT_TRUE(folder.read(kind().exportFile).endsWith(expectedFile({})));
    EXPECT_TRUE(svc.opened().isEmpty());
}

// Runs both tests above once for each of the four kinds.
INSTANTIATE_TEST_SUITE_P(Kinds, PlantExport, ::testing::Values(1, 2, 3, 4));

TEST(PlantExportFiles, NamesAndSheets)
{
    const char *files[] = {"Gruppi_Termici.xls", "Gruppi_Frigo.xls", "Scambiatori.xls", "Cogeneratori.xls"};
    const char *sheets[] = {"Gruppi Termici", "Gruppi Frigo", "Scambiatori", "Cogeneratori"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(plants::plantKind(k).exportFile, QLatin1String(files[k - 1]));
        EXPECT_EQ(plants::plantKind(k).exportSheet, QLatin1String(sheets[k - 1]));
        // The caption is a leading blank, "Esporta archivio", a blank and the sheet name.
        EXPECT_EQ(plants::plantKind(k).exportCaption, QStringLiteral(" Esporta archivio ") + sheets[k - 1]);
    }
}

} // namespace
