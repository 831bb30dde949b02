// The article import into a line of the real quote, receipt and invoice editors: the line's article button
// opens the dialog with the line's tag and quantity; the search, the click, the two import buttons, the stock
// in the archive, and the three texts written into that line of that editor and nowhere else.
#include "ControlTexts.h"
#include "WarehouseFixtures.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "documents/DocumentKinds.h"
#include "documents/Editors.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/LatePresses.h"
#include "support/ListTesting.h"
#include "support/TestSupport.h"
#include "warehouse/Articoli.h"
#include "warehouse/ImportaMagazzino.h"
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

using documents::DocumentEditor;
using documents::TTipoDocumento;
using test::article;

namespace {

struct Kind {
    TTipoDocumento tipo;
    const char *editor; // the start-up instance the import writes into
    const char *prefix; // of the caller tag
    int line;           // the line a test imports into
};
const Kind kKinds[] = {{TTipoDocumento::Fattura, "frmFatture", "fat_art_", 1},
                       {TTipoDocumento::Ricevuta, "frmRicevute", "ric_art_", 17},
                       {TTipoDocumento::Preventivo, "frmPreventivi", "pre_art_", 30}};

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

void click(QWidget *form, const QString &name)
{
    auto *b = form->findChild<QAbstractButton *>(name);
    ASSERT_TRUE(b) << name.toStdString();
    ASSERT_TRUE(b->isVisible()) << name.toStdString() << " is not on screen";
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks the list entry that starts with the article's code.
void choose(QWidget *d, const QString &code)
{
    auto *list = d->findChild<QListView *>("lstRecords");
    for (int i = 0; i < test::rowCount(list); ++i) {
        if (test::rowText(list, i).startsWith(code + " ")) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, test::rowRect(list, i).center());
            return;
        }
    }
    FAIL() << "not listed: " << code.toStdString();
}

class ArticleImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(folder.path());
        forms::clearModules();
        editors.push_back(std::make_unique<TfrmFatture>());
        editors.push_back(std::make_unique<TfrmRicevute>());
        editors.push_back(std::make_unique<TfrmPreventivi>());
        for (const auto &e : editors)
            forms::registerModule(e->kind().editorName, e.get());
        forms::registerDialog("TfrmImportaMagazzino", [](QWidget *o) { return new TfrmImportaMagazzino(o); });
        Record boiler = article("CALD-01", "10", "0", "2,50");
        boiler.set("Descrizione", "Scambiatore primario");
        boiler.set("Prezzo", "40,00");
        folder.write("Magazzino.pro", test::archiveBytes({article("A", "5"), boiler}));
    }
    void TearDown() override
    {
        forms::setDialogRunner({});
        forms::clearModules();
        editors.clear();
        setProgramFolder({});
    }

    DocumentEditor &editor(TTipoDocumento tipo)
    {
        for (const auto &e : editors) {
            if (e->kind().tipo == tipo)
                return *e;
        }
        throw std::logic_error("no editor");
    }
    // Shows the editor as the start menu does and opens the year 2025.
    void openYear(DocumentEditor &e)
    {
        e.show();
        QApplication::setActiveWindow(&e);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        auto *anno = e.findChild<QLineEdit *>("txtAnno");
        anno->setFocus();
        anno->selectAll();
        QTest::keyClicks(anno, "2025");
        click(&e, "btnApri");
        ASSERT_EQ(e.windowTitle(), e.kind().yearCaptionPrefix + "2025");
    }
    // Turns the pages with their forward images until the line's page is shown.
    static void goToLine(DocumentEditor &e, int line)
    {
        const QString letters = QStringLiteral("ABCDEF");
        for (int page = e.shownPage(); page < (line - 1) / documents::kLinesPerPage + 1; ++page)
            click(&e, QStringLiteral("imgAvanti_") + letters.at(page - 1));
        ASSERT_TRUE(e.findChild<QWidget *>("impMag" + two(line))->isVisible()) << line;
    }
    // Types the quantity into the line's box and leaves it with Return, as a user fills a line.
    static void typeQuantity(DocumentEditor &e, int line, const QString &quantity)
    {
        auto *box = e.findChild<QLineEdit *>("txtQuant" + two(line));
        box->setFocus();
        test::typeText(box, quantity);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Clicks the line's article button; inside runs on the import dialog it opens.
    QStringList importInto(DocumentEditor &e, int line, const std::function<void(QDialog &)> &inside)
    {
        QStringList opened;
        forms::setDialogRunner([&](QDialog &d) {
            opened << QLatin1String(d.metaObject()->className());
            inside(d);
        });
        click(&e, "impMag" + two(line));
        forms::setDialogRunner({});
        return opened;
    }
    std::vector<test::ControlTexts> allControls() const
    {
        std::vector<test::ControlTexts> out;
        for (const auto &e : editors)
            out.push_back(test::heldTexts(e.get()));
        return out;
    }
    // What changed in each editor since before.
    std::vector<QStringList> changes(const std::vector<test::ControlTexts> &before) const
    {
        std::vector<QStringList> out;
        for (std::size_t i = 0; i < editors.size(); ++i)
            out.push_back(test::changedControls(before[i], test::heldTexts(editors[i].get())));
        return out;
    }
    static QStringList lineWritten(int line, const char *code, const char *desc, const char *price)
    {
        const QString n = two(line);
        return {"txtCodice" + n + "=" + code, "txtDesc" + n + "=" + desc, "txtPrezzo" + n + "=" + price};
    }
    QByteArray archive() const { return folder.read("Magazzino.pro"); }
    // A dialog opened straight, as an opener with any tag could.
    std::unique_ptr<TfrmImportaMagazzino> openDirect(const QString &tag)
    {
        auto d = std::make_unique<TfrmImportaMagazzino>(editors[0].get());
        forms::setControlText(d.get(), "lblMemory", tag);
        d->show();
        click(d.get(), "btnCerca");
        return d;
    }

    test::TempFolder folder;
    test::FakeServices svc;
    std::vector<std::unique_ptr<DocumentEditor>> editors;
};

class ArticleImportByKind : public ArticleImport, public ::testing::WithParamInterface<Kind>
{
};

TEST_P(ArticleImportByKind, TheLinesButtonUnloadsItsQuantityAndFillsOnlyThatLine)
{
    const Kind &k = GetParam();
    DocumentEditor &e = editor(k.tipo);
    openYear(e);
    goToLine(e, k.line);
    typeQuantity(e, k.line, "2,5");
    const auto before = allControls();
    const QByteArray stored = archive();
    const QStringList opened = importInto(e, k.line, [&](QDialog &d) {
        EXPECT_EQ(forms::controlText(&d, "lblMemory"), k.prefix + two(k.line));
        EXPECT_EQ(forms::controlText(&d, "txtQuant"), "2,5"); // the line's quantity
        click(&d, "btnCerca");
        choose(&d, "CALD-01");
        EXPECT_EQ(forms::controlText(&d, "lblGiacenza"), "10");
        EXPECT_EQ(forms::controlText(&d, "lblPosizione"), "2");
        click(&d, "btnAggiorna");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(opened, QStringList{"TfrmImportaMagazzino"});

    const auto changed = changes(before);
    for (std::size_t i = 0; i < editors.size(); ++i) {
        SCOPED_TRACE(editors[i]->kind().editorName.toStdString());
        if (editors[i]->kind().editorName == k.editor)
            EXPECT_EQ(changed[i], lineWritten(k.line, "CALD-01", "Scambiatore primario", "40,00"));
        else
            EXPECT_EQ(changed[i], QStringList());
    }
    // The stock and value of that card, and nothing else of the file.
    Record unloaded = test::recordAt(stored, 2);
    unloaded.set("Giacenza", "7,5");
    unloaded.set("Valore", "18,75");
    EXPECT_TRUE(archive() == test::recordAt(stored, 1).bytes() + unloaded.bytes());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArticleImportByKind, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.editor); });

// Every line's article button of the three editors opens the import with the tag of its own line, and that
// tag writes into the code, description and price boxes of that same line, on the button's page.
TEST_F(ArticleImport, EveryLineButtonNamesItsOwnLineBoxes)
{
    const Record boiler = test::recordAt(archive(), 2);
    for (const Kind &k : kKinds) {
        DocumentEditor &e = editor(k.tipo);
        SCOPED_TRACE(k.editor);
        openYear(e);
        for (int n = 1; n <= documents::kLines; ++n) {
            SCOPED_TRACE(n);
            goToLine(e, n);
            QString tag;
            importInto(e, n, [&](QDialog &d) {
                tag = forms::controlText(&d, "lblMemory");
                click(&d, "btnAnnulla");
            });
            EXPECT_EQ(tag, k.prefix + two(n));
            const auto target = warehouse::documentLine(tag);
            ASSERT_TRUE(target);
            EXPECT_EQ(target->form, k.editor);
            EXPECT_EQ(target->line, n);
            const Transfers written = warehouse::articleTransfer(tag, boiler);
            QStringList controls;
            const QWidget *page = e.findChild<QWidget *>("impMag" + two(n))->parentWidget();
            for (const Transfer &t : written) {
                EXPECT_EQ(t.form, k.editor);
                controls << t.control;
                const auto *box = e.findChild<QLineEdit *>(t.control);
                ASSERT_TRUE(box) << t.control.toStdString();
                EXPECT_EQ(box->parentWidget(), page) << t.control.toStdString();
            }
            EXPECT_EQ(controls, QStringList({"txtCodice" + two(n), "txtDesc" + two(n), "txtPrezzo" + two(n)}));
        }
        e.hide();
    }
}

TEST_F(ArticleImport, ImportWithoutUnloadLeavesTheArchive)
{
    DocumentEditor &e = editor(TTipoDocumento::Fattura);
    openYear(e);
    goToLine(e, 8);
    typeQuantity(e, 8, "3");
    const auto before = allControls();
    const QByteArray stored = archive();
    importInto(e, 8, [&](QDialog &d) {
        EXPECT_EQ(forms::controlText(&d, "txtQuant"), "3");
        click(&d, "btnCerca");
        svc.expectWarning(warehouse::kSelezionareArticolo);
        click(&d, "btnNonAggiornare");
        EXPECT_TRUE(d.isVisible());
        choose(&d, "CALD-01");
        click(&d, "btnNonAggiornare");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(archive() == stored);
    EXPECT_EQ(changes(before), std::vector<QStringList>({lineWritten(8, "CALD-01", "Scambiatore primario", "40,00"),
                                                         QStringList(), QStringList()}));
}

TEST_F(ArticleImport, ALineWithoutQuantityOpensWithTheDesignQuantity)
{
    DocumentEditor &e = editor(TTipoDocumento::Ricevuta);
    openYear(e);
    importInto(e, 2, [&](QDialog &d) {
        EXPECT_EQ(forms::controlText(&d, "txtQuant"), "0");
        click(&d, "btnCerca");
        choose(&d, "A");
        click(&d, "btnAggiorna"); // unloading nothing rewrites the same stock
    });
    EXPECT_EQ(test::recordAt(archive(), 1).get("Giacenza"), "5");
    EXPECT_EQ(forms::controlText(&e, "txtCodice02"), "A");
    EXPECT_EQ(forms::controlText(&e, "txtQuant02"), "");
}

TEST_F(ArticleImport, RefusedUnloadsKeepTheDialogOpenAndTheFileByteIdentical)
{
    DocumentEditor &e = editor(TTipoDocumento::Fattura);
    openYear(e);
    const QByteArray stored = archive();
    const struct {
        const char *line; // the line's quantity
        bool typedOver;   // the user empties the dialog's box
        bool asStored;    // shown as a stored card left it, not typed
        QString warning;
    } cases[] = {{"11", false, false, warehouse::kQuantitaEccessiva},
                 {"1,,5", false, true, warehouse::kQuantitaNonValida},
                 {"3", true, false, warehouse::kQuantitaNonValida}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        if (c.asStored)
            forms::setControlText(&e, "txtQuant03", c.line);
        else
            typeQuantity(e, 3, c.line);
        const auto before = allControls();
        importInto(e, 3, [&](QDialog &d) {
            EXPECT_EQ(forms::controlText(&d, "txtQuant"), c.line);
            click(&d, "btnCerca");
            choose(&d, "CALD-01");
            if (c.typedOver) {
                auto *box = d.findChild<QLineEdit *>("txtQuant");
                box->setFocus();
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Delete);
            }
            svc.expectWarning(c.warning);
            click(&d, "btnAggiorna");
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(archive() == stored);
            EXPECT_EQ(forms::controlText(&d, "lblGiacenza"), "10");
            click(&d, "btnChiudi");
        });
        EXPECT_EQ(changes(before), std::vector<QStringList>(3));
        forms::setControlText(&e, "txtQuant03", "");
    }
}

TEST_F(ArticleImport, AReadOnlyArchiveAtTheUnloadIsReportedAndWritesNothing)
{
    DocumentEditor &e = editor(TTipoDocumento::Fattura);
    openYear(e);
    typeQuantity(e, 1, "1");
    const auto before = allControls();
    importInto(e, 1, [&](QDialog &d) {
        click(&d, "btnCerca");
        choose(&d, "CALD-01");
        const QByteArray stored = archive();
        test::Unprivileged user({folder.file("Magazzino.pro")});
        if (!user.enforced()) {
            click(&d, "btnChiudi");
            return;
        }
        svc.expectWarning(msg::kAccessoArchivio);
        click(&d, "btnAggiorna");
        EXPECT_TRUE(archive() == stored);
        EXPECT_TRUE(d.isVisible());
        click(&d, "btnChiudi");
    });
    EXPECT_EQ(changes(before), std::vector<QStringList>(3));
}

// The import's list fills while the user waits. A click made once its empty box was drawn but before its rows were
// chooses no article, even when it reaches the window after the rows; one made after the rows chooses the article
// under it at once.
TEST_F(ArticleImport, AClickMadeBeforeTheRowsWereDrawnChoosesNothing)
{
    constexpr quint64 kBox = 700000;
    constexpr quint64 kRows = kBox + 30;
    const struct {
        quint64 made;
        int selected;
        const char *code;
    } cases[] = {{kBox + 10, -1, ""}, {kRows + 1, 0, "A"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.made - kBox);
        TfrmImportaMagazzino d(editors[0].get());
        forms::setControlText(&d, "lblMemory", "fat_art_01");
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto *list = d.findChild<QListView *>("lstRecords");
        test::LateRows late(list, svc, kBox, kRows, [&] {
            test::postClick(&d, list->viewport()->mapTo(&d, test::rowRect(list, 0).center()), c.made);
        });
        click(&d, "btnCerca");
        ASSERT_TRUE(QTest::qWaitFor([&] { return late.boxDrawnFirst(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(test::selectedRow(list), c.selected);
        EXPECT_EQ(forms::controlText(&d, "lblCodice"), c.code);
    }
}

TEST_F(ArticleImport, AnUnknownTagStillUnloadsButWritesNoLine)
{
    const auto before = allControls();
    auto d = openDirect("fat_art_31");
    forms::setControlText(d.get(), "txtQuant", "1");
    choose(d.get(), "A");
    click(d.get(), "btnAggiorna");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(test::recordAt(archive(), 1).get("Giacenza"), "4");
    d.reset();
    EXPECT_EQ(changes(before), std::vector<QStringList>(3));
}

// The quantity to unload takes a paste only when every character of it (blanks around it aside) is a digit or the
// decimal comma: a point, a sign, an exponent or a letter is never dropped to make a quantity of the rest, and the
// box keeps the line's quantity and its selection. A quantity with a decimal comma goes in, and the stock is
// unloaded by what the box shows.
TEST_F(ArticleImport, TheQuantityBoxTakesOnlyAPasteMadeOfItsKeys)
{
    const Record first = test::recordAt(archive(), 1);
    Record boiler = test::recordAt(archive(), 2);
    boiler.set("Giacenza", "20");
    folder.write("Magazzino.pro", test::archiveBytes({first, boiler}));
    DocumentEditor &e = editor(TTipoDocumento::Fattura);
    openYear(e);
    typeQuantity(e, 1, "3");
    importInto(e, 1, [&](QDialog &d) {
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        click(&d, "btnCerca");
        choose(&d, "CALD-01");
        auto *quant = d.findChild<QLineEdit *>("txtQuant");
        quant->setFocus();
        test::expectPastesRefused(quant, test::kNoNumberPastes);
        for (const char *pasted : {"20,26", "12,5"}) {
            test::pasteOver(quant, QString::fromLatin1(pasted));
            EXPECT_EQ(quant->text(), pasted);
        }
        click(&d, "btnAggiorna");
        EXPECT_FALSE(d.isVisible());
    });
    boiler.set("Giacenza", "7,5");
    boiler.set("Valore", "18,75");
    EXPECT_TRUE(archive() == first.bytes() + boiler.bytes());
}

TEST_F(ArticleImport, QuantityBoxTakesDigitsAndCommaAndIsNormalisedWhenLeft)
{
    auto d = openDirect("fat_art_01");
    auto *quant = d->findChild<QLineEdit *>("txtQuant");
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {{"2,5", "2,5"}, {"1a2", "12"}, {"", ""}, {",5", "0,5"}, {"007", "7"}, {"3,", "3"}};
    for (const auto &c : cases) {
        quant->setFocus();
        quant->clear();
        test::typeText(quant, c.typed);
        d->findChild<QLineEdit *>("txtTrova")->setFocus();
        EXPECT_EQ(quant->text(), c.shown) << c.typed;
    }
}

} // namespace
