// The article import into a document line: the search, the click, the two import buttons, the stock in the
// archive and the texts written into the line of the calling editor.
#include "WarehouseFixtures.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include "warehouse/Articoli.h"
#include "warehouse/ImportaMagazzino.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using test::article;

namespace {

// The three line controls of a document editor, as the transfer writes them by name.
class LineHolder : public QWidget
{
public:
    explicit LineHolder(const QString &name)
    {
        setObjectName(name);
        auto *layout = new QVBoxLayout(this);
        for (int n = 1; n <= 30; ++n) {
            for (const char *prefix : {"txtCodice", "txtDesc", "txtPrezzo", "txtQuant"}) {
                auto *e = new QLineEdit(this);
                e->setObjectName(warehouse::lineControl(QString::fromLatin1(prefix), n));
                layout->addWidget(e);
            }
        }
    }
    QString line(const char *prefix, int n) const
    {
        return forms::controlText(const_cast<LineHolder *>(this), warehouse::lineControl(prefix, n));
    }
};

class ArticleImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setProgramFolder(folder.path());
        for (const char *name : {"frmFatture", "frmRicevute", "frmPreventivi"}) {
            editors.push_back(std::make_unique<LineHolder>(name));
            forms::registerModule(name, editors.back().get());
        }
        Record boiler = article("CALD-01", "10", "0", "2,50");
        boiler.set("Descrizione", "Scambiatore primario");
        boiler.set("Prezzo", "40,00");
        folder.write("Magazzino.pro", test::archiveBytes({article("A", "5"), boiler}));
    }
    void TearDown() override
    {
        forms::clearModules();
        setProgramFolder({});
    }
    // A fresh dialog as the editor's article button opens it, searched with no criterion.
    std::unique_ptr<TfrmImportaMagazzino> open(const QString &tag, const QString &quantity)
    {
        auto d = std::make_unique<TfrmImportaMagazzino>(editors[0].get());
        forms::setControlText(d.get(), "lblMemory", tag);
        if (!quantity.isEmpty())
            forms::setControlText(d.get(), "txtQuant", quantity);
        d->show();
        click(d.get(), "btnCerca");
        return d;
    }
    static void click(QWidget *d, const QString &name)
    {
        auto *b = d->findChild<QAbstractButton *>(name);
        ASSERT_TRUE(b) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void choose(QWidget *d, const QString &code)
    {
        auto *list = d->findChild<QListWidget *>("lstRecords");
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().startsWith(code + " ")) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualItemRect(list->item(i)).center());
                return;
            }
        }
        FAIL() << "not listed: " << code.toStdString();
    }
    QByteArray archive() const { return folder.read("Magazzino.pro"); }
    LineHolder &editor(int i) { return *editors[i]; }

    test::TempFolder folder;
    test::FakeServices svc;
    std::vector<std::unique_ptr<LineHolder>> editors;
};

TEST_F(ArticleImport, UnloadWritesTheStockAndFillsTheTaggedLine)
{
    auto d = open("ric_art_17", "2,5");
    choose(d.get(), "CALD-01");
    EXPECT_EQ(forms::controlText(d.get(), "lblCodice"), "CALD-01");
    EXPECT_EQ(forms::controlText(d.get(), "lblGiacenza"), "10");
    EXPECT_EQ(forms::controlText(d.get(), "lblPosizione"), "2");
    click(d.get(), "btnAggiorna");
    EXPECT_FALSE(d->isVisible());
    const Record stored = test::recordAt(archive(), 2);
    EXPECT_EQ(stored.get("Giacenza"), "7,5");
    EXPECT_EQ(stored.get("Valore"), "18,75");
    EXPECT_EQ(editor(1).line("txtCodice", 17), "CALD-01");
    EXPECT_EQ(editor(1).line("txtDesc", 17), "Scambiatore primario");
    EXPECT_EQ(editor(1).line("txtPrezzo", 17), "40,00");
    EXPECT_EQ(editor(1).line("txtQuant", 17), ""); // the quantity is never written back
    // No other line and no other editor changed.
    for (int e = 0; e < 3; ++e) {
        for (int n = 1; n <= 30; ++n) {
            if (e == 1 && n == 17)
                continue;
            EXPECT_EQ(editor(e).line("txtCodice", n), "") << e << "/" << n;
        }
    }
}

TEST_F(ArticleImport, ImportWithoutUnloadLeavesTheArchive)
{
    const QByteArray before = archive();
    auto d = open("pre_art_01", "");
    EXPECT_EQ(forms::controlText(d.get(), "txtQuant"), "0");
    svc.expectWarning(warehouse::kSelezionareArticolo);
    click(d.get(), "btnNonAggiornare");
    EXPECT_TRUE(d->isVisible());
    choose(d.get(), "CALD-01");
    click(d.get(), "btnNonAggiornare");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(archive(), before);
    EXPECT_EQ(editor(2).line("txtCodice", 1), "CALD-01");
    EXPECT_EQ(editor(2).line("txtPrezzo", 1), "40,00");
}

TEST_F(ArticleImport, RefusedUnloadsKeepTheDialogOpenAndTheFileByteIdentical)
{
    const QByteArray before = archive();
    const struct {
        const char *quantity;
        QString warning;
    } cases[] = {{"11", warehouse::kQuantitaEccessiva},
                 {" ", warehouse::kQuantitaNonValida},
                 {"1,,5", warehouse::kQuantitaNonValida}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quantity);
        auto d = open("fat_art_03", "0");
        choose(d.get(), "CALD-01");
        forms::setControlText(d.get(), "txtQuant", c.quantity);
        svc.expectWarning(c.warning);
        click(d.get(), "btnAggiorna");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(archive(), before);
        EXPECT_EQ(editor(0).line("txtCodice", 3), "");
        EXPECT_EQ(forms::controlText(d.get(), "lblGiacenza"), "10");
    }
}

TEST_F(ArticleImport, AnUnknownTagStillUnloadsButWritesNoLine)
{
    auto d = open("fat_art_31", "1");
    choose(d.get(), "A");
    click(d.get(), "btnAggiorna");
    EXPECT_EQ(test::recordAt(archive(), 1).get("Giacenza"), "4");
    for (int e = 0; e < 3; ++e)
        for (int n = 1; n <= 30; ++n)
            EXPECT_EQ(editor(e).line("txtCodice", n), "");
}

TEST_F(ArticleImport, AReadOnlyArchiveAtTheUnloadIsReportedAndWritesNothing)
{
    auto d = open("fat_art_01", "1");
    choose(d.get(), "CALD-01");
    const QByteArray before = archive();
    test::Unprivileged user({folder.file("Magazzino.pro")});
    if (!user.enforced())
        GTEST_SKIP() << test::Unprivileged::kNotEnforced;
    svc.expectWarning(msg::kAccessoArchivio);
    click(d.get(), "btnAggiorna");
    EXPECT_EQ(archive(), before);
    EXPECT_EQ(editor(0).line("txtCodice", 1), "");
    EXPECT_TRUE(d->isVisible());
}

TEST_F(ArticleImport, QuantityBoxTakesDigitsAndCommaAndIsNormalisedWhenLeft)
{
    auto d = open("fat_art_01", "");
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
