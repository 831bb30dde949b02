// The report export: the grid of a year archive and the bytes of the Excel-readable file.
#include "reports/ReportExport.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "reports/SatelliteFixture.h"
#include "reports/Satellites.h"
#include "support/ExpectedExcel.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace reports;

namespace {

Record filledReport()
{
    // Fills every field of a type-1 report, including a non-ASCII town, characters that are
    // special in HTML, a comma decimal and two ticked role flags.
    return test::report(reportType(1), {{"Data", "12/03/2015"},
                                        {"Arrivo", "08:30"},
                                        {"Partenza", "09:15"},
                                        {"Tecnico", "Luca Bianchi"},
                                        {"Catasto", "CAT-1"},
                                        {"PotenzaMax", "24,5"},
                                        {"Durezza", "15"},
                                        {"ComuneImp", "Forl\u00EC"},
                                        {"IndirizzoImp", "Via Roma"},
                                        {"NumImp", "3"},
                                        {"Fabbricante", "Caldaie & Co"},
                                        {"Modello", "<Super>"},
                                        {"Matricola", "M-9"},
                                        {"RagioneMan", "Termo Srl"},
                                        {"IvaMan", "01234567890"},
                                        {"CognomeResp", "Rossi"},
                                        {"NomeResp", "Anna"},
                                        {"Proprietario", kSi},
                                        {"Amministratore", kSi},
                                        {"Terzo", "No"},
                                        {"RagioneResp", "Condominio Sole"},
                                        {"CodFiscResp", "RSSNNA80A41H501X"},
                                        {"IvaResp", "09876543210"},
                                        {"IndirizzoResp", "Via Po"},
                                        {"NumResp", "12"},
                                        {"ComuneResp", "Cesena"},
                                        {"Osservazioni", "Nessuna"},
                                        {"Raccomandazioni", "Pulire"},
                                        {"Prescrizioni", "Sostituire"},
                                        {"FunzionaSi", kSi}});
}

// The values of filledReport() in column order, as the spreadsheet must show them.
QStringList filledValues()
{
    // "Rossi Anna" joins surname and first name into one column. "Amministratore Condominio" is
    // the role: the last ticked flag wins over Proprietario. The street numbers 3 and 12 have no
    // value of their own in the list.
    return {"12/03/2015",
            "08:30",
            "09:15",
            "Luca Bianchi",
            "CAT-1",
            "24,5",
            "15",
            QStringLiteral("Forl\u00EC"),
            "Via Roma",
            "Caldaie & Co",
            "<Super>",
            "M-9",
            "Termo Srl",
            "01234567890",
            "Rossi Anna",
            "Amministratore Condominio",
            "Condominio Sole",
            "RSSNNA80A41H501X",
            "09876543210",
            "Via Po",
            "Cesena",
            "Nessuna",
            "Pulire",
            "Sostituire",
            kSi};
}

QString expectedTable(const std::vector<QStringList> &rows)
{
    // Builds the HTML table the export should write, from the sheet's column headings and the
    // given rows.
    return test::excelTable(test::reportSheetColumns(), rows);
}

class ReportsExportForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points the program folder at the temporary folder, so the export window finds the 2015
        // archive and writes the file there.
        setProgramFolder(folder_.path());
        path_ = folder_.file(QStringLiteral("2015.al2"));
        editor_ = std::make_unique<test::StandInEditor>(reportType(1), path_);
    }
    void TearDown() override { setProgramFolder({}); }
    void open()
    {
        // reset deletes any window from an earlier open before the new one takes its place; type 1
        // is exported.
        window_.reset(newExpAllegati(1, nullptr));
        window_->show();
    }
    QTableView *grid() const { return window_->findChild<QTableView *>(QStringLiteral("grdRecords")); }
    int rows() const { return grid()->model()->rowCount(); }
    QString header(int column) const { return grid()->model()->headerData(column, Qt::Horizontal).toString(); }
    void click(const char *image)
    {
        QTest::mouseClick(window_->findChild<QToolButton *>(QString::fromLatin1(image)), Qt::LeftButton);
    }
    QString cell(int row, int column) const
    {
        const QAbstractItemModel *m = grid()->model();
        return m->data(m->index(row, column)).toString();
    }

    test::FakeServices svc_;
    test::TempFolder folder_;
    QString path_;
    std::unique_ptr<test::StandInEditor> editor_;
    std::unique_ptr<QDialog> window_;
};
} // namespace

TEST(ReportsExportColumns, FollowTheColumnTableForEveryType)
{
    // For types 1 to 4, the columns must match the sheet table in heading and width, with none
    // right-aligned.
    for (int type = 1; type <= 4; ++type) {
        const auto columns = exports::excelColumns(shownColumns(exportColumns(reportType(type))));
        ASSERT_EQ(columns.size(), test::reportSheetColumns().size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].heading, test::reportSheetColumns()[i].heading);
            EXPECT_EQ(columns[i].width, test::reportSheetColumns()[i].width);
            EXPECT_FALSE(columns[i].rightAligned);
        }
    }
}

TEST(ReportsExportColumns, RoleIsTheLastTickedFlagInOrder)
{
    // Column 15 holds the role and column 24 the working flag.
    const auto &columns = exportColumns(reportType(1));
    const ReportColumn &role = columns.at(15);
    struct Case {
        std::initializer_list<std::pair<const char *, QString>> flags;
        QString expected;
    };
    // Only kSi counts as ticked, so "No" and "xx" tick nothing. For example, Proprietario and
    // Terzo both ticked give "Terzo Responsabile", since Terzo comes later in order.
    const Case cases[] = {
        {{}, QString()},
        {{{"Occupante", kSi}}, QStringLiteral("Occupante")},
        {{{"Terzo", kSi}}, QStringLiteral("Terzo Responsabile")},
        {{{"Proprietario", kSi}, {"Terzo", kSi}}, QStringLiteral("Terzo Responsabile")},
        {{{"Proprietario", kSi}, {"Occupante", "No"}}, QStringLiteral("Proprietario")},
        {{{"Proprietario", "xx"}}, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(columnValue(role, test::report(reportType(1), c.flags)), c.expected);

    // The working flag as stored: a report with neither box ticked was saved as "No".
    EXPECT_EQ(columnValue(columns.at(24), test::report(reportType(1), {{"FunzionaSi", "No"}})), QStringLiteral("No"));
}

TEST(ReportsExportFile, OneReportArchiveGivesTheHeaderAndOneRow)
{
    test::TempFolder folder;
    const QString archive = folder.file(QStringLiteral("2015.al2"));
    test::writeArchive(archive, {filledReport()});
    const exports::Source source = exportSource(archive, reportType(1));
    // The test expects the single stored report to come back as one row equal to filledValues.
    const auto read = exports::readRows(source, 1, 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at(0), filledValues());

    const QString out = folder.file(QStringLiteral("Allegati_II.xls"));
    ASSERT_EQ(writeExport(out, archive, reportType(1)), scan::Outcome::Done);
    const QByteArray bytes = folder.read(QStringLiteral("Allegati_II.xls"));
    // The file is in Windows-1252, one byte per character, so ì is the single byte 0xEC.
    const QByteArray table = text::toWin1252(expectedTable({filledValues()}));
    EXPECT_TRUE(bytes.contains(table)) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(table + "</body></html>"));
    EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo annuale Allegati II</x:Name>"));
    EXPECT_TRUE(bytes.contains("Forl\xEC")); // one byte per character
    EXPECT_TRUE(bytes.contains(">S\xEC</td></tr></table>"));
    // The file holds no line breaks at all.
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
}

TEST_F(ReportsExportForm, GridShowsOneNumberedRowPerReportInArchiveOrder)
{
    Record second = test::report(reportType(1), {{"Data", "01/01/2015"}, {"FunzionaSi", "No"}});
    test::writeArchive(path_, {filledReport(), second});
    open();
    EXPECT_EQ(window_->windowTitle(), QStringLiteral(" Esporta archivio Allegati II in Microsoft Excel"));
    EXPECT_EQ(window_->findChild<QLabel *>(QStringLiteral("panInfo"))->text(),
              QStringLiteral("Esportazione archivio in Microsoft Excel."));
    // 26 columns: the row number "N." and then the 25 export columns, so export column 15 is grid
    // column 16, and export column 24 is grid column 25.
    ASSERT_EQ(rows(), 2);
    ASSERT_EQ(grid()->model()->columnCount(), 26);
    EXPECT_EQ(header(0), QStringLiteral("N."));
    EXPECT_EQ(header(1), QStringLiteral("Data controllo"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(0, 16), QStringLiteral("Amministratore Condominio"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("01/01/2015"));
    EXPECT_EQ(cell(1, 25), QStringLiteral("No"));
}

TEST_F(ReportsExportForm, ExportWritesTheFileAndOpensItOnRequest)
{
    test::writeArchive(path_, {filledReport()});
    open();
    const QString out = QDir(folder_.path()).filePath(QStringLiteral("Allegati_II.xls"));
    // Both questions are answered yes: export, then open the file; opened() records the file
    // handed over for opening.
    svc_.expectQuestion(exports::kDomandaEsporta, true).expectQuestion(exports::kEsportazioneRiuscita, true);
    click("cmdEsporta");
    EXPECT_TRUE(
        folder_.read(QStringLiteral("Allegati_II.xls")).contains(text::toWin1252(expectedTable({filledValues()}))));
    EXPECT_EQ(svc_.opened(), QStringList({out}));
}

TEST_F(ReportsExportForm, EmptyYearExportsTheHeaderRowOnly)
{
    open();
    EXPECT_EQ(rows(), 0);
    // Opening the window on a missing archive creates it empty; the export then writes the header
    // row only.
    EXPECT_TRUE(QFile::exists(path_)); // the missing archive was created empty
    svc_.expectQuestion(exports::kDomandaEsporta, true).expectQuestion(exports::kEsportazioneRiuscita, false);
    click("cmdEsporta");
    EXPECT_TRUE(folder_.read(QStringLiteral("Allegati_II.xls"))
                    .endsWith(text::toWin1252(expectedTable({})) + "</body></html>"));
}

TEST_F(ReportsExportForm, ExportingAgainReplacesTheEarlierFile)
{
    const Record other = test::report(reportType(1), {{"Data", "01/01/2015"}, {"FunzionaSi", "No"}});
    test::writeArchive(path_, {other, filledReport()});
    open();
    // The first export holds two rows; the second, after the archive was rewritten with one
    // report, must replace it.
    svc_.expectQuestion(exports::kDomandaEsporta, true).expectQuestion(exports::kEsportazioneRiuscita, false);
    click("cmdEsporta");

    test::writeArchive(path_, {filledReport()});
    open();
    svc_.expectQuestion(exports::kDomandaEsporta, true).expectQuestion(exports::kEsportazioneRiuscita, false);
    click("cmdEsporta");
    const QByteArray bytes = folder_.read(QStringLiteral("Allegati_II.xls"));
    EXPECT_TRUE(bytes.endsWith(text::toWin1252(expectedTable({filledValues()})) + "</body></html>"));
    // One "<html" shows that the second export replaced the first file and did not append to it.
    EXPECT_EQ(bytes.count("<html"), 1);
}

TEST_F(ReportsExportForm, HelpShowsTheTypesTitle)
{
    QString title;
    QString help;
    // Stands in for the help dialog with the two labels the help form fills in by name.
    forms::registerDialog(QStringLiteral("TfrmGuida"), [](QWidget *owner) {
        auto *d = new QDialog(owner);
        (new QLabel(d))->setObjectName(QStringLiteral("lblTitolo"));
        (new QLabel(d))->setObjectName(QStringLiteral("txtGuida"));
        return d;
    });
    // The runner reads the labels instead of showing the dialog; the old runner is put back after
    // the click.
    const auto before = forms::setDialogRunner([&](QDialog &d) {
        title = forms::controlText(&d, QStringLiteral("lblTitolo"));
        help = forms::controlText(&d, QStringLiteral("txtGuida"));
    });
    open();
    click("cmdGuida");
    forms::setDialogRunner(before);
    EXPECT_EQ(title, QStringLiteral("Esportazione archivio Allegati II in Microsoft Excel."));
    // The help text holds exactly two blank-line breaks between paragraphs.
    EXPECT_EQ(help.count(QStringLiteral("\r\n\r\n")), 2);
}
