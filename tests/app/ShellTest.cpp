/*
 * Creates every form of the program once for the whole suite, as start-up does, and checks how the
 * start menu, the module forms and the dialogs open, close and hand data to each other. Before
 * each test, every top-level window is hidden and only the start menu is shown, so tests share the
 * forms but not their visibility. Dialogs are caught through a dialog runner that records each
 * one's class and lets a test read or fill its controls while it is still open. The callback
 * passed at creation counts how often the program ends a run, which several tests check.
 */
#include "BuildSettings.h"
#include "app/OverviewHelp.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "dialogs/Guida.h"
#include "dialogs/HelpTexts.h"
#include "dialogs/Info.h"
#include "dialogs/Splash.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// module is true for a form reached as a single long-lived instance through forms::module, and
// false for a dialog made fresh by forms::createDialog.
struct Form {
    const char *className;
    bool module;
};

// The program's 92 forms in their creation order.
const Form allForms[] = {
    {"TfrmPassword", true},
    {"TfrmAvvio", true},
    {"TfrmCambiaPassword", true},
    {"TfrmCarta", false},
    {"TfrmCodFisc", false},
    {"TfrmGuida", false},
    {"TfrmIban", false},
    {"TfrmInfo", false},
    {"TfrmPartitaIva", false},
    {"TfrmSplash", false},
    {"TfrmMagazzino", true},
    {"TfrmGiacenza", false},
    {"TfrmAllegaCartella", false},
    {"TfrmSottoscorta", false},
    {"TfrmExpMagazzino", false},
    {"TfrmTrovaMagazzino", false},
    {"TfrmMenuRiepilogo", true},
    {"TfrmRiepilogo", false},
    {"TfrmLavoro", true},
    {"TfrmAllegatoII", true},
    {"TfrmNumerazioneAllegati", false},
    {"TfrmStampaAllegatoII", false},
    {"TfrmExpAllegatiII", false},
    {"TfrmTrovaAllegatoII", false},
    {"TfrmAllegatoIII", true},
    {"TfrmTrovaAllegatoIII", false},
    {"TfrmExpAllegatiIII", false},
    {"TfrmStampaAllegatoIII", false},
    {"TfrmAllegatoIV", true},
    {"TfrmExpAllegatiIV", false},
    {"TfrmTrovaAllegatoIV", false},
    {"TfrmStampaAllegatoIV", false},
    {"TfrmAllegatoV", true},
    {"TfrmTrovaAllegatoV", false},
    {"TfrmExpAllegatiV", false},
    {"TfrmStampaAllegatoV", false},
    {"TfrmAnagrafica", true},
    {"TfrmPubblicita", false},
    {"TfrmRicontatta", false},
    {"TfrmExpClienti", false},
    {"TfrmTrovaClienti", false},
    {"TfrmFatture", true},
    {"TfrmLogo", false},
    {"TfrmImportaMagazzino", false},
    {"TfrmNumerazione", false},
    {"TfrmDatiImpianto", false},
    {"TfrmSospese", false},
    {"TfrmTrovaFatture", false},
    {"TfrmExpFatture", false},
    {"TfrmRiepAnnuale", false},
    {"TfrmRiepMensile", false},
    {"TfrmRiepTrimestrale", false},
    {"TfrmMenuStats", true},
    {"TfrmStatistiche", true},
    {"TfrmStampaFat", false},
    {"TfrmRicevute", true},
    {"TfrmTrovaRicevute", false},
    {"TfrmSospeseRic", false},
    {"TfrmExpRicevute", false},
    {"TfrmRiepMensileRic", false},
    {"TfrmRiepTrimestraleRic", false},
    {"TfrmRiepAnnualeRic", false},
    {"TfrmStatisticheRic", true},
    {"TfrmStampaRic", false},
    {"TfrmPreventivi", true},
    {"TfrmTrovaPreventivi", false},
    {"TfrmSospesePre", false},
    {"TfrmExpPreventivi", false},
    {"TfrmStampaPre", false},
    {"TfrmImportaPreventivi", false},
    {"TfrmScadenzario", true},
    {"TfrmExpImminenti", false},
    {"TfrmExpGiornaliere", false},
    {"TfrmExpMensili", false},
    {"TfrmExpScadenzario", false},
    {"TfrmConfermati", false},
    {"TfrmNonConfermati", false},
    {"TfrmRichiama", false},
    {"TfrmTrovaScadenzario", false},
    {"TfrmMenuImpianti", true},
    {"TfrmTipo1", true},
    {"TfrmExpTipo1", false},
    {"TfrmTrovaTipo1", false},
    {"TfrmTipo2", true},
    {"TfrmExpTipo2", false},
    {"TfrmTrovaTipo2", false},
    {"TfrmTipo3", true},
    {"TfrmExpTipo3", false},
    {"TfrmTrovaTipo3", false},
    {"TfrmTipo4", true},
    {"TfrmExpTipo4", false},
    {"TfrmTrovaTipo4", false},
};

// Drops the first character of the class name, for example TfrmAvvio becomes frmAvvio, the name
// under which the module instance is looked up.
QString globalName(const char *className)
{
    return QLatin1String(className).mid(1);
}

// A missing form is recorded as a test failure, but null is still returned, so callers can skip it
// instead of crashing.
QWidget *module(const QString &name)
{
    QWidget *form = forms::module(name);
    EXPECT_NE(form, nullptr) << name.toStdString();
    return form;
}

// Null when the control is missing or is not a T; both cases count as a failure.
template <class T = QWidget> T *control(QWidget *form, const QString &name)
{
    auto *w = qobject_cast<T *>(forms::control(form, name));
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void click(QWidget *form, const QString &name)
{
    // A missing button has already been reported by control, so nothing is clicked.
    if (auto *button = control<QAbstractButton>(form, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

// Every form of the program, created once for the whole run as the program does it.
class Shell : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The guard keeps a second suite set-up from creating the forms twice; TearDownTestSuite
        // clears it again.
        if (created)
            return;
        // The program folder must point at the temporary folder before the forms are created, so
        // any files they touch land there.
        folder = new test::TempFolder;
        setProgramFolder(folder->path());
        // Each end of a run increments runsEnded instead of quitting, so tests can count the ends.
        app::createForms([] { ++runsEnded; });
        created = true;
        // The windows are counted right after creation, before any test hides or shows one, so the
        // count shows what creation alone made visible.
        for (QWidget *window : QApplication::topLevelWidgets())
            visibleAfterCreation += window->isVisible() ? 1 : 0;
    }

    static void TearDownTestSuite()
    {
        // The forms are destroyed while the program folder still exists, then the folder setting
        // is cleared and the folder is freed.
        app::destroyForms();
        setProgramFolder(QString());
        delete folder;
        folder = nullptr;
        created = false;
    }

    void SetUp() override
    {
        svc.setLenient(true); // the real forms of other areas may speak when shown or closed
        // The forms are shared by all tests, so every window a previous test left open is hidden
        // first.
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        startMenu = module(QStringLiteral("frmAvvio"));
        startMenu->show();
        // Reset here, so each test counts only the run ends it causes.
        runsEnded = 0;
    }
    // Clears any runner a test left installed, for example after a failing assertion, so the next
    // test's dialogs run normally.
    void TearDown() override { forms::setDialogRunner({}); }

    // The dialogs opened while f runs, by class name, each looked at by inspect before it closes.
    QStringList dialogsOpenedBy(const std::function<void()> &f, const std::function<void(QDialog &)> &inspect = {})
    {
        // Class names are recorded in the order the dialogs open, and inspect runs while each
        // dialog is still open, since its controls cannot be read after it closes.
        QStringList opened;
        forms::setDialogRunner([&](QDialog &dialog) {
            opened.append(QLatin1String(dialog.metaObject()->className()));
            if (inspect)
                inspect(dialog);
        });
        f();
        forms::setDialogRunner({});
        return opened;
    }

    // These statics live across tests because the forms are created once; svc and startMenu are
    // set again for each test.
    static inline bool created = false;
    static inline int visibleAfterCreation = 0;
    static inline int runsEnded = 0;
    static inline test::TempFolder *folder = nullptr;
    test::FakeServices svc;
    QWidget *startMenu = nullptr;
};

TEST_F(Shell, EveryFormClassIsCreatedOnceAndNoneIsVisible)
{
    // Creating the forms must show none of them; the start menu appears only in SetUp.
    EXPECT_EQ(visibleAfterCreation, 0);
    QStringList classes;
    for (const Form &form : allForms) {
        classes.append(QLatin1String(form.className));
        if (form.module) {
            QWidget *instance = module(globalName(form.className));
            if (instance)
                EXPECT_STREQ(instance->metaObject()->className(), form.className);
        } else {
            // A dialog is created fresh and freed at the end of its loop pass, unlike module
            // instances, which stay alive.
            auto dialog = forms::createDialog(QLatin1String(form.className), startMenu);
            ASSERT_NE(dialog, nullptr) << form.className;
            EXPECT_STREQ(dialog->metaObject()->className(), form.className);
        }
    }
    // With duplicates removed the count must still be 92, so a repeated entry in the table fails
    // the check.
    classes.removeDuplicates();
    EXPECT_EQ(classes.size(), 92);
}

// A press on a control that takes no focus (an image button, a check tick, a page arrow) leaves the focus in
// the box it was in: Qt gives the focus of such a press to the nearest control around it that takes a click,
// so no form holds one around such a control (a scroll area would take it, leaving the box with no control in
// its place, and run the box's leave rule).
TEST_F(Shell, APressOnAControlThatTakesNoFocusLeavesTheFocusWhereItWas)
{
    for (const Form &form : allForms) {
        std::unique_ptr<QDialog> dialog;
        QWidget *window = nullptr;
        if (form.module) {
            window = module(globalName(form.className));
        } else {
            dialog = forms::createDialog(QLatin1String(form.className), startMenu);
            window = dialog.get();
        }
        ASSERT_NE(window, nullptr) << form.className;
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            // The form's own buttons; the inner buttons of a table or a calendar are parts of that control.
            const QString name = button->objectName();
            // A button that takes click focus receives the focus itself, so what surrounds it does
            // not matter.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || (button->focusPolicy() & Qt::ClickFocus))
                continue;
            // The walk stops at the window, so the window's own focus policy is never checked.
            for (const QWidget *around = button->parentWidget(); around && around != window;
                 around = around->parentWidget())
                EXPECT_FALSE(around->focusPolicy() & Qt::ClickFocus)
                    << form.className << ": " << around->metaObject()->className() << " around "
                    << button->objectName().toStdString();
        }
    }
}

// area names both start-menu controls, img and btn followed by the area; target is the module form
// they open.
struct Tile {
    const char *area;
    const char *target;
    bool menu; // told to come back to the start menu through its lblMemory
};

const Tile tiles[] = {
    {"Clienti", "frmAnagrafica", false},       {"Impianti", "frmMenuImpianti", true},
    {"Scadenzario", "frmScadenzario", false},  {"Magazzino", "frmMagazzino", false},
    {"Inventario", "frmMenuRiepilogo", false}, {"Lavoro", "frmLavoro", true},
    {"Preventivi", "frmPreventivi", false},    {"Ricevute", "frmRicevute", false},
    {"Fatture", "frmFatture", false},          {"Statistiche", "frmMenuStats", true},
};

TEST_F(Shell, EveryTileShowsItsFormAndClosingItShowsTheStartMenu)
{
    // Each area has an image and a button, and each one alone must open the target.
    for (const Tile &tile : tiles) {
        for (const char *prefix : {"img", "btn"}) {
            const QString control = QLatin1String(prefix) + QLatin1String(tile.area);
            QWidget *target = module(QLatin1String(tile.target));
            if (!target)
                continue;
            // A foreign tag is placed first, so the check below proves that opening from the start
            // menu rewrites it to avvio.
            if (tile.menu)
                forms::setControlText(target, QStringLiteral("lblMemory"), QStringLiteral("Tipo2"));
            click(startMenu, control);
            EXPECT_TRUE(target->isVisible()) << control.toStdString();
            EXPECT_FALSE(startMenu->isVisible()) << control.toStdString();
            if (tile.menu)
                EXPECT_EQ(forms::controlText(target, QStringLiteral("lblMemory")), QStringLiteral("avvio"));
            target->close();
            EXPECT_TRUE(startMenu->isVisible()) << control.toStdString();
            EXPECT_FALSE(target->isVisible()) << control.toStdString();
        }
    }
    // No tile and no close of a module form may end the run.
    EXPECT_EQ(runsEnded, 0);
}

TEST_F(Shell, PlantEditorChosenInTheMenuReturnsStraightToTheStartMenu)
{
    QWidget *menu = module(QStringLiteral("frmMenuImpianti"));
    const struct {
        const char *control;
        const char *editor;
    } choices[] = {
        {"btnTipo1", "frmTipo1"}, {"imgTipo2", "frmTipo2"}, {"btnTipo3", "frmTipo3"}, {"imgTipo4", "frmTipo4"}};
    for (const auto &choice : choices) {
        // The menu is opened from the start menu on each pass, since the editor's exit skips the
        // menu.
        click(startMenu, QStringLiteral("imgImpianti"));
        click(menu, QLatin1String(choice.control));
        QWidget *editor = module(QLatin1String(choice.editor));
        EXPECT_TRUE(editor->isVisible()) << choice.control;
        EXPECT_FALSE(menu->isVisible());
        EXPECT_FALSE(startMenu->isVisible());
        click(editor, QStringLiteral("cmdEsci"));
        EXPECT_TRUE(startMenu->isVisible()) << choice.editor;
        EXPECT_FALSE(menu->isVisible());
        EXPECT_FALSE(editor->isVisible());
    }
    // Reopened after a choice, the menu's exit goes back to the start menu, not to the editor.
    click(startMenu, QStringLiteral("btnImpianti"));
    click(menu, QStringLiteral("imgEsci"));
    EXPECT_TRUE(startMenu->isVisible());
    EXPECT_FALSE(module(QStringLiteral("frmTipo4"))->isVisible());
}

TEST_F(Shell, PlantsMenuComparesItsTagExactly)
{
    QWidget *menu = module(QStringLiteral("frmMenuImpianti"));
    click(startMenu, QStringLiteral("imgImpianti"));
    // Surrounding spaces and a tab are ignored, so closing the menu still opens frmTipo3.
    forms::setControlText(menu, QStringLiteral("lblMemory"), QStringLiteral(" Tipo3 \t"));
    menu->close();
    EXPECT_TRUE(module(QStringLiteral("frmTipo3"))->isVisible());

    module(QStringLiteral("frmTipo3"))->hide();
    menu->show();
    // A lower-case tag matches no menu choice, so closing only hides the menu and opens nothing.
    forms::setControlText(menu, QStringLiteral("lblMemory"), QStringLiteral("tipo3")); // an editor's tag, not a menu's
    menu->close();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(module(QStringLiteral("frmTipo3"))->isVisible());
}

TEST_F(Shell, ChartChosenInTheStatisticsMenuReturnsStraightToTheStartMenu)
{
    QWidget *menu = module(QStringLiteral("frmMenuStats"));
    for (auto [button, chart] :
         {std::pair{"btnStatsFatture", "frmStatistiche"}, std::pair{"btnStatsRicevute", "frmStatisticheRic"}}) {
        // The menu is reopened from the start menu on each pass, because closing a chart skips the
        // menu.
        click(startMenu, QStringLiteral("btnStatistiche"));
        click(menu, QLatin1String(button));
        QWidget *form = module(QLatin1String(chart));
        EXPECT_TRUE(form->isVisible()) << chart;
        EXPECT_FALSE(menu->isVisible());
        form->close();
        EXPECT_TRUE(startMenu->isVisible()) << chart;
        EXPECT_FALSE(menu->isVisible());
    }
}

TEST_F(Shell, LeavingTheStartMenuEndsTheRun)
{
    // The exit image ends the run once. Closing the start menu directly ends it again, so the
    // count reaches 2.
    click(startMenu, QStringLiteral("imgEsci"));
    EXPECT_EQ(runsEnded, 1);
    EXPECT_FALSE(startMenu->isVisible());
    startMenu->show();
    startMenu->close();
    EXPECT_EQ(runsEnded, 2);
}

TEST_F(Shell, LoginEsciEndsTheRun)
{
    // The start menu is hidden so that only the login form is on screen.
    startMenu->hide();
    QWidget *login = module(QStringLiteral("frmPassword"));
    login->show();
    click(login, QStringLiteral("cmdEsci"));
    EXPECT_EQ(runsEnded, 1);
}

TEST_F(Shell, HelpShowsTheOverviewPage)
{
    QString title;
    QString help;
    // Title and text are read inside the runner, while the help dialog is still open.
    const auto opened = dialogsOpenedBy([&] { click(startMenu, QStringLiteral("imgGuida")); },
                                        [&](QDialog &dialog) {
                                            title = forms::controlText(&dialog, QStringLiteral("lblTitolo"));
                                            help = forms::controlText(&dialog, QStringLiteral("txtGuida"));
                                        });
    EXPECT_EQ(opened, QStringList{QStringLiteral("TfrmGuida")});
    EXPECT_EQ(title, QStringLiteral("Uno sguardo a Orvantis Pro."));
    // The page the manual Guida.pdf opens with; the memo shows each CR LF as one line break.
    EXPECT_EQ(help, helptexts::panoramica().text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(startMenu->isVisible());
}

TEST_F(Shell, HelpAboutAndSplashOpenAFreshInstanceEachTimeAndFreeIt)
{
    // Each opener is paired with the instance made at start-up, which must never be the one shown.
    const std::pair<const char *, QDialog *> openers[] = {
        {"imgGuida", frmGuida}, {"imgInfo", frmInfo}, {"imgCopyright", frmSplash}};
    for (const auto &[image, startUpInstance] : openers) {
        SCOPED_TRACE(image);
        QList<QPointer<QDialog>> shown;
        // Each click must give a new dialog parented to the start menu.
        forms::setDialogRunner([&](QDialog &dialog) {
            EXPECT_NE(&dialog, startUpInstance);
            EXPECT_EQ(dialog.parentWidget(), startMenu);
            // The one shown before is already gone when the next one opens.
            for (const QPointer<QDialog> &before : shown)
                EXPECT_TRUE(before.isNull());
            shown.append(&dialog);
        });
        // Two clicks per opener let the second dialog check that the first one is already freed.
        click(startMenu, QLatin1String(image));
        click(startMenu, QLatin1String(image));
        forms::setDialogRunner({});
        ASSERT_EQ(shown.size(), 2);
        // Both dialogs are freed once their runs end.
        EXPECT_TRUE(shown[0].isNull() && shown[1].isNull());
        EXPECT_FALSE(startUpInstance->isVisible());
        EXPECT_TRUE(startMenu->isVisible());
    }
}

TEST(OverviewHelp, ParagraphsAreJoinedByCrLfCrLf)
{
    const QString help = app::overviewHelpText();
    // Paragraphs are separated by a blank line written as CR LF CR LF.
    const QStringList paragraphs = help.split(QStringLiteral("\r\n\r\n"));
    EXPECT_GE(paragraphs.size(), 10);
    for (const QString &paragraph : paragraphs) {
        EXPECT_FALSE(paragraph.trimmed().isEmpty());
        // No paragraph holds a line break of its own, so splitting gives whole paragraphs.
        EXPECT_FALSE(paragraph.contains(QLatin1Char('\n')) || paragraph.contains(QLatin1Char('\r')));
    }
}

TEST_F(Shell, AboutSplashAndSiteOpenFromTheStartMenu)
{
    EXPECT_EQ(dialogsOpenedBy([&] { click(startMenu, QStringLiteral("imgInfo")); }),
              QStringList{QStringLiteral("TfrmInfo")});
    EXPECT_EQ(dialogsOpenedBy([&] { click(startMenu, QStringLiteral("imgCopyright")); }),
              QStringList{QStringLiteral("TfrmSplash")});
    click(startMenu, QStringLiteral("imgSito"));
    // The site is handed to the fake services as an address to open, not as a dialog, and the
    // start menu stays shown.
    EXPECT_EQ(svc.opened(), QStringList{QString::fromUtf8(buildsettings::webSite)});
    EXPECT_TRUE(startMenu->isVisible());
}

TEST_F(Shell, InventoryMenuOpensTheInventoryList)
{
    click(startMenu, QStringLiteral("imgInventario"));
    QWidget *menu = module(QStringLiteral("frmMenuRiepilogo"));
    EXPECT_EQ(dialogsOpenedBy([&] { click(menu, QStringLiteral("btnVisualizza")); }),
              QStringList{QStringLiteral("TfrmRiepilogo")});
    // The inventory list opens as a dialog over the menu, which stays visible.
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(Shell, FormsHoldTheControlsOtherFormsWriteInto)
{
    // Control names that other forms write into; each target form must hold every one of its list.
    const QStringList document{"txtCliente",     "txtViaCliente",     "txtCapCliente",  "txtCittaCliente",
                               "txtProvCliente", "txtCodFiscCliente", "txtIvaCliente",  "memImpianto",
                               "memCatasto",     "memMatricola",      "memFabbricante", "memModello",
                               "memPotenzaMax"};
    const QStringList plant{"txtCognomeResp",  "txtNomeResp",      "txtCodFiscResp",    "txtRagioneResp",
                            "txtIvaResp",      "txtIndirizzoResp", "txtNumResp",        "txtComuneResp",
                            "txtProvResp",     "txtFabbricante",   "txtModello",        "txtMatricola",
                            "chkProprietario", "chkOccupante",     "chkAmministratore", "chkTerzo"};
    const QStringList attachments{"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    const QStringList schedule{"txtCliente",     "txtRagione",   "txtRecapito", "txtImpianto",
                               "txtFabbricante", "txtMatricola", "txtIndirizzo"};
    const std::pair<const char *, QStringList> targets[] = {
        {"frmFatture", document},          {"frmRicevute", document},         {"frmPreventivi", document},
        {"frmScadenzario", schedule},      {"frmMagazzino", attachments},     {"frmTipo1", plant + attachments},
        {"frmTipo2", plant + attachments}, {"frmTipo3", plant + attachments}, {"frmTipo4", plant + attachments},
    };
    for (const auto &[form, names] : targets) {
        QWidget *target = module(QLatin1String(form));
        for (const QString &name : names)
            EXPECT_NE(forms::control(target, name), nullptr) << form << " " << name.toStdString();
    }
    // Both memo controls exist on frmFatture but are not visible within it.
    for (const char *hidden : {"memImpianto", "memPotenzaMax"})
        EXPECT_FALSE(control(module(QStringLiteral("frmFatture")), QLatin1String(hidden))
                         ->isVisibleTo(module(QStringLiteral("frmFatture"))));
}

TEST_F(Shell, CustomerFinderIsOpenedWithTheCallerTag)
{
    const struct {
        const char *form;
        const char *button;
        const char *tag;
    } openers[] = {
        {"frmFatture", "impCliente", "fatture"},       {"frmRicevute", "impCliente", "ricevute"},
        {"frmPreventivi", "impCliente", "preventivi"}, {"frmScadenzario", "cmdImporta", "scadenzario"},
        {"frmTipo1", "impCliente", "tipo1"},           {"frmTipo2", "impCliente", "tipo2"},
        {"frmTipo3", "impCliente", "tipo3"},           {"frmTipo4", "impCliente", "tipo4"},
    };
    for (const auto &opener : openers) {
        QWidget *form = module(QLatin1String(opener.form));
        // The form is shown so its button can take the click, then hidden again before the next
        // opener.
        form->show();
        QString tag;
        const auto opened =
            dialogsOpenedBy([&] { click(form, QLatin1String(opener.button)); },
                            [&](QDialog &dialog) { tag = forms::controlText(&dialog, QStringLiteral("lblMemory")); });
        EXPECT_EQ(opened, QStringList{QStringLiteral("TfrmTrovaClienti")}) << opener.form;
        EXPECT_EQ(tag, QLatin1String(opener.tag));
        form->hide();
    }
}

TEST_F(Shell, AttachmentsGoBackAndForthThroughTheAttachmentDialog)
{
    for (auto [formName, tag] :
         {std::pair{"frmMagazzino", "magazzino"}, std::pair{"frmTipo1", "tipo1"}, std::pair{"frmTipo4", "tipo4"}}) {
        QWidget *form = module(QLatin1String(formName));
        form->show();
        // Values are padded with spaces, so the checks below show the trimming done in both
        // directions.
        forms::setControlText(form, QStringLiteral("lblFile01"), QStringLiteral("  /dati/schema impianto.pdf "));
        forms::setControlText(form, QStringLiteral("lblDesc01"), QStringLiteral(" Schema "));
        forms::setControlText(form, QStringLiteral("lblFile03"), QStringLiteral("/dati/foto.jpg"));
        QStringList shown;
        const auto opened = dialogsOpenedBy(
            [&] { click(form, QStringLiteral("cmdFile")); },
            [&](QDialog &dialog) {
                // The dialog receives the caller's tag and the trimmed file and description
                // values.
                for (const char *name : {"lblMemory", "txtFile01", "txtDesc01", "txtFile03"})
                    shown.append(forms::controlText(&dialog, QLatin1String(name)));
                // A padded description is typed into the dialog and applied, to check what comes
                // back to the form.
                forms::setControlText(&dialog, QStringLiteral("txtDesc02"), QStringLiteral("  Certificato  "));
                click(&dialog, QStringLiteral("btnApplica"));
            });
        EXPECT_EQ(opened, QStringList{QStringLiteral("TfrmAllegaCartella")});
        EXPECT_EQ(shown, (QStringList{QLatin1String(tag), QStringLiteral("/dati/schema impianto.pdf"),
                                      QStringLiteral("Schema"), QStringLiteral("/dati/foto.jpg")}));
        EXPECT_EQ(forms::controlText(form, QStringLiteral("lblFile01")), QStringLiteral("/dati/schema impianto.pdf"));
        // Applied values return trimmed into the form's labels.
        EXPECT_EQ(forms::controlText(form, QStringLiteral("lblDesc02")), QStringLiteral("Certificato"));
        form->hide();
    }
}

TEST_F(Shell, TaxCodeButtonsPickTheCheckByTheContent)
{
    QWidget *form = module(QStringLiteral("frmTipo2"));
    form->show();
    const struct {
        const char *button;
        const char *field;
        const char *value;
        const char *dialog;
        const char *edit;
        const char *shown;
    } cases[] = {
        {"btnCodFiscResp", "txtCodFiscResp", " RSSMRA80A01H501U ", "TfrmCodFisc", "txtCodFisc", "RSSMRA80A01H501U"},
        {"btnCodFiscResp", "txtCodFiscResp", "  ", "TfrmCodFisc", "txtCodFisc", ""},
        {"btnCodFiscResp", "txtCodFiscResp", " 01234567890", "TfrmPartitaIva", "txtPartitaIva", "01234567890"},
        {"btnIvaResp", "txtIvaResp", "0123 ", "TfrmPartitaIva", "txtPartitaIva", "0123"},
    };
    for (const auto &c : cases) {
        forms::setControlText(form, QLatin1String(c.field), QLatin1String(c.value));
        QString shown;
        const auto opened =
            dialogsOpenedBy([&] { click(form, QLatin1String(c.button)); },
                            [&](QDialog &dialog) { shown = forms::controlText(&dialog, QLatin1String(c.edit)); });
        EXPECT_EQ(opened, QStringList{QLatin1String(c.dialog)}) << c.value;
        EXPECT_EQ(shown, QLatin1String(c.shown)) << c.value;
    }
}

} // namespace

// Return on a focused button presses it in every window, as the program starts them.
TEST_F(Shell, ReturnOnAFocusedButtonPressesItInEveryWindow)
{
    // The form is made active and waited for, because key presses go to the focused widget of the
    // active window.
    const auto pressReturnOn = [](QWidget *form, const QString &name) {
        QApplication::setActiveWindow(form);
        // An ASSERT inside the lambda returns only from the lambda, not from the test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        auto *button = control<QAbstractButton>(form, name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
    };
    // Only the login form may be on screen, so its exit is the only thing that can end the run.
    startMenu->hide();
    QWidget *login = module(QStringLiteral("frmPassword"));
    QWidget *change = module(QStringLiteral("frmCambiaPassword"));
    login->show();
    // Return on the focused button must open the password change and hide the login.
    pressReturnOn(login, QStringLiteral("btnCambiaPassword"));
    EXPECT_TRUE(change->isVisible());
    EXPECT_FALSE(login->isVisible());
    // Return on the change form's exit must bring the login back.
    pressReturnOn(change, QStringLiteral("cmdEsci"));
    EXPECT_FALSE(change->isVisible());
    EXPECT_TRUE(login->isVisible());
    pressReturnOn(login, QStringLiteral("cmdEsci"));
    EXPECT_EQ(runsEnded, 1);

    QWidget *form = module(QStringLiteral("frmStatistiche"));
    // The avvio tag sends the chart back to the start menu when it closes, just as opening it from
    // the start menu would.
    forms::setControlText(form, QStringLiteral("lblMemory"), QStringLiteral("avvio"));
    // The chart is shown as a module over the start menu, the way the program itself shows it.
    forms::showModule(QStringLiteral("frmStatistiche"), startMenu);
    pressReturnOn(form, QStringLiteral("btnEsci"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(startMenu->isVisible());
}
