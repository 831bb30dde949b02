// The help viewer, the about box and the splash window: their texts, and what their links hand to the
// opener, colours included.
#include "BuildSettings.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/Apri.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "dialogs/DialogKit.h"
#include "dialogs/Guida.h"
#include "dialogs/Iban.h"
#include "dialogs/Info.h"
#include "dialogs/PartitaIva.h"
#include "dialogs/Register.h"
#include "dialogs/Splash.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns null when the form has no child with that name, and the callers dereference the result,
// so each name used here must exist on the form under test.
QLabel *label(QWidget &w, const char *name)
{
    return w.findChild<QLabel *>(QString::fromLatin1(name));
}

// Pressing and releasing the mouse on a link or its icon: orange while held, dark blue afterwards.
void pressAndRelease(QWidget &form, QWidget *target)
{
    // The colour is always read from the form's "lnkWeb" label, even when the pressed target is an
    // icon, so pressing the icon must recolour the link as well.
    QLabel *link = label(form, "lnkWeb");
    // The check between press and release catches a form that recolours only on release: the press
    // alone must already turn the link orange.
    QTest::mousePress(target, Qt::LeftButton);
    EXPECT_EQ(dialogkit::textColour(link), dialogkit::kArancio);
    // Each press and release on a target is expected to hand exactly one entry to the opener,
    // which is why the callers expect every link or icon pressed to appear once in svc.opened().
    QTest::mouseRelease(target, Qt::LeftButton);
    EXPECT_EQ(dialogkit::textColour(link), dialogkit::kBluScuro);
}

} // namespace

// The viewer is modal, so the checks run inside a replaced dialog runner while it is open, and the
// runner returns once Chiudi has hidden it.
TEST(DialogsGuida, CallerSetsTitleAndTextAndTheViewerKeepsThem)
{
    // svc records every call the dialogs make to the services; the closing check that it holds
    // none shows that showing and closing the viewer opens nothing.
    test::FakeServices svc;
    dialogs::registerForms();
    // Paragraphs are joined by CR LF CR LF, the convention every help text follows; the memo is
    // expected to show each CR LF pair as one newline.
    const QString text = QStringLiteral("Primo paragrafo.\r\n\r\nSecondo paragrafo.");
    QString title, shown, caption;
    bool readOnly = false;
    QSize size;
    // setDialogRunner hands back the runner it replaces, and the test restores it after ApriGuida
    // so that later tests run their dialogs normally.
    const auto previous = forms::setDialogRunner([&](QDialog &d) {
        title = label(d, "lblTitolo")->text();
        auto *memo = d.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"));
        // Typing before the text is read proves the keystrokes are ignored: "xyz" must not appear
        // in the shown text.
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        shown = memo->toPlainText();
        readOnly = memo->isReadOnly();
        caption = d.windowTitle();
        size = d.size();
        // The dialog must already be hidden when the click returns, before the runner itself ends.
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    dialogs::ApriGuida(nullptr, QStringLiteral("Uno sguardo a Orvantis Pro."), text);
    forms::setDialogRunner(previous);

    EXPECT_EQ(title, QStringLiteral("Uno sguardo a Orvantis Pro."));
    EXPECT_EQ(shown, QStringLiteral("Primo paragrafo.\n\nSecondo paragrafo.")); // CR LF shown as one line break
    EXPECT_TRUE(readOnly);
    // The expected caption keeps its leading space.
    EXPECT_EQ(caption, QStringLiteral(" Guida all'utilizzo del software"));
    EXPECT_EQ(size, QSize(670, 572));
    EXPECT_TRUE(svc.calls().empty());
}

TEST(DialogsGuida, LinkAndIconOpenTheManualOfTheProgramFolder)
{
    test::FakeServices svc;
    test::TempFolder tmp;
    // The folder name holds spaces, so the expected path shows that the opener receives them as
    // they are, neither quoted nor escaped.
    const QString folder = QDir(tmp.path()).filePath(QStringLiteral("cartella con spazi"));
    QDir().mkpath(folder);
    setProgramFolder(folder);
    // With no caller text, the title label shows a generic topic line drawn in crimson.
    TfrmGuida dlg;
    dlg.show();
    QLabel *link = label(dlg, "lnkWeb");
    EXPECT_EQ(link->text(), QStringLiteral("Visualizza guida completa in formato PDF"));
    EXPECT_EQ(label(dlg, "lblTitolo")->text(), QStringLiteral("Argomento della guida."));
    EXPECT_EQ(dialogkit::textColour(label(dlg, "lblTitolo")), dialogkit::kCremisi);

    pressAndRelease(dlg, link);
    pressAndRelease(dlg, label(dlg, "imgPDF"));
    // Both the link and the PDF icon hand the same path, the manual inside the program folder, so
    // it is listed twice in press order.
    const QString manual = folder + QStringLiteral("/Guida.pdf");
    EXPECT_EQ(svc.opened(), (QStringList{manual, manual}));
    // The program folder is emptied again because tmp deletes the folder at the end of the test,
    // and later tests must not see it.
    setProgramFolder(QString());
}

TEST(DialogsGuida, LinkOpensTheShippedManualBesideTheProgram)
{
    test::FakeServices svc;
    // With an empty program folder, the test checks only that the path handed to the opener
    // exists, so it depends on the manual the build places there.
    setProgramFolder(QString());
    TfrmGuida dlg;
    dlg.show();
    // A full click is one press and one release, which opens the manual once; hence exactly one
    // entry.
    QTest::mouseClick(label(dlg, "lnkWeb"), Qt::LeftButton);
    ASSERT_EQ(svc.opened().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(svc.opened().front())) << svc.opened().front().toStdString();
}

TEST(DialogsInfo, MailLinkAndIcon)
{
    test::FakeServices svc;
    TfrmInfo dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral(" Informazioni su Orvantis Pro"));
    EXPECT_EQ(dlg.size(), QSize(473, 579));
    // The address comes from build settings, so the test follows whatever address the build
    // defines.
    EXPECT_EQ(label(dlg, "lnkWeb")->text(), QString::fromUtf8(buildsettings::supportMail));
    EXPECT_NE(label(dlg, "imgWarning"), nullptr);
    EXPECT_NE(label(dlg, "imgLogo"), nullptr);

    pressAndRelease(dlg, label(dlg, "lnkWeb"));
    pressAndRelease(dlg, label(dlg, "imgEmail"));
    // The opener gets a mailto address with a fixed subject and body appended as a query, and its
    // spaces are expected unencoded.
    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(buildsettings::supportMail) +
                         QStringLiteral("?subject=Software Orvantis Pro&body=Salve, desidererei avere le seguenti "
                                        "informazioni sul software in oggetto:");
    EXPECT_EQ(svc.opened(), (QStringList{mail, mail}));

    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(DialogsSplash, SiteLinkAndIcon)
{
    test::FakeServices svc;
    TfrmSplash dlg;
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(661, 473));
    // The logo label has its own size, 625x380, inside the 661x473 window.
    EXPECT_EQ(label(dlg, "imgLogo")->size(), QSize(625, 380));
    EXPECT_EQ(label(dlg, "lnkWeb")->text(), QString::fromUtf8(buildsettings::webSite));

    pressAndRelease(dlg, label(dlg, "lnkWeb"));
    pressAndRelease(dlg, label(dlg, "imgWeb"));
    // The site address is handed over just as the build defines it.
    const QString site = QString::fromUtf8(buildsettings::webSite);
    EXPECT_EQ(svc.opened(), (QStringList{site, site}));

    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(DialogsGuidaInfoSplash, EscapeClosesThemAsChiudiDoes)
{
    test::FakeServices svc;
    TfrmGuida guida;
    TfrmInfo info;
    TfrmSplash splash;
    // The same sequence runs on all three dialogs, and SCOPED_TRACE names the class in any
    // failure.
    for (QDialog *d : std::initializer_list<QDialog *>{&guida, &info, &splash}) {
        SCOPED_TRACE(d->metaObject()->className());
        d->show();
        d->activateWindow();
        // Escape reaches a dialog only through its active window, so the loop stops for a dialog
        // that never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        auto *chiudi = d->findChild<QPushButton *>(QStringLiteral("btnChiudi"));
        // Counting Chiudi's clicked signal shows that Escape goes through the button: exactly one
        // click per Escape.
        QSignalSpy clicked(chiudi, &QPushButton::clicked);
        chiudi->setFocus();
        QTest::keyClick(chiudi, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(clicked.count(), 1);
        // The dialog is shown again to check that one closed by Escape still closes on a mouse
        // click on Chiudi.
        d->show();
        QTest::mouseClick(chiudi, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    }
    // None of the three dialogs calls the services while it opens or closes.
    EXPECT_TRUE(svc.calls().empty());
}

TEST(DialogsRegister, StartUpInstancesAndFreshDialogsByClassName)
{
    // registerForms is expected both to fill the global start-up instances and to register a
    // factory under each class name.
    dialogs::registerForms();
    // Each name must equal the metaObject class name, so renaming a class without updating its
    // registration fails here.
    const std::pair<const char *, QDialog *> globals[] = {
        {"TfrmCarta", frmCarta},   {"TfrmCodFisc", frmCodFisc},
        {"TfrmGuida", frmGuida},   {"TfrmIban", frmIban},
        {"TfrmInfo", frmInfo},     {"TfrmPartitaIva", frmPartitaIva},
        {"TfrmSplash", frmSplash}, {"TfrmAllegaCartella", frmAllegaCartella},
    };
    for (const auto &[className, global] : globals) {
        SCOPED_TRACE(className);
        ASSERT_NE(global, nullptr);
        EXPECT_EQ(QString::fromLatin1(global->metaObject()->className()), QString::fromLatin1(className));
        EXPECT_FALSE(global->isVisible());
        ASSERT_TRUE(forms::hasDialog(QString::fromLatin1(className)));
        // A fresh owner for each class, which every new dialog must take as its parent widget.
        QWidget owner;
        auto first = forms::createDialog(QString::fromLatin1(className), &owner);
        // Two calls with one name must give two different dialogs, neither of them the global
        // instance.
        auto second = forms::createDialog(QString::fromLatin1(className), &owner);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(QString::fromLatin1(first->metaObject()->className()), QString::fromLatin1(className));
        EXPECT_NE(first.get(), second.get());
        EXPECT_NE(first.get(), global);
        EXPECT_EQ(first->parentWidget(), &owner);
    }
}
