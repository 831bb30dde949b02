// The customer editor driven like a user: typing, the toolbar, the archive on disk and the messages.
#include "customers/Anagrafica.h"
#include "CustomerFixtures.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Iban.h"
#include "dialogs/PartitaIva.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>

using test::customer;

namespace {

// Each message below is matched exactly against what svc receives. kInserita is the notice for a
// save that appends a new card; kSalvata is the notice for a save over a card that already has a
// position.
const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kSalvata = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
// kVuoto is the notice any of the four arrows gives when the archive holds no record.
const QString kVuoto = "L'archivio non contiene nessuna scheda.";
// kAccesso is the error given whenever the archive cannot be opened, created or written: on save,
// browse, delete or duplicate.
const QString kAccesso = "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere "
                         "i privilegi di scrittura nella cartella di installazione del programma.";
// kDomandaElimina is asked before every blanking. The tests answer it with false to keep the card
// and with true to go on.
const QString kDomandaElimina = "Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\nSi vuole proprio "
                                "eliminare la scheda corrente?";

// Each test gets a new editor over its own folder. The tests read and write the archive there
// through folder, and script every expected message, question and input on svc before the click
// that triggers it.
class CustomersEditor : public test::EditorTest<TfrmAnagrafica>
{
protected:
    // The order matters. The program folder is set first, then the form is built and registered,
    // and only then shown and waited on.
    void SetUp() override
    {
        // Pointed at this test's folder before the form exists, so every archive access the editor
        // makes lands on Clienti.pro inside it.
        setProgramFolder(folder.path());
        form = std::make_unique<TfrmAnagrafica>();
        // Registered as "frmAnagrafica" so code that reaches forms by name, such as
        // forms::applyTransfers in the attachment test, writes into this instance.
        forms::registerModule("frmAnagrafica", form.get());
        form->show();
        // Focus checks and key clicks need an active window. The ASSERT ends the test here if the
        // window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Raw bytes of the customer archive, one fixed-size record after another. put replaces the
    // whole file before the editor reads it.
    QByteArray archive() const { return folder.read("Clienti.pro"); }
    void put(const std::vector<Record> &records) { folder.write("Clienti.pro", test::archiveBytes(records)); }
};

TEST_F(CustomersEditor, OpensOnAnEmptyCard)
{
    EXPECT_EQ(form->windowTitle(), " Orvantis Pro - Anagrafica Clienti");
    EXPECT_EQ(text("panInfo"), "Pronto per archiviare una nuova scheda...");
    EXPECT_EQ(focused(), "txtCognome");
    // The province list holds 112 entries and the plant list 7. The province count is checked
    // again later, to show that Return adds nothing.
    EXPECT_EQ(w<QComboBox>("txtProv")->count(), 112);
    EXPECT_EQ(w<QComboBox>("txtImpianto")->count(), 7);
    // Every edit box starts empty and carries its field's length limit. For a combo the limit sits
    // on its line edit, so that is what is read.
    for (const auto &box : customers::editBoxes()) {
        SCOPED_TRACE(box.control.toStdString());
        EXPECT_EQ(text(box.control), "");
        QLineEdit *edit = box.combo ? w<QComboBox>(box.control)->lineEdit() : w<QLineEdit>(box.control);
        EXPECT_EQ(edit->maxLength(), box.maxLength);
    }
    // The attachment labels exist on the form but stay hidden.
    for (const QString label : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        EXPECT_FALSE(w(label)->isVisible());
}

TEST_F(CustomersEditor, SaveAppendsThenOverwrites)
{
    type("txtCognome", "Rossi");
    type("txtNome", "Mario");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    // One record takes 2935 bytes, so a file holding one card is exactly that long.
    EXPECT_EQ(archive().size(), 2935);
    EXPECT_EQ(text("lblPosizione"), "1");

    type("txtNote", "Cane in giardino");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    // ASSERT on the size, because a second save of a card at position 1 must overwrite it in
    // place. recordOf would read the wrong bytes if it had appended.
    ASSERT_EQ(archive().size(), 2935);
    EXPECT_EQ(test::recordOf(archive(), 1).get("Note"), "Cane in giardino");
    EXPECT_EQ(text("lblPosizione"), "1");

    // New clears the card and its position, so the next save appends rather than overwriting.
    click("cmdNuovo");
    EXPECT_EQ(text("txtCognome"), "");
    EXPECT_EQ(text("lblPosizione"), "");
    type("txtCognome", "Verdi");
    type("txtNome", "Ugo");
    w<QCheckBox>("chkTerzo")->click();
    svc.expectNotice(kInserita);
    click("cmdSalva");
    const QByteArray bytes = archive();
    // The second card starts at byte 2935, directly after the first.
    ASSERT_EQ(bytes.size(), 2 * 2935);
    EXPECT_EQ(text("lblPosizione"), "2");
    EXPECT_EQ(test::recordOf(bytes, 1).get("Cognome"), "Rossi");
    EXPECT_EQ(test::recordOf(bytes, 2).get("Cognome"), "Verdi");
    // Offsets are taken inside the second record: 2935 plus the field's place. The ticked chkTerzo
    // is stored as a different three-byte value from the two unticked flags beside it.
    EXPECT_EQ(bytes.mid(2935 + 321, 3), QByteArray("\x02S\xEC")); // chkTerzo
    EXPECT_EQ(bytes.mid(2935 + 312, 3), QByteArray("\x02No"));    // chkProprietario
    EXPECT_EQ(bytes.mid(2935 + 1408, 3), QByteArray("\x02No"));   // chkPubblicita
}

TEST_F(CustomersEditor, SaveChecksComeInOrder)
{
    struct Case {
        QString cognome;
        QString nome;
        QString message;
        QString focus;
    };
    const QString surname =
        QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente.");
    const QString name =
        QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
    // The surname is checked first: blank, whitespace-only, or missing even when a name is given.
    // The name is checked only once the surname passes, and whitespace counts as empty there too.
    const Case cases[] = {
        {"", "", surname, "txtCognome"}, {"  ", "", surname, "txtCognome"}, {"", "Mario", surname, "txtCognome"},
        {"Rossi", "", name, "txtNome"},  {"Rossi", "  ", name, "txtNome"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.cognome + "|" + c.nome).toStdString());
        click("cmdNuovo");
        type("txtCognome", c.cognome);
        type("txtNome", c.nome);
        // Focus is moved away first, so the check can show that the refused save puts the caret
        // back in the box it names.
        w("txtNote")->setFocus();
        svc.expectWarning(c.message);
        click("cmdSalva");
        EXPECT_EQ(focused(), c.focus);
        // A refused save never creates the archive file.
        EXPECT_FALSE(QFile::exists(folder.file("Clienti.pro")));
    }
}

TEST_F(CustomersEditor, ASurnameLongerThanTheFieldIsCut)
{
    // Thirty-one letters are typed, but the box's limit keeps the first 30.
    type("txtCognome", QString(31, 'A'));
    EXPECT_EQ(text("txtCognome"), QString(30, 'A')); // the box takes 30
    // A dialog may write more than the box takes; the box shows it whole and saving cuts it.
    forms::setControlText(form.get(), "txtCognome", QString(30, 'A') + "B");
    EXPECT_EQ(text("txtCognome"), QString(30, 'A') + "B");
    type("txtNome", "Mario");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    // Saving cuts the text to the field's 30 characters, so the stored surname loses the "B".
    EXPECT_EQ(test::recordOf(archive(), 1).get("Cognome"), QString(30, 'A'));
    // A new card starts again from the field's length.
    click("cmdNuovo");
    type("txtCognome", QString(31, 'C'));
    EXPECT_EQ(text("txtCognome"), QString(30, 'C'));
}

// Windows-1252 holds the Italian accents and the euro sign; anything else is stored as "?", and the
// save says so once before it writes.
TEST_F(CustomersEditor, TextTheArchiveCannotHoldIsAnnouncedOnceAndStoredAsQuestionMarks)
{
    // Keys whose text is not ASCII, as an Italian or Polish keyboard sends them.
    const auto typeAny = [this](const char *box, const QString &keys) {
        w(box)->setFocus();
        // Each character is sent as a Key_unknown event carrying the character as its text, so
        // letters with no Qt key code still arrive as typed text.
        for (const QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, w(box), Qt::Key_unknown, QString(c), Qt::NoModifier);
    };
    const QString warning = "Attenzione: alcuni caratteri inseriti nella scheda non possono essere archiviati e "
                            "verranno salvati come \"?\".";
    // Every character here fits the archive, so the first save gives only kInserita and stores the
    // euro sign and accents unchanged.
    typeAny("txtCognome", QString::fromUtf8("Caffè"));
    typeAny("txtNome", QString::fromUtf8("Niccolò"));
    typeAny("txtNote", QString::fromUtf8("Acconto 50 € già versato"));
    svc.expectNotice(kInserita);
    click("cmdSalva");
    EXPECT_EQ(test::recordOf(archive(), 1).get("Note"), QString::fromUtf8("Acconto 50 € già versato"));

    // Two boxes with a letter the archive cannot hold: one notice with OK only, then the save goes on.
    typeAny("txtNome", QString::fromUtf8("Ł"));
    typeAny("txtComune", QString::fromUtf8("Łódź"));
    // ASSERT that the Polish letter really reached the box, since the warning check depends on it.
    ASSERT_EQ(text("txtNome"), QString::fromUtf8("NiccolòŁ"));
    // The warning is expected before kSalvata. It comes once, though two boxes hold such letters,
    // and then the save continues.
    svc.expectMessage(warning);
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    const Record stored = test::recordOf(archive(), 1);
    EXPECT_EQ(stored.get("Nome"), QString::fromUtf8("Niccolò?"));
    // Each letter that cannot be held becomes one "?". In "Łódź", Ł and ź turn into "?" while ó is
    // kept, giving "?ód?".
    EXPECT_EQ(stored.get("Comune"), QString::fromUtf8("?ód?"));
    // The card now shows what was stored, so a card printed at once matches the archive.
    EXPECT_EQ(text("txtNome"), QString::fromUtf8("Niccolò?"));
    EXPECT_EQ(text("txtComune"), QString::fromUtf8("?ód?"));
    EXPECT_EQ(text("lblPosizione"), "1");
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    // The number given to expectCardPrint matches the printer jobs recorded: one here, two in
    // PrintsTheCardOnScreen.
    svc.expectCardPrint(1);
    click("cmdStampa");
    ASSERT_EQ(printer.jobs().size(), 1u);
    // The printed name line joins surname and name with a blank and carries the converted "?".
    // This shows the print reads the boxes as rewritten by the save.
    EXPECT_TRUE(printer.job(0).textList().contains(QString::fromUtf8("Caffè Niccolò?")));
    // All texts are joined so a single search covers every line of the job.
    EXPECT_FALSE(printer.job(0).textList().join("|").contains(QString::fromUtf8("Ł")));
}

// The codes a card holds are seen whole, also with the window at its smallest.
TEST_F(CustomersEditor, CodesAreSeenWholeInTheirBoxes)
{
    // Each code is given at a typical full length, so a box too narrow for it would show.
    const std::pair<const char *, QString> cases[] = {
        {"txtCodFisc", "RSSMRA80A01H501U"},
        {"txtPartitaIva", "01234567890"},
        {"txtIban", "IT60X0542811101000000123456"},
        {"txtCarta", "4111111111111111"},
        {"txtCap", "00184"},
        {"txtNum", "123/B"},
        {"txtMatricola", "AB1234567890CDEFGH1234"},
    };
    // showNormal comes before the resize to minimumSizeHint, so the boxes are measured in the
    // smallest layout the window allows.
    form->showNormal();
    form->resize(form->minimumSizeHint());
    for (const auto &[name, value] : cases) {
        SCOPED_TRACE(name);
        auto *box = w<QLineEdit>(name);
        // At that size a box may sit outside the scrolled view. Scrolling to it first lets it
        // paint at its real width.
        form->findChild<QScrollArea *>()->ensureWidgetVisible(box);
        box->setText(value);
        box->setCursorPosition(0);
        box->grab(); // the box works out its scrolling when it paints
        // The caret's x is taken with the caret at the start and again at the end of the text.
        const int start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        box->setCursorPosition(int(value.size()));
        box->grab();
        const int end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        // If the box had to scroll, the two caret positions would lie closer than the text is
        // wide. With a text 120 pixels wide, the carets must be at least 119 apart.
        EXPECT_GE(end - start, box->fontMetrics().horizontalAdvance(value) - 1);
    }
}

TEST_F(CustomersEditor, TypingRules)
{
    // The province is upper-cased as it is typed.
    type("txtProv", "rm");
    EXPECT_EQ(text("txtProv"), "RM");
    forms::setControlText(form.get(), "txtProv", "");
    // A leading blank is dropped and typing carries on, so " m" then "i" ends as "MI".
    type("txtProv", " m");
    type("txtProv", "i");
    EXPECT_EQ(text("txtProv"), "MI");

    // The partita IVA keeps only digits: "12ab 34" becomes "1234".
    type("txtPartitaIva", "12ab 34");
    EXPECT_EQ(text("txtPartitaIva"), "1234");
    // The card number keeps only digits as well: "4111-1111 x" becomes "41111111".
    type("txtCarta", "4111-1111 x");
    EXPECT_EQ(text("txtCarta"), "41111111");
    // The fiscal code is upper-cased and its blank dropped.
    type("txtCodFisc", "rssmra80 ");
    EXPECT_EQ(text("txtCodFisc"), "RSSMRA80");
    type("txtIban", "it60 x");
    EXPECT_EQ(text("txtIban"), "IT60X"); // a blank typed at the end goes at once
    // A trailing blank in the e-mail address is removed.
    type("txtEmail", "mario@rossi.it ");
    EXPECT_EQ(text("txtEmail"), "mario@rossi.it");
    type("txtComune", "Roma ");
    EXPECT_EQ(text("txtComune"), "Roma "); // no rule on the town
}

TEST_F(CustomersEditor, TypingInTheMiddleOfACodeGoesOnInTheMiddle)
{
    for (const char *box : {"txtCodFisc", "txtIban"}) {
        // The six letters arrive upper-cased as "ABCDEF". Three Left presses then leave the caret
        // after "ABC", at position 3.
        type(box, "abcdef");
        // A code box may be a combo, in which case its line edit is the one that takes keys.
        auto *edit = qobject_cast<QLineEdit *>(w(box));
        if (!edit)
            edit = w<QComboBox>(box)->lineEdit();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit, Qt::Key_Left);
        type(box, "xy");
        EXPECT_EQ(text(box), "ABCXYDEF") << box;
        // The caret ends at 5, which is 3 plus the two letters typed. So the upper-casing rewrite
        // leaves the caret where typing left it.
        EXPECT_EQ(edit->cursorPosition(), 5) << box;
    }
}

TEST_F(CustomersEditor, APastedProvinceIsCutOnTheKeyRelease)
{
    QApplication::clipboard()->setText("Roma");
    // Skipped where the platform's clipboard does not give back the text just set.
    if (QApplication::clipboard()->text() != "Roma")
        GTEST_SKIP() << "no clipboard on this platform";
    w("txtProv")->setFocus();
    // Ctrl+V pastes the whole "Roma". Only when the key is released is the box cut to its first
    // two letters and upper-cased to "RO".
    QTest::keyClick(w("txtProv"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("txtProv"), "RO");
}

TEST_F(CustomersEditor, LeavingTheProvinceTrimsAndUpperCases)
{
    for (const auto &[shown, left] : {std::pair{"to", "TO"}, std::pair{" t", "T"}}) {
        // setText sends no key events, so only the rule applied on leaving the box can change this
        // text.
        w<QComboBox>("txtProv")->lineEdit()->setText(shown); // as a paste leaves it, with no key released
        w("txtProv")->setFocus();
        // Moving focus to txtCap is the leave: "to" becomes "TO", and " t" becomes "T".
        w("txtCap")->setFocus();
        EXPECT_EQ(text("txtProv"), left);
    }
}

TEST_F(CustomersEditor, ReturnWalksTheCardAndWraps)
{
    QStringList visited;
    // The order of editBoxes is the order Return walks.
    for (const auto &box : customers::editBoxes())
        visited << box.control;
    w("txtCognome")->setFocus();
    // With N boxes, N Returns from the first box visit each following box in turn. The last Return
    // wraps, via i % N, back to the first.
    for (int i = 1; i <= visited.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focused(), visited[i % visited.size()]);
    }
    // Return in the province box does not add what was typed to its list.
    w("txtProv")->setFocus();
    QTest::keyClicks(w("txtProv"), "xx");
    QTest::keyClick(w("txtProv"), Qt::Key_Return);
    // The count stays at 112, so Return does not insert the typed "xx" into the list.
    EXPECT_EQ(w<QComboBox>("txtProv")->count(), 112);
    EXPECT_EQ(focused(), "txtCap");
}

// A card with every field filled. Flags hold "Sì" or "No", and attachment slot 2 is left empty
// between two filled slots.
Record fullCustomer()
{
    return customer({{"Cognome", "Rossi"},
                     {"Nome", "Mario"},
                     {"Ragione", "Alfa Srl"},
                     {"Indirizzo", "Via Roma"},
                     {"Num", "12"},
                     {"Comune", "Roma"},
                     {"Prov", "RM"},
                     {"Cap", "00100"},
                     {"Proprietario", QString::fromUtf8("Sì")},
                     {"Occupante", "No"},
                     {"Amministratore", "No"},
                     {"Terzo", QString::fromUtf8("Sì")},
                     {"TelCasa", "06 1"},
                     {"TelUff", "06 2"},
                     {"TelCel", "333"},
                     {"Fax", "06 3"},
                     {"Email", "m@r.it"},
                     {"Recapito", "Ufficio"},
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
                     {"Questioni", "Fuga"},
                     {"Note", "Cane"},
                     {"Ricontatta", "No"},
                     {"Pubblicita", QString::fromUtf8("Sì")},
                     {"File01", "/home/a/uno.pdf"},
                     {"File02", ""},
                     {"File03", "/home/a/tre.jpg"},
                     {"Desc01", "Libretto"},
                     {"Desc02", ""},
                     {"Desc03", "Foto"}});
}

TEST_F(CustomersEditor, BrowsingShowsEveryFieldOfTheCard)
{
    const Record r = fullCustomer();
    // The second card's Pubblicita holds "Si" without the accent, which is not kSi. Its
    // Proprietario is left empty.
    put({r, customer({{"Cognome", "Verdi"}, {"Pubblicita", "Si"}, {"Terzo", "No"}})});
    click("cmdPrimo");
    EXPECT_EQ(text("lblPosizione"), "1");
    for (const auto &c : customers::cardControls()) {
        SCOPED_TRACE(c.control.toStdString());
        if (c.kind == customers::ControlKind::Check)
            EXPECT_EQ(ticked(c.control), r.get(c.field) == kSi);
        else
            EXPECT_EQ(text(c.control), r.get(c.field));
    }
    // A flag that holds neither answer leaves its box as it was; "No" clears.
    click("cmdAvanti");
    EXPECT_EQ(text("txtCognome"), "Verdi");
    EXPECT_TRUE(ticked("chkPubblicita"));
    EXPECT_FALSE(ticked("chkTerzo"));
    // Record 2 leaves Proprietario empty, so the box keeps the tick that record 1 gave it.
    EXPECT_TRUE(ticked("chkProprietario")); // empty in record 2
    // The attachment labels are cleared, because record 2 has no files.
    EXPECT_EQ(text("lblFile01"), "");
}

TEST_F(CustomersEditor, BrowsingAnEmptyArchive)
{
    for (const QString arrow : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
        SCOPED_TRACE(arrow.toStdString());
        svc.expectNotice(kVuoto);
        click(arrow);
        // Nothing is left pending, so each arrow gave exactly the one notice.
        EXPECT_FALSE(svc.pending());
    }
    // Browsing creates the archive file, empty, when it is missing.
    EXPECT_EQ(archive().size(), 0); // created empty
}

TEST_F(CustomersEditor, TheArrowToTheNextCardOnAnEmptiedArchiveClearsThePosition)
{
    put({customer({{"Cognome", "Uno"}})});
    click("cmdPrimo");
    ASSERT_EQ(text("lblPosizione"), "1");
    // The archive is emptied behind the editor's back, while it still shows record 1.
    folder.write("Clienti.pro", {});
    svc.expectNotice(kVuoto);
    click("cmdAvanti");
    EXPECT_EQ(text("lblPosizione"), "");
    EXPECT_EQ(text("txtCognome"), "Uno"); // the card stays
}

TEST_F(CustomersEditor, BrowsingStopsAtBothEndsWithoutAWord)
{
    put({customer({{"Cognome", "Uno"}}), customer({{"Cognome", "Due"}}), customer({{"Cognome", "Tre"}})});
    // With no position, the back arrow goes to record 1, the same as the forward arrow does after
    // New.
    click("cmdIndietro"); // a card never stored: record 1
    EXPECT_EQ(text("txtCognome"), "Uno");
    // At record 1 the back arrow stays put. At record 3 the forward arrow stays put as well.
    click("cmdIndietro");
    EXPECT_EQ(text("lblPosizione"), "1");
    click("cmdUltimo");
    EXPECT_EQ(text("txtCognome"), "Tre");
    click("cmdAvanti");
    EXPECT_EQ(text("lblPosizione"), "3");
    click("cmdIndietro");
    EXPECT_EQ(text("txtCognome"), "Due");
    click("cmdNuovo");
    click("cmdAvanti"); // a card never stored: record 1 as well
    EXPECT_EQ(text("txtCognome"), "Uno");
    // No call reached svc during the whole walk, so hitting either end is silent.
    EXPECT_TRUE(svc.calls().empty());
}

TEST_F(CustomersEditor, ReadOnlyArchiveIsReportedAndLeftAsItWas)
{
    put({customer({{"Cognome", "Rossi"}, {"Nome", "Mario"}})});
    const QByteArray before = archive();
    {
        // Write rights on the file and the folder are withdrawn only inside this scope. The test
        // is skipped where the platform does not enforce that.
        test::Unprivileged user({folder.file("Clienti.pro"), folder.path()});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        click("cmdPrimo"); // reading still works
        ASSERT_EQ(text("txtCognome"), "Rossi");
        // setText changes the box directly, without typing rules.
        w<QLineEdit>("txtNome")->setText("Luigi");
        svc.expectError(kAccesso);
        click("cmdSalva");
        // A failed save keeps the position and what was typed; nothing is reloaded from the
        // archive.
        EXPECT_EQ(text("lblPosizione"), "1");
        EXPECT_EQ(text("txtNome"), "Luigi");

        click("cmdNuovo");
        type("txtCognome", "Verdi");
        type("txtNome", "Ugo");
        svc.expectError(kAccesso);
        click("cmdSalva");
        // A new card whose save failed gets no position.
        EXPECT_EQ(text("lblPosizione"), "");
    }
    // Checked after the scope ends and rights are back: the archive is byte for byte as before.
    EXPECT_EQ(archive(), before);
}

TEST_F(CustomersEditor, AFolderWithoutWriteRightsIsReported)
{
    {
        test::Unprivileged user({folder.path()});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        type("txtCognome", "Verdi");
        type("txtNome", "Ugo");
        svc.expectError(kAccesso);
        click("cmdSalva");
        svc.expectError(kAccesso);
        // Browsing also reports kAccesso when the archive cannot be created in the folder.
        click("cmdPrimo");
    }
    EXPECT_FALSE(QFile::exists(folder.file("Clienti.pro")));
    EXPECT_EQ(text("txtCognome"), "Verdi");
}

TEST_F(CustomersEditor, DeleteBlanksTheRecordInPlace)
{
    // Deleting a card that was never stored is refused with a warning, and the question is never
    // asked.
    svc.expectWarning(QString::fromUtf8("Attenzione: la cancellazione di una scheda può avvenire soltanto dopo che "
                                        "questa è stata inserita in archivio."));
    click("cmdElimina");

    put({customer({{"Cognome", "Uno"}}), fullCustomer()});
    click("cmdUltimo");
    const QByteArray before = archive();
    // Answering no leaves both the archive and the card untouched.
    svc.expectQuestion(kDomandaElimina, false);
    click("cmdElimina");
    EXPECT_EQ(archive(), before);
    EXPECT_EQ(text("txtCognome"), "Rossi");

    svc.expectQuestion(kDomandaElimina, true);
    svc.expectNotice(QString::fromUtf8("La cancellazione dei campi di testo è stata completata con successo.\r\n\r\n"
                                       "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per "
                                       "inserire nuovi dati."));
    click("cmdElimina");
    const QByteArray after = archive();
    ASSERT_EQ(after.size(), before.size());
    // Record 1 keeps its bytes. Record 2 is overwritten in place with the blank record, so the
    // file size does not change.
    EXPECT_EQ(test::recordAt(after, 1), test::recordAt(before, 1));
    EXPECT_EQ(test::recordAt(after, 2), customers::blankRecord().bytes());
    EXPECT_EQ(text("lblPosizione"), "2");
    EXPECT_EQ(focused(), "txtCognome");
    // Every control now shows the blank record: flags clear, the surname reads "SCHEDA VUOTA", the
    // note gives its fixed text and every other box is empty.
    for (const auto &c : customers::cardControls()) {
        SCOPED_TRACE(c.control.toStdString());
        if (c.kind == customers::ControlKind::Check)
            EXPECT_FALSE(ticked(c.control));
        else if (c.field == "Cognome")
            EXPECT_EQ(text(c.control), "SCHEDA VUOTA");
        else if (c.field == "Note")
            EXPECT_EQ(text(c.control), "Scheda disponibile per registrare nuovi dati.");
        else
            EXPECT_EQ(text(c.control), "");
    }

    // The blank card has no first name, so saving it asks for one; with a name it is stored again at the
    // same number, still "SCHEDA VUOTA".
    svc.expectWarning(
        QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."));
    // The refused save writes nothing, so the archive still equals the bytes right after the
    // blanking.
    click("cmdSalva");
    EXPECT_EQ(archive(), after);
    type("txtNome", "Libera");
    svc.expectNotice(kSalvata);
    // The card still holds position 2, so the save is kSalvata, an overwrite rather than an
    // append.
    click("cmdSalva");
    EXPECT_EQ(archive().size(), before.size());
    EXPECT_EQ(test::recordOf(archive(), 2).get("Cognome"), "SCHEDA VUOTA");
    EXPECT_EQ(test::recordOf(archive(), 2).get("Nome"), "Libera");
}

// A blanking that cannot be written says so, and the card and the archive stay as they were.
TEST_F(CustomersEditor, ADeleteThatCannotBeWrittenIsReportedAndKeepsTheCard)
{
    put({customer({{"Cognome", "Uno"}}), fullCustomer()});
    click("cmdUltimo");
    const QByteArray before = archive();
    {
        test::Unprivileged user({folder.file("Clienti.pro"), folder.path()});
        // Only this half depends on enforced rights. It is not a skip, so the folder-in-place half
        // below always runs.
        if (user.enforced()) { // a read-only archive, as a user without write rights meets it
            svc.expectQuestion(kDomandaElimina, true);
            svc.expectError(kAccesso);
            click("cmdElimina");
            EXPECT_EQ(text("txtCognome"), "Rossi");
            EXPECT_EQ(text("lblPosizione"), "2");
        }
    }
    EXPECT_EQ(archive(), before);

    // An archive that cannot be opened at all: a folder in the file's place.
    QFile::remove(folder.file("Clienti.pro"));
    // A folder named like the archive cannot be opened as a file, whatever the rights.
    QDir(folder.path()).mkdir("Clienti.pro");
    svc.expectQuestion(kDomandaElimina, true);
    svc.expectError(kAccesso);
    click("cmdElimina");
    EXPECT_EQ(text("txtCognome"), "Rossi");
    // A failed blanking keeps every field of the card, flags included, as well as its position.
    EXPECT_EQ(text("txtNote"), "Cane");
    EXPECT_TRUE(ticked("chkTerzo"));
    EXPECT_EQ(text("lblPosizione"), "2");
}

// A full disk: a new card that finds no room, for its journal or for itself, is said so (a warning, as in
// every area) and leaves the archive byte for byte as it was, with no journal to apply it later. A delete
// needs room only for its journal: refused the same way when that finds none, written when only the
// archive is full.
TEST_F(CustomersEditor, AFullDiskIsSaidAndLeavesTheArchiveAsItWas)
{
    const QString kDiscoPieno = QString::fromUtf8("Attenzione: il disco è pieno, l'archivio non è stato modificato."
                                                  "\n\r\n\rLiberare spazio sul disco e ripetere l'operazione.");
    const QString path = folder.file("Clienti.pro");
    for (const bool journalFits : {false, true}) {
        SCOPED_TRACE(journalFits ? "the archive is full" : "the journal finds no room");
        put({customer({{"Cognome", "Uno"}}), fullCustomer()});
        const QByteArray before = archive();
        // The archive starts with two records, 5870 bytes, and that is all the room the disk has
        // for it.
        const qint64 room = before.size(); // the archive's own bytes may be overwritten
        // The hook sees each write as file, offset and length. Zero-length writes pass. Writes to
        // any other file, such as the journal, fail after 100 bytes unless journalFits. Writes to
        // the archive that reach past room are cut at room.
        setDiskFaultHook([&](const QString &file, qint64 offset, qint64 length) -> std::optional<DiskFault> {
            if (length == 0)
                return std::nullopt;
            if (file != path)
                return journalFits ? std::nullopt : std::optional<DiskFault>(DiskFault{100, ENOSPC});
            // A new card appended at offset 5870 with length 2935 reaches 8805, past room, so zero
            // bytes are let through. A blanking of record 2, from 2935 to 5870, stays within room
            // and passes.
            if (offset + length > room)
                return DiskFault{std::max<qint64>(0, room - offset), ENOSPC};
            return std::nullopt;
        });
        click("cmdNuovo");
        type("txtCognome", "Verdi");
        type("txtNome", "Ugo");
        svc.expectWarning(kDiscoPieno);
        click("cmdSalva");
        // The refused new card gets no position, and the archive keeps its bytes.
        EXPECT_EQ(text("lblPosizione"), "");
        EXPECT_EQ(archive(), before);
        // No journal file is left behind to be applied later.
        EXPECT_FALSE(QFile::exists(path + ".jnl"));

        click("cmdUltimo");
        svc.expectQuestion(kDomandaElimina, true);
        if (journalFits)
            svc.expectNotice(QString::fromUtf8("La cancellazione dei campi di testo è stata completata con successo."
                                               "\r\n\r\nSarà possibile in qualsiasi momento utilizzare questa "
                                               "scheda vuota per inserire nuovi dati."));
        else
            svc.expectWarning(kDiscoPieno);
        click("cmdElimina");
        // Cleared at the end of each round, so the next round starts with no fault.
        setDiskFaultHook({});
        EXPECT_EQ(text("txtCognome"), journalFits ? "SCHEDA VUOTA" : "Rossi");
        EXPECT_EQ(test::recordAt(archive(), 2),
                  journalFits ? customers::blankRecord().bytes() : test::recordAt(before, 2));
        EXPECT_EQ(archive().size(), before.size());
        EXPECT_FALSE(QFile::exists(path + ".jnl"));
    }
}

TEST_F(CustomersEditor, DuplicateMakesANewCardWithoutAttachments)
{
    svc.expectWarning(QString::fromUtf8("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                        "questa è stata inserita in archivio."));
    click("cmdDuplica");
    // Duplicating a card never stored creates no file.
    EXPECT_FALSE(QFile::exists(folder.file("Clienti.pro")));

    put({fullCustomer()});
    click("cmdPrimo");
    svc.expectNotice("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                     "Salva per inserire la scheda in archivio.");
    click("cmdDuplica");
    // The copy has no position, so the next Save appends it as card 2. Its attachment labels are
    // empty, while the other fields and flags stay.
    EXPECT_EQ(text("lblPosizione"), "");
    EXPECT_EQ(text("lblFile01"), "");
    EXPECT_EQ(text("lblDesc03"), "");
    EXPECT_EQ(text("txtCognome"), "Rossi");
    EXPECT_TRUE(ticked("chkTerzo"));
    EXPECT_EQ(focused(), "txtCognome");

    svc.expectNotice(kInserita);
    click("cmdSalva");
    const QByteArray bytes = archive();
    ASSERT_EQ(bytes.size(), 2 * 2935);
    EXPECT_EQ(text("lblPosizione"), "2");
    // recordAt gives a record's raw bytes, so record 1 must match fullCustomer byte for byte,
    // attachments included.
    EXPECT_EQ(test::recordAt(bytes, 1), fullCustomer().bytes()); // the first keeps its attachments
    Record copy = fullCustomer();
    for (const QString field : {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"})
        copy.set(field, "");
    // The stored copy equals fullCustomer with only its six attachment fields emptied.
    EXPECT_EQ(test::recordAt(bytes, 2), copy.bytes());
}

TEST_F(CustomersEditor, DuplicateOnAnArchiveThatCannotBeOpenedKeepsTheCard)
{
    put({fullCustomer()});
    click("cmdPrimo");
    QFile::remove(folder.file("Clienti.pro"));
    QDir(folder.path()).mkdir("Clienti.pro");
    svc.expectError(kAccesso);
    click("cmdDuplica");
    // When the archive cannot be opened, the duplicate keeps both the position and the attachments
    // of the card it came from.
    EXPECT_EQ(text("lblPosizione"), "1");
    EXPECT_EQ(text("lblFile01"), "/home/a/uno.pdf");
}

TEST_F(CustomersEditor, MailButtonOpensTheMailProgram)
{
    type("txtEmail", "mario@rossi.it");
    click("btnEmail");
    forms::setControlText(form.get(), "txtEmail", "");
    click("btnEmail");
    // An empty address still opens "mailto:" with nothing after it.
    EXPECT_EQ(svc.opened(), QStringList({"mailto:mario@rossi.it", "mailto:"}));
}

// Stand-ins for the check and attachment dialogs: a dialog of the class's name with the named edits.
void registerStandIn(const QString &className, const QStringList &edits)
{
    // The factory builds a bare dialog named after the class, with one line edit per name given
    // plus lblMemory. The runner can then read what the editor wrote into each of them.
    forms::registerDialog(className, [className, edits](QWidget *owner) {
        auto *d = new QDialog(owner);
        d->setObjectName(className);
        for (const QString &name : edits + QStringList{"lblMemory"}) {
            auto *e = new QLineEdit(d);
            e->setObjectName(name);
        }
        return d;
    });
}

// What a dialog held when the runner was called: its class name and the text of each of its line
// edits.
struct Opened {
    QString className;
    QHash<QString, QString> texts;
};

TEST_F(CustomersEditor, CheckButtonsOpenTheirDialogsWithTheTrimmedText)
{
    registerStandIn("TfrmCodFisc", {"txtCodFisc"});
    registerStandIn("TfrmPartitaIva", {"txtPartitaIva"});
    registerStandIn("TfrmCarta", {"txtNumero"});
    registerStandIn("TfrmIban", {"txtIban"});
    std::vector<Opened> opened;
    // The runner is called in place of showing the dialog, and records what the editor filled in
    // before opening it.
    forms::setDialogRunner([&opened](QDialog &d) {
        Opened o{d.objectName(), {}};
        for (QLineEdit *e : d.findChildren<QLineEdit *>())
            o.texts.insert(e->objectName(), e->text());
        opened.push_back(o);
    });
    struct Case {
        QString button;
        QString field;
        QString value;
        QString className;
        QString edit;
        QString prefill;
    };
    const Case cases[] = {
        {"btnCodFisc", "txtCodFisc", " RSSMRA80A01H501U ", "TfrmCodFisc", "txtCodFisc", "RSSMRA80A01H501U"},
        {"btnCodFisc", "txtCodFisc", " 01234567890 ", "TfrmPartitaIva", "txtPartitaIva", "01234567890"},
        {"btnCodFisc", "txtCodFisc", "   ", "TfrmCodFisc", "txtCodFisc", ""},
        {"btnPartitaIva", "txtPartitaIva", " 0123456789A", "TfrmPartitaIva", "txtPartitaIva", "0123456789A"},
        {"btnCarta", "txtCarta", " 4111 1111 ", "TfrmCarta", "txtNumero", "4111 1111"},
        {"btnIban", "txtIban", "IT60 X ", "TfrmIban", "txtIban", "IT60 X"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button.toStdString() + " " + c.value.toStdString());
        opened.clear();
        forms::setControlText(form.get(), c.field, c.value);
        click(c.button);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].className, c.className);
        EXPECT_EQ(opened[0].texts.value(c.edit), c.prefill);
        // These buttons leave lblMemory empty.
        EXPECT_EQ(opened[0].texts.value("lblMemory"), "");
        // Only the copy handed to the dialog is trimmed; the editor's box keeps its blanks.
        EXPECT_EQ(text(c.field), c.value); // the editor's field stays as it was
    }
}

// Opening a check dialog is no leave: the tick takes no focus, nor does anything around it, so behind the
// dialog the box the caret was in shows what the archive holds. Once the dialog is closed the focus is back
// in that box, still unchanged, and what is typed lands there.
TEST_F(CustomersEditor, ACheckDialogKeepsTheFocusAndTheTextOfTheBoxTheCaretWasIn)
{
    // The dialog classes themselves are registered here, not bare dialogs.
    forms::registerDialog<TfrmCodFisc>("TfrmCodFisc");
    forms::registerDialog<TfrmPartitaIva>("TfrmPartitaIva");
    forms::registerDialog<TfrmCarta>("TfrmCarta");
    forms::registerDialog<TfrmIban>("TfrmIban");
    // "rm" is stored in lower case, so it differs from what the province rules would make of it
    // when the box is left.
    put({customer({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Prov", "rm"}})});
    click("cmdPrimo");
    ASSERT_EQ(text("txtProv"), "rm");
    test::expectCheckDialogsKeepTheBox(form.get(), "txtProv", {"btnCodFisc", "btnPartitaIva", "btnCarta", "btnIban"},
                                       "rm");
    EXPECT_EQ(text("txtProv"), "RT");
}

TEST_F(CustomersEditor, AttachmentsGoThroughTheDialogAndReachTheArchiveOnSave)
{
    registerStandIn("TfrmAllegaCartella",
                    {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"});
    put({customer({{"Cognome", "Rossi"}, {"Nome", "Mario"}})});
    click("cmdPrimo");
    // The labels are given surrounding blanks, to show that the dialog's prefill is trimmed.
    forms::setControlText(form.get(), "lblFile01", " /home/a/Libretto caldaia.pdf ");
    forms::setControlText(form.get(), "lblDesc01", " Libretto ");
    QHash<QString, QString> prefill;
    forms::setDialogRunner([&prefill](QDialog &d) {
        for (QLineEdit *e : d.findChildren<QLineEdit *>())
            prefill.insert(e->objectName(), e->text());
        // What "Applica e chiudi" does: the six labels of the caller's start-up instance.
        forms::applyTransfers(
            {{"frmAnagrafica", "lblFile02", "/home/a/foto.jpg"}, {"frmAnagrafica", "lblDesc02", "Foto"}});
    });
    const QByteArray before = archive();
    click("cmdFile");
    // The editor writes "anagrafica" into the dialog's lblMemory.
    EXPECT_EQ(prefill.value("lblMemory"), "anagrafica");
    EXPECT_EQ(prefill.value("txtFile01"), "/home/a/Libretto caldaia.pdf");
    EXPECT_EQ(prefill.value("txtDesc01"), "Libretto");
    EXPECT_EQ(prefill.value("txtFile02"), "");
    EXPECT_EQ(archive(), before); // nothing is stored until Save
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    const Record r = test::recordOf(archive(), 1);
    // The stored path is the trimmed one, and slot 2 carries what the dialog sent back.
    EXPECT_EQ(r.get("File01"), "/home/a/Libretto caldaia.pdf");
    EXPECT_EQ(r.get("File02"), "/home/a/foto.jpg");
    EXPECT_EQ(r.get("Desc02"), "Foto");
}

TEST_F(CustomersEditor, HelpAndSatellitesOpenByClassName)
{
    QStringList opened;
    // Each dialog gets a lblTitolo and a txtGuida, besides lblMemory.
    for (const QString cls : {"TfrmGuida", "TfrmTrovaClienti", "TfrmExpClienti", "TfrmPubblicita", "TfrmRicontatta"})
        registerStandIn(cls, {"lblTitolo", "txtGuida"});
    forms::setDialogRunner([&opened](QDialog &d) {
        opened << d.objectName() + ":" + forms::controlText(&d, "lblMemory") + ":" +
                      forms::controlText(&d, "lblTitolo");
    });
    for (const QString button : {"cmdGuida", "cmdTrova", "cmdEsporta", "cmdPubblicita", "cmdRicontatta"})
        click(button);
    // Each entry is class:lblMemory:lblTitolo. Only the help gets a title, and only
    // TfrmTrovaClienti gets "anagrafica" as its memory.
    EXPECT_EQ(opened, QStringList({"TfrmGuida::Applicazione Anagrafica Clienti.", "TfrmTrovaClienti:anagrafica:",
                                   "TfrmExpClienti::", "TfrmPubblicita::", "TfrmRicontatta::"}));
}

TEST_F(CustomersEditor, PrintsTheCardOnScreen)
{
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    // The clock is fixed, so the timestamp line of the print is known in advance.
    svc.setNow(QDateTime(QDate(2025, 3, 4), QTime(9, 5, 7)));
    type("txtCognome", "Rossi");
    type("txtNome", "Mario");
    type("txtIndirizzo", "Via Roma");
    type("txtNum", "12");
    type("txtCap", "00100");
    type("txtComune", "Roma");
    type("txtProv", "rm");
    w<QCheckBox>("chkProprietario")->click();
    w<QCheckBox>("chkTerzo")->click();
    // Two copies are expected, giving two jobs; job(1) is the second copy.
    svc.expectCardPrint(2);
    click("cmdStampa");
    ASSERT_EQ(printer.jobs().size(), 2u);
    const QStringList texts = printer.job(1).textList();
    EXPECT_EQ(texts.value(0), "SCHEDA CLIENTE");
    EXPECT_TRUE(texts.contains("Rossi Mario"));
    // The address line puts two blanks after the comma and shows the province upper-cased from the
    // typed "rm".
    EXPECT_TRUE(texts.contains("Via Roma,  12 - 00100 Roma RM"));
    EXPECT_TRUE(texts.contains("Terzo Responsabile"));
    EXPECT_TRUE(texts.contains("Stampa eseguita in data 04/03/2025 alle ore 09:05:07"));
    // The card is printed from the screen, so no archive file is ever created.
    EXPECT_FALSE(QFile::exists(folder.file("Clienti.pro"))); // printed from the screen, not the archive
}

TEST_F(CustomersEditor, PrintWithNoCopiesPrintsNothing)
{
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    svc.expectQuestion("Si vuole stampare la presente scheda?", true);
    // Answering 0 copies gives no job and opens no print dialog.
    svc.expectInput("Numero copie da stampare", QString("0"));
    click("cmdStampa");
    EXPECT_TRUE(printer.jobs().empty());
    EXPECT_TRUE(svc.texts(test::Kind::PrintDialog).isEmpty());
}

TEST_F(CustomersEditor, HintsFollowTheMouse)
{
    QTest::mouseMove(w("cmdSalva"), {10, 10});
    EXPECT_EQ(text("panInfo"), "Salva la scheda corrente in archivio.");
    const auto hover = [this](const QString &name) {
        // The scroll area is scrolled so the widget can be reached at that point under the mouse.
        form->findChild<QScrollArea *>()->ensureWidgetVisible(w(name)); // the test screen is small
        QTest::mouseMove(w(name), {5, 5});
    };
    hover("btnIban");
    EXPECT_EQ(text("panInfo"), "Controlla l'IBAN.");
    hover("chkRicontatta");
    EXPECT_EQ(text("panInfo"), QString::fromUtf8("Annota che il Cliente è da ricontattare per questioni in sospeso."));
    // A point near the bottom-left corner, away from every control, clears the hint.
    QTest::mouseMove(form.get(), {2, form->height() - 2});
    EXPECT_EQ(text("panInfo"), "");
}

TEST_F(CustomersEditor, ShowingAgainClearsTheCard)
{
    put({fullCustomer()});
    click("cmdPrimo");
    // Hiding and showing again resets the card to the state of a new one, hint included.
    form->hide();
    form->show();
    EXPECT_EQ(text("txtCognome"), "");
    EXPECT_EQ(text("lblPosizione"), "");
    EXPECT_EQ(text("lblFile01"), "");
    EXPECT_FALSE(ticked("chkTerzo"));
    EXPECT_EQ(text("panInfo"), "Pronto per archiviare una nuova scheda...");
}

TEST_F(CustomersEditor, ClosingShowsTheStartMenu)
{
    QWidget avvio;
    // A plain widget registered as "frmAvvio" is where the editor returns on closing.
    forms::registerModule("frmAvvio", &avvio);
    click("cmdEsci");
    EXPECT_TRUE(avvio.isVisible());
    EXPECT_FALSE(form->isVisible());
    form->show();
    // Closing the window directly also hides the editor and shows the start widget.
    form->close(); // the window's own close does the same
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(avvio.isVisible());
}

} // namespace
