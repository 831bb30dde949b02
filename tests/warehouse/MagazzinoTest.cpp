// The article editor and its stock dialog driven like a user: typing, the toolbar, the archive on disk and
// the messages.
#include "warehouse/Magazzino.h"
#include "WarehouseFixtures.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/TestSupport.h"
#include "warehouse/Giacenza.h"
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using test::article;

namespace {

const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString kSalvata = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
const QString kDomandaElimina = "Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\nSi vuole proprio "
                                "eliminare la scheda corrente?";

class ArticleEditor : public test::EditorTest<TfrmMagazzino>
{
protected:
    void SetUp() override
    {
        setProgramFolder(folder.path());
        form = std::make_unique<TfrmMagazzino>();
        forms::registerModule("frmMagazzino", form.get());
        forms::registerDialog("TfrmGiacenza", [](QWidget *owner) { return new TfrmGiacenza(owner); });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void retype(const QString &name, const QString &keys)
    {
        auto *edit = w<QLineEdit>(name);
        QApplication::setActiveWindow(form.get());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        test::typeText(edit, keys);
    }
    // Opens the stock dialog by its button ("btnAggiungi", "btnSottrai") and works in it once it is the active
    // window, as a user's keys and pastes reach it.
    void inActiveStockDialog(const char *button, const std::function<void(QDialog &)> &work)
    {
        forms::setDialogRunner([&](QDialog &d) {
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            work(d);
        });
        click(button);
    }
    QByteArray archive() const { return folder.read("Magazzino.pro"); }
    void put(const std::vector<Record> &records) { folder.write("Magazzino.pro", test::archiveBytes(records)); }
};

TEST_F(ArticleEditor, OpensOnAClearedCard)
{
    EXPECT_EQ(form->windowTitle(), " Orvantis Pro - Magazzino Articoli");
    EXPECT_EQ(focused(), "txtCodice");
    EXPECT_EQ(text("txtCosto"), "0,00");
    EXPECT_EQ(text("txtPrezzo_con_Iva"), "0,00");
    EXPECT_EQ(text("txtGiacenza"), "0");
    EXPECT_EQ(text("txtPercIva"), "0");
    EXPECT_EQ(text("lblPosizione"), "");
    for (const auto &box : warehouse::editBoxes())
        EXPECT_EQ(w<QLineEdit>(box.control)->maxLength(), box.maxLength) << box.control.toStdString();
}

TEST_F(ArticleEditor, SaveComputesFirstThenAppendsAndOverwrites)
{
    retype("txtCodice", "CALD-01");
    retype("txtMarca", "Vaillant");
    retype("txtPrezzo", "10");
    retype("txtPercIva", "22");
    retype("txtCosto", "2,5");
    retype("txtGiacenza", "4");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), "1");
    EXPECT_EQ(text("txtPrezzo_con_Iva"), "12,20");
    EXPECT_EQ(text("txtValore"), "10,00");
    Record stored = test::recordAt(archive(), 1);
    EXPECT_EQ(stored.get("Codice"), "CALD-01");
    EXPECT_EQ(stored.get("Prezzo_con_Iva"), "12,20");
    EXPECT_EQ(stored.get("Valore"), "10,00");
    EXPECT_EQ(stored.get("Costo"), "2,50"); // normalised when the box was left

    retype("txtGiacenza", "6");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    EXPECT_EQ(archive().size(), 4950);
    EXPECT_EQ(test::recordAt(archive(), 1).get("Valore"), "15,00");
}

// Salva with the caret still in Prezzo stores the price as typed (the toolbar takes no focus). The notice
// comes up as a window and takes the focus without leaving the box, so the card keeps showing what is
// stored, behind the notice and after it; moving on to another box runs the box's rule.
TEST_F(ArticleEditor, TheNoticeOfASaveLeavesTheFocusedBoxAsTyped)
{
    retype("txtCodice", "CALD-01");
    retype("txtPrezzo", "20");
    svc.setPromptWindows(true);
    QString behind;
    svc.setWhileShown([&](const test::Call &) { behind = text("txtPrezzo"); });
    svc.expectNotice(kInserita);
    click("cmdSalva");
    EXPECT_EQ(test::recordAt(archive(), 1).get("Prezzo"), "20");
    EXPECT_EQ(behind, "20");
    ASSERT_TRUE(svc.waitForWindowBack());
    EXPECT_EQ(text("txtPrezzo"), "20");
    EXPECT_EQ(focused(), "txtPrezzo");

    w("txtCodice")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(text("txtPrezzo"), "20,00");
}

// A warning that sends the focus to the box it asks for comes up as a window: behind it the box the caret was
// in still shows what was typed. The move to the asked box happens while the window has not yet got the
// activation back, and it is still a move to another control: the left box's rule runs once, so the card
// shows, and the next Salva stores, the normalised amount.
TEST_F(ArticleEditor, TheFocusSentToAMissingFieldLeavesTheBoxTheCaretWasIn)
{
    const QString marcaMancante =
        QString::fromUtf8("Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo "
                          "relativo alla marca dell'articolo.");
    struct Case {
        QString codice;
        QString box;
        QString typed;
        QString button;
        QString warning;
        QString target;
        QString left;
    };
    const Case cases[] = {
        {"CALD-01", "txtCosto", "12,5", "cmdWeb", marcaMancante, "txtMarca", "12,50"},
        {"", "txtPrezzo", "20", "cmdSalva", warehouse::kCodiceMancante, "txtCodice", "20,00"},
    };
    svc.setPromptWindows(true);
    int stored = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        click("cmdNuovo");
        retype("txtCodice", c.codice);
        retype(c.box, c.typed);
        QString behind;
        svc.setWhileShown([&](const test::Call &) { behind = text(c.box); });
        svc.expectWarning(c.warning);
        click(c.button);
        EXPECT_EQ(behind, c.typed);
        ASSERT_TRUE(svc.waitForWindowBack());
        EXPECT_EQ(focused(), c.target);
        EXPECT_EQ(text(c.box), c.left);

        svc.setWhileShown({});
        if (c.codice.isEmpty())
            retype("txtCodice", "CALD-02");
        svc.expectNotice(kInserita);
        click("cmdSalva");
        EXPECT_EQ(test::recordAt(archive(), ++stored).get(c.box.mid(3)), c.left);
        ASSERT_TRUE(svc.waitForWindowBack());
    }
    EXPECT_TRUE(svc.opened().isEmpty());
}

// After a save the card shows what the archive holds: text stored as "?" shows as "?", so a card printed next
// is the stored one.
TEST_F(ArticleEditor, TheCardShowsWhatWasStored)
{
    retype("txtCodice", "CALD-01");
    auto *marca = w<QLineEdit>("txtMarca");
    marca->setFocus();
    for (const QChar c : QString::fromUtf8("Łukasz→"))
        QTest::sendKeyEvent(QTest::Click, marca, Qt::Key_unknown, QString(c), Qt::NoModifier);
    svc.expectMessage(msg::kCaratteriNonArchiviabili);
    svc.expectNotice(kInserita);
    click("cmdSalva");
    EXPECT_EQ(test::recordAt(archive(), 1).get("Marca"), "?ukasz?");
    EXPECT_EQ(text("txtMarca"), "?ukasz?");
}

TEST_F(ArticleEditor, AValueThatCannotBeComputedStopsTheSave)
{
    put({article("A", "1")});
    click("cmdPrimo");
    const QByteArray before = archive();
    // A toolbar image takes no focus, so the box keeps what was typed: two commas.
    retype("txtCosto", "2,,5");
    svc.expectWarning(warehouse::kValoreNonValido);
    click("cmdSalva");
    EXPECT_EQ(archive(), before);
    EXPECT_EQ(text("txtCosto"), "2,,5");
    EXPECT_EQ(focused(), "txtCosto");

    retype("txtCodice", "   ");
    svc.expectWarning(warehouse::kCodiceMancante);
    click("cmdSalva");
    EXPECT_EQ(archive(), before);
}

TEST_F(ArticleEditor, PriceButtonsAndTheirWarnings)
{
    retype("txtPrezzo", "0,333");
    retype("txtPercIva", "22");
    click("btnCalcola");
    EXPECT_EQ(text("txtPrezzo_con_Iva"), "0,41");
    retype("txtPrezzo_con_Iva", "0,08");
    click("btnScorpora");
    EXPECT_EQ(text("txtPrezzo"), "0,07");
    retype("txtPrezzo", "1,,2");
    ASSERT_EQ(text("txtPrezzo"), "1,,2");
    svc.expectWarning(warehouse::kCalcolaNonValido);
    click("btnCalcola");
    EXPECT_EQ(text("txtPrezzo"), "0,00");
    EXPECT_EQ(text("txtPercIva"), "0");
    EXPECT_EQ(focused(), "txtPrezzo_con_Iva");
}

TEST_F(ArticleEditor, NumericBoxesTakeTheirKeysOnly)
{
    retype("txtGiacenza", "1a2,-3");
    EXPECT_EQ(text("txtGiacenza"), "123");
    retype("txtCosto", "1a2,5e");
    EXPECT_EQ(text("txtCosto"), "12,5");
    QTest::keyClick(w("txtCosto"), Qt::Key_Return); // leaves the box: normalised
    EXPECT_EQ(text("txtCosto"), "12,50");
    EXPECT_EQ(focused(), "txtValore");
    retype("txtNote", "libero 1a,.");
    EXPECT_EQ(text("txtNote"), "libero 1a,.");
    QTest::keyClick(w("txtNote"), Qt::Key_Return);
    EXPECT_EQ(focused(), "txtCodice");
}

// Every number box of the card takes a paste only when every character of it (blanks around it aside) is one its
// keys take: digits for the stock, the threshold and the VAT rate, digits and the decimal comma for the amounts.
// A point, a sign, an exponent, a letter or, in a whole-number box, a comma is never dropped to make a number of
// the rest: the box keeps what it had and its selection. What goes in is saved as leaving the box made it, and
// the save computes the value and the price with VAT from it.
TEST_F(ArticleEditor, ANumberBoxTakesOnlyAPasteMadeOfItsKeys)
{
    retype("txtCodice", "CALD-01");
    const struct {
        const char *box, *before;
        bool decimals;
        const char *plain, *left;
    } boxes[] = {{"txtCosto", "2,50", true, "12,5", "12,50"},
                 {"txtPrezzo", "10,00", true, "12,5", "12,50"},
                 {"txtGiacenza", "4", false, "12", "12"},
                 {"txtSottoscorta", "3", false, "12", "12"},
                 {"txtPercIva", "22", false, "12", "12"}};
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box);
        retype(b.box, b.before);
        auto *edit = w<QLineEdit>(b.box);
        const auto paste = [edit](const char *pasted) { test::pasteOver(edit, QString::fromLatin1(pasted)); };
        test::expectPastesRefused(edit, test::kNoNumberPastes);
        // A number with a decimal comma goes into an amount box only.
        for (const char *pasted : {"20,26", "12,5"}) {
            SCOPED_TRACE(pasted);
            paste(pasted);
            EXPECT_EQ(text(b.box), b.decimals ? pasted : b.before);
        }
        paste(b.plain);
        EXPECT_EQ(text(b.box), b.plain);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(text(b.box), b.left);
    }
    // The rate box still takes two figures from the keys.
    retype("txtPercIva", "123");
    EXPECT_EQ(text("txtPercIva"), "12");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    const Record stored = test::recordAt(archive(), 1);
    for (const auto &b : boxes)
        EXPECT_EQ(stored.get(QString::fromLatin1(b.box).mid(3)), b.left) << b.box;
    EXPECT_EQ(stored.get("Valore"), "150,00");
    EXPECT_EQ(stored.get("Prezzo_con_Iva"), "14,00");
}

// A paste into a number box of the card goes in whole when it, or what leaving the box makes of it, fits the
// field; otherwise the box keeps what it had and the next save stores the card as it was, byte for byte.
TEST_F(ArticleEditor, APasteThatDoesNotFitItsBoxIsRefused)
{
    const struct {
        const char *box, *before, *pasted, *left, *stored;
    } cases[] = {
        {"txtGiacenza", "42", "1234", "1234", "1234"},
        {"txtGiacenza", "42", "999999999999999", "999999999999999", "999999999999999"},
        {"txtGiacenza", "42", "1234567890123456", "42", "42"},
        // a whole-number box takes no comma, however its rounding would fit
        {"txtGiacenza", "42", "99999999999999,6", "42", "42"},
        {"txtGiacenza", "42", "999999999999999,5", "42", "42"},
        {"txtSottoscorta", "5", "99999999,5", "5", "5"},
        {"txtPercIva", "22", "99", "99", "99"},
        {"txtPercIva", "22", "123", "22", "22"},
        {"txtPercIva", "22", "9,5", "22", "22"},
        {"txtPercIva", "22", "99,5", "22", "22"},
        {"txtCosto", "2,50", "1,234567", "1,2346", "1,2346"},
        {"txtCosto", "2,50", "123456789012,5", "123456789012,50", "123456789012,50"},
        {"txtCosto", "2,50", "1234567890123", "2,50", "2,50"},
        {"txtPrezzo", "10,00", "999999999999,99999", "10,00", "10,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.pasted);
        click("cmdNuovo");
        retype("txtCodice", "A");
        retype(c.box, c.before);
        svc.expectNotice(kInserita);
        click("cmdSalva");
        const QByteArray saved = archive();

        auto *edit = w<QLineEdit>(c.box);
        edit->setFocus();
        test::pasteOver(edit, QString::fromLatin1(c.pasted));
        const bool refused = QLatin1String(c.left) == QLatin1String(c.before);
        EXPECT_EQ(text(c.box), refused ? QString::fromLatin1(c.before) : QString::fromLatin1(c.pasted));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(text(c.box), QString::fromLatin1(c.left));
        EXPECT_EQ(edit->maxLength(), QLatin1String(c.box) == QLatin1String("txtPercIva") ? 2 : 15);
        svc.expectNotice(kSalvata);
        click("cmdSalva");
        EXPECT_EQ(test::recordAt(archive(), 1).get(QString::fromLatin1(c.box).mid(3)), QString::fromLatin1(c.stored));
        if (refused)
            EXPECT_EQ(archive(), saved);
        folder.write("Magazzino.pro", QByteArray());
    }
}

// The stock dialog writes a total longer than the stock field into the card, shown whole. On the next card
// the box keeps the fifteen figures of its field again: sixteen 9s typed there are fifteen, and leaving the box
// never makes them a number ten times smaller, cut from 10^16.
TEST_F(ArticleEditor, AfterTheStockDialogTheBoxTakesItsFieldsLengthBack)
{
    put({article("A", "3"), article("B", "5")});
    click("cmdPrimo");
    forms::setDialogRunner([&](QDialog &d) {
        auto *box = d.findChild<QLineEdit *>("txtAggiunta");
        box->setFocus();
        box->selectAll();
        test::typeText(box, "999999999999999");
        QTest::mouseClick(d.findChild<QAbstractButton *>("btnAggiorna"), Qt::LeftButton);
    });
    click("btnSottrai");
    EXPECT_EQ(text("txtGiacenza"), "-999999999999996");
    EXPECT_EQ(w<QLineEdit>("txtGiacenza")->maxLength(), 16);

    click("cmdAvanti");
    EXPECT_EQ(text("lblPosizione"), "2");
    EXPECT_EQ(w<QLineEdit>("txtGiacenza")->maxLength(), 15);
    retype("txtGiacenza", "9999999999999999");
    QTest::keyClick(w("txtGiacenza"), Qt::Key_Return);
    EXPECT_EQ(text("txtGiacenza"), "999999999999999");
    EXPECT_NE(text("txtGiacenza"), "1000000000000000");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    EXPECT_EQ(test::recordAt(archive(), 2).get("Giacenza"), "999999999999999");
}

// The stock dialog's boxes take a paste only when it is a whole number (blanks around it aside) that the stock
// field can keep: fifteen figures, and no more than the fifteen characters a key in the box leaves alone. Any
// other paste leaves the box as it was, and the stock is updated from what the boxes show.
TEST_F(ArticleEditor, TheStockDialogTakesOnlyAPastedWholeNumberTheStockCanKeep)
{
    put({article("A", "-1")});
    click("cmdPrimo");
    QStringList shown;
    inActiveStockDialog("btnSottrai", [&](QDialog &d) {
        EXPECT_EQ(forms::controlText(&d, "lblAggiunta"), QString::fromUtf8("Quantità da sottrarre:"));
        auto *stock = d.findChild<QLineEdit *>("txtGiacenza");
        stock->setFocus();
        stock->setCursorPosition(2);
        QApplication::clipboard()->setText("23456789012345"); // "-123456789012345": sixteen characters
        QTest::keyClick(stock, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(stock->text(), "-1");
        EXPECT_EQ(stock->cursorPosition(), 2);

        auto *box = d.findChild<QLineEdit *>("txtAggiunta");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "5");
        for (const char *pasted : {"9999999999999999", "999999999999999,5", "12,6", "0.75", "-10", "1e5", "-2,5e1",
                                   "1.05", "12a", "20,26", "99999999999999,5", "1.234,56", " 12 "}) {
            box->setFocus();
            test::pasteOver(box, QString::fromLatin1(pasted));
            QTest::keyClick(box, Qt::Key_Return); // on to "Calcola totale": the box is left
            shown << box->text();
        }
        QTest::mouseClick(d.findChild<QAbstractButton *>("btnAggiorna"), Qt::LeftButton);
    });
    EXPECT_EQ(shown, QStringList({"5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "12"}));
    EXPECT_EQ(text("txtGiacenza"), "-13");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    EXPECT_EQ(test::recordAt(archive(), 1).get("Giacenza"), "-13");
}

// A box of the stock dialog that holds more than fifteen characters starts again from empty at the next typed
// key; a paste by the keys is judged whole instead, and one the box cannot take leaves the box as it was.
TEST_F(ArticleEditor, APasteIntoALongStockBoxIsJudgedAndTheNextTypedKeyEmptiesIt)
{
    put({article("A", "3")});
    click("cmdPrimo");
    // What an earlier subtraction left in the editor: longer than the dialog's boxes keep.
    forms::setControlText(form.get(), "txtGiacenza", "-999999999999996");
    QStringList shown;
    inActiveStockDialog("btnSottrai", [&](QDialog &d) {
        auto *stock = d.findChild<QLineEdit *>("txtGiacenza");
        stock->setFocus();
        stock->setCursorPosition(3);
        for (const char *pasted : {"1.5", "7"}) {
            QApplication::clipboard()->setText(QString::fromLatin1(pasted));
            QTest::keyClick(stock, Qt::Key_V, Qt::ControlModifier);
            shown << stock->text();
        }
        QTest::keyClick(stock, Qt::Key_7);
        shown << stock->text();
        QTest::mouseClick(d.findChild<QAbstractButton *>("btnChiudi"), Qt::LeftButton);
    });
    EXPECT_EQ(shown, QStringList({"-999999999999996", "-999999999999996", "7"}));
}

// Sixteen 9s (or 10^15) typed in the stock dialog: the quantity box keeps the fifteen figures the stock
// field keeps, no box ever shows an exponent, and the save refuses what its fields cannot keep, naming it.
TEST_F(ArticleEditor, TheStockDialogNeverTurnsALongQuantityIntoAnExponent)
{
    put({article("A", "3", "0", "1,00")});
    const QByteArray before = archive();
    const auto tooLong = [](const QString &value, const char *caption) {
        return QString::fromUtf8("Attenzione: il valore %1 del campo \"%2\" è troppo lungo per essere archiviato (al "
                                 "massimo 15 caratteri).\r\n\r\nCorreggere i dati per poter salvare la scheda.")
            .arg(value, QString::fromUtf8(caption));
    };
    const struct {
        const char *typed, *quantity, *total, *refused, *caption;
    } cases[] = {
        {"9999999999999999", "999999999999999", "-999999999999996", "-999999999999996", "Giacenza"},
        {"1000000000000000", "100000000000000", "-99999999999997", "-99999999999997,00", "Valore (costo x giacenza)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        click("cmdPrimo");
        QString quantity, total;
        forms::setDialogRunner([&](QDialog &d) {
            auto *box = d.findChild<QLineEdit *>("txtAggiunta");
            box->setFocus();
            box->selectAll();
            test::typeText(box, c.typed);
            QTest::mouseClick(d.findChild<QAbstractButton *>("btnTotale"), Qt::LeftButton);
            quantity = box->text();
            total = forms::controlText(&d, "txtTotale");
            QTest::mouseClick(d.findChild<QAbstractButton *>("btnAggiorna"), Qt::LeftButton);
        });
        click("btnSottrai");
        EXPECT_EQ(quantity, c.quantity);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(text("txtGiacenza"), c.total);
        svc.expectWarning(tooLong(QString::fromLatin1(c.refused), c.caption));
        click("cmdSalva");
        EXPECT_FALSE(text("txtValore").contains(u'E'));
        EXPECT_EQ(archive(), before);
    }
}

TEST_F(ArticleEditor, StockDialogAddsOrTakesAwayAndAnnullaWritesNothing)
{
    retype("txtGiacenza", "2");
    QString mode;
    forms::setDialogRunner([&](QDialog &d) {
        mode = forms::controlText(&d, "lblAggiunta");
        EXPECT_EQ(forms::controlText(&d, "txtGiacenza"), "2");
        EXPECT_EQ(forms::controlText(&d, "txtTotale"), "2");
        auto *quantity = d.findChild<QLineEdit *>("txtAggiunta");
        quantity->setFocus();
        quantity->selectAll();
        test::typeText(quantity, "5x");
        QTest::mouseClick(d.findChild<QAbstractButton *>("btnAggiorna"), Qt::LeftButton);
    });
    click("btnSottrai");
    EXPECT_EQ(mode, QString::fromUtf8("Quantità da sottrarre:"));
    EXPECT_EQ(text("txtGiacenza"), "-3"); // more than the stock: accepted
    EXPECT_TRUE(archive().isEmpty());     // nothing saved yet

    forms::setDialogRunner([&](QDialog &d) {
        mode = forms::controlText(&d, "lblAggiunta");
        forms::setControlText(&d, "txtAggiunta", "10");
        QTest::mouseClick(d.findChild<QAbstractButton *>("btnTotale"), Qt::LeftButton);
        EXPECT_EQ(forms::controlText(&d, "txtTotale"), "7");
        QTest::mouseClick(d.findChild<QAbstractButton *>("btnChiudi"), Qt::LeftButton);
    });
    click("btnAggiungi");
    EXPECT_EQ(mode, QString::fromUtf8("Quantità da aggiungere:"));
    EXPECT_EQ(text("txtGiacenza"), "-3");

    retype("txtCodice", "A");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    EXPECT_EQ(test::recordAt(archive(), 1).get("Giacenza"), "-3");
}

// A number the record could keep only by losing a cent or more (a digit, an exponent) stops the save with
// a message naming its field; the archive keeps every byte.
TEST_F(ArticleEditor, ANumberTooLongForItsFieldStopsTheSave)
{
    Record big = article("B", "3");
    big.set("Prezzo_con_Iva", "99999999999999"); // a card stored before the boxes were limited
    put({big});
    const QByteArray before = archive();
    const auto tooLong = [](const char *value, const char *caption) {
        return QString::fromUtf8("Attenzione: il valore %1 del campo \"%2\" è troppo lungo per essere archiviato (al "
                                 "massimo 15 caratteri).\r\n\r\nCorreggere i dati per poter salvare la scheda.")
            .arg(QString::fromLatin1(value), QString::fromUtf8(caption));
    };

    click("cmdPrimo");
    retype("txtCosto", "99999,9999");
    retype("txtGiacenza", "123456789012345");
    svc.expectWarning(tooLong("12345678888888800000,00", "Valore (costo x giacenza)"));
    click("cmdSalva");
    EXPECT_EQ(focused(), "txtValore");
    EXPECT_EQ(archive(), before);

    click("cmdPrimo");
    click("btnScorpora");
    EXPECT_EQ(text("txtPrezzo"), "81967213114753,30");
    svc.expectWarning(tooLong("81967213114753,30", "Prezzo"));
    click("cmdSalva");
    EXPECT_EQ(focused(), "txtPrezzo");
    EXPECT_EQ(archive(), before);

    click("cmdPrimo");
    forms::setDialogRunner([&](QDialog &d) {
        forms::setControlText(&d, "txtAggiunta", "999999999999999");
        QTest::mouseClick(d.findChild<QAbstractButton *>("btnAggiorna"), Qt::LeftButton);
    });
    click("btnSottrai");
    EXPECT_EQ(text("txtGiacenza"), "-999999999999996");
    retype("txtCosto", "1"); // the value too is then too long: the stock it comes from is named first
    svc.expectWarning(tooLong("-999999999999996", "Giacenza"));
    click("cmdSalva");
    EXPECT_EQ(focused(), "txtGiacenza");
    EXPECT_EQ(archive(), before);
}

// An amount leaves its box with two decimals at least: twelve figures before the comma are all its field of
// fifteen characters keeps.
TEST_F(ArticleEditor, AnAmountBoxTakesNoMoreFiguresThanItsFieldKeeps)
{
    for (const char *box : {"txtCosto", "txtValore", "txtPrezzo", "txtPrezzo_con_Iva"}) {
        retype(box, "99999999999999");
        EXPECT_EQ(text(box), "999999999999") << box;
        QTest::keyClick(w(box), Qt::Key_Return);
        EXPECT_EQ(text(box), "999999999999,00") << box;
    }
    retype("txtGiacenza", "123456789012345");
    EXPECT_EQ(text("txtGiacenza"), "123456789012345");
}

TEST_F(ArticleEditor, DeleteBlanksInPlaceAndDuplicateAppendsACopy)
{
    Record a = article("A", "1");
    a.set("File01", "/home/t/a.pdf");
    put({a, article("B", "2")});
    click("cmdUltimo");
    svc.expectQuestion(kDomandaElimina, true);
    svc.expectNotice(QString::fromUtf8("La cancellazione dei dati è stata completata con successo.\r\n\r\nSarà "
                                       "possibile in qualsiasi momento utilizzare questa scheda vuota per inserire "
                                       "nuovi dati."));
    click("cmdElimina");
    EXPECT_EQ(test::recordAt(archive(), 2).bytes(), warehouse::blankRecord().bytes());
    EXPECT_EQ(text("txtCodice"), "SCHEDA VUOTA");
    EXPECT_EQ(text("lblPosizione"), "2");

    click("cmdPrimo");
    EXPECT_EQ(text("lblFile01"), "/home/t/a.pdf");
    svc.expectNotice("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                     "Salva per inserire la scheda in archivio.");
    click("cmdDuplica");
    EXPECT_EQ(text("lblFile01"), "");
    EXPECT_EQ(text("lblPosizione"), "");
    svc.expectNotice(kInserita);
    click("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), "3");
    EXPECT_EQ(test::recordAt(archive(), 3).get("Codice"), "A");
    EXPECT_EQ(test::recordAt(archive(), 3).get("File01"), "");

    click("cmdNuovo");
    svc.expectWarning(QString::fromUtf8("Attenzione: la cancellazione può essere applicata soltanto ad una scheda già "
                                        "registrata in archivio."));
    click("cmdElimina");
}

TEST_F(ArticleEditor, WebSearchGoesToTheOpenerEncoded)
{
    svc.expectWarning(QString::fromUtf8("Attenzione: per poter effettuare una ricerca sul Web è necessario compilare "
                                        "il campo relativo alla marca dell'articolo."));
    click("cmdWeb");
    EXPECT_EQ(focused(), "txtMarca");
    EXPECT_TRUE(svc.opened().isEmpty());
    retype("txtMarca", "Riello");
    retype("txtModello", "Family 25 \"KIS\"");
    click("cmdWeb");
    EXPECT_EQ(svc.opened(), QStringList{"https://www.google.com/search?q=Riello%20Family%2025%20%22KIS%22"});
}

TEST_F(ArticleEditor, AReadOnlyArchiveRefusesTheSave)
{
    put({article("A", "1")});
    click("cmdPrimo");
    const QByteArray before = archive();
    test::Unprivileged user({folder.file("Magazzino.pro")});
    if (!user.enforced())
        GTEST_SKIP() << test::Unprivileged::kNotEnforced;
    retype("txtNote", "nuova");
    svc.expectWarning(msg::kAccessoArchivio);
    click("cmdSalva");
    EXPECT_EQ(archive(), before);
    EXPECT_EQ(text("lblPosizione"), "1");
}

} // namespace
