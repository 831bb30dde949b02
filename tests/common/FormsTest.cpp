/*
 * Tests the forms layer, which finds things by name and holds its registry across tests. Forms
 * registered under a global name are looked up weakly, so a destroyed widget reads back as null.
 * Dialogs registered by name are built for an owner, and their hidden caller-tag label is written
 * before the prefill callback runs. They are then shown through an injectable runner, or modally
 * when none is set, and deleted afterwards. Controls are reached by object name at any depth, and
 * every write goes in whole, ignoring length limits and key rules.
 */
#include "common/Forms.h"
#include "common/FormHelpers.h"
#include "support/FakeServices.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Creates a child of type T and gives it an object name, because every forms lookup below finds
// controls by object name; the typed pointer lets a test configure the control on the same line.
template <typename T> T *add(QWidget *parent, const QString &name)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    return w;
}

// A dialog as the areas write them: a hidden caller-tag label and a couple of boxes.
QDialog *makeFinder(QWidget *owner)
{
    auto *d = new QDialog(owner);
    d->setObjectName("TfrmProva");
    // openDialog writes the caller tag into this hidden label; the tests read it back by name to
    // check when and what was written.
    add<QLabel>(d, "lblMemory")->hide();
    add<QLineEdit>(d, "txtCriterio");
    return d;
}

// The module registry and the dialog runner are free-standing state shared by every test, so the
// fixture resets both after each one.
class Forms : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Without clearing, a pointer registered by one test would outlive its widget's test and
        // be seen by the next; dropping the runner also restores the modal path for later tests.
        forms::clearModules();
        forms::setDialogRunner({});
    }
    test::FakeServices svc;
};

} // namespace

TEST_F(Forms, ModulesAreFoundByTheirGlobalName)
{
    QDialog fatture;
    forms::registerModule("frmFatture", &fatture);
    EXPECT_EQ(forms::module("frmFatture"), &fatture);
    EXPECT_EQ(forms::module<QDialog>("frmFatture"), &fatture);
    // Lookup is typed: a registered QDialog asked for as QLabel yields null, not a wrong cast.
    EXPECT_EQ(forms::module<QLabel>("frmFatture"), nullptr);
    EXPECT_EQ(forms::module("frmNessuno"), nullptr);
    {
        // The widget dies at the end of this block, so the later lookup must give null instead of
        // a dangling pointer.
        QWidget gone;
        forms::registerModule("frmBreve", &gone);
    }
    EXPECT_EQ(forms::module("frmBreve"), nullptr);
    forms::clearModules();
    EXPECT_EQ(forms::module("frmFatture"), nullptr);
}

// Fixes the order inside openDialog: build with the owner as parent, write the tag, run prefill,
// show and hand to the runner, then delete the dialog.
TEST_F(Forms, OpenDialogWritesTheTagBeforePrefillRunsItAndFreesIt)
{
    QWidget owner;
    forms::registerDialog("TfrmProva", makeFinder);
    EXPECT_TRUE(forms::hasDialog("TfrmProva"));

    QString tagSeenByPrefill;
    QPointer<QDialog> shown;
    // The runner stands in for a modal exec: it sees the dialog already visible, parented to the
    // owner and holding the prefilled text, which proves prefill ran before it.
    forms::setDialogRunner([&](QDialog &d) {
        shown = &d;
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.parentWidget(), &owner);
        EXPECT_EQ(forms::controlText(&d, "txtCriterio"), "prefilled");
    });
    EXPECT_TRUE(forms::openDialog("TfrmProva", &owner, "fatture", [&](QDialog &d) {
        tagSeenByPrefill = forms::controlText(&d, "lblMemory");
        forms::setControlText(&d, "txtCriterio", "prefilled");
    }));
    EXPECT_EQ(tagSeenByPrefill, "fatture");
    // A QPointer turns null when its object is deleted, so this shows openDialog freed the dialog
    // before returning.
    EXPECT_TRUE(shown.isNull()); // freed when it returned
    EXPECT_TRUE(owner.findChildren<QDialog *>().isEmpty());
}

TEST_F(Forms, OpenDialogRunsModallyWithoutARunner)
{
    QWidget owner;
    forms::registerDialog("TfrmProva", makeFinder);
    bool wasModal = false;
    // With no runner the dialog runs a modal loop; a zero timer fires inside that loop, finds the
    // active modal widget and checks the tag there.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        wasModal = true;
        EXPECT_EQ(forms::controlText(d, "lblMemory"), "anagrafica");
        // Rejecting ends the modal loop; without it openDialog would never return and the test
        // would hang.
        d->reject();
    });
    EXPECT_TRUE(forms::openDialog("TfrmProva", &owner, "anagrafica"));
    EXPECT_TRUE(wasModal);
}

TEST_F(Forms, ADialogThatFreesItselfOnCloseIsNotFreedTwice)
{
    QWidget owner;
    // This dialog deletes itself on close, so openDialog must not delete it a second time.
    forms::registerDialog("TfrmSelf", [](QWidget *o) {
        auto *d = makeFinder(o);
        d->setAttribute(Qt::WA_DeleteOnClose);
        return d;
    });
    forms::setDialogRunner([](QDialog &d) {
        // Closing queues a deferred delete, and flushing DeferredDelete events destroys the dialog
        // before the runner returns; the test then fails only by crashing if openDialog frees it
        // again.
        d.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    EXPECT_TRUE(forms::openDialog("TfrmSelf", &owner));
}

TEST_F(Forms, AnUnknownDialogOpensNothing)
{
    QWidget owner;
    bool ran = false;
    // The runner flags any call, so the final check proves an unknown name never reaches it.
    forms::setDialogRunner([&](QDialog &) { ran = true; });
    EXPECT_FALSE(forms::hasDialog("TfrmNonEsiste"));
    EXPECT_EQ(forms::createDialog("TfrmNonEsiste", &owner), nullptr);
    EXPECT_FALSE(forms::openDialog("TfrmNonEsiste", &owner, "fatture"));
    EXPECT_FALSE(ran);
}

TEST_F(Forms, ShowModuleShowsTheTargetAndThenHidesTheOpener)
{
    QWidget menu, editor;
    forms::registerModule("frmAvvio", &menu);
    forms::registerModule("frmAnagrafica", &editor);
    menu.show();
    bool menuVisibleWhenEditorShown = false;
    // An event filter that reports the editor's Show event and returns false, so the event is
    // still delivered normally.
    struct ShowSpy : QObject {
        std::function<void()> onShow;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                onShow();
            return false;
        }
    } spy;
    // Records whether the opener was still visible at the moment the target was shown, which
    // checks that showing comes before hiding.
    spy.onShow = [&] { menuVisibleWhenEditorShown = menu.isVisible(); };
    editor.installEventFilter(&spy);

    forms::showModule("frmAnagrafica", &menu);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(menuVisibleWhenEditorShown); // one window always on screen

    // An unregistered target shows nothing and the opener is not hidden.
    forms::showModule("frmNonRegistrato", &editor);
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(Forms, ControlTextReadsAndWritesEveryKindOfControl)
{
    QWidget form;
    // Controls sit inside a nested panel, so lookups must search below the form's direct children.
    auto *panel = add<QWidget>(&form, "grpDati"); // controls are found at any depth
    add<QLineEdit>(panel, "txtCognome");
    add<QLabel>(panel, "lblPosizione");
    add<QComboBox>(panel, "txtProv")->setEditable(true);
    auto *fixed = add<QComboBox>(panel, "cboTipo");
    fixed->addItems({"Bruciatori", "Cogeneratori / Trigeneratori"});
    add<QPlainTextEdit>(panel, "txtNote");
    add<QTextEdit>(panel, "txtGuida");
    add<QCheckBox>(panel, "chkSi");
    add<QPushButton>(panel, "btnSalva");

    // The value carries a line break and an accented letter, so every kind of control must keep
    // both on a round trip.
    const QString value = "Città del Vaticano\nriga";
    // Labels, check boxes and push buttons also take the text, as their caption.
    for (const QString name : {"txtCognome", "lblPosizione", "txtProv", "txtNote", "txtGuida", "chkSi", "btnSalva"}) {
        forms::setControlText(&form, name, value);
        EXPECT_EQ(forms::controlText(&form, name), value) << name.toStdString();
    }
    forms::setControlText(&form, "cboTipo", "Cogeneratori / Trigeneratori");
    EXPECT_EQ(forms::controlText(&form, "cboTipo"), "Cogeneratori / Trigeneratori");
    // A non-editable combo only accepts texts already in its list; an unlisted one leaves the
    // current item as it was.
    forms::setControlText(&form, "cboTipo", "Non in elenco");
    EXPECT_EQ(forms::controlText(&form, "cboTipo"), "Cogeneratori / Trigeneratori");

    // A missing name reads as empty, its write is ignored and control() returns null.
    EXPECT_EQ(forms::controlText(&form, "txtNonEsiste"), "");
    forms::setControlText(&form, "txtNonEsiste", "x"); // nothing happens
    EXPECT_EQ(forms::control(&form, "txtNonEsiste"), nullptr);
    EXPECT_EQ(forms::control(&form, "txtCognome")->objectName(), "txtCognome");
}

TEST_F(Forms, AWrittenTextIsNeverCutToTheBoxLength)
{
    QWidget form;
    add<QLineEdit>(&form, "txtCliente")->setMaxLength(10);
    auto *prov = add<QComboBox>(&form, "txtProvCliente");
    prov->setEditable(true);
    prov->lineEdit()->setMaxLength(2);
    const QString composed = "Rossi S.r.l. di Rossi Mario";
    // The 27-character text goes into a box limited to 10, and "Roma" into an editable combo whose
    // line edit takes 2; both read back in full.
    forms::setControlText(&form, "txtCliente", composed);
    forms::setControlText(&form, "txtProvCliente", "Roma");
    EXPECT_EQ(forms::controlText(&form, "txtCliente"), composed);
    EXPECT_EQ(forms::controlText(&form, "txtProvCliente"), "Roma");
    // A shorter write replaces the whole earlier text, with no tail left over.
    forms::setControlText(&form, "txtCliente", "corto");
    EXPECT_EQ(forms::controlText(&form, "txtCliente"), "corto");
}

TEST_F(Forms, AWrittenTextIsNotRewrittenByTheBoxKeyRules)
{
    QWidget form;
    auto *prov = add<QLineEdit>(&form, "txtProvImp");
    // The key rule rewrites only what is typed; a value set through forms keeps its lower case and
    // its blanks.
    formhelpers::asciiUpperOnKey(prov, true);
    forms::setControlText(&form, "txtProvImp", " mi ");
    EXPECT_EQ(prov->text(), " mi ");
}

TEST_F(Forms, CheckedStateOfCheckBoxes)
{
    QWidget form;
    add<QCheckBox>(&form, "chkProprietario");
    forms::setControlChecked(&form, "chkProprietario", true);
    EXPECT_TRUE(forms::controlChecked(&form, "chkProprietario"));
    forms::setControlChecked(&form, "chkProprietario", false);
    EXPECT_FALSE(forms::controlChecked(&form, "chkProprietario"));
    EXPECT_FALSE(forms::controlChecked(&form, "chkNonEsiste"));
    // A write to a missing check box is simply ignored.
    forms::setControlChecked(&form, "chkNonEsiste", true);
}

TEST_F(Forms, TransfersWriteIntoTheStartUpInstancesByName)
{
    QWidget fatture, magazzino;
    // A max length of 5 must not cut "Bianchi Luigi", as transfers write through setControlText.
    add<QLineEdit>(&fatture, "txtCliente")->setMaxLength(5);
    add<QLabel>(&fatture, "memImpianto")->setText("vecchio");
    add<QCheckBox>(&fatture, "chkEsente");
    add<QLabel>(&magazzino, "lblFile01");
    forms::registerModule("frmFatture", &fatture);
    forms::registerModule("frmMagazzino", &magazzino);

    // Each entry names a registered form, a control on it and a text or boolean value. An entry
    // with an unknown form or control is skipped without stopping the rest, so the last entry
    // still lands.
    forms::applyTransfers({
        {"frmFatture", "txtCliente", QString("Bianchi Luigi")},
        {"frmFatture", "memImpianto", QString("")},
        {"frmFatture", "chkEsente", true},
        {"frmFatture", "txtNonEsiste", QString("x")},
        {"frmNonRegistrato", "lblFile01", QString("/tmp/a.pdf")},
        {"frmMagazzino", "lblFile01", QString("/tmp/b.pdf")},
    });
    EXPECT_EQ(forms::controlText(&fatture, "txtCliente"), "Bianchi Luigi");
    EXPECT_EQ(forms::controlText(&fatture, "memImpianto"), ""); // blank values are written too
    EXPECT_TRUE(forms::controlChecked(&fatture, "chkEsente"));
    EXPECT_EQ(forms::controlText(&magazzino, "lblFile01"), "/tmp/b.pdf");
}
