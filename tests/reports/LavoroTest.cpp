// The work-sheets menu: year boxes, opening a year archive in an editor, the way back, the two
// documents, the help; and the registration of the area's forms.
#include "reports/Lavoro.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "reports/AllegatoII.h"
#include "reports/AllegatoIII.h"
#include "reports/AllegatoIV.h"
#include "reports/AllegatoV.h"
#include "reports/NumerazioneAllegati.h"
#include "reports/Register.h"
#include "reports/ReportContent.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The warning for any year box whose text is not exactly four digits.
const QString kAnno = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}

class LavoroTest : public ::testing::Test
{
protected:
    // The menu and the editors it opens are found by module name, so each is registered before the
    // menu is shown.
    void SetUp() override
    {
        setProgramFolder(folder.path());
        forms::clearModules();
        forms::registerModule(QStringLiteral("frmAvvio"), &start);
        forms::registerModule(QStringLiteral("frmAllegatoII"), &editorII);
        forms::registerModule(QStringLiteral("frmAllegatoIII"), &editorIII);
        forms::registerModule(QStringLiteral("frmLavoro"), &menu);
        // Shown and active before each test, since many checks look at the focused widget.
        menu.show();
        menu.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    }
    void TearDown() override
    {
        forms::setDialogRunner({});
        forms::clearModules();
        setProgramFolder({});
    }
    // The year box of a document type, named "txt" plus its tag.
    QLineEdit *year(const char *tag) { return menu.findChild<QLineEdit *>(QStringLiteral("txt") + QLatin1String(tag)); }
    QWidget *child(const char *name) { return menu.findChild<QWidget *>(QLatin1String(name)); }
    // The tag of the form the menu shows when it closes.
    QString memory() { return forms::controlText(&menu, QStringLiteral("lblMemory")); }

    // Every widget is a member, so each test gets fresh ones; TearDown clears the registry before
    // they are destroyed.
    test::TempFolder folder;
    test::FakeServices svc;
    QWidget start;
    TfrmAllegatoII editorII;
    TfrmAllegatoIII editorIII;
    TfrmLavoro menu;
};

TEST_F(LavoroTest, ShownWithTheCurrentYearInEveryBox)
{
    for (const char *tag : {"AllegatoII", "AllegatoIII", "AllegatoIV", "AllegatoV"}) {
        // Every box starts with the same year and takes at most four characters.
        EXPECT_EQ(year(tag)->text(), QStringLiteral("2026")) << tag;
        EXPECT_EQ(year(tag)->maxLength(), 4);
    }
    EXPECT_EQ(QApplication::focusWidget(), year("AllegatoII"));
    // Return in a year box only moves the focus to its button.
    QTest::keyClick(year("AllegatoII"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child("btnAllegatoII"));
    EXPECT_FALSE(editorII.isVisible());                           // Return only moves the focus
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // on the button it opens the archive
    EXPECT_TRUE(editorII.isVisible());
    EXPECT_FALSE(menu.isVisible());
    // The archive is the program folder plus the year with the extension of its type.
    EXPECT_EQ(forms::controlText(&editorII, QStringLiteral("lblFile")), folder.path() + QStringLiteral("/2026.al2"));
}

TEST_F(LavoroTest, OpeningAYearPointsTheEditorAtItsArchiveAndShowsIt)
{
    year("AllegatoII")->clear();
    // Characters other than digits are dropped while typing, so "2a01x5" leaves "2015".
    QTest::keyClicks(year("AllegatoII"), QStringLiteral("2a01x5"));
    EXPECT_EQ(year("AllegatoII")->text(), QStringLiteral("2015"));
    QTest::mouseClick(child("btnAllegatoII"), Qt::LeftButton);
    EXPECT_EQ(forms::controlText(&editorII, QStringLiteral("lblFile")), folder.path() + QStringLiteral("/2015.al2"));
    EXPECT_EQ(editorII.windowTitle(), QStringLiteral(" Orvantis Pro - Emissione Allegato II - Anno 2015"));
    // The menu records the tag of the editor it opened.
    EXPECT_EQ(memory(), QStringLiteral("AllegatoII"));
    EXPECT_TRUE(editorII.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("2015.al2")))); // the menu never touches the file
    // No warning and no file opened: the menu only points the editor at its file.
    EXPECT_TRUE(svc.calls().empty());
}

TEST_F(LavoroTest, EachEditorKeepsItsOwnYear)
{
    year("AllegatoIII")->setText(QStringLiteral("2014"));
    QTest::mouseClick(child("btnAllegatoIII"), Qt::LeftButton);
    // Each type has its own extension; type III uses .al3.
    EXPECT_EQ(forms::controlText(&editorIII, QStringLiteral("lblFile")), folder.path() + QStringLiteral("/2014.al3"));
    EXPECT_EQ(editorIII.windowTitle(), QStringLiteral(" Orvantis Pro - Emissione Allegato III - Anno 2014"));
    // The other editor is not pointed at any file.
    EXPECT_EQ(forms::controlText(&editorII, QStringLiteral("lblFile")), QString());
}

// Only four digits make a year: no blank, no path, no other script's digits reaches a file name.
TEST_F(LavoroTest, YearThatIsNotFourDigitsIsRefused)
{
    // An empty box, three digits, digits with a blank, a path, a decimal point and digits of other
    // scripts.
    for (const QString &typed :
         {QStringLiteral(""), QStringLiteral("201"), QStringLiteral(" 201"), QStringLiteral("../x"),
          QStringLiteral("20.5"), QStringLiteral("\uFF12\uFF10\uFF11\uFF15"),
          QStringLiteral("\u0662\u0660\u0661\u0665")}) {
        SCOPED_TRACE(typed.toStdString());
        year("AllegatoII")->setText(typed); // pasted: typing lets only digits through
        svc.expectWarning(kAnno);
        QTest::mouseClick(child("btnAllegatoII"), Qt::LeftButton);
        EXPECT_FALSE(svc.pending());
        EXPECT_TRUE(menu.isVisible());
        // The focus goes back to the box so the year can be corrected.
        EXPECT_EQ(QApplication::focusWidget(), year("AllegatoII"));
        // The editor gets no file name, so no archive is opened.
        EXPECT_EQ(forms::controlText(&editorII, QStringLiteral("lblFile")), QString());
    }
}

// Each year box takes a paste only when it is a whole number (blanks around it aside): a comma, a sign, a point or
// a letter is never dropped to make a year of the rest. The box keeps its year and its selection, and its button
// opens the year it shows.
TEST_F(LavoroTest, YearBoxesTakeOnlyAPastedWholeNumber)
{
    // Editors IV and V are created and registered only for this test.
    TfrmAllegatoIV editorIV;
    TfrmAllegatoV editorV;
    forms::registerModule(QStringLiteral("frmAllegatoIV"), &editorIV);
    forms::registerModule(QStringLiteral("frmAllegatoV"), &editorV);
    const struct {
        const char *tag;
        QWidget *editor;
        const char *archive;
    } boxes[] = {{"AllegatoII", &editorII, "/2026.al2"},
                 {"AllegatoIII", &editorIII, "/2026.al3"},
                 {"AllegatoIV", &editorIV, "/2026.al4"},
                 {"AllegatoV", &editorV, "/2026.al5"}};
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.tag);
        // Shown again each round, since opening an editor hides the menu.
        menu.show();
        menu.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
        QLineEdit *box = year(b.tag);
        // The shared paste checks, run on this box.
        test::expectYearBoxTakesOnlyAPastedWholeNumber(box);
        QTest::mouseClick(menu.findChild<QWidget *>(QStringLiteral("btn") + QLatin1String(b.tag)), Qt::LeftButton);
        EXPECT_EQ(forms::controlText(b.editor, QStringLiteral("lblFile")), folder.path() + QLatin1String(b.archive));
        EXPECT_TRUE(b.editor->isVisible());
        // Hidden so the next round starts from the menu alone.
        b.editor->hide();
    }
}

TEST_F(LavoroTest, ClosingShowsTheFormOfTheTag)
{
    const struct {
        const char *tag;
        QWidget *shown;
    } cases[] = {
        {"avvio", &start}, {" avvio ", &start}, {"AllegatoIII", &editorIII}, {"Avvio", nullptr}, {"", nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        start.hide();
        editorIII.hide();
        menu.show();
        forms::setControlText(&menu, QStringLiteral("lblMemory"), QString::fromLatin1(c.tag));
        QTest::mouseClick(child("imgEsci"), Qt::LeftButton);
        // The menu always hides, even when no form matches the tag.
        EXPECT_FALSE(menu.isVisible());
        EXPECT_EQ(start.isVisible(), c.shown == &start);
        EXPECT_EQ(editorIII.isVisible(), c.shown == &editorIII);
    }
}

TEST_F(LavoroTest, DocumentLinksOpenThePdfBesideTheProgram)
{
    QTest::mouseClick(child("lnkLibretto"), Qt::LeftButton);
    QTest::mouseClick(child("btnNote"), Qt::LeftButton);
    // Each click opens its document in the program folder, in the order clicked, through the test
    // services.
    EXPECT_EQ(svc.opened(), (QStringList{folder.path() + QStringLiteral("/Libretto_impianto.pdf"),
                                         folder.path() + QStringLiteral("/Note_per_compilazione.pdf")}));
}

// With the program folder left as the executable's, the links open the files the build writes there.
TEST_F(LavoroTest, DocumentLinksOpenTheFilesTheBuildShips)
{
    // An empty program folder falls back to the executable's folder.
    setProgramFolder({});
    QTest::mouseClick(child("btnLibretto"), Qt::LeftButton);
    QTest::mouseClick(child("lnkNote"), Qt::LeftButton);
    ASSERT_EQ(svc.opened().size(), 2);
    for (const QString &opened : svc.opened()) {
        SCOPED_TRACE(opened.toStdString());
        EXPECT_EQ(QFileInfo(opened).absolutePath(), QCoreApplication::applicationDirPath());
        QFile pdf(opened);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // Each file opened is a real PDF.
        EXPECT_TRUE(pdf.read(4) == "%PDF");
    }
    // The two links open different documents.
    EXPECT_NE(svc.opened().front(), svc.opened().back());
}

TEST_F(LavoroTest, LinkIsOrangeWhileTheButtonIsHeld)
{
    auto *link = qobject_cast<QLabel *>(child("lnkNote"));
    QTest::mousePress(child("btnNote"), Qt::LeftButton);
    // Pressing the button turns its link orange; releasing it restores the dark blue.
    EXPECT_TRUE(link->styleSheet().contains(QStringLiteral("#ff8c00")));
    QTest::mouseRelease(child("btnNote"), Qt::LeftButton);
    EXPECT_TRUE(link->styleSheet().contains(QStringLiteral("#00008b")));
}

TEST_F(LavoroTest, HelpHasSixParagraphs)
{
    QString title, help;
    // A help dialog with the two controls the menu fills, so their text can be read back.
    forms::registerDialog(QStringLiteral("TfrmGuida"), [](QWidget *owner) {
        auto *d = new QDialog(owner);
        (new QLabel(d))->setObjectName(QStringLiteral("lblTitolo"));
        (new QLabel(d))->setObjectName(QStringLiteral("txtGuida"));
        return d;
    });
    forms::setDialogRunner([&](QDialog &d) {
        title = forms::controlText(&d, QStringLiteral("lblTitolo"));
        help = forms::controlText(&d, QStringLiteral("txtGuida"));
    });
    QTest::mouseClick(child("imgGuida"), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Schede di Lavoro."));
    // Paragraphs are separated by a blank CR LF line.
    EXPECT_EQ(help.split(QStringLiteral("\r\n\r\n")).size(), 6);
    EXPECT_TRUE(help.contains(QStringLiteral("10 kW")));
    EXPECT_TRUE(help.contains(QStringLiteral("12 kW")));
}

TEST(ReportsRegistration, StartUpInstancesAndDialogClasses)
{
    test::FakeServices svc;
    forms::clearModules();
    // Creates the global form instances and registers the dialog classes of the area.
    reports::registerForms();
    EXPECT_EQ(forms::module(QStringLiteral("frmLavoro")), frmLavoro);
    EXPECT_EQ(forms::module(QStringLiteral("frmAllegatoII")), frmAllegatoII);
    EXPECT_EQ(forms::module(QStringLiteral("frmAllegatoIII")), frmAllegatoIII);
    for (const char *name : {"frmAllegatoIV", "frmAllegatoV"})
        EXPECT_NE(forms::module(QLatin1String(name)), nullptr) << name;
    for (const char *cls :
         {"TfrmNumerazioneAllegati", "TfrmTrovaAllegatoII", "TfrmExpAllegatiII", "TfrmStampaAllegatoII",
          "TfrmTrovaAllegatoIII", "TfrmExpAllegatiIV", "TfrmStampaAllegatoV"}) {
        SCOPED_TRACE(cls);
        EXPECT_TRUE(forms::hasDialog(QLatin1String(cls)));
        // Each class makes a dialog owned by the given form.
        auto dialog = forms::createDialog(QLatin1String(cls), frmLavoro);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), frmLavoro);
    }
    EXPECT_NE(frmNumerazioneAllegati, nullptr);
    // The menu is created hidden.
    EXPECT_FALSE(frmLavoro->isVisible());
    // Emptied again so later tests do not see these forms.
    forms::clearModules();
}
