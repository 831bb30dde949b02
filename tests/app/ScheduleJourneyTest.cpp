// The maintenance schedule end to end, through the real program: a technician enters two appointments, one
// due in three days and one next month, prints a card, closes the schedule and opens it again: the banner
// shows and the reminder sound is asked for once; then the day, month and imminent lists show the cards.
#include "BuildSettings.h"
#include "access/Access.h"
#include "app/Journey.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QCalendarWidget>
#include <QDialog>
#include <gtest/gtest.h>

using namespace journey;

namespace {

const QString kSalvata = QStringLiteral("La scheda corrente è stata salvata in archivio.");

class ScheduleJourney : public ProgramTest<>
{
protected:
    void SetUp() override { startLoggedIn(QDateTime(QDate(2031, 3, 7), QTime(8, 5, 9))); }

    // Opens the drop-down's list and clicks the item, as a user chooses a value.
    void choose(QWidget *editor, const QString &name, const QString &item)
    {
        auto *combo = qobject_cast<QComboBox *>(control(editor, name));
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        const QModelIndex index = view->model()->index(combo->findText(item), 0);
        ASSERT_TRUE(index.isValid()) << item.toStdString();
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        EXPECT_EQ(combo->currentText(), item);
    }

    void enterCard(QWidget *editor, const char *giorno, const char *mese, const char *ore, const char *avviso,
                   const char *cliente)
    {
        click(editor, QStringLiteral("cmdNuovo"));
        choose(editor, QStringLiteral("txtGiorno"), QString::fromLatin1(giorno));
        choose(editor, QStringLiteral("txtMese"), QString::fromLatin1(mese));
        choose(editor, QStringLiteral("txtOreApp"), QString::fromLatin1(ore));
        choose(editor, QStringLiteral("txtMinutiApp"), QStringLiteral("30"));
        type(editor, QStringLiteral("txtAvviso"), QString::fromLatin1(avviso));
        type(editor, QStringLiteral("txtCliente"), QString::fromLatin1(cliente));
        type(editor, QStringLiteral("txtIntervento"), QStringLiteral("Manutenzione annuale"));
        svc.expectNotice(kSalvata);
        click(editor, QStringLiteral("cmdSalva"));
        EXPECT_FALSE(svc.pending());
    }

    // The customers (column 3) of the list a start-panel button opens for the calendar's date.
    QStringList listed(QWidget *schedule, const char *button, const QDate &calendar)
    {
        qobject_cast<QCalendarWidget *>(control(schedule, QStringLiteral("calAppuntamenti")))
            ->setSelectedDate(calendar);
        QStringList out;
        forms::setDialogRunner([&](QDialog &d) {
            for (int r = 0; r < gridRows(&d); ++r)
                out << gridRow(&d, r).at(3);
        });
        click(schedule, QString::fromLatin1(button));
        forms::setDialogRunner({});
        return out;
    }
};

TEST_F(ScheduleJourney, AppointmentsAreAnnouncedListedAndPrinted)
{
    QWidget *schedule = form("frmScadenzario");
    click(form("frmAvvio"), QStringLiteral("imgScadenzario"));
    ASSERT_TRUE(schedule->isVisible());
    EXPECT_FALSE(form("frmAvvio")->isVisible());
    // Nothing is due yet: no banner, no sound, no list of imminent cards.
    EXPECT_TRUE(control(schedule, QStringLiteral("imgAssenti"))->isVisible());
    EXPECT_FALSE(control(schedule, QStringLiteral("btnOK"))->isEnabled());
    EXPECT_EQ(shown(schedule, QStringLiteral("txtAnno")), QStringLiteral("2031"));

    click(schedule, QStringLiteral("btnApri"));
    EXPECT_EQ(schedule->windowTitle(), QStringLiteral(" Orvantis Pro - Scadenzario Manutenzioni anno 2031"));
    enterCard(schedule, "10", "Marzo", "09", "5", "Rossi Mario");
    enterCard(schedule, "15", "Aprile", "14", "2", "Bianchi Anna");
    EXPECT_EQ(shown(schedule, QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(folder.read(QStringLiteral("2031.sca")).size(), 2 * 1263);

    svc.expectQuestion(QStringLiteral("Si vuole stampare la presente scheda?"), true);
    svc.expectInput(QStringLiteral("Numero copie da stampare"), QStringLiteral("1"));
    svc.expectPrintDialog(1);
    click(schedule, QStringLiteral("cmdStampa"));
    ASSERT_EQ(svc.printedFiles().size(), 1);
    EXPECT_EQ(pdfPages(svc.printedFiles().first()), 1);

    click(schedule, QStringLiteral("cmdEsci"));
    EXPECT_TRUE(form("frmAvvio")->isVisible());
    EXPECT_FALSE(schedule->isVisible());
    EXPECT_TRUE(svc.texts(test::Kind::Sound).isEmpty());

    // Reopened: the card due in three days is within its five days' warning.
    click(form("frmAvvio"), QStringLiteral("imgScadenzario"));
    EXPECT_TRUE(control(schedule, QStringLiteral("panAvvio"))->isVisible());
    EXPECT_TRUE(control(schedule, QStringLiteral("imgPresenti"))->isVisible());
    EXPECT_FALSE(control(schedule, QStringLiteral("imgAssenti"))->isVisible());
    EXPECT_TRUE(control(schedule, QStringLiteral("btnOK"))->isEnabled());
    EXPECT_EQ(svc.texts(test::Kind::Sound), QStringList({folder.file(QStringLiteral("Avviso.wav"))}));

    EXPECT_EQ(listed(schedule, "btnGiorno", QDate(2031, 3, 10)), QStringList({QStringLiteral("Rossi Mario")}));
    EXPECT_EQ(listed(schedule, "btnMese", QDate(2031, 4, 1)), QStringList({QStringLiteral("Bianchi Anna")}));
    EXPECT_EQ(listed(schedule, "btnOK", QDate(2031, 4, 1)), QStringList({QStringLiteral("Rossi Mario")}));
    EXPECT_EQ(svc.texts(test::Kind::Sound).size(), 1);
}

} // namespace
