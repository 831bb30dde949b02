// The dialogs the editor opens, with their caller tags and pre-filled values, and the customer finder's
// transfer into each kind's real controls.
#include "EditorFixture.h"
#include "common/Forms.h"
#include "customers/SchedaCliente.h"
#include "customers/TrovaClienti.h"
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace documents;

namespace {

// A stand-in for a dialog of another area: its caller tag and the boxes an opener pre-fills.
QDialog *standIn(QWidget *owner, const QString &className)
{
    // The dialog's objectName is the registered class name, which the runner records; lblMemory
    // receives the caller tag and the line edits are the boxes an opener may fill.
    auto *d = new QDialog(owner);
    d->setObjectName(className);
    auto *memory = new QLabel(d);
    memory->setObjectName("lblMemory");
    for (const char *name : {"lblAnno", "txtQuant", "txtImpianto", "txtCatasto", "txtMatricola", "txtFabbricante",
                             "txtModello", "txtPotenzaMax", "txtCodFisc", "txtPartitaIva"}) {
        auto *e = new QLineEdit(d);
        e->setObjectName(name);
    }
    return d;
}

// One recorded opening: class name, caller tag read from lblMemory, window title and the non-empty
// boxes by object name.
struct Opened {
    QString className, tag, title;
    QHash<QString, QString> values;
};

} // namespace

class DocumentDialogs : public DocumentEditorTest
{
protected:
    void SetUp() override
    {
        DocumentEditorTest::SetUp();
        // Every dialog the editor may open is registered under its own class name, so opening the
        // wrong one shows up as a class mismatch.
        for (const char *c : {"TfrmTrovaFatture",       "TfrmTrovaRicevute",
                              "TfrmTrovaPreventivi",    "TfrmSospese",
                              "TfrmSospeseRic",         "TfrmSospesePre",
                              "TfrmExpFatture",         "TfrmExpRicevute",
                              "TfrmExpPreventivi",      "TfrmStampaFat",
                              "TfrmStampaRic",          "TfrmStampaPre",
                              "TfrmRiepMensile",        "TfrmRiepTrimestrale",
                              "TfrmRiepAnnuale",        "TfrmRiepMensileRic",
                              "TfrmRiepTrimestraleRic", "TfrmRiepAnnualeRic",
                              "TfrmImportaPreventivi",  "TfrmNumerazione",
                              "TfrmDatiImpianto",       "TfrmLogo",
                              "TfrmImportaMagazzino",   "TfrmCodFisc",
                              "TfrmPartitaIva",         "TfrmGuida"}) {
            const QString name = QString::fromLatin1(c);
            forms::registerDialog(name, [name](QWidget *owner) { return standIn(owner, name); });
        }
        // The runner is called in place of showing the dialog and records it as it is at that
        // moment; empty boxes are left out, so an unfilled box reads as absent.
        forms::setDialogRunner([this](QDialog &d) {
            Opened o{d.objectName(), forms::controlText(&d, "lblMemory"), d.windowTitle(), {}};
            for (QLineEdit *e : d.findChildren<QLineEdit *>())
                if (!e->text().isEmpty())
                    o.values.insert(e->objectName(), e->text());
            opened.push_back(o);
        });
    }
    Opened clickAndCatch(const QString &button)
    {
        opened.clear();
        click(button);
        // Each click must open exactly one dialog; when none opened, an empty Opened keeps the
        // caller's checks from reading an empty vector.
        EXPECT_EQ(opened.size(), 1u) << button.toStdString();
        return opened.empty() ? Opened{} : opened.front();
    }
    std::vector<Opened> opened;
};

TEST_F(DocumentDialogs, ToolbarOpensTheSatellitesOfEachKind)
{
    // For each kind, the toolbar buttons with the dialog class each must open, and the kind's
    // caller tag.
    const struct {
        TTipoDocumento tipo;
        std::vector<std::pair<const char *, const char *>> buttons; // button, class
        const char *tag;
    } kinds[] = {
        {TTipoDocumento::Fattura,
         {{"cmdTrova", "TfrmTrovaFatture"},
          {"cmdSospese", "TfrmSospese"},
          {"cmdEsporta", "TfrmExpFatture"},
          {"cmdStampa", "TfrmStampaFat"},
          {"cmdRiepMensile", "TfrmRiepMensile"},
          {"cmdRiepTrimestrale", "TfrmRiepTrimestrale"},
          {"cmdRiepAnnuale", "TfrmRiepAnnuale"},
          {"cmdImporta", "TfrmImportaPreventivi"}},
         "fatture"},
        {TTipoDocumento::Ricevuta,
         {{"cmdTrova", "TfrmTrovaRicevute"},
          {"cmdSospese", "TfrmSospeseRic"},
          {"cmdEsporta", "TfrmExpRicevute"},
          {"cmdStampa", "TfrmStampaRic"},
          {"cmdRiepMensile", "TfrmRiepMensileRic"},
          {"cmdRiepTrimestrale", "TfrmRiepTrimestraleRic"},
          {"cmdRiepAnnuale", "TfrmRiepAnnualeRic"},
          {"cmdImporta", "TfrmImportaPreventivi"}},
         "ricevute"},
        {TTipoDocumento::Preventivo,
         {{"cmdTrova", "TfrmTrovaPreventivi"},
          {"cmdSospese", "TfrmSospesePre"},
          {"cmdEsporta", "TfrmExpPreventivi"},
          {"cmdStampa", "TfrmStampaPre"}},
         "preventivi"},
    };
    // Only the finder and the import buttons pass the kind's caller tag; the others open with an
    // empty lblMemory.
    const QStringList tagged = {"cmdTrova", "cmdImporta"};
    for (const auto &k : kinds) {
        // A fresh editor of this kind with a year open before any button is clicked.
        make(k.tipo);
        openYear();
        SCOPED_TRACE(k.tag);
        for (const auto &[button, className] : k.buttons) {
            const Opened o = clickAndCatch(button);
            EXPECT_EQ(o.className, className);
            EXPECT_EQ(o.tag, tagged.contains(button) ? QString(k.tag) : QString()) << button;
            // Monthly and quarterly summaries get the open year pre-filled in lblAnno.
            if (QString(button) == "cmdRiepMensile" || QString(button) == "cmdRiepTrimestrale")
                EXPECT_EQ(o.values.value("lblAnno"), "2025");
        }
        const Opened n = clickAndCatch("cmdNumerazione");
        EXPECT_EQ(n.className, "TfrmNumerazione");
        EXPECT_EQ(n.tag, k.tag);
        // The numbering dialog is titled with the kind's numbering caption.
        EXPECT_EQ(n.title, editor->kind().numberingCaption);
        // Quotes have no import or summary buttons at all: the widgets do not exist rather than
        // being hidden.
        const bool summaries = k.tipo != TTipoDocumento::Preventivo;
        for (const char *b : {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"})
            EXPECT_EQ(editor->findChild<QWidget *>(b) != nullptr, summaries) << b;
    }
}

TEST_F(DocumentDialogs, ArticleButtonsNameTheirLineAndPassTheQuantity)
{
    make(TTipoDocumento::Ricevuta);
    openYear();
    // The page holding the line's article button is shown before each click.
    editor->showPage(2);
    setText("txtQuant07", " 2,5 ");
    Opened o = clickAndCatch("impMag07");
    EXPECT_EQ(o.className, "TfrmImportaMagazzino");
    // The tag is the kind's short prefix, "art" and the two-digit line.
    EXPECT_EQ(o.tag, "ric_art_07");
    // The quantity is passed trimmed.
    EXPECT_EQ(o.values.value("txtQuant"), "2,5");
    editor->showPage(4);
    o = clickAndCatch("impMag17");
    EXPECT_EQ(o.tag, "ric_art_17");
    EXPECT_FALSE(o.values.contains("txtQuant"));
}

TEST_F(DocumentDialogs, PlantDataLogoChecksAndHelp)
{
    // The default editor is an invoice one, hence the "fatture" tag below.
    openYear();
    setText("memImpianto", " Caldaia ");
    setText("memPotenzaMax", "24 kW");
    Opened o = clickAndCatch("cmdDatiImpianto");
    EXPECT_EQ(o.className, "TfrmDatiImpianto");
    EXPECT_EQ(o.tag, "fatture");
    // The plant text is trimmed before it is passed; the power goes as typed.
    EXPECT_EQ(o.values.value("txtImpianto"), "Caldaia");
    EXPECT_EQ(o.values.value("txtPotenzaMax"), "24 kW");
    EXPECT_EQ(clickAndCatch("btnLogo").className, "TfrmLogo");
    // An 11-digit customer code opens the VAT number check, while the issuer's 16-character code
    // opens the tax code check with the code pre-filled.
    setText("txtCodFiscCliente", "01234567890");
    EXPECT_EQ(clickAndCatch("btnCodFiscCliente").className, "TfrmPartitaIva");
    setText("txtCodFiscDitta", "RSSMRA80A01H501U");
    o = clickAndCatch("btnCodFiscDitta");
    EXPECT_EQ(o.className, "TfrmCodFisc");
    EXPECT_EQ(o.values.value("txtCodFisc"), "RSSMRA80A01H501U");
    EXPECT_EQ(clickAndCatch("btnIvaCliente").className, "TfrmPartitaIva");
    EXPECT_EQ(clickAndCatch("btnIvaDitta").className, "TfrmPartitaIva");
    EXPECT_EQ(clickAndCatch("cmdGuida").className, "TfrmGuida");
}

// The real customer finder writes into the real controls of each kind's editor.
class CustomerPick : public DocumentEditorTest
{
};

TEST_F(CustomerPick, EachKindTakesTheCustomerIntoItsCard)
{
    // One customer record is the whole customer file, so the finder's search gives a single row to
    // pick.
    Record c(customers::TSchedaCliente());
    c.set("Ragione", "Alfa Srl");
    c.set("Cognome", "Rossi");
    c.set("Nome", "Mario");
    c.set("Indirizzo", "Via Roma");
    c.set("Num", "12");
    c.set("Cap", "00184");
    c.set("Comune", "Roma");
    c.set("Prov", "RM");
    c.set("CodFisc", "RSSMRA80A01H501U");
    c.set("PartitaIva", "01234567890");
    c.set("Impianto", "Caldaia murale");
    c.set("PotenzaMax", "24 kW");
    folder.write("Clienti.pro", c.bytes());
    // The real finder is registered in place of the earlier dialogs, so the transfer into the card
    // is the finder's own.
    forms::registerDialog("TfrmTrovaClienti", [](QWidget *owner) { return new TfrmTrovaClienti(owner); });

    for (const TTipoDocumento tipo : {TTipoDocumento::Fattura, TTipoDocumento::Ricevuta, TTipoDocumento::Preventivo}) {
        make(tipo);
        openYear();
        SCOPED_TRACE(editor->kind().callerTag.toStdString());
        // Number, position and the cadastral memo are set beforehand: the first two must survive
        // the transfer and the memo must be overwritten.
        setText("txtNumFatt", "7");
        setText("lblPosizione", "3");
        setText("memCatasto", "vecchio");
        QString tag;
        // The runner plays the user: it waits for the finder to show, searches, and double-clicks
        // the single row.
        forms::setDialogRunner([&tag](QDialog &d) {
            tag = forms::controlText(&d, "lblMemory");
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            QTest::mouseClick(d.findChild<QWidget *>("btnCerca"), Qt::LeftButton);
            auto *list = d.findChild<QListWidget *>("lstRecords");
            ASSERT_EQ(list->count(), 1);
            // Clicks land in the middle of the first row, in viewport coordinates.
            const QPoint at = list->visualItemRect(list->item(0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        });
        click("impCliente");
        EXPECT_EQ(tag, editor->kind().callerTag);
        // Company name, "di", then surname and given name; street and house number are joined by a
        // space.
        EXPECT_EQ(text("txtCliente"), "Alfa Srl di Rossi Mario");
        EXPECT_EQ(text("txtViaCliente"), "Via Roma 12");
        EXPECT_EQ(text("txtCapCliente"), "00184");
        EXPECT_EQ(text("txtCittaCliente"), "Roma");
        EXPECT_EQ(text("txtProvCliente"), "RM");
        EXPECT_EQ(text("txtCodFiscCliente"), "RSSMRA80A01H501U");
        EXPECT_EQ(text("txtIvaCliente"), "01234567890");
        EXPECT_EQ(text("memImpianto"), "Caldaia murale");
        EXPECT_EQ(text("memPotenzaMax"), "24 kW");
        EXPECT_EQ(text("memCatasto"), ""); // blank values are written too
        EXPECT_EQ(text("txtNumFatt"), "7");
        EXPECT_EQ(text("lblPosizione"), "3");
        // The runner is cleared at the end of each pass, so it no longer writes into this pass's
        // tag.
        forms::setDialogRunner({});
    }
}

// The year panel shows each kind's own title picture, drawn whole, where a plain heading used to be.
TEST_F(DocumentEditorTest, EachKindShowsItsOwnTitlePictureOnTheYearPanel)
{
    QList<QImage> pictures;
    for (TTipoDocumento tipo : {TTipoDocumento::Preventivo, TTipoDocumento::Ricevuta, TTipoDocumento::Fattura}) {
        make(tipo);
        showEditor();
        auto *title = editor->findChild<QLabel *>(QStringLiteral("imgTitolo"));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->isVisible());
        // The picture must be visible within the year panel itself, not only on screen.
        EXPECT_TRUE(title->isVisibleTo(control(QStringLiteral("panAvvio"))));
        const QImage image = title->pixmap().toImage();
        ASSERT_FALSE(image.isNull());
        // The label is exactly the pixmap's device-independent size, so the picture is drawn
        // whole, neither cropped nor stretched.
        EXPECT_EQ(title->size(), title->pixmap().deviceIndependentSize().toSize());
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        // More than one pixel in twenty must have some alpha; on a 200 by 100 picture that is over
        // 1000 pixels.
        EXPECT_GT(inked, image.width() * image.height() / 20) << "a picture, not a blank";
        // Each picture is compared with those of the kinds already shown.
        for (const QImage &other : pictures)
            EXPECT_NE(image, other) << "each kind its own";
        pictures << image;
        // The earlier heading label must not exist at all.
        EXPECT_EQ(editor->findChild<QLabel *>(QStringLiteral("titAvvio")), nullptr);
    }
}
