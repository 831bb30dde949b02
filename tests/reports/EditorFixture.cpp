/*
 * Builds a fresh type-1 report editor for each test on a temporary program folder, next to a plain
 * widget registered as frmAvvio so the editor has a start menu to return to. The helpers find
 * controls by object name, type and click like a user, and read or write the year archive
 * 2015.al2. SetUp must run before any helper: it points the program folder at the temporary folder
 * and sets the editor's file label to the archive path, so every save and read goes to that one
 * file. TearDown undoes the registrations before the widgets are freed.
 */
#include "EditorFixture.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "reports/ReportTypes.h"
#include "support/FormTesting.h"
#include "support/RecordTesting.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
// The editor opens maximised: it is laid out on the smallest screen a user has, as the program shows it.
const bool smallestScreen = test::useSmallestScreen();
} // namespace

void EditorTest::SetUp()
{
    // Settings and archive paths then resolve inside the temporary folder.
    setProgramFolder(folder.path());
    // Drops registrations left by earlier tests, so module lookups find only this test's widgets.
    forms::clearModules();
    startMenu = std::make_unique<QWidget>();
    startMenu->setObjectName(QStringLiteral("frmAvvio"));
    forms::registerModule(QStringLiteral("frmAvvio"), startMenu.get());
    editor = std::make_unique<TfrmAllegatoII>();
    forms::registerModule(QStringLiteral("frmAllegatoII"), editor.get());
    // The editor reads and writes the archive named in lblFile, so this points it at 2015.al2 in
    // the temporary folder; the file need not exist yet.
    forms::setControlText(editor.get(), QStringLiteral("lblFile"), archive());
}

void EditorTest::TearDown()
{
    // Reset first so a runner installed by captureDialogs, which holds the test's callback, does
    // not reach into the next test.
    forms::setDialogRunner({});
    forms::clearModules();
    // The registry is emptied before the widgets are destroyed, so it never holds pointers to
    // freed forms.
    editor.reset();
    startMenu.reset();
    setProgramFolder({});
}

void EditorTest::showEditor()
{
    editor->show();
    editor->activateWindow();
    // Focus checks in the tests need the window active; as with any gtest assertion, a failure
    // returns from this helper only.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
}

QWidget *EditorTest::control(const QString &name) const
{
    return test::child(editor.get(), name);
}

QLineEdit *EditorTest::edit(const QString &name) const
{
    return test::lineEdit(editor.get(), name);
}

QCheckBox *EditorTest::check(const QString &name) const
{
    // Null when the control is missing or is not a check box.
    return qobject_cast<QCheckBox *>(control(name));
}

QString EditorTest::text(const QString &name) const
{
    return forms::controlText(editor.get(), name);
}

QString EditorTest::position() const
{
    return text(QStringLiteral("lblPosizione"));
}

void EditorTest::click(const QString &name) const
{
    test::clickControl(editor.get(), name);
}

void EditorTest::type(const QString &name, const QString &value) const
{
    test::typeInto(editor.get(), name, value);
}

QString EditorTest::focused() const
{
    return test::focusedControl();
}

bool EditorTest::visible(const QString &name) const
{
    QWidget *w = control(name);
    // A control on a hidden section panel counts as not visible even while the editor is shown.
    return w && w->isVisibleTo(editor.get());
}

Record EditorTest::record(int n) const
{
    // Reads the file afresh on each call and counts from 1: with three cards, record(3) is the
    // last one.
    return test::nthRecord(*reports::reportType(1).record, bytes(), n);
}

void EditorTest::writeArchive(const std::vector<Record> &records) const
{
    folder.write(QStringLiteral("2015.al2"), test::archiveBytes(records));
}

Record EditorTest::card(std::initializer_list<std::pair<const char *, const char *>> values) const
{
    // A type-1 record with every field cleared and only the given pairs set, e.g.
    // card({{"NumRapporto", "1"}}).
    return test::cleared(*reports::reportType(1).record, values);
}

void EditorTest::fillRequired(const QString &number)
{
    edit(QStringLiteral("txtNumRapporto"))->setText(number);
    // A well-formed, existing date, so the date checks of the save pass.
    edit(QStringLiteral("txtData"))->setText(QStringLiteral("15/03/2015"));
    edit(QStringLiteral("txtCognomeResp"))->setText(QStringLiteral("Rossi"));
}

void EditorTest::captureDialogs(const QStringList &classes, const std::function<void(const QString &, QDialog &)> &seen)
{
    for (const QString &name : classes)
        forms::registerDialog(name, [name](QWidget *owner) {
            // Each dialog carries labels and edits under names the editor's dialogs may fill, so
            // setting their text finds a control instead of nothing.
            auto *d = new QDialog(owner);
            d->setObjectName(name);
            for (const char *child : {"lblMemory", "lblTitolo"}) {
                auto *l = new QLabel(d);
                l->setObjectName(QLatin1String(child));
            }
            for (const char *child : {"txtGuida", "txtCodFisc", "txtPartitaIva"}) {
                auto *e = new QLineEdit(d);
                e->setObjectName(QLatin1String(child));
            }
            return d;
        });
    // The runner takes the place of showing the dialog: the callback gets the class name, stored
    // above as object name, and the dialog itself.
    forms::setDialogRunner([seen](QDialog &d) { seen(d.objectName(), d); });
}
