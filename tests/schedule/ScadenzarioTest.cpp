// The schedule window driven like a user: the year, the drop-downs that take only their items, the save
// checks and the bytes saved, browsing, duplicating, the customer import through the real customer finder,
// the reminder's banner and sound, and the printed card.
#include "schedule/Scadenzario.h"
#include "ScheduleFixtures.h"
#include "ScheduleWindow.h"
#include "common/Archive.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "customers/Register.h"
#include "customers/SchedaCliente.h"
#include "schedule/Register.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/ListTesting.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>

using test::due;

namespace {

using test::child;

const QString kSalvata = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString kModificata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kAccesso = "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere "
                         "i privilegi di scrittura nella cartella di installazione del programma.";

class ScheduleWindow : public test::ScheduleWindowTest
{
protected:
    void click(const QString &name) { QTest::mouseClick(child<QAbstractButton>(form, name), Qt::LeftButton); }
    // A value chosen from a drop-down's list, as a user picks it with the mouse.
    void pick(const QString &name, const QString &item)
    {
        auto *combo = child<QComboBox>(form, name);
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        combo->setCurrentIndex(i);
    }
    void typeInto(const QString &name, const QString &text)
    {
        QWidget *w = child(form, name);
        w->setFocus();
        test::typeText(w, text);
    }
    void fillCard(const QString &giorno, const QString &mese, const QString &cliente)
    {
        pick("txtGiorno", giorno);
        pick("txtMese", mese);
        pick("txtOreApp", "09");
        pick("txtMinutiApp", "30");
        typeInto("txtAvviso", "7");
        typeInto("txtCliente", cliente);
    }
    QString text(const QString &name) { return forms::controlText(form, name); }
    QByteArray archive() const { return folder.read("2026.sca"); }
};

TEST_F(ScheduleWindow, AYearOfFourDigitsOpensTheEditorOnANewCard)
{
    show();
    EXPECT_EQ(form->windowTitle(), " Orvantis Pro - Scadenzario Manutenzioni");
    EXPECT_EQ(text("txtAnno"), "2026");
    EXPECT_EQ(QApplication::focusWidget(), child(form, "txtAnno"));
    auto *anno = child<QLineEdit>(form, "txtAnno");
    anno->selectAll();
    QTest::keyClicks(anno, "2a0/2");
    EXPECT_EQ(anno->text(), "202");
    svc.expectWarning("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    click("btnApri");
    EXPECT_TRUE(child(form, "panAvvio")->isVisible());

    QTest::keyClicks(anno, "7");
    QTest::keyClick(anno, Qt::Key_Return); // Enter goes on to "Apri"
    EXPECT_EQ(QApplication::focusWidget(), child(form, "btnApri"));
    click("btnApri");
    EXPECT_FALSE(child(form, "panAvvio")->isVisible());
    EXPECT_TRUE(child(form, "panScheda")->isVisible());
    EXPECT_EQ(form->windowTitle(), " Orvantis Pro - Scadenzario Manutenzioni anno 2027");
    EXPECT_EQ(text("lblFile"), QDir(folder.path()).filePath("2027.sca"));
    EXPECT_EQ(text("lblAnno"), "2027");
    EXPECT_EQ(text("txtOreApp"), "00");
    EXPECT_EQ(text("txtMinutiApp"), "00");
    EXPECT_EQ(QApplication::focusWidget(), child(form, "txtGiorno"));
    EXPECT_FALSE(QFile::exists(folder.file("2027.sca")));
}

TEST_F(ScheduleWindow, DropDownsTakeOnlyEditingKeysAndTheirItems)
{
    openYear();
    auto *giorno = child<QComboBox>(form, "txtGiorno");
    giorno->setFocus();
    QTest::keyClicks(giorno, "05x");
    EXPECT_EQ(giorno->currentText(), "");
    pick("txtGiorno", "12");
    QTest::keyClick(giorno, Qt::Key_End);
    QTest::keyClick(giorno, Qt::Key_Backspace);
    EXPECT_EQ(giorno->currentText(), "1");
    // Leaving with a text that is not an item blanks it; Enter moves on to the month.
    QTest::keyClick(giorno, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child(form, "txtMese"));
    EXPECT_EQ(giorno->currentText(), "");
    pick("txtMese", "Aprile");
    child(form, "txtCliente")->setFocus();
    EXPECT_EQ(text("txtMese"), "Aprile");
    // The list keys pick values without the mouse: Down and Up step through the items, Alt+Down opens the list.
    auto *mese = child<QComboBox>(form, "txtMese");
    QTest::keyClick(mese, Qt::Key_Down);
    EXPECT_EQ(mese->currentText(), "Maggio");
    QTest::keyClick(mese, Qt::Key_Up);
    QTest::keyClick(mese, Qt::Key_Up);
    EXPECT_EQ(mese->currentText(), "Marzo");
    QTest::keyClick(mese, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(mese->view()->isVisible());
    mese->hidePopup();
    // The warning days take digits only.
    typeInto("txtAvviso", "1a,5");
    EXPECT_EQ(text("txtAvviso"), "15");
}

// The year box takes a paste only when it is a whole number (blanks around it aside): a comma, a sign, a point
// or a letter is never dropped to make a year of the rest. The box keeps its year and its selection, and "Apri"
// opens the year it shows.
TEST_F(ScheduleWindow, TheYearBoxTakesOnlyAPastedWholeNumber)
{
    show();
    auto *anno = child<QLineEdit>(form, "txtAnno");
    test::expectYearBoxTakesOnlyAPastedWholeNumber(anno);
    click("btnApri");
    EXPECT_EQ(form->windowTitle(), " Orvantis Pro - Scadenzario Manutenzioni anno 2026");
    EXPECT_EQ(text("lblFile"), QDir(folder.path()).filePath("2026.sca"));
}

// The warning days take a paste only when it is a whole number (blanks around it aside); any other paste leaves
// the days the box had, selected, and the card is saved with the days the box shows.
TEST_F(ScheduleWindow, TheWarningDaysTakeOnlyAPastedWholeNumber)
{
    openYear();
    fillCard("05", "Marzo", "Rossi Mario");
    auto *avviso = child<QLineEdit>(form, "txtAvviso");
    avviso->setFocus();
    test::expectPastesRefused(avviso, test::kNoNumberPastes + test::kCommaPastes);
    test::pasteOver(avviso, " 12 ");
    EXPECT_EQ(avviso->text(), "12");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    EXPECT_EQ(archive().mid(42, 4), QByteArray("\x02"
                                               "12\0",
                                               4));
}

TEST_F(ScheduleWindow, SavingAppendsThenOverwritesTheSameRecord)
{
    openYear();
    fillCard("05", "Marzo", "Rossi Mario");
    child<QAbstractButton>(form, "chkConfermato")->setChecked(true);
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), "1");
    EXPECT_EQ(text("lblData"), "05/03/2026");
    EXPECT_EQ(text("lblOra"), "09:30");
    QByteArray bytes = archive();
    ASSERT_EQ(bytes.size(), 1263);
    EXPECT_EQ(bytes.mid(19, 11), QByteArray("\x0a"
                                            "05/03/2026"));
    EXPECT_EQ(bytes.mid(36, 6), QByteArray("\x05"
                                           "09:30"));
    EXPECT_EQ(bytes.mid(14, 5), QByteArray("\x04"
                                           "2026"));
    EXPECT_EQ(bytes.mid(1257, 3), QByteArray("\x02"
                                             "S\xEC"));
    EXPECT_EQ(bytes.mid(1260, 3), QByteArray("\x02"
                                             "No"));

    typeInto("txtNote", "citofonare");
    svc.expectNotice(kModificata);
    click("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), "1");
    bytes = archive();
    ASSERT_EQ(bytes.size(), 1263);
    EXPECT_EQ(test::recordOf(bytes, 1).get("Note"), "citofonare");
}

// After a save the card shows what the archive holds: text stored as "?" shows as "?", so a list or a print
// made next is the stored card.
TEST_F(ScheduleWindow, TheCardShowsWhatWasStored)
{
    openYear();
    fillCard("05", "Marzo", "");
    child(form, "txtCliente")->setFocus();
    for (const QChar c : QString::fromUtf8("Łukasz→"))
        QTest::sendKeyEvent(QTest::Click, child(form, "txtCliente"), Qt::Key_unknown, QString(c), Qt::NoModifier);
    typeInto("txtNote", "  citofonare");
    svc.expectMessage(msg::kCaratteriNonArchiviabili);
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    const Record stored = test::recordOf(archive(), 1);
    EXPECT_EQ(stored.get("Cliente"), "?ukasz?");
    EXPECT_EQ(text("txtCliente"), "?ukasz?");
    EXPECT_EQ(text("txtNote"), "citofonare");
    EXPECT_EQ(text("txtGiorno"), "05");
    EXPECT_EQ(text("txtMese"), "Marzo");
    EXPECT_EQ(text("lblPosizione"), "1");
}

TEST_F(ScheduleWindow, AnImpossibleDateIsRefusedAndNothingIsWritten)
{
    openYear("2027");
    fillCard("31", "Aprile", "Rossi");
    svc.expectMessage("Attenzione: la data 31/04/2027 non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                      "indicare una data valida.");
    click("cmdSalva");
    EXPECT_EQ(QApplication::focusWidget(), child(form, "txtGiorno"));
    EXPECT_EQ(text("lblPosizione"), "");
    EXPECT_EQ(folder.read("2027.sca").size(), 0);
}

TEST_F(ScheduleWindow, ARequiredFieldMissingWarnsAndFocusesIt)
{
    openYear();
    pick("txtGiorno", "05");
    pick("txtMese", "Marzo");
    svc.expectWarning("Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.");
    click("cmdSalva");
    EXPECT_EQ(QApplication::focusWidget(), child(form, "txtAvviso"));
}

// The warning comes up as a window and takes the focus without leaving the hour: behind it the box still
// shows the "0" the warning speaks of. Moving on to another box blanks it, as leaving does.
TEST_F(ScheduleWindow, AWarningOverTheHourLeavesTheHourAsTyped)
{
    openYear();
    fillCard("05", "Marzo", "Rossi");
    auto *ore = child<QComboBox>(form, "txtOreApp");
    ore->setFocus();
    QTest::keyClick(ore, Qt::Key_End);
    QTest::keyClick(ore, Qt::Key_Backspace);
    ASSERT_EQ(text("txtOreApp"), "0");
    svc.setPromptWindows(true);
    QString behind;
    svc.setWhileShown([&](const test::Call &) { behind = text("txtOreApp"); });
    svc.expectWarning("Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due "
                      "cifre.");
    click("cmdSalva");
    EXPECT_EQ(behind, "0");
    ASSERT_TRUE(svc.waitForWindowBack());
    EXPECT_EQ(text("txtOreApp"), "0");
    EXPECT_EQ(QApplication::focusWidget(), child(form, "txtOreApp"));
    EXPECT_EQ(archive().size(), 0);

    child(form, "txtCliente")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(text("txtOreApp"), "");
}

TEST_F(ScheduleWindow, AReadOnlyFolderAtSaveShowsTheErrorAndKeepsTheCard)
{
    openYear();
    fillCard("05", "Marzo", "Rossi");
    test::Unprivileged user({folder.path(), folder.file("2026.sca")});
    if (!user.enforced())
        GTEST_SKIP() << test::Unprivileged::kNotEnforced;
    svc.expectError(kAccesso);
    click("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), "");
    EXPECT_EQ(text("txtCliente"), "Rossi");
}

// The disk fills up while the card is written: the message says so, the card keeps no position, and
// the archive and its folder are as before, so that saving again once there is room stores it once.
TEST_F(ScheduleWindow, AFullDiskAtSaveSaysSoAndTheCardIsStoredOnceWhenSavedAgain)
{
    openYear();
    fillCard("05", "Marzo", "Rossi");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    child<QAbstractButton>(form, "cmdNuovo")->click();
    fillCard("06", "Marzo", "Bianchi");
    const QByteArray before = archive();
    const QString path = folder.file("2026.sca");
    setDiskFaultHook([path](const QString &file, qint64, qint64 length) -> std::optional<DiskFault> {
        if (file == path && length > 0)
            return DiskFault{700, ENOSPC};
        return std::nullopt;
    });
    svc.expectWarning(msg::kDiscoPieno);
    click("cmdSalva");
    setDiskFaultHook({});
    EXPECT_EQ(text("lblPosizione"), "");
    EXPECT_EQ(archive(), before);
    EXPECT_FALSE(QFile::exists(path + ".jnl"));

    svc.expectNotice(kSalvata);
    click("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), "2");
    ASSERT_EQ(archive().size(), 2 * 1263);
    EXPECT_EQ(test::recordOf(archive(), 2).get("Cliente"), "Bianchi");
}

TEST_F(ScheduleWindow, DuplicateMakesARecurringAppointment)
{
    openYear();
    svc.expectWarning("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
                      "inserita in archivio.");
    click("cmdDuplica");
    fillCard("05", "Marzo", "Rossi");
    typeInto("txtIntervento", "Controllo fumi");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    svc.expectNotice("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                     "Salva per inserire la scheda in archivio.");
    click("cmdDuplica");
    EXPECT_EQ(text("lblPosizione"), "");
    EXPECT_EQ(text("txtGiorno"), "");
    EXPECT_EQ(text("txtMese"), "");
    EXPECT_EQ(text("txtOreApp"), "00");
    EXPECT_EQ(text("txtIntervento"), "Controllo fumi");
    pick("txtGiorno", "05");
    pick("txtMese", "Giugno");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), "2");
    const QByteArray bytes = archive();
    ASSERT_EQ(bytes.size(), 2 * 1263);
    const Record first = test::recordOf(bytes, 1), second = test::recordOf(bytes, 2);
    EXPECT_EQ(second.get("Data"), "05/06/2026");
    EXPECT_EQ(second.get("Ora"), "00:00");
    for (const char *same : {"Cliente", "Intervento", "Avviso", "Confermato"})
        EXPECT_EQ(first.get(same), second.get(same)) << same;
}

TEST_F(ScheduleWindow, ArrowsLoadRecordsAndNextOnANewCardShowsTheFirst)
{
    Record r = due("05/03/2026", "09:30", "7", "Rossi");
    r.set("Confermato", "Sì");
    folder.write("2026.sca", test::archiveBytes({r, due("06/03/2026", "10:00", "0", "Bianchi")}));
    openYear();
    click("cmdAvanti");
    EXPECT_EQ(text("lblPosizione"), "1");
    EXPECT_EQ(text("txtCliente"), "Rossi");
    EXPECT_EQ(text("txtMese"), "Marzo");
    EXPECT_TRUE(forms::controlChecked(form, "chkConfermato"));
    click("cmdUltimo");
    EXPECT_EQ(text("txtCliente"), "Bianchi");
    EXPECT_FALSE(forms::controlChecked(form, "chkConfermato"));
    click("cmdAvanti"); // on the last card: nothing, said by nobody
    EXPECT_EQ(text("lblPosizione"), "2");
}

TEST_F(ScheduleWindow, CustomerImportThroughTheRealCustomerFinder)
{
    Record c(customers::TSchedaCliente());
    c.set("Cognome", QString(30, 'C'));
    c.set("Nome", QString(30, 'N'));
    c.set("Recapito", "333 1234567");
    c.set("Impianto", "Bruciatori");
    c.set("Fabbricante", "Ferroli");
    c.set("Modello", "Bluehelix");
    c.set("Matricola", "M-77");
    c.set("Indirizzo", "Via Roma");
    c.set("Num", "12");
    c.set("Comune", "Perugia");
    folder.write("Clienti.pro", c.bytes());
    openYear();
    typeInto("txtIntervento", "Pulizia");
    QStringList opened;
    forms::setDialogRunner([&](QDialog &finder) {
        opened << forms::controlText(&finder, "lblMemory");
        QTest::mouseClick(child<QAbstractButton>(&finder, "btnCerca"), Qt::LeftButton);
        auto *list = child<QListView>(&finder, "lstRecords");
        ASSERT_EQ(test::rowCount(list), 1);
        const QPoint at = test::rowRect(list, 0).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    click("cmdImporta");
    EXPECT_EQ(opened, QStringList({"scadenzario"}));
    // 61 characters, shown whole.
    EXPECT_EQ(text("txtCliente"), QString(30, 'C') + " " + QString(30, 'N'));
    EXPECT_EQ(text("txtRecapito"), "333 1234567");
    EXPECT_EQ(text("txtImpianto"), "Bruciatori");
    EXPECT_EQ(text("txtFabbricante"), "Ferroli Bluehelix");
    EXPECT_EQ(text("txtMatricola"), "M-77");
    EXPECT_EQ(text("txtIndirizzo"), "Via Roma 12 Perugia");
    EXPECT_EQ(text("txtIntervento"), "Pulizia"); // nothing else of the card changes
    EXPECT_EQ(text("lblPosizione"), "");
    EXPECT_EQ(folder.read("2026.sca").size(), 0); // nothing saved until the user saves

    pick("txtGiorno", "05");
    pick("txtMese", "Marzo");
    typeInto("txtAvviso", "0");
    svc.expectNotice(kSalvata);
    click("cmdSalva");
    EXPECT_EQ(test::recordOf(archive(), 1).get("Cliente"), QString(30, 'C') + " " + QString(19, 'N'));
}

TEST_F(ScheduleWindow, ReminderLightsTheBannerAndAsksForOnePlay)
{
    // Today is 12/12/2026 in the fake: due in three days with three days' warning.
    folder.write("2026.sca", test::archiveBytes({due("20/12/2026", "09:00", "1", "Lontano"),
                                                 due("31/04/2026", "09:00", "9", "Data rotta"),
                                                 due("15/12/2026", "09:00", "3", "Vicino")}));
    show();
    EXPECT_TRUE(child(form, "imgPresenti")->isVisible());
    EXPECT_FALSE(child(form, "imgAssenti")->isVisible());
    EXPECT_TRUE(child(form, "btnOK")->isEnabled());
    EXPECT_EQ(svc.texts(test::Kind::Sound), QStringList({folder.file("Avviso.wav")}));
}

TEST_F(ScheduleWindow, NoImminentCardMeansNoBannerNoSoundAndNoOK)
{
    folder.write("2026.sca", test::archiveBytes({due("20/12/2026", "09:00", "1", "Lontano"),
                                                 due("11/12/2026", "09:00", "30", "Passato")}));
    show();
    EXPECT_FALSE(child(form, "imgPresenti")->isVisible());
    EXPECT_TRUE(child(form, "imgAssenti")->isVisible());
    EXPECT_FALSE(child(form, "btnOK")->isEnabled());
    EXPECT_TRUE(svc.texts(test::Kind::Sound).isEmpty());
}

TEST_F(ScheduleWindow, AMissingArchiveIsCreatedEmptyAndAnUnreadableOneIsTold)
{
    show();
    EXPECT_TRUE(QFile::exists(folder.file("2026.sca")));
    EXPECT_FALSE(child(form, "btnOK")->isEnabled());
    form->hide();
    // An archive that is there and cannot be read is told, naming it; neither banner stands for its answer,
    // and OK keeps what it showed.
    QFile::remove(folder.file("2026.sca"));
    QDir(folder.path()).mkdir("2026.sca");
    child(form, "btnOK")->setEnabled(true);
    svc.expectWarning("Attenzione: il sistema non permette di leggere l'archivio 2026.sca.\n\r\n\rAccertarsi di "
                      "possedere i privilegi di lettura nella cartella di installazione del programma.");
    show();
    EXPECT_FALSE(svc.pending());
    EXPECT_FALSE(child(form, "imgAssenti")->isVisible());
    EXPECT_FALSE(child(form, "imgPresenti")->isVisible());
    EXPECT_TRUE(child(form, "btnOK")->isEnabled());
    EXPECT_TRUE(svc.texts(test::Kind::Sound).isEmpty());
}

// A year archive that is missing and cannot be created (its folder is gone) counts as the empty year it
// would have been: no imminent due dates, and nothing to tell.
TEST_F(ScheduleWindow, AMissingArchiveThatCannotBeCreatedCountsAsEmpty)
{
    child(form, "btnOK")->setEnabled(true);
    setProgramFolder(folder.file("manca"));
    show();
    EXPECT_TRUE(child(form, "imgAssenti")->isVisible());
    EXPECT_FALSE(child(form, "imgPresenti")->isVisible());
    EXPECT_FALSE(child(form, "btnOK")->isEnabled());
    EXPECT_TRUE(svc.calls().empty());
}

TEST_F(ScheduleWindow, ThePrintedCardComesFromTheScreen)
{
    openYear();
    fillCard("05", "Marzo", "Rossi Mario");
    svc.expectQuestion("Si vuole stampare la presente scheda?", true);
    svc.expectInput("Numero copie da stampare", QStringLiteral("abc"));
    svc.expectPrintDialog(1);
    click("cmdStampa");
    EXPECT_EQ(svc.jobCount(), 1);
    ASSERT_EQ(svc.printedFiles().size(), 1);
    EXPECT_GT(QFileInfo(svc.printedFiles().first()).size(), 0);
    EXPECT_EQ(folder.read("2026.sca").size(), 0);
}

} // namespace
