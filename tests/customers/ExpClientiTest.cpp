// The customer export: the grid on screen and the bytes of Clienti.xls.
#include "customers/ExpClienti.h"
#include "CustomerFixtures.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using test::customer;

namespace {

const QString kDomandaEsporta = QString::fromUtf8(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDomandaApri =
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?";
const QString kFallita = QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                           "che il file di Excel non sia già aperto.");

// The document up to the heading row and from the end of the table, as Excel reads it.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Anagrafica Clienti</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
    "<body><table x:str>";
const QByteArray kTail = "</table></body></html>";

QByteArray headingRow()
{
    const std::pair<const char *, int> columns[] = {
        {"Cognome Cliente", 200},
        {"Nome", 200},
        {"Ragione Sociale", 250},
        {"Recapito preferenziale", 200},
        {"Indirizzo e numero civico", 250},
        {"Comune", 250},
        {"CAP", 80},
        {"Titolo di responsabilit\xE0", 250}, // one byte, Windows-1252
        {"Tel. casa", 200},
        {"Tel. ufficio", 200},
        {"Tel. cellulare", 200},
        {"Fax", 200},
        {"E-mail", 250},
        {"Codice fiscale", 250},
        {"Carta di credito n.", 250},
        {"Data scadenza", 250},
        {"Partita IVA", 250},
        {"IBAN", 300},
        {"Tipologia impianto", 250},
        {"Codice catasto", 250},
        {"Matricola", 200},
        {"Fabbricante e modello", 250},
        {"Potenza termica nominale totale max", 280},
        {"Questioni in sospeso", 350},
        {"Note", 350},
    };
    QByteArray row = "<tr>";
    for (const auto &[heading, width] : columns)
        row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" + heading +
               "</td>";
    return row + "</tr>";
}

QByteArray dataRow(const std::vector<QByteArray> &cells)
{
    QByteArray row = "<tr>";
    for (const QByteArray &cell : cells)
        row += "<td style=\"text-align: left;\">" + cell + "</td>";
    return row + "</tr>";
}

class CustomersExport : public ::testing::Test
{
protected:
    void SetUp() override { setProgramFolder(folder.path()); }
    void TearDown() override { setProgramFolder({}); }
    void put(const std::vector<Record> &records) { folder.write("Clienti.pro", test::archiveBytes(records)); }
    std::unique_ptr<TfrmExpClienti> open()
    {
        auto form = std::make_unique<TfrmExpClienti>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    static QTableWidget *grid(QWidget *form) { return form->findChild<QTableWidget *>("grdRecords"); }
    static void esporta(QWidget *form)
    {
        QTest::mouseClick(form->findChild<QAbstractButton *>("cmdEsporta"), Qt::LeftButton);
    }

    test::TempFolder folder;
    test::FakeServices svc;
};

Record rossi()
{
    return customer({{"Cognome", "Rossi"},
                     {"Nome", "Mario"},
                     {"Ragione", "Alfa & Beta Srl"},
                     {"Recapito", "Ufficio"},
                     {"Indirizzo", "Via Roma"},
                     {"Num", "12"},
                     {"Comune", QString::fromUtf8("Città")},
                     {"Prov", "RM"},
                     {"Cap", "00100"},
                     {"Proprietario", QString::fromUtf8("Sì")},
                     {"Amministratore", QString::fromUtf8("Sì")},
                     {"Terzo", "No"},
                     {"TelCasa", "06 1"},
                     {"TelUff", "06 2"},
                     {"TelCel", "333"},
                     {"Fax", "06 3"},
                     {"Email", "m@r.it"},
                     {"CodFisc", "RSSMRA80A01H501U"},
                     {"Carta", "4111"},
                     {"ScadeCarta", "12/30"},
                     {"PartitaIva", "01234567890"},
                     {"Iban", "IT60X"},
                     {"Impianto", "Bruciatori"},
                     {"Catasto", "CAT-9"},
                     {"Matricola", "M-1"},
                     {"Fabbricante", "Baxi"},
                     {"Modello", "Luna 3"},
                     {"PotenzaMax", "24,5"},
                     {"Questioni", "Fuga > 2 bar"},
                     {"Note", "<b>Cane</b> in giardino"}});
}

TEST_F(CustomersExport, GridShowsEveryRecord)
{
    put({rossi(), customer({{"Cognome", "Verdi"}})});
    auto form = open();
    EXPECT_EQ(form->windowTitle(), " Esporta archivio Clienti in Microsoft Excel");
    EXPECT_EQ(forms::controlText(form.get(), "panInfo"), "Esportazione archivio in Microsoft Excel.");
    QTableWidget *g = grid(form.get());
    ASSERT_EQ(g->rowCount(), 2);
    ASSERT_EQ(g->columnCount(), 26);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "N.");
    EXPECT_EQ(g->horizontalHeaderItem(6)->text(), QString::fromUtf8("Città"));
    EXPECT_EQ(g->horizontalHeaderItem(23)->text(), "Potenza termica nominale totale max");
    EXPECT_EQ(g->columnWidth(0), 60);
    EXPECT_EQ(g->columnWidth(4), 180);
    EXPECT_EQ(g->item(1, 0)->text(), "2");
    EXPECT_EQ(g->item(0, 5)->text(), "Via Roma 12");
    EXPECT_EQ(g->item(0, 6)->text(), QString::fromUtf8("Città RM"));
    EXPECT_EQ(g->item(0, 8)->text(), "Amministratore Condominio");
    EXPECT_EQ(g->item(1, 5)->text(), ""); // an empty address and number leave no blank
    EXPECT_EQ(g->item(1, 22)->text(), "");
}

TEST_F(CustomersExport, AnEmptyArchiveWritesTheHeadingRowOnly)
{
    auto form = open();
    EXPECT_EQ(grid(form.get())->rowCount(), 0);
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectQuestion(kDomandaApri, false);
    esporta(form.get());
    EXPECT_EQ(folder.read("Clienti.xls"), kHead + headingRow() + kTail);
    EXPECT_TRUE(svc.opened().isEmpty());
}

TEST_F(CustomersExport, OneCustomerIsWrittenAsTheSpreadsheetShouldShowIt)
{
    put({rossi()});
    auto form = open();
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectQuestion(kDomandaApri, true);
    esporta(form.get());
    const QByteArray row = dataRow({"Rossi",
                                    "Mario",
                                    "Alfa &amp; Beta Srl",
                                    "Ufficio",
                                    "Via Roma 12",
                                    "Citt\xE0 RM",
                                    "00100",
                                    "Amministratore Condominio",
                                    "06 1",
                                    "06 2",
                                    "333",
                                    "06 3",
                                    "m@r.it",
                                    "RSSMRA80A01H501U",
                                    "4111",
                                    "12/30",
                                    "01234567890",
                                    "IT60X",
                                    "Bruciatori",
                                    "CAT-9",
                                    "M-1",
                                    "Baxi Luna 3",
                                    "24,5",
                                    "Fuga &gt; 2 bar",
                                    "&lt;b&gt;Cane&lt;/b&gt; in giardino"});
    const QByteArray written = folder.read("Clienti.xls");
    EXPECT_EQ(written, kHead + headingRow() + row + kTail);
    EXPECT_FALSE(written.contains('\n'));
    EXPECT_FALSE(written.contains('\r'));
    EXPECT_EQ(svc.opened(), QStringList({QDir(folder.path()).filePath("Clienti.xls")}));
}

TEST_F(CustomersExport, TheRowsComeFromTheGridAsItWasShown)
{
    put({rossi()});
    auto form = open();
    put({customer({{"Cognome", "Dopo"}}), customer({{"Cognome", "Altro"}})});
    folder.write("Clienti.xls", QByteArray(100000, 'x')); // an older, longer export is replaced
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectQuestion(kDomandaApri, false);
    esporta(form.get());
    const QByteArray written = folder.read("Clienti.xls");
    EXPECT_TRUE(written.startsWith(kHead));
    EXPECT_TRUE(written.endsWith(kTail));
    EXPECT_EQ(written.count("<tr>"), 2);
    EXPECT_TRUE(written.contains("<td style=\"text-align: left;\">Rossi</td>"));
    EXPECT_FALSE(written.contains("Dopo"));
}

TEST_F(CustomersExport, NoWritesNothing)
{
    put({rossi()});
    auto form = open();
    svc.expectQuestion(kDomandaEsporta, false);
    esporta(form.get());
    EXPECT_FALSE(QFile::exists(folder.file("Clienti.xls")));
}

TEST_F(CustomersExport, AFailedWriteIsReportedWithoutTheSuccessQuestion)
{
    put({rossi()});
    const QByteArray archive = folder.read("Clienti.pro");
    auto form = open();
    folder.write("Clienti.xls", "vecchio");
    QFile::setPermissions(folder.file("Clienti.xls"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The folder stays open to everyone: only the file refuses the write.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    {
        test::OrdinaryUser user;
        svc.expectQuestion(kDomandaEsporta, true);
        svc.expectMessage(kFallita);
        esporta(form.get());
    }
    EXPECT_EQ(folder.read("Clienti.xls"), "vecchio");
    EXPECT_EQ(folder.read("Clienti.pro"), archive);
    EXPECT_TRUE(svc.opened().isEmpty());
}

TEST_F(CustomersExport, AFolderWithoutWriteRightsIsReported)
{
    auto form = open();
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                             QFile::ReadOther | QFile::ExeOther);
    {
        test::OrdinaryUser user;
        svc.expectQuestion(kDomandaEsporta, true);
        svc.expectMessage(kFallita);
        esporta(form.get());
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(QFile::exists(folder.file("Clienti.xls")));
}

TEST_F(CustomersExport, HintsAndClose)
{
    auto form = open();
    QTest::mouseMove(form->findChild<QWidget *>("cmdEsporta"), {5, 5});
    EXPECT_EQ(forms::controlText(form.get(), "panInfo"), "Esporta l'archivio in formato Microsoft Excel.");
    QTest::mouseMove(form->findChild<QWidget *>("cmdEsci"), {5, 5});
    EXPECT_EQ(forms::controlText(form.get(), "panInfo"), "Esci da questo ambiente di lavoro.");
    QTest::mouseClick(form->findChild<QAbstractButton *>("cmdEsci"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
