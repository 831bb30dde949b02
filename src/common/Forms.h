#pragma once
// The life of the program's forms: module forms are start-up instances known by their global name
// ("frmAnagrafica") and shown and hidden; dialogs are created fresh by class name ("TfrmTrovaClienti"),
// shown modally and freed. Areas reach each other only through these names.
#include "common/Transfers.h"
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace forms {

using DialogFactory = std::function<QDialog *(QWidget *owner)>;

void registerModule(const QString &globalName, QWidget *form);
QWidget *module(const QString &globalName); // nullptr when not registered
template <typename T> T *module(const QString &globalName)
{
    return qobject_cast<T *>(module(globalName));
}
void clearModules(); // tests

void registerDialog(const QString &className, DialogFactory factory);
// The dialog class Form under className: each use makes a fresh Form for its owner.
template <typename Form> void registerDialog(const QString &className)
{
    registerDialog(className, [](QWidget *owner) -> QDialog * { return new Form(owner); });
}
bool hasDialog(const QString &className);
QStringList dialogClasses(); // every registered dialog class, sorted
// A fresh instance owned by owner; nullptr when the class is not registered.
std::unique_ptr<QDialog> createDialog(const QString &className, QWidget *owner);

// Opening a dialog, the rule of every opener: create, write the caller tag into lblMemory when given,
// run prefill, show modally, free. Returns false when the class is not registered.
bool openDialog(const QString &className, QWidget *owner, const QString &callerTag = {},
                const std::function<void(QDialog &)> &prefill = {});

// Tests: when a runner is set, openDialog shows the dialog (not modally) and hands it to the runner in
// place of exec(); the dialog is freed when the runner returns. Returns the runner set before.
using DialogRunner = std::function<void(QDialog &)>;
DialogRunner setDialogRunner(DialogRunner runner);

// Shows the target module form first, then hides the opener, so one window is always on screen.
void showModule(const QString &target, QWidget *opener);

// Control access by object name (searched among all descendants of the form).
QWidget *control(QWidget *form, const QString &name);
QString controlText(QWidget *form, const QString &name);                       // "" when there is no such control
void setControlText(QWidget *form, const QString &name, const QString &value); // never cut to maxLength
bool controlChecked(QWidget *form, const QString &name);                       // false when there is no such control
void setControlChecked(QWidget *form, const QString &name, bool checked);

// Applies a dialog's transfers to the registered start-up instances; unknown names write nothing.
void applyTransfers(const Transfers &transfers);

} // namespace forms
