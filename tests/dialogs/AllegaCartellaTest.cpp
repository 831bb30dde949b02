// The attachments dialog writes into the editor named by the caller tag, by control name. Each
// caller here is a bare window with the six hidden labels, registered under the editor's global name.
#include "dialogs/AllegaCartella.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "dialogs/Allegati.h"
#include "dialogs/Apri.h"
#include "dialogs/Register.h"
#include "support/FakeServices.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The six slot labels in slot order: file then description, for slots 1 to 3. Index i here lines
// up with index i of the values that fill() and the tests use.
const QStringList kLabels = {QStringLiteral("lblFile01"), QStringLiteral("lblDesc01"), QStringLiteral("lblFile02"),
                             QStringLiteral("lblDesc02"), QStringLiteral("lblFile03"), QStringLiteral("lblDesc03")};
// Editors a tag can target. Each is registered under its global module name.
const QStringList kEditors = {QStringLiteral("frmAnagrafica"), QStringLiteral("frmMagazzino"),
                              QStringLiteral("frmTipo1"),      QStringLiteral("frmTipo2"),
                              QStringLiteral("frmTipo3"),      QStringLiteral("frmTipo4")};

// Every control of every editor with its text, to see exactly what changed.
using Snapshot = std::map<QString, QString>;

class DialogsAttachments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialogs::registerForms();
        for (const QString &name : kEditors) {
            auto editor = std::make_unique<QWidget>();
            // Each label starts with its own "form.label" text, so every label holds a distinct
            // value and any write shows up in a snapshot. lblPosizione is added so a test can see
            // that it stays untouched.
            for (const QString &label : kLabels + QStringList{QStringLiteral("lblPosizione")}) {
                auto *l = new QLabel(editor.get());
                l->setObjectName(label);
                l->setText(name + QLatin1Char('.') + label);
                l->hide();
            }
            // The registry only holds the pointer; the widgets belong to editors_, which lives as
            // long as the fixture.
            forms::registerModule(name, editor.get());
            editors_[name] = std::move(editor);
        }
    }
    // Drops the registered pointers before editors_ frees the widgets at the end of the test.
    void TearDown() override { forms::clearModules(); }

    QWidget *editor(const QString &name) { return editors_.at(name).get(); }
    QString text(const QString &form, const QString &control) { return forms::controlText(editor(form), control); }
    Snapshot snapshot()
    {
        Snapshot s;
        for (const auto &[name, w] : editors_)
            for (QLabel *l : w->findChildren<QLabel *>())
                s[name + QLatin1Char('.') + l->objectName()] = l->text();
        return s;
    }
    static QLineEdit *edit(QDialog &d, const QString &name) { return d.findChild<QLineEdit *>(name); }
    static QPushButton *button(QDialog &d, const QString &name) { return d.findChild<QPushButton *>(name); }
    // Needs six values in the order file 1, description 1, file 2 and so on. Indices 2*i and 2*i+1
    // reach index 5.
    static void fill(QDialog &d, const QStringList &values) // txtFile01, txtDesc01, txtFile02 ...
    {
        for (int i = 0; i < 3; ++i) {
            edit(d, QStringLiteral("txtFile0%1").arg(i + 1))->setText(values[2 * i]);
            edit(d, QStringLiteral("txtDesc0%1").arg(i + 1))->setText(values[2 * i + 1]);
        }
    }

    std::map<QString, std::unique_ptr<QWidget>> editors_;
};

} // namespace

TEST_F(DialogsAttachments, EveryTagWritesItsOwnEditorAndNoOther)
{
    test::FakeServices svc;
    // One pass per known caller. The expected snapshot is taken anew each time, so writes from
    // earlier passes are part of it.
    for (const auto &caller : allegati::callers()) {
        SCOPED_TRACE(caller.tag.toStdString());
        Snapshot expected = snapshot();
        TfrmAllegaCartella dlg;
        dlg.findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(caller.tag);
        // The values have blanks at the ends, a description without a file, and a file without a
        // description.
        fill(dlg,
             {QStringLiteral(" /home/tecnico/Documenti/schema 1.pdf "), QStringLiteral("  Schema idraulico "),
              QString(), QStringLiteral("descrizione senza file"), QStringLiteral("/srv/foto/caldaia.jpg"), QString()});
        dlg.show();
        QTest::mouseClick(button(dlg, QStringLiteral("btnApplica")), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());

        // What the labels must hold after Apply. Blanks at the ends are trimmed, and empty fields
        // overwrite the label's previous text with empty.
        const QStringList written = {QStringLiteral("/home/tecnico/Documenti/schema 1.pdf"),
                                     QStringLiteral("Schema idraulico"),
                                     QString(),
                                     QStringLiteral("descrizione senza file"),
                                     QStringLiteral("/srv/foto/caldaia.jpg"),
                                     QString()};
        // Only the six labels of the caller's own form may change; every other label, and
        // lblPosizione, keeps its text.
        for (int i = 0; i < 6; ++i)
            expected[caller.form + QLatin1Char('.') + kLabels[i]] = written[i];
        EXPECT_EQ(snapshot(), expected);
    }
    // A plain apply raises no message and no file dialog.
    EXPECT_TRUE(svc.calls().empty());
}

TEST_F(DialogsAttachments, UnknownTagWritesNothingAndStaysOpen)
{
    test::FakeServices svc;
    const Snapshot before = snapshot();
    // Tags are matched by case: "Anagrafica" and "Tipo1" do not count as callers, and neither does
    // "fatture", which is only a finder tag. Each leaves the dialog open.
    for (const QString &tag : {QStringLiteral("Anagrafica"), QStringLiteral("tipo5"), QStringLiteral("fatture"),
                               QStringLiteral("Tipo1"), QString()}) {
        TfrmAllegaCartella dlg;
        dlg.findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(tag);
        fill(dlg, {QStringLiteral("/a.pdf"), QStringLiteral("a"), QStringLiteral("/b.pdf"), QStringLiteral("b"),
                   QStringLiteral("/c.pdf"), QStringLiteral("c")});
        dlg.show();
        QTest::mouseClick(button(dlg, QStringLiteral("btnApplica")), Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible()) << tag.toStdString();
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(svc.calls().empty());
}

TEST_F(DialogsAttachments, OpenerPrefillsTrimmedLabelsAndTheTagWithBlanksStillMatches)
{
    test::FakeServices svc;
    QWidget *tipo2 = editor(QStringLiteral("frmTipo2"));
    // The labels are given blanks and a tab at the ends, and file 3 holds just a space.
    forms::setControlText(tipo2, QStringLiteral("lblFile01"), QStringLiteral("  /mnt/archivio/libretto.pdf\t"));
    forms::setControlText(tipo2, QStringLiteral("lblDesc01"), QStringLiteral(" Libretto "));
    forms::setControlText(tipo2, QStringLiteral("lblFile02"), QString());
    forms::setControlText(tipo2, QStringLiteral("lblDesc02"), QStringLiteral("Vecchia foto"));
    forms::setControlText(tipo2, QStringLiteral("lblFile03"), QStringLiteral(" "));
    forms::setControlText(tipo2, QStringLiteral("lblDesc03"), QString());
    const Snapshot before = snapshot();

    QStringList prefilled;
    std::vector<bool> apri;
    // setDialogRunner hands back the runner it replaces, which is put back after the call. The
    // runner records what the dialog was opened with and then presses Apply.
    const auto previous = forms::setDialogRunner([&](QDialog &d) {
        for (const QString &n : {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}) {
            prefilled << edit(d, QStringLiteral("txtFile") + n)->text()
                      << edit(d, QStringLiteral("txtDesc") + n)->text();
            apri.push_back(button(d, QStringLiteral("btnApri") + n)->isEnabled());
        }
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("lblMemory"))->text(), QStringLiteral(" tipo2 "));
        QTest::mouseClick(button(d, QStringLiteral("btnApplica")), Qt::LeftButton);
    });
    // The tag is passed with its blanks, and the editor is still found.
    dialogs::ApriAllegaCartella(tipo2, QStringLiteral(" tipo2 "));
    forms::setDialogRunner(previous);

    EXPECT_EQ(prefilled, (QStringList{QStringLiteral("/mnt/archivio/libretto.pdf"), QStringLiteral("Libretto"),
                                      QString(), QStringLiteral("Vecchia foto"), QString(), QString()}));
    // Apri is enabled only where the file box is not empty after trimming: slot 2 is empty and
    // slot 3's lone space trims to nothing.
    EXPECT_EQ(apri, (std::vector<bool>{true, false, false}));
    Snapshot expected = before;
    // Applying writes back the trimmed texts. So file 1, description 1 and file 3 change, while
    // "Vecchia foto" and the empty file 2 stay the same.
    expected[QStringLiteral("frmTipo2.lblFile01")] = QStringLiteral("/mnt/archivio/libretto.pdf");
    expected[QStringLiteral("frmTipo2.lblDesc01")] = QStringLiteral("Libretto");
    expected[QStringLiteral("frmTipo2.lblFile03")] = QString();
    EXPECT_EQ(snapshot(), expected);
}

TEST_F(DialogsAttachments, AnnullaWritesNothing)
{
    test::FakeServices svc;
    const Snapshot before = snapshot();
    TfrmAllegaCartella dlg;
    dlg.findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(QStringLiteral("anagrafica"));
    fill(dlg, {QStringLiteral("/x"), QStringLiteral("x"), QStringLiteral("/y"), QStringLiteral("y"),
               QStringLiteral("/z"), QStringLiteral("z")});
    dlg.show();
    QTest::mouseClick(button(dlg, QStringLiteral("btnAnnulla")), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DialogsAttachments, BrowseClearAndOpen)
{
    test::FakeServices svc;
    TfrmAllegaCartella dlg;
    dlg.findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(QStringLiteral("magazzino"));
    edit(dlg, QStringLiteral("txtDesc02"))->setText(QStringLiteral("Scheda tecnica"));
    dlg.show();
    QLineEdit *file2 = edit(dlg, QStringLiteral("txtFile02"));
    QPushButton *apri2 = button(dlg, QStringLiteral("btnApri02"));
    // The file box is read-only, so a path can enter it only through "Sfoglia". Apri stays off
    // while the box is empty.
    EXPECT_TRUE(file2->isReadOnly());
    EXPECT_FALSE(apri2->isEnabled());

    svc.expectOpenFile(QStringLiteral("/home/tecnico/Cataloghi/valvola 3 vie.pdf"));
    QTest::mouseClick(button(dlg, QStringLiteral("btnSfoglia02")), Qt::LeftButton);
    EXPECT_EQ(file2->text(), QStringLiteral("/home/tecnico/Cataloghi/valvola 3 vie.pdf"));
    EXPECT_TRUE(apri2->isEnabled());
    const test::Call browse = svc.calls().back();
    EXPECT_EQ(browse.kind, test::Kind::OpenFile);
    EXPECT_EQ(browse.text, QStringLiteral("Selezionare il file da allegare:"));
    EXPECT_EQ(browse.prompt, QStringLiteral("Tutti i file (*)"));

    // An empty answer from the file dialog leaves the earlier path in place.
    svc.expectOpenFile(QString()); // Cancel keeps the path
    QTest::mouseClick(button(dlg, QStringLiteral("btnSfoglia02")), Qt::LeftButton);
    EXPECT_EQ(file2->text(), QStringLiteral("/home/tecnico/Cataloghi/valvola 3 vie.pdf"));

    QTest::mouseClick(apri2, Qt::LeftButton);
    EXPECT_EQ(svc.opened(), QStringList{QStringLiteral("/home/tecnico/Cataloghi/valvola 3 vie.pdf")});

    // The clear image empties only the file box. The description stays and Apri is turned off
    // again.
    QTest::mouseClick(dlg.findChild<QLabel *>(QStringLiteral("imgCancella02")), Qt::LeftButton);
    EXPECT_EQ(file2->text(), QString());
    EXPECT_EQ(edit(dlg, QStringLiteral("txtDesc02"))->text(), QStringLiteral("Scheda tecnica"));
    EXPECT_FALSE(apri2->isEnabled());

    QTest::mouseClick(button(dlg, QStringLiteral("btnApplica")), Qt::LeftButton);
    // Apply writes the cleared file as empty text next to the kept description.
    EXPECT_EQ(text(QStringLiteral("frmMagazzino"), QStringLiteral("lblFile02")), QString());
    EXPECT_EQ(text(QStringLiteral("frmMagazzino"), QStringLiteral("lblDesc02")), QStringLiteral("Scheda tecnica"));
}

TEST_F(DialogsAttachments, PathsTheArchiveCannotHoldAreWarnedOnceThenApplied)
{
    test::FakeServices svc;
    TfrmAllegaCartella dlg;
    dlg.findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(QStringLiteral("anagrafica"));
    const QString polish = QStringLiteral("/home/tecnico/\u0141\u00F3d\u017A/piano.pdf"); // Ł and ź: not in 1252
    const QString longPath = QStringLiteral("/") + QString(260, QLatin1Char('a')) + QStringLiteral(".pdf");
    const QString longDesc = QString(300, QLatin1Char('d'));
    // Slot 1 has characters outside code page 1252, and slot 2 has "è" and "€", which it can hold.
    // Slot 3 is 1 + 260 + 4 = 265 characters long, and description 2 has 300.
    fill(dlg,
         {polish, QString(), QStringLiteral("/home/tecnico/caff\u00E8 \u20AC.pdf"), longDesc, longPath, QString()});
    dlg.show();
    // One warning names slot 1 for its characters and slot 3 for its length. Slot 2 and the long
    // description are not mentioned.
    svc.expectWarning(QStringLiteral(
        "Attenzione: alcuni percorsi non potranno essere salvati in archivio cos\u00EC come sono.\r\n\r\n"
        "Il percorso del 1\u00B0 file allegato contiene caratteri che l'archivio non pu\u00F2 registrare: "
        "saranno salvati come \"?\".\r\n"
        "Il percorso del 3\u00B0 file allegato supera i 250 caratteri: sar\u00E0 salvato troncato.\r\n\r\n"
        "Dopo il salvataggio della scheda il pulsante Apri potrebbe non trovare pi\u00F9 questi file: si consiglia "
        "di spostarli in una cartella con un percorso pi\u00F9 breve e senza caratteri speciali e di allegarli di "
        "nuovo."));
    QTest::mouseClick(button(dlg, QStringLiteral("btnApplica")), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    // Even after the warning, every path is applied as typed.
    EXPECT_EQ(text(QStringLiteral("frmAnagrafica"), QStringLiteral("lblFile01")), polish);
    EXPECT_EQ(text(QStringLiteral("frmAnagrafica"), QStringLiteral("lblFile02")),
              QStringLiteral("/home/tecnico/caff\u00E8 \u20AC.pdf"));
    EXPECT_EQ(text(QStringLiteral("frmAnagrafica"), QStringLiteral("lblDesc02")), longDesc); // cut by the save
    EXPECT_EQ(text(QStringLiteral("frmAnagrafica"), QStringLiteral("lblFile03")), longPath);
}

TEST(DialogsAvvisoPercorsi, BoundaryOfTheField)
{
    allegati::Slots s;
    // After trimming, the path is exactly 250 characters, which is still allowed. Descriptions are
    // not measured at all, so 400 characters raise nothing.
    s.file[0] = QStringLiteral(" ") + QString(250, QLatin1Char('p')) + QStringLiteral(" "); // trimmed: 250 bytes
    s.desc[0] = QString(400, QLatin1Char('d'));
    EXPECT_EQ(allegati::avvisoPercorsi(s), std::nullopt);
    // One character more in slot 2 yields a warning naming that slot.
    s.file[1] = QString(251, QLatin1Char('p'));
    ASSERT_TRUE(allegati::avvisoPercorsi(s).has_value());
    EXPECT_TRUE(allegati::avvisoPercorsi(s)->contains(QStringLiteral("2\u00B0 file allegato supera")));
}

TEST_F(DialogsAttachments, ReturnInADescriptionPressesNoButton)
{
    test::FakeServices svc;
    TfrmAllegaCartella dlg;
    dlg.findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(QStringLiteral("anagrafica"));
    const Snapshot before = snapshot();
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QLineEdit *desc = edit(dlg, QStringLiteral("txtDesc01"));
    desc->setFocus();
    QTest::keyClicks(desc, QStringLiteral("Certificato"));
    // Return in a description box triggers no button: the dialog stays open, with no write and no
    // service call.
    QTest::keyClick(desc, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(svc.calls().empty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DialogsAttachments, EscapeAndTheWindowsCloseButtonActAsAnnulla)
{
    test::FakeServices svc;
    const Snapshot before = snapshot();
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close button");
        TfrmAllegaCartella dlg;
        dlg.findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(QStringLiteral("tipo2"));
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QLineEdit *desc = edit(dlg, QStringLiteral("txtDesc02"));
        desc->setFocus();
        QTest::keyClicks(desc, QStringLiteral("Libretto"));
        // Escape and the window's close request both close the dialog without writing.
        if (escape)
            QTest::keyClick(desc, Qt::Key_Escape);
        else
            dlg.close(); // what the window manager's close button asks for
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_TRUE(svc.calls().empty());
}

TEST_F(DialogsAttachments, ReturnOnAFocusedButtonPressesIt)
{
    // Sets Return and Enter to press whichever button has focus, for the rest of the process.
    formhelpers::returnPressesFocusedButtons();
    test::FakeServices svc;
    TfrmAllegaCartella dlg;
    dlg.findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(QStringLiteral("tipo2"));
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    edit(dlg, QStringLiteral("txtDesc02"))->setText(QStringLiteral("Libretto"));
    svc.expectOpenFile(QStringLiteral("/home/tecnico/libretto.pdf"));
    QPushButton *sfoglia = button(dlg, QStringLiteral("btnSfoglia01"));
    sfoglia->setFocus();
    // Return on the focused "Sfoglia" runs the browse, which fills file 1.
    QTest::keyClick(sfoglia, Qt::Key_Return);
    EXPECT_EQ(edit(dlg, QStringLiteral("txtFile01"))->text(), QStringLiteral("/home/tecnico/libretto.pdf"));
    QPushButton *applica = button(dlg, QStringLiteral("btnApplica"));
    applica->setFocus();
    // Keypad Enter on the focused "Applica" applies and closes the dialog, writing description 2
    // and file 1 into frmTipo2.
    QTest::keyClick(applica, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(text(QStringLiteral("frmTipo2"), QStringLiteral("lblDesc02")), QStringLiteral("Libretto"));
    EXPECT_EQ(text(QStringLiteral("frmTipo2"), QStringLiteral("lblFile01")),
              QStringLiteral("/home/tecnico/libretto.pdf"));
}
