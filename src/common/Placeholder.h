#pragma once
// Forms of the areas that are not built yet. Each keeps its class, global instance and role in the
// program (module form shown and hidden, or dialog opened fresh), says on screen that the function is
// not available yet, returns to the start menu when it closes, and carries the controls and buttons
// through which the rest of the program reaches it (caller tags, transfers, attachments).
// One design, described per form by a Spec row; each area declares its distinct classes.
#include "common/Forms.h"
#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>
#include <type_traits>
#include <utility>

namespace placeholder {

struct Field {
    enum Type { Edit, Combo, Check, Hidden };
    QString name;    // object name, as the transfers and dialogs use it
    QString caption; // the text before an edit or beside a check box
    Type type = Edit;
};

struct Action {
    enum Type {
        FindCustomer, // the customer finder with the caller tag in target
        Attachments,  // the attachments dialog with the caller tag in target and the six attachment labels
        CheckTaxCode, // tax-code button on the field named in target (digits only: the VAT-number check)
        CheckVat,     // VAT-number check on the field named in target
        NextForm,     // a menu's choice: lblMemory := target, then the menu closes
        OpenDialog,   // a fresh dialog of the class named in target
    };
    Type type;
    QString control; // object name of the button
    QString caption;
    QString target;
};

struct Spec {
    QString className;   // "TfrmMagazzino"
    QString globalName;  // "frmMagazzino"
    QString caption;     // window caption
    QString title;       // heading on the form; empty: the caption without the program's name
    QString exitControl; // the button that closes the form ("cmdEsci", "imgEsci", "btnChiudi" ...)
    QList<Field> fields;
    QList<Action> actions;
    // A menu's forms to show on closing, by the trimmed text of its lblMemory; empty: the start menu.
    QList<std::pair<QString, QString>> nextForms;
    bool memory = false;     // hidden lblMemory; dialogs always have one
    QString memoryDesign;    // its design text
    bool setsFormats = true; // the creation handler sets the process-wide format settings
};

// A dialog row: global name from the class name, "btnChiudi" closes it, hidden lblMemory.
Spec dialogSpec(const QString &className, const QString &caption);
// A module form row, closed by exitControl.
Spec moduleSpec(const QString &className, const QString &caption, const QString &exitControl);

// The text every placeholder shows.
QString notAvailableText();

// Shared control sets.
QList<Field> documentCustomerBlock(); // the customer block and hidden plant data of a document editor

class ModuleForm : public QWidget
{
    Q_OBJECT
public:
    explicit ModuleForm(const Spec &spec, QWidget *parent = nullptr);
    const Spec &spec() const { return spec_; }

public slots:
    void FormCreate();
    // An area form shows the start menu and hides itself; a menu shows the form its lblMemory names.
    void FormClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Spec spec_;
};

class DialogForm : public QDialog
{
    Q_OBJECT
public:
    explicit DialogForm(const Spec &spec, QWidget *owner = nullptr);
    const Spec &spec() const { return spec_; }

public slots:
    void FormCreate();
    void btnChiudiClick();

private:
    Spec spec_;
};

// Creates the start-up instance into its global variable and registers it: a module form by its
// global name, a dialog by its class name with a factory for the fresh instances.
template <class T> void create(T *&global, const Spec &spec)
{
    global = new T(spec);
    if constexpr (std::is_base_of_v<QDialog, T>)
        forms::registerDialog(spec.className, [spec](QWidget *owner) -> QDialog * { return new T(spec, owner); });
    else
        forms::registerModule(spec.globalName, global);
}

} // namespace placeholder
