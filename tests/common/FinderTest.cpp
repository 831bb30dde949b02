// The finders and lists every area shares, on a small archive of their own: the search, the entries and
// the pick over the archive, and the two forms driven like a user.
#include "common/Finder.h"
#include "common/FinderForm.h"
#include "common/Forms.h"
#include "common/Printing.h"
#include "common/Text.h"
#include "support/FakeServices.h"
#include "support/LatePresses.h"
#include "support/ListTesting.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

namespace {

using test::postClick;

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

// The search tests the criteria on the record's bytes: it must answer as the criteria on the read text.
TEST_F(SharedFinder, CriteriaOnTheBytesAnswerAsOnTheReadText)
{
    Record damaged = record("x", "Roma");
    QByteArray bytes = damaged.bytes();
    bytes[0] = char(200); // a length byte past the capacity reads as the capacity
    // Ten bytes, the last at the capacity; split after \x80, which would otherwise swallow "Cd" as hex digits.
    bytes.replace(1, 10,
                  "   Ab\x80"
                  "Cd e");
    const Record records[] = {record("Città", "Forlì"),    record("CITTÀ", "Roma"),    record("Euro \u20AC", ""),
                              record("Ros\r\nsi", "Bari"), record("  De Rossi ", "x"), Record(table(), bytes)};
    const QString typed[] = {"città",  "CITTÀ", "citt",       "€",       "\u20AC", "Ω", "?",    "ros\r\nsi",
                             " rossi", "de r",  "ab\u20ACcd", "ab€cd e", "x",      " ", "ROMA", "forl"};
    for (const Record &r : records) {
        for (const QString &t : typed) {
            for (int box = 0; box < 2; ++box) {
                QStringList boxes(2);
                boxes[box] = t;
                const bool expected = lists::matches({{boxes[0], r.get("Nome")}, {boxes[1], r.get("Citta")}});
                EXPECT_EQ(finder::Criteria(table(), kBoxes, boxes).met(r), expected)
                    << r.get("Nome").toStdString() << " / " << t.toStdString() << " in box " << box;
            }
        }
    }
}

// A control byte stored inside a name shows in the finder's list as a blank ("€" stays "€"), and the pick
// of that line finds its card.
TEST_F(SharedFinder, ControlBytesOfAStoredNameShowAsBlanksAndTheLineStillPicksItsCard)
{
    const FieldInfo &nome = table().field("Nome");
    const FieldInfo &citta = table().field("Citta");
    const auto written = [&](const Record &r) {
        finder::LineWriter w(r);
        w.piece(nome, 6).field(citta);
        return w.take();
    };
    const struct {
        char byte;
        QString shown;
    } cases[] = {{'\x01', "a b   Roma"}, {'\x09', "a b   Roma"},     {'\x0A', "a b   Roma"}, {'\x7F', "a b   Roma"},
                 {'\x81', "a b   Roma"}, {'\x8D', "a b   Roma"},     {'\x8F', "a b   Roma"}, {'\x90', "a b   Roma"},
                 {'\x9D', "a b   Roma"}, {'\x80', "a\u20ACb   Roma"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(uchar(c.byte)));
        QByteArray bytes = record("x", "Roma").bytes();
        bytes.replace(nome.offset, 4,
                      QByteArray("\x03"
                                 "a") +
                          c.byte + "b");
        put({record("Zeta", ""), Record(table(), bytes)});
        const auto lines = finder::entries(
            path(), table(), [](const Record &) { return true; }, written);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, QStringList({c.shown, "Zeta  "}));
        const auto picked = finder::pick(path(), table(), c.shown, written);
        ASSERT_TRUE(picked);
        ASSERT_EQ(picked->size(), 1u);
        EXPECT_EQ((*picked)[0].position, 2);
    }
}

// A line written from the bytes is the line made of the read texts.
TEST_F(SharedFinder, TheLineWriterWritesWhatPiecesOfTheReadTextsMake)
{
    QByteArray bytes = record("x", "y").bytes();
    bytes[0] = char(200);
    bytes.replace(1, 10, "  Ab\x80\x81\r\nCd");
    const Record records[] = {record("Rossi", "Roma"), record("", ""), record("Città €", "Forlì"),
                              record("1234567890", "a\tb"), Record(table(), bytes)};
    const FieldInfo &nome = table().field("Nome");
    const FieldInfo &citta = table().field("Citta");
    for (const Record &r : records) {
        for (int width : {0, 3, 10, 25}) {
            finder::LineWriter w(r);
            w.piece(nome, width).text(QLatin1StringView(" | ")).piece(nome, citta, width).text(QLatin1StringView(":"));
            w.field(citta);
            const QString expected = lists::piece(r.get("Nome"), width) + " | " +
                                     lists::piece(r.get("Nome"), r.get("Citta"), width) + ":" +
                                     text::shown(r.get("Citta"));
            EXPECT_EQ(w.take(), expected) << r.get("Nome").toStdString() << " / " << width;
        }
    }
}

// Enough records for several blocks of reading: the lines, the pick's numbers and the progress all carry
// across the blocks' edges, and a torn record at the end is no record.
TEST_F(SharedFinder, AnArchiveOfManyBlocksIsReadWhole)
{
    constexpr int kCount = 100000; // 25 bytes each: about 2.4 MB, three blocks
    QByteArray bytes;
    bytes.reserve(kCount * 25 + 10);
    const QByteArray plain = record("Bianchi", "Roma").bytes();
    for (int n = 1; n <= kCount; ++n)
        bytes += (n == 41943 || n == 41944 || n == kCount) ? record("Rossi", QString::number(n)).bytes() : plain;
    bytes += record("Rossi", "torn").bytes().left(10);
    folder.write("Prova.pro", bytes);

    std::vector<std::pair<int, int>> steps;
    const auto lines = finder::search(path(), table(), kBoxes, {"rossi"}, line, [&](int done, int total) {
        steps.emplace_back(done, total);
        return true;
    });
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList({"Rossi      100000", "Rossi      41943", "Rossi      41944"}));
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front(), std::make_pair(0, kCount));
    EXPECT_EQ(steps.back(), std::make_pair(kCount, kCount));
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));

    const auto picked = finder::pick(path(), table(), "Rossi      41944", line);
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->size(), 1u);
    EXPECT_EQ((*picked)[0].position, 41944);
    EXPECT_EQ((*picked)[0].record.get("Citta"), "41944"); // a record of its own, not a view on a block
}

TEST_F(SharedFinder, AProgressThatAsksToStopEndsTheSearchWithNoLines)
{
    put({record("Rossi", "Roma")});
    int calls = 0;
    const auto stopped = finder::search(path(), table(), kBoxes, {}, line, [&](int, int) { return ++calls < 2; });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(finder::search(path(), table(), kBoxes, {}, line, [](int, int) { return false; }));
}

// An archive of six blocks whose names differ only in case and in the characters around A-Z: the lines
// come out as one stable sort of the whole list would order them (A-Z folded, code-point order otherwise,
// equal entries in archive order), although each block is sorted as it is read and merged with the others.
class ManyBlocks : public SharedFinder
{
protected:
    static constexpr int kCount = 230000; // 25 bytes each: 41,943 a block, so five whole blocks and a part

    void SetUp() override
    {
        const char *names[] = {"rossi", "Rossi", "ROSSI", "_x", "[y", "Zeta", "alfa", "€", "à", "Alfa"};
        QByteArray bytes;
        bytes.reserve(kCount * 25);
        for (int n = 0; n < kCount; ++n) {
            const Record r = record(QString::fromUtf8(names[unsigned(n * 2654435761u) % 10]), QString::number(n % 3));
            bytes += r.bytes();
            inFileOrder << line(r);
        }
        folder.write("Prova.pro", bytes);
    }

    QStringList inFileOrder;
};

TEST_F(ManyBlocks, TheLinesOfEveryBlockAreSortedAsOneStableSort)
{
    QStringList expected = inFileOrder;
    std::stable_sort(expected.begin(), expected.end(), lists::lessEntry);
    const auto lines = finder::search(path(), table(), kBoxes, {}, line);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), expected.size());
    const auto differ = std::mismatch(lines->begin(), lines->end(), expected.begin());
    EXPECT_EQ(differ.first - lines->begin(), lines->size()) << differ.first->toStdString();
}

// The sort's last merges come after the whole archive was read: the window is still told the progress
// between them, and a stop asked then ends the search with no lines.
TEST_F(ManyBlocks, TheSortAfterTheLastBlockCanStillBeStopped)
{
    int whole = 0;
    const auto everything = finder::search(path(), table(), kBoxes, {}, line, [&](int done, int total) {
        whole += done == total;
        return true;
    });
    ASSERT_TRUE(everything);
    ASSERT_GE(whole, 2);

    int told = 0;
    const auto stopped = finder::search(path(), table(), kBoxes, {}, line,
                                        [&](int done, int total) { return done < total || ++told < whole; });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(told, whole);
}

// However large the last merges, the progress is told all along them, so that a window turns its event
// loop and can stop them: never more than about ten thousand lines pass between two calls.
TEST_F(ManyBlocks, TheLastMergesTellTheProgressAllAlong)
{
    int whole = 0;
    const auto lines = finder::search(path(), table(), kBoxes, {}, line, [&](int done, int total) {
        whole += done == total;
        return true;
    });
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), kCount);
    EXPECT_GE(whole, kCount / 10000);
}

// A record holding line breaks is listed on one row: control characters show as blanks, and the pick
// finds the entry as listed.
TEST_F(SharedFinder, ControlCharactersAreListedAsBlanks)
{
    put({record("Ros\r\nsi", "Ro\tma")});
    const auto lines = finder::search(path(), table(), kBoxes, {}, line);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList({"Ros  si    Ro ma"}));
    const auto picked = finder::pick(path(), table(), lines->value(0), line);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->size(), 1u);
}

// Runs a function each time an object is sent an event of one type, before the object handles it.
class EventWatch : public QObject
{
public:
    EventWatch(QObject *target, QEvent::Type type, std::function<void()> seen)
        : target_(target), type_(type), seen_(std::move(seen))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == target_ && event->type() == type_)
            seen_();
        return false;
    }

private:
    QObject *target_;
    QEvent::Type type_;
    std::function<void()> seen_;
};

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
        d.search = [this](const QStringList &typed, const scan::Progress &progress) {
            return finder::search(path(), table(), kBoxes, typed, line, progress);
        };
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
    // A finder whose search first notes where its stop button is: the place the list covers once drawn.
    std::unique_ptr<FinderForm> openNotingStop(QPoint &stopAt, const QString &tag = {})
    {
        auto form = std::make_shared<FinderForm *>(nullptr);
        ListDescription d = description();
        d.search = [form, &stopAt, search = d.search](const QStringList &typed, const scan::Progress &progress) {
            const auto *stop = (*form)->findChild<QWidget *>("btnInterrompi");
            stopAt = stop->mapTo(*form, stop->rect().center());
            return search(typed, progress);
        };
        auto finder = open<FinderForm>(std::move(d), tag);
        *form = finder.get();
        return finder;
    }
    static QListView *list(QWidget *form) { return form->findChild<QListView *>("lstRecords"); }
    static void doubleClick(QWidget *form, int row)
    {
        QListView *l = list(form);
        const QPoint at = row >= 0 ? test::rowRect(l, row).center() : QPoint(10, l->viewport()->height() - 5);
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
    EXPECT_EQ(test::rowCount(list(finder.get())), 0); // closing empties the list
    EXPECT_EQ(written("txtNome"), "Rossi 3");         // both equal records applied: the later one stays
    EXPECT_EQ(written("txtTag"), "[  chiamante ]");   // the tag as written; the area compares it
}

TEST_F(SharedFinderForms, AFailedSearchIsReportedAndEndsTheWait)
{
    ListDescription d = description();
    d.search = [](const QStringList &, const scan::Progress &) { return std::optional<QStringList>(); };
    auto finder = open<FinderForm>(std::move(d));
    svc.expectMessage(kAccesso);
    QTest::mouseClick(finder->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
    EXPECT_TRUE(finder->findChild<QWidget *>("panAvvio")->isVisible());
    EXPECT_FALSE(finder->findChild<QWidget *>("panContainer")->isVisible());
    EXPECT_FALSE(finder->findChild<QWidget *>("lblAttendere")->isVisible());
}

// While a search runs the window keeps answering: the stop button ends it with the criteria still shown,
// a second press of Cerca starts nothing, and closing waits for the search to stop.
TEST_F(SharedFinderForms, ASearchCanBeStoppedAndIsNotStartedTwice)
{
    int searches = 0;
    FinderForm *form = nullptr;
    ListDescription d = description();
    d.search = [&](const QStringList &, const scan::Progress &progress) -> std::optional<QStringList> {
        ++searches;
        EXPECT_TRUE(form->findChild<QWidget *>("prgRicerca")->isVisible());
        EXPECT_TRUE(form->findChild<QWidget *>("btnInterrompi")->isVisible());
        form->btnCercaClick(); // pressed again meanwhile
        QTest::mouseClick(form->findChild<QAbstractButton *>("btnInterrompi"), Qt::LeftButton);
        if (!progress(1, 10))
            return std::nullopt;
        return QStringList{"finita"};
    };
    auto finder = open<FinderForm>(std::move(d));
    form = finder.get();
    QTest::mouseClick(finder->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton); // no message
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(finder->findChild<QWidget *>("panAvvio")->isVisible());
    EXPECT_FALSE(finder->findChild<QWidget *>("lblAttendere")->isVisible());
    EXPECT_FALSE(finder->findChild<QWidget *>("prgRicerca")->isVisible());
    EXPECT_FALSE(finder->findChild<QWidget *>("btnInterrompi")->isVisible());
    EXPECT_TRUE(finder->findChild<QWidget *>("btnCerca")->isEnabled());
}

// The bar may already show the whole archive while the lines are still being sorted: a press of
// Interrompi then still stops the search, however soon after the window last turned its event loop.
TEST_F(SharedFinderForms, AStopPressedOnceTheBarIsFullStillStops)
{
    put({record("Rossi", "Roma")});
    std::vector<bool> answers;
    FinderForm *form = nullptr;
    ListDescription d = description();
    d.search = [&](const QStringList &, const scan::Progress &progress) -> std::optional<QStringList> {
        answers.push_back(progress(0, 10));
        answers.push_back(progress(10, 10));
        QTest::mouseClick(form->findChild<QAbstractButton *>("btnInterrompi"), Qt::LeftButton);
        answers.push_back(progress(10, 10));
        if (!answers.back())
            return std::nullopt;
        return QStringList{"finita"};
    };
    auto finder = open<FinderForm>(std::move(d));
    form = finder.get();
    QTest::mouseClick(finder->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton); // no message
    EXPECT_EQ(answers, std::vector<bool>({true, true, false}));
    EXPECT_TRUE(finder->findChild<QWidget *>("panAvvio")->isVisible());
    EXPECT_EQ(test::rowCount(list(finder.get())), 0);
}

TEST_F(SharedFinderForms, ClosingDuringASearchStopsItThenCloses)
{
    put({record("Rossi", "Roma")});
    FinderForm *form = nullptr;
    bool stillOpen = false;
    ListDescription d = description();
    const auto search = d.search;
    d.search = [&](const QStringList &typed, const scan::Progress &progress) {
        return search(typed, [&](int done, int total) {
            form->reject();
            stillOpen = form->isVisible();
            return progress(done, total);
        });
    };
    auto finder = open<FinderForm>(std::move(d));
    form = finder.get();
    QTest::mouseClick(finder->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(finder->result(), QDialog::Rejected);
    EXPECT_EQ(test::rowCount(list(finder.get())), 0);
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
    ASSERT_EQ(test::rowCount(list(form.get())), 2);
    EXPECT_EQ(test::rowText(list(form.get()), 0), "Alfa       ");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtTrova");
    doubleClick(form.get(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(written("txtNome"), "Alfa 4"); // the unlisted later record with the same line
    EXPECT_EQ(written("txtTag"), "[]");
}

// An archive that is there but cannot be read is told, naming it, and never listed as an empty one; a
// missing one that cannot be created lists as the empty archive it would have been (the finder keeps its
// general message for a search that failed).
TEST_F(SharedFinderForms, AnArchiveThatCannotBeReadIsToldNamingIt)
{
    const QString unreadable = "Attenzione: il sistema non permette di leggere l'archivio Prova.pro.\n\r\n\r"
                               "Accertarsi di possedere i privilegi di lettura nella cartella di installazione del "
                               "programma.";
    const struct {
        const char *what;
        bool folderInPlace; // else missing, in a folder that does not exist
        QString listTells;  // "" when the list shows empty without a word
        QString finderTells;
    } cases[] = {
        {"a folder in place of the archive", true, unreadable, unreadable},
        {"a missing archive that cannot be created", false, "", kAccesso},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString at = c.folderInPlace ? path() : folder.file("manca/Prova.pro");
        if (c.folderInPlace)
            QDir(folder.path()).mkdir("Prova.pro");
        ListDescription d = description();
        d.archivePath = [at] { return at; };
        d.entries = [at] {
            return finder::entries(
                at, table(), [](const Record &) { return true; }, line);
        };
        d.search = [at](const QStringList &typed, const scan::Progress &progress) {
            return finder::search(at, table(), kBoxes, typed, line, progress);
        };

        if (!c.listTells.isEmpty())
            svc.expectWarning(c.listTells);
        auto form = open<ListForm>(d);
        EXPECT_FALSE(svc.pending());
        EXPECT_EQ(test::rowCount(list(form.get())), 0);
        svc.expectMessage(kListaVuotaStampa); // printing answers as for an empty list
        QTest::mouseClick(form->findChild<QAbstractButton *>("btnStampa"), Qt::LeftButton);
        form->close();

        auto finder = open<FinderForm>(d);
        if (c.folderInPlace)
            svc.expectWarning(c.finderTells);
        else
            svc.expectMessage(c.finderTells);
        QTest::mouseClick(finder->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
        EXPECT_TRUE(finder->findChild<QWidget *>("panAvvio")->isVisible());
        EXPECT_FALSE(finder->findChild<QWidget *>("panContainer")->isVisible());
        EXPECT_EQ(forms::controlText(finder.get(), "lblTrovate"), "Il presente elenco contiene 0 schede.");
        finder->close();
        QDir(folder.path()).rmdir("Prova.pro");
    }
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

// An archive large enough that sorting its lines and placing them in the list takes far longer than the
// 16 ms between two turns of the event loop.
class LargeArchiveFinder : public SharedFinderForms
{
protected:
    static constexpr int kCount = 600000; // 25 bytes each: 15 MB, fifteen blocks

    void SetUp() override
    {
        const char *names[] = {"rossi", "Rossi", "Verdi", "Bianchi", "Ferrari", "Zeta", "alfa", "Colombo"};
        QByteArray bytes;
        bytes.reserve(qsizetype(kCount) * 25);
        for (int n = 0; n < kCount; ++n)
            bytes += record(names[unsigned(n * 2654435761u) % 8], QString::number(n)).bytes();
        folder.write("Prova.pro", bytes);
    }
    static bool barFull(QWidget *form)
    {
        const auto *bar = form->findChild<QProgressBar *>("prgRicerca");
        return bar->isVisible() && bar->maximum() == kCount && bar->value() == kCount;
    }
    // A press and release at pos of the form, on whatever the window shows there when it takes them.
    static void clickAt(QWidget *form, QPoint pos)
    {
        if (QWidget *under = form->childAt(pos))
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(form, pos));
    }
};

// From the full bar (the whole archive read) to the drawn list, the window keeps turning its event loop:
// the last merges, the list handed to the view and its first drawing each take a short stretch.
TEST_F(LargeArchiveFinder, TheWindowAnswersUpToTheDrawnList)
{
    auto finder = open<FinderForm>(description());
    QListView *l = list(finder.get());
    bool drawn = false;
    QElapsedTimer clock;
    qint64 lastTurn = -1; // since the bar is full
    qint64 longest = 0;
    int turns = 0;
    EventWatch paint(l->viewport(), QEvent::Paint, [&] {
        if (!drawn && lastTurn >= 0 && l->isVisible()) {
            drawn = true;
            longest = std::max(longest, clock.elapsed() - lastTurn);
        }
    });
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (drawn || !barFull(finder.get()))
            return;
        if (lastTurn < 0)
            clock.start();
        else
            longest = std::max(longest, clock.elapsed() - lastTurn);
        lastTurn = clock.elapsed();
        ++turns;
    });
    turn.start();
    QTest::mouseClick(finder->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn; }));
    turn.stop();
    ASSERT_EQ(test::rowCount(l), kCount);
    EXPECT_GE(turns, 2);
    // A turn comes about every 16 ms; the bound leaves room for a busy machine.
    EXPECT_LT(longest, 100) << turns << " turns";
}

// A press on Interrompi once the whole archive is read, while the lines are still being sorted, stops
// the search: the criteria stay, the list stays empty and hidden, and no entry is selected.
TEST_F(LargeArchiveFinder, InterrompiPressedAfterTheWholeArchiveIsReadStops)
{
    auto finder = open<FinderForm>(description());
    auto *interrompi = finder->findChild<QAbstractButton *>("btnInterrompi");
    QPoint where;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (where.isNull() && barFull(finder.get())) {
            where = interrompi->mapTo(finder.get(), interrompi->rect().center());
            clickAt(finder.get(), where);
        }
    });
    turn.start();
    QTest::mouseClick(finder->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton); // no message
    turn.stop();
    ASSERT_FALSE(where.isNull());
    EXPECT_TRUE(finder->findChild<QWidget *>("panAvvio")->isVisible());
    EXPECT_FALSE(finder->findChild<QWidget *>("panContainer")->isVisible());
    EXPECT_EQ(test::rowCount(list(finder.get())), 0);
    clickAt(finder.get(), where); // where the button was, now nothing to select
    EXPECT_EQ(test::selectedRow(list(finder.get())), -1);
    EXPECT_TRUE(finder->findChild<QWidget *>("btnCerca")->isEnabled());
}

// The list takes the place of the criteria before it is drawn: a press there, meant for what the screen
// still shows, selects no entry and picks nothing. Once drawn, the list takes clicks.
TEST_F(SharedFinderForms, TheListTakesNoClickBeforeItIsDrawn)
{
    put({record("Rossi", "Roma"), record("Verdi", "Roma")});
    auto finder = open<FinderForm>(description());
    QListView *l = list(finder.get());
    int pressed = 0;
    EventWatch shown(finder->findChild<QWidget *>("panContainer"), QEvent::Show, [&] {
        const QPoint at = test::rowRect(l, 0).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        ++pressed;
    });
    QTest::mouseClick(finder->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
    ASSERT_EQ(pressed, 1);
    EXPECT_TRUE(finder->isVisible()); // no pick
    EXPECT_EQ(written("txtNome"), "");
    EXPECT_EQ(test::selectedRow(l), -1);

    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, test::rowRect(l, 1).center());
    EXPECT_EQ(test::selectedRow(l), 1);
}

// Where the window shows an entry (its rows are wider than the window).
QPoint entryAt(QWidget *form, int row)
{
    const QListView *l = form->findChild<QListView *>("lstRecords");
    return l->viewport()->mapTo(form, QPoint(20, test::rowRect(l, row).center().y()));
}

// Presses the user made while a search was under way wait in the window's queue until the list is drawn.
// Judged by when they were made, those made before the list was on screen select, pick and stop nothing, on an
// entry or on the stop button's place, and so does a double click begun before; a press made after it was on
// screen selects. Without a clock to read, the presses queued when the list is drawn are the ones made before.
TEST_F(SharedFinderForms, PressesMadeBeforeTheListWasOnScreenSelectPickAndStopNothing)
{
    put({record("Rossi", "Roma"), record("Verdi", "Roma")});
    constexpr quint64 kOnScreen = 500000;
    enum class Target { Entry, Stop };
    const struct {
        const char *what;
        bool clock;
        Target target;
        bool secondClickAfter; // the double click's second press made once the list was on screen
    } cases[] = {
        {"click and double click on an entry", true, Target::Entry, false},
        {"click and double click on the stop button", true, Target::Stop, false},
        {"a double click begun before", true, Target::Entry, true},
        {"no clock: on an entry", false, Target::Entry, false},
        {"no clock: on the stop button", false, Target::Stop, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        svc.setInputTime(c.clock ? std::optional<quint64>(kOnScreen) : std::nullopt);
        QPoint stopAt;
        auto finder = openNotingStop(stopAt);
        FinderForm *form = finder.get();
        QListView *l = list(form);
        bool queued = false;
        EventWatch drawn(l->viewport(), QEvent::Paint, [&] {
            if (std::exchange(queued, true))
                return;
            const QPoint at = c.target == Target::Stop ? stopAt : entryAt(form, 0);
            postClick(form, at, kOnScreen - 60);
            if (c.secondClickAfter) {
                postClick(form, at, kOnScreen + 5, true);
            } else {
                postClick(form, at, kOnScreen - 30, true);
            }
        });
        QTest::mouseClick(form->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(queued);
        EXPECT_TRUE(form->isVisible()); // no pick
        EXPECT_EQ(written("txtNome"), "");
        EXPECT_TRUE(form->findChild<QWidget *>("panContainer")->isVisible()); // not stopped
        EXPECT_EQ(test::selectedRow(l), c.secondClickAfter ? 0 : -1);

        postClick(form, entryAt(form, 1), kOnScreen + 400);
        QCoreApplication::processEvents();
        EXPECT_EQ(test::selectedRow(l), 1);
    }
}

// A list of many batches shows its empty box first and its rows a few turns later. The moment presses are judged
// against is the rows': a press or double click made after the box was drawn but before the rows were, reaching the
// window once they are, selects, picks and stops nothing; a double click begun then and ended after the rows
// selects its entry as the press it is; a press made after the rows selects, however soon it reaches the window.
TEST_F(SharedFinderForms, PressesMadeBeforeTheRowsWereDrawnSelectPickAndStopNothing)
{
    // Enough entries to fill the list down past the stop button's place.
    std::vector<Record> records;
    for (int n = 10; n < 60; ++n)
        records.push_back(record(QStringLiteral("Nome%1").arg(n), "Roma"));
    put(records);
    constexpr quint64 kBox = 500000;
    constexpr quint64 kRows = kBox + 40;
    enum class Target { Entry, Stop };
    const struct {
        const char *what;
        Target target;
        quint64 first;                 // when the (first) press was made
        std::optional<quint64> second; // a double click's second press
        int selected;
    } cases[] = {
        {"a click on an entry", Target::Entry, kBox + 5, std::nullopt, -1},
        {"a double click on an entry", Target::Entry, kBox + 5, kBox + 20, -1},
        {"a click on the stop button's place", Target::Stop, kBox + 10, std::nullopt, -1},
        {"a click in the millisecond the rows were drawn in", Target::Entry, kRows, std::nullopt, -1},
        {"a double click begun before the rows, ended after", Target::Entry, kBox + 30, kRows + 5, 0},
        {"a click after the rows", Target::Entry, kRows + 1, std::nullopt, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QPoint stopAt;
        auto finder = openNotingStop(stopAt, "chiamante");
        FinderForm *form = finder.get();
        QListView *l = list(form);
        test::LateRows late(
            l, svc, kBox, kRows,
            [&] {
                const QPoint at = c.target == Target::Stop ? stopAt : entryAt(form, 0);
                postClick(form, at, c.first);
                if (c.second)
                    postClick(form, at, *c.second, true);
            },
            20);
        QTest::mouseClick(form->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return late.boxDrawnFirst(); }));
        QCoreApplication::processEvents();
        ASSERT_TRUE(l->indexAt(l->viewport()->mapFrom(form, stopAt)).isValid()); // an entry lies there
        EXPECT_TRUE(form->isVisible());                                          // no pick
        EXPECT_EQ(written("txtNome"), "");
        EXPECT_TRUE(form->findChild<QWidget *>("panContainer")->isVisible()); // not stopped
        EXPECT_EQ(test::selectedRow(l), c.selected);

        postClick(form, entryAt(form, 1), kRows + 400);
        QCoreApplication::processEvents();
        EXPECT_EQ(test::selectedRow(l), 1);
    }
}

// A click handed to the window as the platform hands it, made at `stamp`: two near in time and place make a double
// click, which the window's controls get in place of the second press.
void platformClick(QWidget *form, QPoint at, quint64 stamp)
{
    QWindow *window = form->windowHandle();
    const QPointF global = window->mapToGlobal(QPointF(at));
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        int(stamp));
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        int(stamp));
}

// The first press of a double click taken by the window while the search ran, on the criteria where the list was
// about to appear, the second made once the list was on screen: no pick, and the second press selects the entry
// under it as a press of its own. A double click made wholly on the list still picks.
TEST_F(SharedFinderForms, ADoubleClickBegunOnTheCriteriaPicksNothing)
{
    put({record("Rossi", "Roma"), record("Verdi", "Roma")});
    constexpr quint64 kOnScreen = 500000;
    svc.setInputTime(kOnScreen);
    // Where the list shows its entries, read off a finder of the same size.
    QPoint first, second;
    {
        auto probe = open<FinderForm>(description());
        QTest::mouseClick(probe->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
        first = entryAt(probe.get(), 0);
        second = entryAt(probe.get(), 1);
    }
    FinderForm *form = nullptr;
    ListDescription d = description();
    d.search = [&, search = d.search](const QStringList &typed, const scan::Progress &progress) {
        platformClick(form, first, kOnScreen - 25);
        return search(typed, progress);
    };
    auto finder = open<FinderForm>(std::move(d));
    form = finder.get();
    QTest::mouseClick(form->findChild<QAbstractButton *>("btnCerca"), Qt::LeftButton);
    platformClick(form, first, kOnScreen + 5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(written("txtNome"), "");
    EXPECT_EQ(test::selectedRow(list(form)), 0);

    platformClick(form, second, kOnScreen + 1000);
    platformClick(form, second, kOnScreen + 1030);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(written("txtNome"), "Verdi 2");
}

} // namespace
