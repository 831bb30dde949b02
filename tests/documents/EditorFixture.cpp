/*
 * Each test gets a temporary program folder, a start menu widget registered as frmAvvio and an
 * invoice editor, and TearDown undoes these in reverse order. The helpers find a control inside
 * the editor by its object name and then read it, write it, click it or type into it as a user
 * would. The archive helpers read and write the year's archive file in that temporary folder, so a
 * test can write documents before opening a year and compare the file's bytes after a save. make
 * swaps the editor for one of another kind, and openYear shows the editor first when it is hidden.
 */
#include "EditorFixture.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "documents/EditorOfKind.h"
#include "support/FormTesting.h"
#include "support/RecordTesting.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QTest>

using namespace documents;

namespace {
// The editor opens maximised: it is laid out on the smallest screen a user has, as the program shows it.
const bool smallestScreen = test::useSmallestScreen();
} // namespace

void DocumentEditorTest::SetUp()
{
    // Points the program folder at the temporary folder, where the archive helpers below look for
    // the year's file; TearDown clears it again.
    setProgramFolder(folder.path());
    // Modules registered by an earlier test are dropped before the start menu and the new editor
    // are registered.
    forms::clearModules();
    startMenu = std::make_unique<QWidget>();
    startMenu->setObjectName(QStringLiteral("frmAvvio"));
    forms::registerModule(QStringLiteral("frmAvvio"), startMenu.get());
    // Every test starts on an invoice editor; a test that needs another kind calls make again.
    make(TTipoDocumento::Fattura);
}

void DocumentEditorTest::TearDown()
{
    // The dialog runner is reset before the modules are cleared and before the editor is
    // destroyed, and the program folder is cleared last.
    forms::setDialogRunner({});
    forms::clearModules();
    editor.reset();
    startMenu.reset();
    setProgramFolder({});
}

void DocumentEditorTest::make(TTipoDocumento tipo)
{
    // The old editor is destroyed before the new one is built and registered under its kind's
    // editor name, so two editors never exist at once.
    editor.reset();
    editor = documents_test::editorOfKind(tipo);
}

void DocumentEditorTest::showEditor()
{
    editor->show();
    editor->activateWindow();
    // QTest key input goes to the active window, so a window that never becomes active fails the
    // test here; the ASSERT leaves only this helper, not the caller.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
}

void DocumentEditorTest::openYear(const QString &year)
{
    // The year box lives on the shown editor, so a hidden editor is shown first.
    if (!editor->isVisible())
        showEditor();
    QLineEdit *anno = edit(QStringLiteral("txtAnno"));
    anno->setFocus();
    // Selecting the whole text makes the typed year replace the one already in the box rather than
    // add to it.
    anno->selectAll();
    QTest::keyClicks(anno, year);
    click(QStringLiteral("btnApri"));
}

QWidget *DocumentEditorTest::control(const QString &name) const
{
    return test::child(editor.get(), name);
}

QLineEdit *DocumentEditorTest::edit(const QString &name) const
{
    return test::lineEdit(editor.get(), name);
}

QCheckBox *DocumentEditorTest::check(const QString &name) const
{
    return qobject_cast<QCheckBox *>(control(name));
}

QString DocumentEditorTest::text(const QString &name) const
{
    return forms::controlText(editor.get(), name);
}

void DocumentEditorTest::setText(const QString &name, const QString &value) const
{
    forms::setControlText(editor.get(), name, value);
}

void DocumentEditorTest::click(const QString &name) const
{
    test::clickControl(editor.get(), name);
}

void DocumentEditorTest::type(const QString &name, const QString &value) const
{
    test::typeInto(editor.get(), name, value);
}

void DocumentEditorTest::key(const QString &name, Qt::Key k) const
{
    QWidget *w = control(name);
    w->setFocus();
    QTest::keyClick(w, k);
}

QString DocumentEditorTest::focused() const
{
    return test::focusedControl();
}

bool DocumentEditorTest::visible(const QString &name) const
{
    QWidget *w = control(name);
    // A name with no control reads as not visible instead of failing; isVisibleTo judges the
    // control against the editor, so the answer does not depend on whether the editor itself is on
    // screen.
    return w && w->isVisibleTo(editor.get());
}

QString DocumentEditorTest::archiveName() const
{
    // The name uses the year 2025 whatever year was opened, with the kind's own extension added
    // after it.
    return QStringLiteral("2025") + editor->kind().extension;
}

Record DocumentEditorTest::record(int n) const
{
    // Decodes the n-th document (from 1) out of the current archive bytes, using the document
    // table's layout.
    return test::nthRecord(schedaDocumento(), bytes(), n);
}

void DocumentEditorTest::writeArchive(const std::vector<Record> &records) const
{
    folder.write(archiveName(), test::archiveBytes(records));
}

Record DocumentEditorTest::document(std::initializer_list<std::pair<const char *, const char *>> values) const
{
    // An empty document with only the given fields set, as writeArchive stores it.
    return test::cleared(schedaDocumento(), values);
}

// Sets the customer, the number and the date: the three boxes the save checks before it stores a
// document.
void DocumentEditorTest::fillRequired(const QString &number)
{
    setText(QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
    setText(QStringLiteral("txtNumFatt"), number);
    setText(QStringLiteral("txtData"), QStringLiteral("07/03/2025"));
}
