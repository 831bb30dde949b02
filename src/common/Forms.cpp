/*
 * Keeps process-wide registries of module forms by global name and of dialog factories by class
 * name, each in a function-local static built on first use. openDialog builds a dialog through its
 * factory, writes the caller tag, runs the prefill, then runs the dialog modally or hands it to a
 * test runner, and frees it. The control accessors find a descendant by object name and read or
 * write it according to its widget kind. This lets transfers and openers reach other forms'
 * controls by name alone.
 */
#include "common/Forms.h"
#include "common/FormHelpers.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace forms {

namespace {

// QPointer lets a form deleted after registration look up as nullptr instead of a dangling
// pointer.
QHash<QString, QPointer<QWidget>> &modules()
{
    static QHash<QString, QPointer<QWidget>> m;
    return m;
}

QHash<QString, DialogFactory> &dialogs()
{
    static QHash<QString, DialogFactory> d;
    return d;
}

DialogRunner &runner()
{
    static DialogRunner r;
    return r;
}

// A line edit cuts setText to its maximum length; a value written by a dialog is shown whole, and the box
// takes its own length back once its text fits it again.
void setWhole(QLineEdit *edit, const QString &value)
{
    formhelpers::setTextWhole(edit, value);
}

} // namespace

void registerModule(const QString &globalName, QWidget *form)
{
    // A second registration under the same name replaces the first.
    modules().insert(globalName, form);
}

QWidget *module(const QString &globalName)
{
    return modules().value(globalName).data();
}

void clearModules()
{
    modules().clear();
}

void registerDialog(const QString &className, DialogFactory factory)
{
    dialogs().insert(className, std::move(factory));
}

bool hasDialog(const QString &className)
{
    return dialogs().contains(className);
}

QStringList dialogClasses()
{
    QStringList names = dialogs().keys();
    // keys() come out in hash order; sorting makes the list stable from run to run.
    names.sort();
    return names;
}

std::unique_ptr<QDialog> createDialog(const QString &className, QWidget *owner)
{
    const auto it = dialogs().constFind(className);
    // An empty factory registered under the name gives nullptr here, even though hasDialog reports
    // the class as present.
    if (it == dialogs().constEnd() || !*it)
        return nullptr;
    return std::unique_ptr<QDialog>((*it)(owner));
}

DialogRunner setDialogRunner(DialogRunner r)
{
    // std::exchange stores the new runner and returns the old one, so a test can put it back
    // afterwards.
    return std::exchange(runner(), std::move(r));
}

bool openDialog(const QString &className, QWidget *owner, const QString &callerTag,
                const std::function<void(QDialog &)> &prefill)
{
    auto created = createDialog(className, owner);
    if (!created)
        return false;
    // The dialog may free itself on close (WA_DeleteOnClose); the guard sees that.
    QPointer<QDialog> dialog = created.release();
    if (!callerTag.isEmpty())
        setControlText(dialog, QStringLiteral("lblMemory"), callerTag);
    if (prefill)
        prefill(*dialog);
    if (runner()) {
        // The copy keeps the callable alive even if the runner calls setDialogRunner and replaces
        // the stored one while it runs.
        const DialogRunner run = runner(); // a runner may open dialogs of its own
        dialog->show();
        run(*dialog);
    } else {
        dialog->exec();
    }
    // If the dialog freed itself on close, the guard holds nullptr and this delete does nothing;
    // otherwise the dialog is freed here.
    delete dialog.data();
    return true;
}

void showModule(const QString &target, QWidget *opener)
{
    QWidget *form = module(target);
    if (!form)
        return; // the opener stays on screen
    form->show();
    form->raise();
    form->activateWindow();
    // An opener that is the target itself is not hidden, so showing a form from itself leaves it
    // on screen.
    if (opener && opener != form)
        opener->hide();
}

QWidget *control(QWidget *form, const QString &name)
{
    if (!form || name.isEmpty())
        return nullptr;
    // Returns the first descendant with that object name, at any depth.
    return form->findChild<QWidget *>(name, Qt::FindChildrenRecursively);
}

QString controlText(QWidget *form, const QString &name)
{
    QWidget *w = control(form, name);
    if (!w)
        return {};
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        return memo->toPlainText();
    if (auto *memo = qobject_cast<QTextEdit *>(w))
        return memo->toPlainText();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    // Widgets of no listed kind are read through a "text" property; a widget without one gives an
    // empty string.
    return w->property("text").toString();
}

void setControlText(QWidget *form, const QString &name, const QString &value)
{
    QWidget *w = control(form, name);
    if (!w)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        setWhole(edit, value);
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // An editable combo takes any text; a non-editable one selects the matching item and stays
        // as it is when the value is not among its items.
        if (combo->isEditable() && combo->lineEdit())
            setWhole(combo->lineEdit(), value);
        else if (const int i = combo->findText(value); i >= 0)
            combo->setCurrentIndex(i);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        label->setText(value);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
        memo->setPlainText(value);
    } else if (auto *memo = qobject_cast<QTextEdit *>(w)) {
        memo->setPlainText(value);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setText(value);
    } else {
        // Setting a property the widget does not declare adds a dynamic property of that name.
        w->setProperty("text", value);
    }
}

bool controlChecked(QWidget *form, const QString &name)
{
    // qobject_cast of a missing control gives nullptr, so the check reads false.
    if (auto *button = qobject_cast<QAbstractButton *>(control(form, name)))
        return button->isChecked();
    return false;
}

void setControlChecked(QWidget *form, const QString &name, bool checked)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control(form, name)))
        button->setChecked(checked);
}

void applyTransfers(const Transfers &transfers)
{
    for (const auto &t : transfers) {
        QWidget *form = module(t.form);
        // A transfer to an unregistered form or to a control it lacks is skipped.
        if (!form || !control(form, t.control))
            continue;
        // Only a QVariant holding a bool sets a check state; any other value is written as text,
        // e.g. an int 5 as "5".
        if (t.value.typeId() == QMetaType::Bool)
            setControlChecked(form, t.control, t.value.toBool());
        else
            setControlText(form, t.control, t.value.toString());
    }
}

} // namespace forms
