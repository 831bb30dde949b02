// A technician's billing through the real program: log in, open this year's documents of a kind from the
// start menu, number a new card, take the customer from the finder, write five lines over two pages,
// compute, save, browse, leave and come back to the stored document. The same road for an invoice, a
// receipt and a quote.
#include "BuildSettings.h"
#include "access/Access.h"
#include "app/Journey.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "customers/SchedaCliente.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QDialog>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace journey;

namespace {

// One row per document kind. The test is run once for each row in kKinds.
struct DocumentKindCase {
    const char *tile;      // start-menu image
    const char *editor;    // global name
    const char *plural;    // "Fatture"
    const char *extension; // ".fat"
    const char *tag;       // the customer finder's caller tag
    // Whether the editor has the quote-import and summary images; the test checks that each exists
    // exactly when this is true.
    bool summaries;        // the quote-import and summary images
};

// Names the case by its plural in failure messages, in place of the struct's bytes.
void PrintTo(const DocumentKindCase &c, std::ostream *os)
{
    *os << c.plural;
}

const DocumentKindCase kKinds[] = {
    {"imgFatture", "frmFatture", "Fatture", ".fat", "fatture", true},
    {"imgRicevute", "frmRicevute", "Ricevute", ".ric", "ricevute", true},
    {"imgPreventivi", "frmPreventivi", "Preventivi", ".pre", "preventivi", false},
};

struct Line {
    int n;
    const char *quant, *code, *desc, *price, *discount;
    bool exempt;
    const char *priceShown, *amount;
};

// Worked by hand: taxable 200 + 16,74 + 0,9999 - 2 = 215,7399; VAT 22 % = 47,462778; exempt 50.
const Line kLines[] = {
    {1, "2", "CAL-01", "Caldaia a condensazione", "100", "", false, "100,00", "200,00"},
    {2, "1,5", "ORE", "Manodopera", "12,40", "10", false, "12,40", "16,74"},
    {3, "3", "GUA", "Guarnizione", "0,3333", "", false, "0,3333", "0,9999"},
    {6, "1", "BOLLO", "Spese di bollo", "50", "", true, "50,00", "50,00"},
    {7, "4", "RESO", "Reso filtri", "2,5", "120", false, "2,50", "-2,00"},
};

class DocumentJourney : public ProgramTest<::testing::TestWithParam<DocumentKindCase>>
{
protected:
    // The clock is fixed, so the year box and a new card's date follow from it. The customer file
    // holds one record, and the settings file gives the issuer name and a VAT rate of 22. Both are
    // written before startProgram.
    void SetUp() override
    {
        svc.setNow(QDateTime(QDate(2031, 3, 7), QTime(9, 30, 0)));
        deliverAccessFile();
        Record customer(customers::TSchedaCliente());
        customer.set("Ragione", "Alfa Srl");
        customer.set("Cognome", "Rossi");
        customer.set("Nome", "Mario");
        customer.set("Indirizzo", "Via Roma");
        customer.set("Num", "12");
        customer.set("Cap", "47121");
        customer.set("Comune", QString::fromUtf8("Forlì"));
        customer.set("Prov", "FC");
        customer.set("PartitaIva", "01234567890");
        customer.set("Impianto", "Caldaia murale");
        folder.write(QStringLiteral("Clienti.pro"), customer.bytes());
        folder.write(QStringLiteral("Orvantis.ini"), "[Ditta Emittente]\r\nNome=Termo Fabbri\r\nAliquota Iva=22\r\n");
        startProgram();
    }

    // The archive for the year and kind, such as "2031.fat".
    QString archive() const { return folder.file(QStringLiteral("2031") + QLatin1String(GetParam().extension)); }

    QWidget *openYear()
    {
        click(form(QStringLiteral("frmAvvio")), QLatin1String(GetParam().tile));
        QWidget *editor = form(QLatin1String(GetParam().editor));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(form(QStringLiteral("frmAvvio"))->isVisible());
        EXPECT_EQ(shown(editor, QStringLiteral("txtAnno")), QStringLiteral("2031"));
        // A two-digit year is refused with a warning and opens nothing; the four-digit year then
        // opens and titles the editor.
        retype(editor, QStringLiteral("txtAnno"), QStringLiteral("31"));
        svc.expectWarning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        click(editor, QStringLiteral("btnApri"));
        EXPECT_FALSE(svc.pending());
        retype(editor, QStringLiteral("txtAnno"), QStringLiteral("2031"));
        click(editor, QStringLiteral("btnApri"));
        EXPECT_EQ(editor->windowTitle(),
                  QStringLiteral(" Orvantis Pro - Emissione %1 anno 2031").arg(QLatin1String(GetParam().plural)));
        return editor;
    }

    void expectLinesShown(QWidget *editor)
    {
        for (const Line &l : kLines) {
            // Zero-padded to two digits: 6 becomes "06".
            const QString n = QStringLiteral("%1").arg(l.n, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(shown(editor, "txtQuant" + n), QString::fromUtf8(l.quant)) << l.n;
            EXPECT_EQ(shown(editor, "txtDesc" + n), QString::fromUtf8(l.desc)) << l.n;
            EXPECT_EQ(shown(editor, "txtPrezzo" + n), QString::fromUtf8(l.priceShown)) << l.n;
            EXPECT_EQ(shown(editor, "txtImporto" + n), QString::fromUtf8(l.amount)) << l.n;
            EXPECT_EQ(ticked(editor, "chkEs" + n), l.exempt) << l.n;
        }
        const std::pair<const char *, const char *> totals[] = {{"txtTotImponibile", "215,74"},
                                                                {"txtTotImposta", "47,46"},
                                                                {"txtTotIva", "263,20"},
                                                                {"txtTotEsente", "50,00"},
                                                                {"txtTotFattura", "313,20"}};
        for (const auto &[label, value] : totals)
            EXPECT_EQ(shown(editor, QLatin1String(label)), QLatin1String(value)) << label;
    }
};

} // namespace

TEST_P(DocumentJourney, NewCardCustomerFiveLinesComputeSaveBrowseReopen)
{
    ASSERT_NO_FATAL_FAILURE(logInToStartMenu());

    QWidget *editor = openYear();
    for (const char *image : {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"})
        EXPECT_EQ(forms::control(editor, QLatin1String(image)) != nullptr, GetParam().summaries) << image;
    EXPECT_EQ(shown(editor, QStringLiteral("txtDitta")), QStringLiteral("Termo Fabbri"));
    click(editor, QStringLiteral("cmdNuovo"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtNumFatt")), QStringLiteral("1"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtData")), QStringLiteral("07/03/2031"));

    // The customer from the finder.
    QString tag;
    // The finder dialog is run by this callback. It reads the caller tag, searches, expects only
    // the one stored customer and double-clicks it. An ASSERT here leaves only the callback.
    forms::setDialogRunner([&](QDialog &finder) {
        tag = shown(&finder, QStringLiteral("lblMemory"));
        click(&finder, QStringLiteral("btnCerca"));
        const QStringList found = entries(&finder);
        ASSERT_EQ(found.size(), 1);
        doubleClickEntry(&finder, found.first());
    });
    click(editor, QStringLiteral("impCliente"));
    // Reset, so later dialogs are not answered by this callback.
    forms::setDialogRunner({});
    EXPECT_EQ(tag, QLatin1String(GetParam().tag));
    // Company, "di", then surname and name.
    EXPECT_EQ(shown(editor, QStringLiteral("txtCliente")), QStringLiteral("Alfa Srl di Rossi Mario"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtCittaCliente")), QString::fromUtf8("Forlì"));
    EXPECT_EQ(shown(editor, QStringLiteral("memImpianto")), QStringLiteral("Caldaia murale"));

    // Five lines over two pages; Return walks each line from quantity to its exempt box.
    for (const Line &l : kLines) {
        const QString n = QStringLiteral("%1").arg(l.n, 2, 10, QLatin1Char('0'));
        if (l.n == 6)
            click(editor, QStringLiteral("imgAvanti_A"));
        const std::pair<QString, const char *> boxes[] = {{"txtQuant" + n, l.quant},
                                                          {"txtCodice" + n, l.code},
                                                          {"txtDesc" + n, l.desc},
                                                          {"txtPrezzo" + n, l.price},
                                                          {"txtPercSconto" + n, l.discount}};
        type(editor, boxes[0].first, QString::fromUtf8(boxes[0].second));
        // Each Return moves the focus to the next box in quantity, code, description, price,
        // discount order, and the focus is checked before typing.
        for (int i = 1; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), boxes[i].first);
            test::typeText(QApplication::focusWidget(), QString::fromUtf8(boxes[i].second));
        }
        // The last Return lands on the exempt box, which is ticked only for exempt lines.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "chkEs" + n);
        if (l.exempt)
            tick(editor, "chkEs" + n);
    }
    click(editor, QStringLiteral("cmdCalcola"));
    expectLinesShown(editor);

    svc.expectNotice(QStringLiteral("La scheda corrente è stata inserita in archivio."));
    click(editor, QStringLiteral("cmdSalva"));
    EXPECT_FALSE(svc.pending());
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // The year's archive size after the first save is pinned exactly.
    EXPECT_EQ(QFileInfo(archive()).size(), 4836);

    // A second card takes the next number; browsing back brings the first one.
    click(editor, QStringLiteral("cmdNuovo"));
    // The new card takes the next number, 2, and starts with no customer.
    EXPECT_EQ(shown(editor, QStringLiteral("txtNumFatt")), QStringLiteral("2"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtCliente")), QString());
    click(editor, QStringLiteral("cmdIndietro"));
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtCliente")), QStringLiteral("Alfa Srl di Rossi Mario"));
    click(editor, QStringLiteral("cmdAvanti")); // the last one: nothing happens
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));

    // Leaving and coming back: a fresh card with the issuer; the stored document comes back whole.
    click(editor, QStringLiteral("cmdEsci"));
    EXPECT_TRUE(form(QStringLiteral("frmAvvio"))->isVisible());
    // Reopening gives a fresh card that already has the issuer and VAT rate from the settings
    // file.
    editor = openYear();
    EXPECT_EQ(shown(editor, QStringLiteral("txtCliente")), QString());
    EXPECT_EQ(shown(editor, QStringLiteral("txtDitta")), QStringLiteral("Termo Fabbri"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtPercIva")), QStringLiteral("22"));
    // cmdUltimo loads the stored card.
    click(editor, QStringLiteral("cmdUltimo"));
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtNumFatt")), QStringLiteral("1"));
    // Street and house number are joined with a blank.
    EXPECT_EQ(shown(editor, QStringLiteral("txtViaCliente")), QStringLiteral("Via Roma 12"));
    expectLinesShown(editor);
    click(editor, QStringLiteral("cmdEsci"));
    EXPECT_TRUE(form(QStringLiteral("frmAvvio"))->isVisible());
}

// Each instance is named by its plural, such as "Fatture".
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentJourney, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.plural); });
