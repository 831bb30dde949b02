// The finders and lists every area shares, on a small archive of their own: the search, the entries and
// the pick over the archive, and the two forms driven like a user.
#include "common/Finder.h"
#include "common/FinderForm.h"
#include "common/Forms.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kAccesso = "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere "
                         "i privilegi di scrittura nella cartella di installazione del programma.";

// Nome 10, Citta 10, Elenco flag: 11 + 11 + 3 = 25 bytes.
const RecordTable &table()
{
    static const RecordTable t({Text("Nome", 10), Text("Citta", 10), Flag("Elenco")}, 25);
    return t;
}

Record record(const QString &nome, const QString &citta, const QString &elenco = {})
{
    Record r(table());
    r.set("Nome", nome);
    r.set("Citta", citta);
    r.set("Elenco", elenco);
    return r;
}

QByteArray archive(const std::vector<Record> &records)
{
    QByteArray bytes;
    for (const Record &r : records)
        bytes += r.bytes();
    return bytes;
}

QString line(const Record &r)
{
    return lists::piece(r.get("Nome"), 10) + " " + r.get("Citta");
}

const std::vector<finder::CriterionBox> kBoxes = {{"txtNome", "Nome:", "Nome"}, {"txtCitta", "Città:", "Citta"}};

class SharedFinder : public ::testing::Test
{
protected:
    QString path() const { return folder.file("Prova.pro"); }
    void put(const std::vector<Record> &records) const { folder.write("Prova.pro", archive(records)); }

    test::TempFolder folder;
};

TEST_F(SharedFinder, SearchListsTheRecordsThatMeetEveryNonBlankCriterionSorted)
{
    put({record("Rossi", "Roma"), record("rossini", "Milano"), record("Verdi", "Roma"), record("De Rossi", "Bari")});
    const struct {
        QStringList typed;
        QStringList lines;
    } cases[] = {
        {{"ROSSI"}, {"De Rossi   Bari", "Rossi      Roma", "rossini    Milano"}},
        {{"rossi", "roma"}, {"Rossi      Roma"}},
        {{" rossi"}, {"De Rossi   Bari"}}, // typed as it is, not trimmed
        {{"  ", ""}, {"De Rossi   Bari", "Rossi      Roma", "rossini    Milano", "Verdi      Roma"}},
        {{"nessuno"}, {}},
    };
    for (const auto &c : cases) {
        const auto lines = finder::search(path(), table(), kBoxes, c.typed, line);
        ASSERT_TRUE(lines) << c.typed.join('|').toStdString();
        EXPECT_EQ(*lines, c.lines) << c.typed.join('|').toStdString();
    }
}

TEST_F(SharedFinder, EntriesKeepTheChosenRecordsSorted)
{
    put({record("Verdi", "", kSi), record("Bianchi", ""), record("Alfa", "", kSi)});
    const auto lines = finder::entries(
        path(), table(), [](const Record &r) { return r.get("Elenco") == kSi; }, line);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList({"Alfa       ", "Verdi      "}));
}

TEST_F(SharedFinder, PickFindsEveryEqualLineInFileOrder)
{
    put({record("Rossi", "Roma", "No"), record("Verdi", ""), record("Rossi", "Roma", kSi)});
    const auto picked = finder::pick(path(), table(), "  Rossi      Roma ", line);
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->size(), 2u);
    EXPECT_EQ((*picked)[0].position, 1);
    EXPECT_EQ((*picked)[1].position, 3);
    EXPECT_EQ((*picked)[1].record.get("Elenco"), kSi);
}

TEST_F(SharedFinder, AnArchiveThatCannotBeReadFailsAndAMissingOneIsCreated)
{
    const QString folderPath = folder.path(); // a folder, not a file
    EXPECT_FALSE(finder::search(folderPath, table(), kBoxes, {}, line));
    EXPECT_FALSE(finder::entries(
        folderPath, table(), [](const Record &) { return true; }, line));
    EXPECT_FALSE(finder::pick(folderPath, table(), "x", line));
    const auto none = finder::search(path(), table(), kBoxes, {}, line);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(QFile::exists(path()));
}

// The forms, with a description whose transfers write into a stand-in form.
class SharedFinderForms : public SharedFinder
{
protected:
    SharedFinderForms()
    {
        auto *edit = new QLineEdit(&target);
        edit->setObjectName("txtNome");
        auto *tag = new QLineEdit(&target);
        tag->setObjectName("txtTag");
        forms::registerModule("frmProva", &target);
    }
    ~SharedFinderForms() override { forms::clearModules(); }

    ListDescription description()
    {
        ListDescription d;
        d.objectName = "frmTrovaProva";
        d.caption = " Trova prova";
        d.size = QSize(700, 500);
        d.printTitle = "Prova";
        d.criteria = kBoxes;
        d.search = [this](const QStringList &typed) { return finder::search(path(), table(), kBoxes, typed, line); };
        d.entries = [this] {
            return finder::entries(
                path(), table(), [](const Record &r) { return r.get("Elenco") == kSi; }, line);
        };
        d.pick = [this](const QString &selected) { return finder::pick(path(), table(), selected, line); };
        d.transfer = [](const QString &tag, const finder::Picked &p) {
            return Transfers{{"frmProva", "txtNome", p.record.get("Nome") + " " + QString::number(p.position)},
                             {"frmProva", "txtTag", "[" + tag + "]"}};
        };
        return d;
    }
    template <typename Form> std::unique_ptr<Form> open(ListDescription d, const QString &tag = {})
    {
        auto form = std::make_unique<Form>(std::move(d), nullptr);
        if (!tag.isEmpty())
            forms::setControlText(form.get(), "lblMemory", tag);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    static QListWidget *list(QWidget *form) { return form->findChild<QListWidget *>("lstRecords"); }
    static void doubleClick(QWidget *form, int row)
    {
        QListWidget *l = list(form);
        const QPoint at = row >= 0 ? l->visualItemRect(l->item(row)).center() : QPoint(10, l->viewport()->height() - 5);
        if (row >= 0)
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    QString written(const char *control) { return forms::controlText(&target, control); }

    QWidget target;
    test::FakeServices svc;
};

TEST_F(SharedFinderForms, AFinderSearchesOnReturnOnCercaAndPicksForItsCaller)
{
    put({record("Rossi", "Roma"), record("Verdi", "Roma"), record("Rossi", "Roma")});
    auto finder = open<FinderForm>(description(), "  chiamante ");
    EXPECT_EQ(finder->objectName(), "frmTrovaProva");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtNome");
    QTest::keyClicks(QApplication::focusWidget(), "rossi");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // to the next box, no search
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtCitta");
    EXPECT_TRUE(finder->findChild<QWidget *>("panAvvio")->isVisible());

    // Return on the focused button presses it.
    auto *cerca = finder->findChild<QAbstractButton *>("btnCerca");
    cerca->setFocus();
    QTest::keyClick(cerca, Qt::Key_Return);
    EXPECT_FALSE(finder->findChild<QWidget *>("panAvvio")->isVisible());
    EXPECT_EQ(forms::controlText(finder.get(), "lblConta"), "1");
    EXPECT_EQ(forms::controlText(finder.get(), "lblTrovate"), "Il presente elenco contiene 2 schede.");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtTrova");

    doubleClick(finder.get(), 0);
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(list(finder.get())->count(), 0);      // closing empties the list
    EXPECT_EQ(written("txtNome"), "Rossi 3");       // both equal records applied: the later one stays
    EXPECT_EQ(written("txtTag"), "[  chiamante ]"); // the tag as written; the area compares it
}

TEST_F(SharedFinderForms, AFailedSearchIsReportedAndEndsTheWait)
{
    ListDescription d = description();
    d.search = [](const QStringList &) { return std::optional<QStringList>(); };
    auto finder = open<FinderForm>(std::move(d));
    svc.expectMessage(kAccesso);
    QTest::mouseClick(finder->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
    EXPECT_TRUE(finder->findChild<QWidget *>("panAvvio")->isVisible());
    EXPECT_FALSE(finder->findChild<QWidget *>("panContainer")->isVisible());
    EXPECT_FALSE(finder->findChild<QWidget *>("lblAttendere")->isVisible());
}

TEST_F(SharedFinderForms, AFixedFinderMarksTheFocusedBox)
{
    ListDescription d = description();
    d.fixedSize = true;
    d.focusHighlight = true;
    auto finder = open<FinderForm>(std::move(d));
    EXPECT_EQ(finder->minimumSize(), QSize(700, 500));
    EXPECT_EQ(finder->maximumSize(), QSize(700, 500));
    QWidget *highlight = finder->findChild<QWidget *>("effNome");
    ASSERT_NE(highlight, nullptr);
    EXPECT_TRUE(highlight->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(highlight->isVisible());
    EXPECT_TRUE(finder->findChild<QWidget *>("effCitta")->isVisible());
}

TEST_F(SharedFinderForms, AListFillsWhenShownAndPicksWithoutATag)
{
    put({record("Verdi", "", kSi), record("Bianchi", ""), record("Alfa", "", kSi), record("Alfa", "", "No")});
    auto form = open<ListForm>(description());
    EXPECT_EQ(form->findChild<QWidget *>("lblMemory"), nullptr);
    EXPECT_EQ(form->findChild<QWidget *>("lblTrovate"), nullptr);
    ASSERT_EQ(list(form.get())->count(), 2);
    EXPECT_EQ(list(form.get())->item(0)->text(), "Alfa       ");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtTrova");
    doubleClick(form.get(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(written("txtNome"), "Alfa 4"); // the unlisted later record with the same line
    EXPECT_EQ(written("txtTag"), "[]");
}

TEST_F(SharedFinderForms, APickThatCannotReadTheArchiveJustCloses)
{
    put({record("Verdi", "", kSi)});
    ListDescription d = description();
    d.pick = [](const QString &) { return std::optional<std::vector<finder::Picked>>(); };
    auto form = open<ListForm>(std::move(d));
    doubleClick(form.get(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(written("txtNome"), "");
}

} // namespace
