// The windows around the documents through the real program: find an invoice, summarise a month and the
// year, import a quote into an invoice, set a logo and a numbering start, print the invoice to PDF, and
// list the unpaid receipts.
#include "BuildSettings.h"
#include "access/Access.h"
#include "app/Journey.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/Record.h"
#include "documents/DocumentKinds.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <gtest/gtest.h>

using namespace journey;

namespace {

// Builds the raw bytes of a document file from cards of field name and value pairs. Each card
// becomes one record of the document layout, and the records are joined in the order given, so the
// first card is position 1 in the file and the second is position 2.
QByteArray documents(std::initializer_list<std::initializer_list<std::pair<const char *, const char *>>> cards)
{
    QByteArray all;
    for (const auto &card : cards) {
        Record r(documents::schedaDocumento());
        // Every flag field is set false first, so a card that leaves a flag out still has a
        // definite value. The receipts rely on this: the first receipt names no Saldata and so
        // counts as unpaid.
        for (const FieldInfo &f : r.table().fields())
            if (f.def.flag)
                r.setFlag(f.def.name, false);
        // Values go in after the flags, so a card that names a flag field, such as Saldata,
        // overrides the cleared value.
        for (const auto &[name, value] : card)
            r.set(QString::fromLatin1(name), QString::fromUtf8(value));
        // Records are appended back to back, with no header or separator between them.
        all += r.bytes();
    }
    return all;
}

class ServicesJourney : public ProgramTest<>
{
protected:
    void SetUp() override
    {
        // A fixed clock makes the current year and the new invoice's date the same on every run.
        svc.setNow(QDateTime(QDate(2031, 3, 7), QTime(9, 30, 0)));
        deliverAccessFile();
        // The issuer section lets the program start with an ini file already present; the
        // numbering step later writes its own section into this same file.
        folder.write(QStringLiteral("Orvantis.ini"), "[Ditta Emittente]\r\nNome=Termo Fabbri\r\n");
        // Two invoices worked for the summaries. Only the second falls in March (102,60). For the
        // year, the taxable totals are 100,00 + 80,00 = 180,00, the exempt totals are 0,00 + 5,00
        // = 5,00, and the invoice totals are 122,00 + 102,60 = 224,60.
        folder.write(QStringLiteral("2031.fat"), documents({{{"NumFatt", "1"},
                                                             {"Data", "10/01/2031"},
                                                             {"Cliente", "Bianchi Luca"},
                                                             {"TotImponibile", "100,00"},
                                                             {"TotImposta", "22,00"},
                                                             {"TotEsente", "0,00"},
                                                             {"TotFattura", "122,00"},
                                                             {"Saldata", "S\u00EC"}},
                                                            {{"NumFatt", "2"},
                                                             {"Data", "03/03/2031"},
                                                             {"Cliente", "Rossi Mario"},
                                                             {"Desc01", "Manutenzione ordinaria"},
                                                             {"TotImponibile", "80,00"},
                                                             {"TotImposta", "17,60"},
                                                             {"TotEsente", "5,00"},
                                                             {"TotFattura", "102,60"}}}));
        // Only the second receipt is marked paid, so the unpaid list expects just receipt 1.
        folder.write(
            QStringLiteral("2031.ric"),
            documents({{{"NumFatt", "1"}, {"Data", "05/02/2031"}, {"Cliente", "Verdi Anna"}},
                       {{"NumFatt", "2"}, {"Data", "06/02/2031"}, {"Cliente", "Neri Paolo"}, {"Saldata", "S\u00EC"}}}));
        // A quote in the previous year's file, the only one there, for the import step to find
        // after the year is changed.
        folder.write(QStringLiteral("2030.pre"), documents({{{"NumFatt", "P9"},
                                                             {"Data", "20/12/2030"},
                                                             {"Cliente", "Gialli Srl"},
                                                             {"Desc01", "Sostituzione bruciatore"},
                                                             {"Quant01", "1"},
                                                             {"Prezzo01", "900,00"},
                                                             {"Importo01", "900,00"},
                                                             {"PercIva", "22"},
                                                             {"TotImponibile", "900,00"},
                                                             {"TotImposta", "198,00"},
                                                             {"TotIva", "1098,00"},
                                                             {"TotEsente", "0,00"},
                                                             {"TotFattura", "1098,00"},
                                                             {"Impianto", "Bruciatori"}}}));
        // A solid-colour image with a distinct size, so the saved logo can be recognised by its
        // 594 x 368 dimensions alone.
        QImage logo(594, 368, QImage::Format_RGB32);
        logo.fill(QColor(20, 90, 160));
        logo.save(folder.file(QStringLiteral("marchio.png")));
        startProgram();
    }
    // Clicks a button of the form; runner drives the window it opens.
    void through(QWidget *on, const QString &button, const std::function<void(QDialog &)> &runner)
    {
        bool opened = false;
        // The runner takes the place of the dialog's normal run only while the click lasts, and it
        // flags that some dialog really opened.
        forms::setDialogRunner([&](QDialog &d) {
            opened = true;
            runner(d);
        });
        click(on, button);
        // The runner is cleared right after the click, so later clicks run their dialogs normally
        // and are not sent to this runner.
        forms::setDialogRunner({});
        EXPECT_TRUE(opened) << button.toStdString();
    }
    QWidget *openYear(const char *tile, const char *editorName)
    {
        // btnApri on the editor's year panel loads that year's documents and shows the card, which
        // the steps below need.
        click(form(QStringLiteral("frmAvvio")), QLatin1String(tile));
        QWidget *editor = form(QLatin1String(editorName));
        click(editor, QStringLiteral("btnApri"));
        return editor;
    }
};

} // namespace

TEST_F(ServicesJourney, FindSummariseImportSetUpPrintAndListUnpaid)
{
    ASSERT_NO_FATAL_FAILURE(logInToStartMenu());
    QWidget *fatture = openYear("imgFatture", "frmFatture");

    // Find an invoice by its customer and load it.
    through(fatture, QStringLiteral("cmdTrova"), [&](QDialog &d) {
        // A lower-case part of the name is typed. The single entry expected shows that the search
        // matches regardless of case and only on the second invoice.
        type(&d, QStringLiteral("txtCliente"), QStringLiteral("rossi"));
        click(&d, QStringLiteral("btnCerca"));
        ASSERT_EQ(entries(&d).size(), 1);
        doubleClickEntry(&d, entries(&d).first());
    });
    EXPECT_EQ(shown(fatture, QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(shown(fatture, QStringLiteral("txtDesc01")), QStringLiteral("Manutenzione ordinaria"));
    // The loaded invoice is the second record of the year file, so its position reads 2.
    EXPECT_EQ(shown(fatture, QStringLiteral("lblPosizione")), QStringLiteral("2"));

    // March, then the whole year.
    through(fatture, QStringLiteral("cmdRiepMensile"), [&](QDialog &d) {
        // Index 2 selects March, as the title checked below confirms.
        qobject_cast<QComboBox *>(control(&d, QStringLiteral("cboSelezione")))->setCurrentIndex(2);
        click(&d, QStringLiteral("btnVisualizza"));
        EXPECT_EQ(shown(&d, QStringLiteral("titTipologia")), QStringLiteral("Fatture emesse nel mese di marzo 2031"));
        EXPECT_EQ(entries(&d).size(), 1);
        EXPECT_EQ(shown(&d, QStringLiteral("lblTotale")), QStringLiteral("\u20AC 102,60"));
        click(&d, QStringLiteral("btnEsci"));
    });
    through(fatture, QStringLiteral("cmdRiepAnnuale"), [&](QDialog &d) {
        EXPECT_EQ(shown(&d, QStringLiteral("panInfo")), QStringLiteral("Il presente riepilogo contiene 2 fatture."));
        EXPECT_EQ(shown(&d, QStringLiteral("lblTotImponibile")), QStringLiteral("\u20AC 180,00"));
        EXPECT_EQ(shown(&d, QStringLiteral("lblTotEsente")), QStringLiteral("\u20AC 5,00"));
        EXPECT_EQ(shown(&d, QStringLiteral("lblTotale")), QStringLiteral("\u20AC 224,60"));
        click(&d, QStringLiteral("btnEsci"));
    });

    // A new invoice filled from last year's quote.
    click(fatture, QStringLiteral("cmdNuovo"));
    // The new number is one past the two invoices already in the year file.
    EXPECT_EQ(shown(fatture, QStringLiteral("txtNumFatt")), QStringLiteral("3"));
    through(fatture, QStringLiteral("cmdImporta"), [&](QDialog &d) {
        // The year must be changed and opened before searching, because the quote lives only in
        // the previous year's file.
        retype(&d, QStringLiteral("txtAnno"), QStringLiteral("2030"));
        click(&d, QStringLiteral("btnApri"));
        click(&d, QStringLiteral("btnCerca"));
        ASSERT_EQ(entries(&d).size(), 1);
        doubleClickEntry(&d, entries(&d).first());
    });
    EXPECT_EQ(shown(fatture, QStringLiteral("txtCliente")), QStringLiteral("Gialli Srl"));
    EXPECT_EQ(shown(fatture, QStringLiteral("txtTotFattura")), QStringLiteral("1098,00"));
    EXPECT_EQ(shown(fatture, QStringLiteral("memImpianto")), QStringLiteral("Bruciatori"));
    // The import copies the customer, totals and plant from the quote but keeps the invoice's own
    // number and today's date, not the quote's P9 and its date.
    EXPECT_EQ(shown(fatture, QStringLiteral("txtNumFatt")), QStringLiteral("3"));
    EXPECT_EQ(shown(fatture, QStringLiteral("txtData")), QStringLiteral("07/03/2031"));

    // The company logo and the numbering start.
    through(fatture, QStringLiteral("btnLogo"), [&](QDialog &d) {
        // The fake file picker is primed before btnSfoglia opens it, so it answers with the
        // prepared image.
        svc.expectOpenFile(folder.file(QStringLiteral("marchio.png")));
        click(&d, QStringLiteral("btnSfoglia"));
        click(&d, QStringLiteral("btnApplica"));
    });
    // The chosen image is saved as Logo.bmp with its size unchanged.
    EXPECT_EQ(QImage(folder.file(QStringLiteral("Logo.bmp"))).size(), QSize(594, 368));
    through(fatture, QStringLiteral("cmdNumerazione"), [&](QDialog &d) {
        retype(&d, QStringLiteral("txtInizio"), QStringLiteral("100"));
        click(&d, QStringLiteral("btnApplica"));
    });
    // The numbering start goes to its own ini section, next to the issuer section written in
    // SetUp.
    EXPECT_EQ(IniFile(folder.file(QStringLiteral("Orvantis.ini")))
                  .read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")),
              QStringLiteral("100"));

    // The invoice on screen printed to a PDF file, two copies as two pages of it.
    const QString pdf = folder.file(QStringLiteral("fattura.pdf"));
    // Printing is sent to a PDF file before the print is started, so the pages can be counted
    // afterwards.
    svc.setPrintToFile(pdf);
    through(fatture, QStringLiteral("cmdStampa"), [&](QDialog &d) {
        retype(&d, QStringLiteral("txtCopie"), QStringLiteral("2"));
        // The fake print dialog is told to expect two copies, matching the count typed in
        // txtCopie.
        svc.expectPrintDialog(2);
        click(&d, QStringLiteral("btnStampa"));
    });
    // Two copies of a one-page invoice give two pages in the file.
    EXPECT_EQ(pdfPages(pdf), 2);
    const QString keep = qEnvironmentVariable("ORVANTIS_PRINT_OUT");
    if (!keep.isEmpty()) {
        // The old copy is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(keep + QStringLiteral("/Fattura.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/Fattura.pdf"));
    }
    // The invoice editor is closed so the start menu is back for the next tile click.
    click(fatture, QStringLiteral("cmdEsci"));

    // The unpaid receipts of the year.
    QWidget *ricevute = openYear("imgRicevute", "frmRicevute");
    through(ricevute, QStringLiteral("cmdSospese"), [&](QDialog &d) {
        // Only receipt 1 lacks the paid flag, so it is the sole entry.
        ASSERT_EQ(entries(&d).size(), 1);
        EXPECT_TRUE(entries(&d).first().startsWith(QStringLiteral("Ric. n. 1 del 05/02/2031")));
        doubleClickEntry(&d, entries(&d).first());
    });
    EXPECT_EQ(shown(ricevute, QStringLiteral("txtCliente")), QStringLiteral("Verdi Anna"));
    // Receipt 1 is the first record of the receipts file, so its position reads 1.
    EXPECT_EQ(shown(ricevute, QStringLiteral("lblPosizione")), QStringLiteral("1"));
}
