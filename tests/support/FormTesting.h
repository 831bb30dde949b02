#pragma once
// Forms on screen in a temporary program folder: controls found by their object names, typed into and
// clicked with QTest.
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/ListTesting.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace test {

// The form's control of that name; a missing one fails the test.
template <typename T = QWidget> T *child(QWidget *form, const QString &name)
{
    T *found = form->findChild<T *>(name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
}

inline void click(QWidget *form, const QString &name)
{
    QTest::mouseClick(child<QAbstractButton>(form, name), Qt::LeftButton);
}

// The lines of a finder's or a list's lstRecords.
inline QStringList entries(QWidget *form)
{
    return rowTexts(child<QAbstractItemView>(form, "lstRecords"));
}

// The edit box of that name, or the edit part of a combo edit of that name.
QLineEdit *lineEdit(QWidget *form, const QString &name);
// A click on the control: a button in its middle, a check box on its square (not its caption).
void clickControl(QWidget *form, const QString &name);
// Focuses the control and types the text key by key.
void typeInto(QWidget *form, const QString &name, const QString &text);
// The object name of the control with the focus (a combo edit, not its edit part); empty when none.
QString focusedControl();
// The caret put in box, which holds `held`; each of buttons then opens a check dialog, closed by its
// btnChiudi. Opening one is no leave: behind every dialog the box still shows `held`, and once the dialog is
// closed the focus is back in the box, unchanged. Last, Backspace and "t" are typed where the focus is.
void expectCheckDialogsKeepTheBox(QWidget *form, const QString &box, const QStringList &buttons, const QString &held);

// Pastes that make no number of any box: a point, a sign, an exponent, a letter, more figures than any field
// keeps. A box that holds a whole number refuses kCommaPastes too.
inline const QStringList kNoNumberPastes = {"0.75",    "-10", "1e5", "-2,5e1", "1.05", "12a", "99999999999999,5",
                                            "1.234,56"};
inline const QStringList kCommaPastes = {"20,26", "12,7", "12,5"};
// Puts text on the clipboard and pastes it by the keys (Ctrl+V) over the box's whole text.
void pasteOver(QLineEdit *box, const QString &text);
// Pastes each of pastes over the box's whole text: each is refused, and the box keeps its text, selected.
void expectPastesRefused(QLineEdit *box, const QStringList &pastes);
// A year box takes a paste only when it is a whole number: from a typed 2015 every other paste is refused, and a
// pasted 2026 goes in.
void expectYearBoxTakesOnlyAPastedWholeNumber(QLineEdit *year);

// An editor form (made by the fixture's SetUp into form) working on a temporary program folder.
template <class Form, class Base = ::testing::Test> class EditorTest : public Base
{
protected:
    void TearDown() override
    {
        forms::setDialogRunner({});
        forms::clearModules();
        setProgramFolder({});
    }

    template <typename T = QWidget> T *w(const QString &name) const { return child<T>(form.get(), name); }
    QString text(const QString &name) const { return forms::controlText(form.get(), name); }
    bool ticked(const QString &name) const { return forms::controlChecked(form.get(), name); }
    void type(const QString &name, const QString &keys) { QTest::keyClicks(w(name), keys); }
    void click(const QString &name) { QTest::mouseClick(w<QAbstractButton>(name), Qt::LeftButton); }
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; }

    TempFolder folder;
    FakeServices svc;
    std::unique_ptr<Form> form;
};

} // namespace test
