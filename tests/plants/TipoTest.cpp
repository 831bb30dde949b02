// The plant editors driven like a user: every field typed, saved and read back for each kind, the save
// checks, damaged and unwritable archives, browsing, typing rules, the customer import and the card print.
#include "plants/Tipo.h"
#include "PlantFixtures.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "customers/SchedaCliente.h"
#include "customers/TrovaClienti.h"
#include "dialogs/CodFisc.h"
#include "dialogs/PartitaIva.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/ListTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using plants::ControlKind;
using test::kYes;

namespace {

// Drives the plant editor form as a user would, once for each plant kind 1 to 4, which the test
// parameter selects. Each test gets a fresh program folder, a shown editor registered under its
// kind's editor name and a plain widget registered as the start menu. Messages the editor will
// raise are queued on svc before the click that raises them. The archive is read back as a flat
// run of fixed-size records, one length byte plus the field's capacity per field, through the
// folder and record helpers. Subfixtures reuse the same setup, but each is instantiated for only
// some kinds.
const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kSalvata = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
const QString kVuoto = "L'archivio non contiene nessuna scheda.";
const QString kAccesso = "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere "
                         "i privilegi di scrittura nella cartella di installazione del programma.";
const QString kManca = QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il fabbricante "
                                         "dell'impianto.");
const QString kMancaCognome = QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il cognome "
                                                "del responsabile dell'impianto.");

// Fixture for every plant kind: GetParam() is the kind number handed to plants::plantKind, and the
// archive, record size and stored records all follow from it.
class PlantEditorTest : public test::EditorTest<plants::PlantEditor, ::testing::TestWithParam<int>>
{
protected:
    // The folder is set before the editor is built, so the editor's archive path points into the
    // test's own folder and no test sees another's files.
    void SetUp() override
    {
        setProgramFolder(folder.path());
        form = std::make_unique<plants::PlantEditor>(kind());
        forms::registerModule(kind().editorName, form.get());
        startMenu.setObjectName("frmAvvio");
        // Closing the editor shows the module registered as "frmAvvio", so this widget must be
        // registered before ClosingReturnsToTheStartMenu can check it.
        forms::registerModule("frmAvvio", &startMenu);
        form->show();
        // Keyboard tests need an active window; without it focus checks and key clicks would go
        // nowhere, so setup stops the test here instead of failing later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    const plants::PlantKind &kind() const { return plants::plantKind(GetParam()); }
    QByteArray archive() const { return folder.read(kind().archiveFile); }
    // Replaces the kind's archive with exactly these records, back to back, with nothing before or
    // after them.
    void put(const std::vector<Record> &records) { folder.write(kind().archiveFile, test::archiveBytes(records)); }
    // Decodes record n (counted from 1) out of the current archive bytes using this kind's layout.
    Record stored(int n) const { return test::plantRecordOf(GetParam(), archive(), n); }
    // Bytes in one record of this kind; the archive's size divided by it gives the number of
    // records.
    int size() const { return kind().record->size(); }
    // The smallest record that passes the save checks: only the maker and the responsible person's
    // surname are set, the two fields a save requires.
    Record minimal(const QString &maker) const
    {
        return test::plant(GetParam(), {{"Fabbricante", maker}, {"CognomeResp", "Rossi"}});
    }

    QWidget startMenu;
};

// What a user types into each box: the field's name, made to fit and to pass the box's rules.
QString typedValue(const plants::CardControl &c, int capacity)
{
    // The VAT and tax-code boxes reject letters or spaces, so they get a fixed value of the right
    // shape rather than the field name.
    if (c.field == "IvaResp")
        return "01234567890";
    if (c.field == "CodFiscResp")
        return "RSSMRA80A01H501U";
    // Province boxes take two upper-case letters; the plant's province and the person's province
    // differ so a swap between them would show.
    if (c.field.startsWith("Prov"))
        return c.field == "ProvImp" ? "TR" : "PG";
    // Example: field "Catasto" with capacity 10 gives "Catasto-Catasto-Catasto" cut to
    // "Catasto-Ca". The name repeated three times fills most boxes, so a value stored at the wrong
    // place or cut short shows up.
    return (c.field + "-" + c.field + "-" + c.field).left(capacity);
}

TEST_P(PlantEditorTest, OpensOnAnEmptyCard)
{
    EXPECT_EQ(form->windowTitle(), kind().caption);
    EXPECT_EQ(text("lblTitoloA1"), kind().sectionTitle);
    EXPECT_EQ(text("lblTitoloA2"), "RESPONSABILE DELL'IMPIANTO");
    EXPECT_EQ(text("panInfo"), "Pronto per archiviare una nuova scheda...");
    EXPECT_EQ(focused(), "txtCatasto");
    // The plant's province combo comes with a fixed list of entries.
    EXPECT_EQ(w<QComboBox>("txtProvImp")->count(), 112);
    for (const auto &c : plants::cardControls(kind())) {
        SCOPED_TRACE(c.control.toStdString());
        // Check boxes start unticked and have no text or length limit to check.
        if (c.kind == ControlKind::Check) {
            EXPECT_FALSE(ticked(c.control));
            continue;
        }
        EXPECT_EQ(text(c.control), "");
        // Hidden controls hold a text (such as a file path) but are never shown.
        if (c.kind == ControlKind::Hidden) {
            EXPECT_FALSE(w(c.control)->isVisible());
            continue;
        }
        // Editable combos are checked through their line edit, where the length limit is set; the
        // limit must equal the field's capacity in the record.
        QLineEdit *edit = c.kind == ControlKind::Combo ? w<QComboBox>(c.control)->lineEdit() : w<QLineEdit>(c.control);
        EXPECT_EQ(edit->maxLength(), kind().record->field(c.field).def.capacity);
        EXPECT_TRUE(edit->isVisible());
    }
}

TEST_P(PlantEditorTest, EveryFieldIsStoredAtItsPlaceAndReadBack)
{
    // i counts only check boxes, so the first, third, fifth and so on are ticked, whatever else
    // lies between them.
    int i = 0;
    for (const auto &c : plants::cardControls(kind())) {
        const int capacity = kind().record->field(c.field).def.capacity;
        if (c.kind == ControlKind::Check) {
            if (i++ % 2 == 0)
                w<QCheckBox>(c.control)->click();
        } else if (c.kind == ControlKind::Hidden) {
            // Hidden controls can't be typed into, so their text is set directly.
            forms::setControlText(form.get(), c.control, "/dati/" + c.field + ".pdf");
        } else {
            type(c.control, typedValue(c, capacity));
        }
    }
    svc.expectNotice(kInserita);
    click("cmdSalva");
    const QByteArray bytes = archive();
    // A first save into an empty folder creates the archive holding exactly one record.
    ASSERT_EQ(bytes.size(), size());
    EXPECT_EQ(text("lblPosizione"), "1");

    i = 0;
    for (const auto &c : plants::cardControls(kind())) {
        SCOPED_TRACE(c.control.toStdString());
        const FieldInfo &f = kind().record->field(c.field);
        QByteArray value;
        // A ticked box is stored as the bytes given here, an unticked one as "No"; the same
        // alternation as the typing loop picks which.
        if (c.kind == ControlKind::Check)
            value = i++ % 2 == 0 ? QByteArray("S\xEC") : QByteArray("No");
        else if (c.kind == ControlKind::Hidden)
            value = ("/dati/" + c.field + ".pdf").toLatin1();
        else
            value = typedValue(c, f.def.capacity).toLatin1();
        // Each field is one length byte followed by capacity bytes padded with zeros. Example:
        // "abc" in a 10-byte field is 03, 'a', 'b', 'c' and seven zero bytes, 11 bytes in all,
        // compared from the field's offset.
        QByteArray expected(1, char(value.size()));
        expected += value + QByteArray(f.def.capacity - value.size(), '\0');
        EXPECT_EQ(bytes.mid(f.offset, f.def.capacity + 1), expected);
    }

    // A new card clears the form, including hidden controls, and the first arrow then reloads
    // record 1 from the file.
    click("cmdNuovo");
    EXPECT_EQ(text("txtFabbricante"), "");
    EXPECT_EQ(text("lblFile01"), "");
    click("cmdPrimo");
    EXPECT_EQ(text("lblPosizione"), "1");
    const Record r = stored(1);
    for (const auto &c : plants::cardControls(kind())) {
        SCOPED_TRACE(c.control.toStdString());
        // Ticks are compared with the stored flag equal to kYes, texts with the stored text, so
        // reading back uses the same field layout as writing.
        if (c.kind == ControlKind::Check)
            EXPECT_EQ(ticked(c.control), r.get(c.field) == kYes);
        else
            EXPECT_EQ(text(c.control), r.get(c.field));
    }
    // Saved again unchanged: the same bytes at the same place.
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    EXPECT_EQ(archive(), bytes);
}

TEST_P(PlantEditorTest, SaveChecksComeInOrderAndStoreNothing)
{
    // Each case leaves out or blanks one required field; a text of spaces counts as missing.
    const struct {
        const char *maker;
        const char *surname;
        QString message;
        const char *focus;
    } cases[] = {{"", "", kManca, "txtFabbricante"},
                 {"   ", "Rossi", kManca, "txtFabbricante"},
                 {"Baxi", "", kMancaCognome, "txtCognomeResp"},
                 {"Baxi", "  ", kMancaCognome, "txtCognomeResp"}};
    // When both are missing the maker is reported first and gets the focus, so the checks run
    // maker then surname and stop at the first failure.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.maker) + "|" + c.surname);
        click("cmdNuovo");
        type("txtCatasto", "C-1");
        type("txtFabbricante", c.maker);
        type("txtCognomeResp", c.surname);
        // Focus is moved away first so that the focus check proves the failed save moved it to the
        // offending box.
        w("txtCatasto")->setFocus();
        svc.expectWarning(c.message);
        click("cmdSalva");
        EXPECT_EQ(focused(), QLatin1String(c.focus));
        // A refused save does not even create the archive file.
        EXPECT_FALSE(QFile::exists(folder.file(kind().archiveFile)));
    }
}

TEST_P(PlantEditorTest, SaveAppendsThenOverwritesTheShownCard)
{
    // Two records already there: a new card saves as record 3, and saving again while record 3 is
    // shown overwrites it in place instead of adding a fourth.
    put({minimal("Uno"), minimal("Due")});
    type("txtFabbricante", "Tre");
    type("txtCognomeResp", "Bianchi");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), "3");
    type("txtModello", "X");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    ASSERT_EQ(archive().size(), 3 * size());
    EXPECT_EQ(stored(3).get("Modello"), "X");
    // Records 1 and 2 must stay byte for byte as written.
    EXPECT_EQ(stored(1).bytes(), minimal("Uno").bytes());
    EXPECT_EQ(stored(2).bytes(), minimal("Due").bytes());
}

TEST_P(PlantEditorTest, Browsing)
{
    // With no archive, each arrow reports the archive as empty.
    for (const QString arrow : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
        svc.expectNotice(kVuoto);
        click(arrow);
    }
    // Browsing an absent archive leaves behind an empty archive file.
    EXPECT_TRUE(QFile::exists(folder.file(kind().archiveFile)));
    EXPECT_EQ(archive().size(), 0);

    put({minimal("Uno"), minimal("Due"), minimal("Tre")});
    // On a new card the position is empty, and both back and forward arrows load record 1.
    click("cmdIndietro"); // a new card: record 1
    EXPECT_EQ(text("txtFabbricante"), "Uno");
    // Back from record 1 stays at record 1, and forward from the last record stays at the last;
    // neither wraps.
    click("cmdIndietro");
    EXPECT_EQ(text("lblPosizione"), "1");
    click("cmdUltimo");
    EXPECT_EQ(text("txtFabbricante"), "Tre");
    click("cmdAvanti");
    EXPECT_EQ(text("lblPosizione"), "3");
    click("cmdIndietro");
    EXPECT_EQ(text("txtFabbricante"), "Due");
    click("cmdNuovo");
    click("cmdAvanti"); // a new card: record 1 as well
    EXPECT_EQ(text("txtFabbricante"), "Uno");
    // Only the four empty-archive notices were raised; browsing a filled archive shows no
    // messages.
    EXPECT_TRUE(svc.calls().size() == 4);

    // The archive is emptied under a shown card: the arrow clears the position but leaves the last
    // record's values on screen.
    folder.write(kind().archiveFile, {});
    svc.expectNotice(kVuoto);
    click("cmdAvanti");
    EXPECT_EQ(text("lblPosizione"), "");
    EXPECT_EQ(text("txtFabbricante"), "Uno");
}

TEST_P(PlantEditorTest, ReturnWalksTheChainAndWraps)
{
    const QStringList chain = plants::returnChain(kind());
    w(chain.first())->setFocus();
    // Return moves to the next box of the chain; i % size sends the last box back to the first, so
    // the loop also checks the wrap.
    for (int i = 1; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focused(), chain[i % chain.size()]);
    }
    // Each kind's own boxes come right after the serial number and right before the responsible
    // person's surname.
    EXPECT_EQ(chain.indexOf("txtMatricola") + 1, chain.indexOf(kind().ownChain.first()));
    EXPECT_EQ(chain.indexOf("txtDurezza") >= 0, true);
    EXPECT_EQ(chain.indexOf(kind().ownChain.last()) + 1, chain.indexOf("txtCognomeResp"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlantEditorTest, ::testing::Values(1, 2, 3, 4));

// The chains as each kind's content lists them, word for word.
TEST(PlantChains, OwnBoxesOfEachKind)
{
    EXPECT_EQ(plants::plantKind(1).ownChain,
              QStringList({"txtDataInst", "txtMax", "txtUtile", "txtAltroComb", "txtCanale", "txtDurezza"}));
    EXPECT_EQ(plants::plantKind(2).ownChain,
              QStringList({"txtCircuiti", "txtFiammaComb", "txtPotFrigorifera", "txtPotTermica", "txtDurezza"}));
    EXPECT_EQ(plants::plantKind(3).ownChain,
              QStringList({"txtPotTermicaNom", "txtDurezza", "txtAltroAlimentazione", "txtAltroFluido"}));
    EXPECT_EQ(plants::plantKind(4).ownChain,
              QStringList({"txtTipologia", "txtDurezza", "txtAltroAlimentazione", "txtAltroFluido"}));
    // Kind 3's shared chain has the exchanger box third.
    EXPECT_EQ(plants::returnChain(plants::plantKind(3))[2], "txtScambiatore");
}

// Where things stand on the card, in the form's coordinates.
QRect placeOf(const QWidget *form, const QWidget *w)
{
    // Maps the widget's top-left into form coordinates so widgets inside different containers can
    // be compared.
    return QRect(w->mapTo(form, QPoint(0, 0)), w->size());
}

// Finds the caption of a box as the first label whose buddy is that box; null when the box has no
// buddy caption.
QLabel *captionLabel(const QWidget *form, const QString &box)
{
    for (QLabel *label : form->findChildren<QLabel *>())
        if (label->buddy() && label->buddy()->objectName() == box)
            return label;
    return nullptr;
}

// The maker, model and serial number (and kind 1's installation date, kind 2's circuits) have their
// captions above the boxes in kinds 1 to 3; kind 4 keeps them before the boxes.
TEST_P(PlantEditorTest, MakerRowCaptionsStandAboveTheirBoxes)
{
    QStringList boxes = {"txtFabbricante", "txtModello", "txtMatricola"};
    if (GetParam() == 1)
        boxes << "txtDataInst";
    if (GetParam() == 2)
        boxes << "txtCircuiti";
    // Kind 4 puts captions before the boxes instead of above them.
    const bool above = GetParam() != 4;
    for (const QString &box : boxes) {
        SCOPED_TRACE(box.toStdString());
        QLabel *label = captionLabel(form.get(), box);
        ASSERT_NE(label, nullptr);
        const QRect l = placeOf(form.get(), label);
        const QRect b = placeOf(form.get(), w(box));
        if (above) {
            EXPECT_LE(l.bottom(), b.top());
            // Above means ending at or before the box's top, with left edges within 2 pixels.
            EXPECT_LE(std::abs(l.left() - b.left()), 2);
        } else {
            EXPECT_LE(l.right(), b.left());
            // Before means ending left of the box while its bottom lies below the box's top, so
            // caption and box share a line.
            EXPECT_LT(b.top(), l.bottom());
        }
    }
    // Every box of the row on one line.
    for (const QString &box : boxes)
        EXPECT_EQ(placeOf(form.get(), w(box)).top(), placeOf(form.get(), w(boxes.first())).top());
}

class PlantEditorBold : public PlantEditorTest
{
};

TEST_P(PlantEditorBold, BoldCaptionsAreTheOnesTheCardMarks)
{
    // For each kind, the controls whose caption, or for check boxes whose own text, is bold; every
    // other caption must be plain.
    const QHash<int, QStringList> bold = {
        {1, {"txtGruppo", "txtDataInst"}},
        {2, {"txtGruppo", "chkRecupero", "chkFiamma", "chkCompressione", "chkRaffrescamento", "chkRiscaldamento"}},
        {3, {"txtScambiatore"}},
        {4, {}}, // "COGENERATORE CG:" stays plain
    };
    for (const auto &c : plants::cardControls(kind())) {
        // Hidden controls have neither caption nor font worth checking.
        if (c.kind == ControlKind::Hidden)
            continue;
        SCOPED_TRACE(c.control.toStdString());
        const bool wanted = bold[GetParam()].contains(c.control);
        if (c.kind == ControlKind::Check) {
            EXPECT_EQ(w(c.control)->font().bold(), wanted);
            continue;
        }
        EXPECT_FALSE(w(c.control)->font().bold()); // what is typed stays plain
        // A control without a buddy caption must not be one the table marks bold, so the table
        // can't name a box whose caption isn't found.
        if (QLabel *label = captionLabel(form.get(), c.control))
            EXPECT_EQ(label->font().bold(), wanted);
        else
            EXPECT_FALSE(wanted);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlantEditorBold, ::testing::Values(1, 2, 3, 4));

// Kind 3: the supply on the left and the fluid on the right, each under its caption and over two lines.
class PlantEditorTwo : public PlantEditorTest
{
};

// Kind 2: the heat-recovery box, the direct-flame box and its fuel on one line; the compression box below.
TEST_P(PlantEditorTwo, RecoveryAndDirectFlameShareALineCompressionFollows)
{
    // All positions are in form coordinates, so boxes in different frames can be compared.
    const auto at = [&](const QString &name) { return placeOf(form.get(), w(name)); };
    EXPECT_EQ(at("chkRecupero").top(), at("chkFiamma").top());
    EXPECT_LT(at("chkRecupero").right(), at("chkFiamma").left());
    EXPECT_LT(at("chkFiamma").right(), at("txtFiammaComb").left());
    EXPECT_GT(at("chkCompressione").top(), at("chkFiamma").bottom());
}

INSTANTIATE_TEST_SUITE_P(KindTwo, PlantEditorTwo, ::testing::Values(2));

class PlantEditorThree : public PlantEditorTest
{
};

TEST_P(PlantEditorThree, SupplyAndFluidStandInTwoColumns)
{
    const auto at = [&](const QString &name) { return placeOf(form.get(), w(name)); };
    // Finds a caption by its exact text, returning an invalid rectangle when none matches, which
    // the assert below turns into a failure.
    const auto captionAt = [&](const QString &text) {
        for (QLabel *label : form->findChildren<QLabel *>())
            if (label->text() == text)
                return placeOf(form.get(), label);
        return QRect();
    };
    const QRect supply = captionAt("Alimentazione:");
    const QRect fluid = captionAt("Fluido vettore termico in uscita:");
    // Both column captions must exist before comparing them, or every check below would compare
    // empty rectangles.
    ASSERT_TRUE(supply.isValid() && fluid.isValid());
    EXPECT_EQ(supply.top(), fluid.top());
    EXPECT_LT(supply.right(), fluid.left());
    // First lines: hot and superheated water; hot water and steam.
    EXPECT_EQ(at("chkCaldaAli").top(), at("chkSurriscaldaAli").top());
    EXPECT_EQ(at("chkCaldaFlu").top(), at("chkVaporeFlu").top());
    EXPECT_EQ(at("chkCaldaAli").top(), at("chkCaldaFlu").top());
    EXPECT_GE(at("chkCaldaAli").top(), supply.bottom());
    // Second lines: steam and other with its box; other with its box.
    EXPECT_GT(at("chkVaporeAli").top(), at("chkCaldaAli").bottom());
    EXPECT_EQ(at("chkVaporeAli").top(), at("chkAltroAli").top());
    EXPECT_GT(at("chkAltroFlu").top(), at("chkCaldaFlu").bottom());
    // The supply column's "other" box ends before the fluid column begins, so the two columns do
    // not overlap.
    EXPECT_LT(at("txtAltroAlimentazione").right(), at("chkCaldaFlu").left());
    EXPECT_GE(at("chkCaldaFlu").left(), fluid.left());
    // The fluid column's "other" box sits on the line of its tick, within 6 pixels of its middle.
    EXPECT_LT(std::abs(at("txtAltroFluido").center().y() - at("chkAltroFlu").center().y()), 6);
}

INSTANTIATE_TEST_SUITE_P(KindThree, PlantEditorThree, ::testing::Values(3));

class PlantEditorOne : public PlantEditorTest
{
};

// Typing filters: province boxes upper-case and drop spaces, the tax code upper-cases and drops
// spaces, the VAT box keeps only digits, while power and town boxes keep text exactly as typed.
TEST_P(PlantEditorOne, TypingRules)
{
    type("txtProvImp", "tr");
    EXPECT_EQ(text("txtProvImp"), "TR");
    type("txtProvResp", " p");
    EXPECT_EQ(text("txtProvResp"), "P");
    type("txtCodFiscResp", "rssmra ");
    EXPECT_EQ(text("txtCodFiscResp"), "RSSMRA");
    type("txtIvaResp", "12ab 3-4");
    EXPECT_EQ(text("txtIvaResp"), "1234");
    type("txtPotenzaMax", "24,5 kW");
    EXPECT_EQ(text("txtPotenzaMax"), "24,5 kW"); // powers are free text
    type("txtComuneImp", "terni ");
    EXPECT_EQ(text("txtComuneImp"), "terni ");
    // Leaving a province box trims and upper-cases what a paste left there.
    w<QComboBox>("txtProvResp")->lineEdit()->setText("na");
    w("txtProvResp")->setFocus();
    w("txtCatasto")->setFocus();
    EXPECT_EQ(text("txtProvResp"), "NA");
    // The focused box shows its highlight.
    w("txtModello")->setFocus();
    // The "eff" widget beside a box is its focus highlight, visible only while that box has focus.
    EXPECT_TRUE(w("effModello")->isVisible());
    w("txtMatricola")->setFocus();
    EXPECT_FALSE(w("effModello")->isVisible());
}

TEST_P(PlantEditorOne, TabVisitsTheHeadTheKindsControlsThenThePerson)
{
    // The tab order starts with the head boxes, has the kind's own controls at positions 13 to 15
    // and ends with the last person tick.
    const QStringList order = plants::tabOrder(kind());
    EXPECT_EQ(order.mid(0, 4), QStringList({"txtCatasto", "txtPotenzaMax", "txtGruppo", "txtComuneImp"}));
    EXPECT_EQ(order.mid(13, 3), QStringList({"txtDataInst", "chkSingolo", "chkModulare"}));
    EXPECT_EQ(order.last(), "chkTerzo");
    w("txtCatasto")->setFocus();
    // Starts at i = 1 since the first box is focused by hand; each Tab must land on the next
    // entry.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), order[i]);
    }
}

TEST_P(PlantEditorOne, HintsInTheStatusLine)
{
    // Moving the mouse may not deliver an enter event in a test, so one is sent by hand; the hint
    // appears on enter.
    QTest::mouseMove(w("cmdSalva"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w("cmdSalva"), &enter);
    EXPECT_EQ(text("panInfo"), "Salva la scheda corrente in archivio.");
    QApplication::sendEvent(w("impCliente"), &enter);
    EXPECT_EQ(text("panInfo"), "Importa i dati del Cliente dall'archivio anagrafico.");
}

TEST_P(PlantEditorOne, ClosingReturnsToTheStartMenu)
{
    click("cmdEsci");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(startMenu.isVisible());
    // Hidden again so the start menu does not stay open after the test.
    startMenu.hide();
}

// Bad input: damaged files, files that cannot be written, positions that are no record, texts the file
// cannot hold. In every case no record but the one saved changes.
TEST_P(PlantEditorOne, ATornTailIsOverwrittenByTheNextRecord)
{
    const QByteArray whole = test::archiveBytes({minimal("Uno"), minimal("Due")});
    // 100 stray bytes after two whole records: the last arrow still counts two records, and the
    // next insert writes record 3 at offset 2 * size, over the stray bytes, leaving a file of
    // three whole records.
    folder.write(kind().archiveFile, whole + QByteArray(100, 'z'));
    click("cmdUltimo");
    EXPECT_EQ(text("lblPosizione"), "2");
    click("cmdNuovo");
    type("txtFabbricante", "Tre");
    type("txtCognomeResp", "Verdi");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), "3");
    ASSERT_EQ(archive().size(), 3 * size());
    EXPECT_EQ(archive().left(2 * size()), whole);
    EXPECT_EQ(stored(3).get("Fabbricante"), "Tre");
}

TEST_P(PlantEditorOne, ALengthByteAboveItsFieldReadsAsTheField)
{
    QByteArray bytes = minimal("Baxi").bytes();
    const FieldInfo &catasto = kind().record->field("Catasto");
    // A length byte of 200 exceeds the field's capacity; the read is capped at the field, so the
    // 50 bytes written come back and the next field starts at its own offset.
    bytes[catasto.offset] = char(200);
    bytes.replace(catasto.offset + 1, 50, QByteArray(50, 'k'));
    folder.write(kind().archiveFile, bytes);
    click("cmdPrimo");
    EXPECT_EQ(text("txtCatasto"), QString(50, 'k'));
    EXPECT_EQ(text("txtModello"), ""); // the next field is read from its own place
}

TEST_P(PlantEditorOne, APositionThatIsNoRecordIsAnArchiveError)
{
    put({minimal("Uno"), minimal("Due")});
    const QByteArray before = archive();
    type("txtFabbricante", "Baxi");
    type("txtCognomeResp", "Rossi");
    // Positions beyond the record count, zero, non-numeric and negative are all refused with the
    // access warning, leave the file untouched and keep the shown position.
    for (const char *position : {"5", "0", "x1", "-1"}) {
        forms::setControlText(form.get(), "lblPosizione", position);
        svc.expectWarning(kAccesso);
        click("cmdSalva");
        EXPECT_EQ(archive(), before) << position;
        EXPECT_EQ(text("lblPosizione"), QLatin1String(position));
    }
    // The archive vanished under a stored card: the second card has no place in an empty file...
    click("cmdUltimo");
    // The file is deleted while record 2 is shown: saving as record 2 fails but leaves a new,
    // empty archive; saving as record 1 then fits as its first record.
    QFile::remove(folder.file(kind().archiveFile));
    svc.expectWarning(kAccesso);
    click("cmdSalva");
    EXPECT_EQ(archive().size(), 0);
    EXPECT_EQ(text("lblPosizione"), "2");
    // ... the first one becomes the first record of the new file.
    forms::setControlText(form.get(), "lblPosizione", "1");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    ASSERT_EQ(archive().size(), size());
    EXPECT_EQ(stored(1).get("Fabbricante"), "Due");
}

TEST_P(PlantEditorOne, AnArchiveThatCannotBeWrittenIsReported)
{
    put({minimal("Uno")});
    const QByteArray before = archive();
    {
        // Removes write access to the archive and its folder for this block; where the system
        // doesn't enforce it the test is skipped, not failed.
        test::Unprivileged user({folder.file(kind().archiveFile), folder.path()});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        click("cmdPrimo");
        w<QLineEdit>("txtModello")->setText("Nuovo");
        svc.expectWarning(kAccesso);
        click("cmdSalva");
        // A failed save keeps what was typed, and a failed insert leaves the position empty.
        EXPECT_EQ(text("txtModello"), "Nuovo");
        click("cmdNuovo");
        type("txtFabbricante", "Baxi");
        type("txtCognomeResp", "Rossi");
        svc.expectWarning(kAccesso);
        click("cmdSalva");
        EXPECT_EQ(text("lblPosizione"), "");
    }
    // Checked after the block ends, once write access is back, so the file can be read.
    EXPECT_EQ(archive(), before);
}

TEST_P(PlantEditorOne, AnArchiveThatCannotBeOpenedWarnsOnTheFirstArrowAndErrsOnTheOthers)
{
    // A folder with the archive's name can't be opened as a file: the first arrow gets a warning,
    // later arrows an error.
    QDir(folder.path()).mkdir(kind().archiveFile);
    svc.expectWarning(kAccesso);
    click("cmdPrimo");
    for (const QString arrow : {"cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
        svc.expectError(kAccesso);
        click(arrow);
    }
}

TEST_P(PlantEditorOne, LongAndForeignTextsAreStoredAsTheFieldCanHoldThem)
{
    // A dialog may write more than the box takes: shown whole, saved cut.
    forms::setControlText(form.get(), "txtFabbricante", QString(30, 'F') + "G");
    EXPECT_EQ(text("txtFabbricante"), QString(30, 'F') + "G");
    w("txtCognomeResp")->setFocus();
    // Key events carry the character as text, since the key code can't express it; the first
    // character can't be stored and becomes "?".
    for (const QChar c : QString::fromUtf8("Łukasz"))
        QTest::sendKeyEvent(QTest::Click, w("txtCognomeResp"), Qt::Key_unknown, QString(c), Qt::NoModifier);
    forms::setControlText(form.get(), "txtComuneImp", QString::fromUtf8("Città €"));
    // The loss of characters is announced once, before the save notice.
    svc.expectMessage("Attenzione: alcuni caratteri inseriti nella scheda non possono essere archiviati e verranno "
                      "salvati come \"?\".");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    // After saving, the card shows the stored values, cut text and "?" included, not what was
    // typed.
    EXPECT_EQ(stored(1).get("Fabbricante"), QString(30, 'F'));
    EXPECT_EQ(stored(1).get("CognomeResp"), "?ukasz");
    EXPECT_EQ(stored(1).get("ComuneImp"), QString::fromUtf8("Città €"));
    // The card shows what was stored.
    EXPECT_EQ(text("txtFabbricante"), QString(30, 'F'));
    EXPECT_EQ(text("txtCognomeResp"), "?ukasz");
    EXPECT_EQ(text("txtComuneImp"), QString::fromUtf8("Città €"));
}

INSTANTIATE_TEST_SUITE_P(KindOne, PlantEditorOne, ::testing::Values(1));

// Opening a check dialog is no leave: the tick takes no focus, nor does anything around it, so behind the
// dialog the province box the caret was in shows what the archive holds. Once the dialog is closed the focus
// is back in that box, still unchanged, and what is typed lands there.
TEST_P(PlantEditorTest, ACheckDialogKeepsTheFocusAndTheTextOfTheBoxTheCaretWasIn)
{
    // The check dialogs must be registered so their buttons can open them during the helper.
    forms::registerDialog<TfrmCodFisc>("TfrmCodFisc");
    forms::registerDialog<TfrmPartitaIva>("TfrmPartitaIva");
    // The stored province is lower-case, which the screen shows as it is until the box is left.
    put({test::plant(GetParam(), {{"Fabbricante", "Riello"}, {"CognomeResp", "Rossi"}, {"ProvResp", "rm"}})});
    click("cmdPrimo");
    ASSERT_EQ(text("txtProvResp"), "rm");
    test::expectCheckDialogsKeepTheBox(form.get(), "txtProvResp", {"btnCodFiscResp", "btnIvaResp"}, "rm");
    EXPECT_EQ(text("txtProvResp"), "RT");
}

// The customer finder, opened from the import button, fills the person, the maker, model and serial
// number and the four titles of every plant editor, and leaves the position alone.
TEST_P(PlantEditorTest, CustomerImportFillsThePersonBlock)
{
    // The customer record is built through the customer card's field layout and written where the
    // finder looks for it.
    Record customer(customers::TSchedaCliente());
    const std::pair<const char *, QString> fields[] = {{"Cognome", "Rossi"},
                                                       {"Nome", "Mario"},
                                                       {"CodFisc", "RSSMRA80A01H501U"},
                                                       {"Ragione", "Alfa Srl"},
                                                       {"PartitaIva", "01234567890"},
                                                       {"Indirizzo", "Via Roma"},
                                                       {"Num", "12"},
                                                       {"Comune", "Terni"},
                                                       {"Prov", "TR"},
                                                       {"Fabbricante", "Baxi"},
                                                       {"Modello", "Luna 3"},
                                                       {"Matricola", "M-1"},
                                                       {"Proprietario", kYes},
                                                       {"Occupante", "No"},
                                                       {"Amministratore", ""},
                                                       {"Terzo", kYes}};
    for (const auto &[field, value] : fields)
        customer.set(QLatin1String(field), value);
    folder.write("Clienti.pro", customer.bytes());
    forms::registerDialog("TfrmTrovaClienti", [](QWidget *owner) { return new TfrmTrovaClienti(owner); });

    // A position, two ticks and a head box set beforehand show what the import overwrites and what
    // it leaves alone.
    forms::setControlText(form.get(), "lblPosizione", "4");
    w<QCheckBox>("chkOccupante")->click();
    w<QCheckBox>("chkAmministratore")->click();
    type("txtCatasto", "C-9");
    QString tag;
    // Replaces the modal run of any dialog: it records the caller tag the editor passed, searches,
    // checks that the one stored customer is listed, then selects and double-clicks it to pick it.
    forms::setDialogRunner([&](QDialog &d) {
        tag = forms::controlText(&d, "lblMemory");
        QTest::mouseClick(d.findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
        auto *list = d.findChild<QListView *>("lstRecords");
        ASSERT_EQ(test::rowCount(list), 1);
        const QPoint at = test::rowRect(list, 0).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    click("impCliente");
    // The tag tells the finder which editor called it; each kind passes its own.
    EXPECT_EQ(tag, kind().callerTag);
    const std::pair<const char *, const char *> shown[] = {
        {"txtCognomeResp", "Rossi"},    {"txtNomeResp", "Mario"},      {"txtCodFiscResp", "RSSMRA80A01H501U"},
        {"txtRagioneResp", "Alfa Srl"}, {"txtIvaResp", "01234567890"}, {"txtIndirizzoResp", "Via Roma"},
        {"txtNumResp", "12"},           {"txtComuneResp", "Terni"},    {"txtProvResp", "TR"},
        {"txtFabbricante", "Baxi"},     {"txtModello", "Luna 3"},      {"txtMatricola", "M-1"},
        {"txtCatasto", "C-9"},          {"lblPosizione", "4"}};
    for (const auto &[control, value] : shown)
        EXPECT_EQ(text(control), QLatin1String(value)) << control;
    EXPECT_TRUE(ticked("chkProprietario"));
    // A "No" flag clears a tick that was set by hand before the import.
    EXPECT_FALSE(ticked("chkOccupante"));
    EXPECT_TRUE(ticked("chkAmministratore")); // an empty flag leaves the box as it was
    EXPECT_TRUE(ticked("chkTerzo"));
    EXPECT_FALSE(QFile::exists(folder.file(kind().archiveFile))); // nothing saved until Save
}

// The card print: rows of the kind, values from the screen as it is.
// After a save the card shows what the archive holds: text stored as "?" shows as "?", so a card printed next
// is the stored one.
TEST_P(PlantEditorTest, TheCardShowsWhatWasStored)
{
    // Typed key by key, as the filter lets these characters through; both non-storable characters
    // become "?".
    w("txtFabbricante")->setFocus();
    for (const QChar c : QString::fromUtf8("Łukasz→"))
        QTest::sendKeyEvent(QTest::Click, w("txtFabbricante"), Qt::Key_unknown, QString(c), Qt::NoModifier);
    type("txtCognomeResp", "Rossi");
    svc.expectMessage("Attenzione: alcuni caratteri inseriti nella scheda non possono essere archiviati e verranno "
                      "salvati come \"?\".");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    EXPECT_EQ(stored(1).get("Fabbricante"), "?ukasz?");
    EXPECT_EQ(text("txtFabbricante"), "?ukasz?");
    EXPECT_EQ(text("lblPosizione"), "1");

    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    // The argument matches the number of printer jobs asserted after the click.
    svc.expectCardPrint(1);
    click("cmdStampa");
    ASSERT_EQ(printer.jobs().size(), 1u);
    const QString drawn = printer.job(0).textList().join("|");
    EXPECT_TRUE(drawn.contains("?ukasz?"));
    EXPECT_FALSE(drawn.contains(QString::fromUtf8("Ł")));
}

TEST_P(PlantEditorTest, PrintsTheCardOnScreen)
{
    type("txtCatasto", "C-1");
    type("txtComuneImp", "Terni");
    type("txtCognomeResp", "Rossi");
    type("txtNomeResp", "Ada");
    w<QCheckBox>("chkAmministratore")->click();
    // Kinds 1 and 4 have the fuel ticks; the other kinds skip this step.
    const QString fuelBox = GetParam() == 4 ? "chkGPL" : GetParam() == 1 ? "chkGPL" : QString();
    if (!fuelBox.isEmpty()) {
        w<QCheckBox>("chkGPL")->click();
        w<QCheckBox>("chkGasolio")->click();
    }
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    svc.expectCardPrint(2);
    click("cmdStampa");
    // Only the first job's drawn text is checked.
    ASSERT_EQ(printer.jobs().size(), 2u);
    const test::Recording &page = printer.job(0);
    const QStringList drawn = page.textList();
    EXPECT_EQ(drawn.first(), "SCHEDA TECNICA IMPIANTO");
    // Every row label of the kind's print layout must appear on the page.
    for (const plants::PrintRow &row : kind().printRows)
        EXPECT_TRUE(drawn.contains(row.label)) << row.label.toStdString();
    EXPECT_TRUE(drawn.last().startsWith("Stampa eseguita in data 12/12/2026 alle ore "));
    EXPECT_TRUE(drawn.contains("C-1"));
    // The town is drawn with a trailing space, here with nothing after it.
    EXPECT_TRUE(drawn.contains("Terni "));
    // Surname and first name are drawn together, separated by one space.
    EXPECT_TRUE(drawn.contains("Rossi Ada"));
    EXPECT_TRUE(drawn.contains("Amministratore di Condominio"));
    if (GetParam() == 1)
        EXPECT_TRUE(drawn.contains("Gasolio"));
    if (GetParam() == 4)
        EXPECT_TRUE(drawn.contains("GPL"));
    // Printing takes its values from the screen, so the archive is never created.
    EXPECT_FALSE(QFile::exists(folder.file(kind().archiveFile))); // the archive is not read
}

} // namespace
