// An archive that is there but cannot be read, met on every screen that lists or sums a whole archive of
// the warehouse, the documents and the statistics: the screen names the file, shows no entry, no total and
// no count that would read as an empty archive, and printing answers as for an empty list.
#include "app/Journey.h"
#include "common/Lists.h"
#include "common/Printing.h"
#include "statistics/StatsFixtures.h"
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>

using namespace journey;

namespace {

QString unreadable(const char *file)
{
    return QStringLiteral("Attenzione: il sistema non permette di leggere l'archivio ") + QLatin1String(file) +
           QStringLiteral(".\n\r\n\rAccertarsi di possedere i privilegi di lettura nella cartella di installazione "
                          "del programma.");
}

class UnreadableArchive;

struct Screen {
    const char *name;
    const char *archive; // the file a folder takes the place of, once the screen's opener is on screen
    // Reaches the opener from the start menu; returns it.
    std::function<QWidget *(UnreadableArchive &)> opener;
    // Opens the screen from the opener and checks what it shows, the warning being expected.
    std::function<void(UnreadableArchive &, QWidget *opener)> open;
};

class UnreadableArchive : public ProgramTest<::testing::TestWithParam<Screen>>
{
    using Base = ProgramTest<::testing::TestWithParam<Screen>>;

public:
    // What the rows of the table reach through the fixture.
    using Base::form;
    using Base::svc;

protected:
    void SetUp() override
    {
        svc.setNow(QDateTime(QDate(2031, 3, 7), QTime(9, 30, 0)));
        deliverAccessFile();
        const std::vector<stats_test::Doc> open = {{"1", "10/01/2031", nullptr, "100", "22", false}};
        for (const char *year : {"2031.fat", "2031.ric", "2031.pre"})
            folder.write(QLatin1String(year), stats_test::archive(open));
        folder.write(QStringLiteral("Magazzino.pro"), QByteArray());
        startProgram();
    }

public:
    // The archive replaced by a folder of the same name.
    void makeUnreadable(const char *file)
    {
        const QString path = folder.file(QLatin1String(file));
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(path));
    }

    QWidget *fromStartMenu(const char *tile, const char *module)
    {
        click(form("frmAvvio"), QLatin1String(tile));
        return form(module);
    }

    // A document editor with this year's archive open.
    QWidget *editor(const char *tile, const char *module)
    {
        QWidget *e = fromStartMenu(tile, module);
        click(e, QStringLiteral("btnApri"));
        return e;
    }

    // Opens the dialog by the opener's button and runs inside while it is on screen.
    void throughDialog(QWidget *opener, const char *button, const std::function<void(QDialog &)> &inside)
    {
        const QStringList opened = withDialog([&] { click(opener, QLatin1String(button)); }, inside);
        EXPECT_EQ(opened.size(), 1) << button;
    }

    // A list window: nothing listed, find-next and printing answer as for an empty list.
    void expectEmptyListForm(QDialog &d)
    {
        EXPECT_TRUE(entries(&d).isEmpty());
        svc.expectMessage(lists::kListaVuotaRicerca);
        click(&d, QStringLiteral("btnTrova"));
        svc.expectMessage(kListaVuotaStampa);
        click(&d, QStringLiteral("btnStampa"));
    }

    // A finder: the search names the archive and the criteria stay for another try.
    void expectSearchTold(QDialog &d, const char *file)
    {
        svc.expectWarning(unreadable(file));
        click(&d, QStringLiteral("btnCerca"));
        EXPECT_TRUE(control(&d, QStringLiteral("panAvvio"))->isVisible());
        EXPECT_FALSE(control(&d, QStringLiteral("panContainer"))->isVisible());
    }

    // A summary: no entry, no count, no sum; find-next and printing answer in the notice dialog.
    void expectNoSummary(QDialog &d)
    {
        auto *list = qobject_cast<QListWidget *>(control(&d, QStringLiteral("lstRecords")));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(shown(&d, QStringLiteral("panInfo")), QString());
        for (const char *sum : {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"})
            EXPECT_EQ(shown(&d, QLatin1String(sum)), QString()) << sum;
    }
};

const Screen kScreens[] = {
    {"Inventory", "Magazzino.pro",
     [](UnreadableArchive &t) { return t.fromStartMenu("imgInventario", "frmMenuRiepilogo"); },
     [](UnreadableArchive &t, QWidget *menu) {
         t.svc.expectWarning(unreadable("Magazzino.pro"));
         t.throughDialog(menu, "btnVisualizza", [&](QDialog &d) {
             auto *list = qobject_cast<QListWidget *>(control(&d, QStringLiteral("lstRecords")));
             ASSERT_NE(list, nullptr);
             EXPECT_EQ(list->count(), 0);
             EXPECT_EQ(shown(&d, QStringLiteral("lblTotale")), QString());
             EXPECT_EQ(shown(&d, QStringLiteral("panInfo")), QString());
             EXPECT_EQ(shown(&d, QStringLiteral("titTipologia")), QStringLiteral("Tutti gli articoli in magazzino."));
             t.svc.expectNotice(lists::kListaVuotaRicerca);
             click(&d, QStringLiteral("btnTrova"));
             t.svc.expectNotice(kListaVuotaStampa);
             click(&d, QStringLiteral("btnStampa"));
             click(&d, QStringLiteral("btnEsci"));
         });
     }},
    {"LowStock", "Magazzino.pro", [](UnreadableArchive &t) { return t.fromStartMenu("imgMagazzino", "frmMagazzino"); },
     [](UnreadableArchive &t, QWidget *editor) {
         t.svc.expectWarning(unreadable("Magazzino.pro"));
         t.throughDialog(editor, "cmdSottoscorta", [&](QDialog &d) { t.expectEmptyListForm(d); });
     }},
    {"UnpaidInvoices", "2031.fat", [](UnreadableArchive &t) { return t.editor("imgFatture", "frmFatture"); },
     [](UnreadableArchive &t, QWidget *editor) {
         t.svc.expectWarning(unreadable("2031.fat"));
         t.throughDialog(editor, "cmdSospese", [&](QDialog &d) { t.expectEmptyListForm(d); });
     }},
    {"UnpaidReceipts", "2031.ric", [](UnreadableArchive &t) { return t.editor("imgRicevute", "frmRicevute"); },
     [](UnreadableArchive &t, QWidget *editor) {
         t.svc.expectWarning(unreadable("2031.ric"));
         t.throughDialog(editor, "cmdSospese", [&](QDialog &d) { t.expectEmptyListForm(d); });
     }},
    {"PendingQuotes", "2031.pre", [](UnreadableArchive &t) { return t.editor("imgPreventivi", "frmPreventivi"); },
     [](UnreadableArchive &t, QWidget *editor) {
         t.svc.expectWarning(unreadable("2031.pre"));
         t.throughDialog(editor, "cmdSospese", [&](QDialog &d) { t.expectEmptyListForm(d); });
     }},
    {"AnnualSummary", "2031.ric", [](UnreadableArchive &t) { return t.editor("imgRicevute", "frmRicevute"); },
     [](UnreadableArchive &t, QWidget *editor) {
         t.svc.expectWarning(unreadable("2031.ric"));
         t.throughDialog(editor, "cmdRiepAnnuale", [&](QDialog &d) {
             t.expectNoSummary(d);
             t.svc.expectNotice(kListaVuotaStampa);
             click(&d, QStringLiteral("btnStampa"));
         });
     }},
    {"MonthlySummary", "2031.fat", [](UnreadableArchive &t) { return t.editor("imgFatture", "frmFatture"); },
     [](UnreadableArchive &t, QWidget *editor) {
         t.throughDialog(editor, "cmdRiepMensile", [&](QDialog &d) {
             t.svc.expectWarning(unreadable("2031.fat"));
             click(&d, QStringLiteral("btnVisualizza"));
             // The choice stays, for another try once the archive is mended.
             EXPECT_TRUE(control(&d, QStringLiteral("panSelezione"))->isVisible());
             EXPECT_FALSE(control(&d, QStringLiteral("panContainer"))->isVisible());
             t.expectNoSummary(d);
         });
     }},
    {"ArticleFinder", "Magazzino.pro",
     [](UnreadableArchive &t) { return t.fromStartMenu("imgMagazzino", "frmMagazzino"); },
     [](UnreadableArchive &t, QWidget *editor) {
         t.throughDialog(editor, "cmdTrova", [&](QDialog &d) { t.expectSearchTold(d, "Magazzino.pro"); });
     }},
    {"InvoiceFinder", "2031.fat", [](UnreadableArchive &t) { return t.editor("imgFatture", "frmFatture"); },
     [](UnreadableArchive &t, QWidget *editor) {
         t.throughDialog(editor, "cmdTrova", [&](QDialog &d) { t.expectSearchTold(d, "2031.fat"); });
     }},
    {"QuoteImport", "2031.pre", [](UnreadableArchive &t) { return t.editor("imgFatture", "frmFatture"); },
     [](UnreadableArchive &t, QWidget *editor) {
         t.throughDialog(editor, "cmdImporta", [&](QDialog &d) {
             auto *year = qobject_cast<QLineEdit *>(control(&d, QStringLiteral("txtAnno")));
             ASSERT_NE(year, nullptr);
             year->clear();
             QTest::keyClicks(year, QStringLiteral("2031"));
             click(&d, QStringLiteral("btnApri"));
             t.expectSearchTold(d, "2031.pre");
         });
     }},
    {"Statistics", "2031.fat",
     [](UnreadableArchive &t) {
         QWidget *menu = t.fromStartMenu("imgStatistiche", "frmMenuStats");
         click(menu, QStringLiteral("btnStatsFatture"));
         return t.form("frmStatistiche");
     },
     [](UnreadableArchive &t, QWidget *charts) {
         t.svc.expectWarning(unreadable("2031.fat"));
         click(charts, QStringLiteral("btnApri"));
         // No chart of twelve zeros: the year stays to be opened again.
         EXPECT_TRUE(control(charts, QStringLiteral("panAvvio"))->isVisible());
         EXPECT_FALSE(control(charts, QStringLiteral("panContainer"))->isVisible());
     }},
};

} // namespace

TEST_P(UnreadableArchive, IsNamedAndNeverShownAsAnEmptyArchive)
{
    ASSERT_NO_FATAL_FAILURE(logInToStartMenu());
    QWidget *opener = GetParam().opener(*this);
    ASSERT_NE(opener, nullptr);
    ASSERT_NO_FATAL_FAILURE(makeUnreadable(GetParam().archive));
    GetParam().open(*this, opener);
    EXPECT_FALSE(svc.pending());
}

INSTANTIATE_TEST_SUITE_P(Screens, UnreadableArchive, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen> &info) { return std::string(info.param.name); });
