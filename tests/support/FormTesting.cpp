/*
 * Provides helpers that drive a form's controls by object name with real mouse and key events,
 * plus shared checks built on them. Controls are found through child. Pastes replace a full
 * selection through the clipboard and Ctrl+V. focusedControl names the control that owns the
 * focus, so a check can assert that the focus came back after a dialog.
 */
#include "support/FormTesting.h"
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QScrollArea>

namespace test {

QLineEdit *lineEdit(QWidget *form, const QString &name)
{
    QWidget *w = child(form, name);
    // An editable combo box is reached through its inner line edit. The result is nullptr when the
    // control is neither a combo box nor a line edit.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(w);
}

void clickControl(QWidget *form, const QString &name)
{
    QWidget *w = child(form, name);
    ASSERT_NE(w, nullptr);
    // A check box is clicked near its left edge, height/2 in from the left and the top, rather
    // than at the widget's centre.
    if (auto *box = qobject_cast<QCheckBox *>(w))
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

void typeInto(QWidget *form, const QString &name, const QString &text)
{
    // There is no null check here, so the named control must exist.
    QWidget *w = child(form, name);
    w->setFocus();
    typeText(w, text);
}

void pasteOver(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void expectPastesRefused(QLineEdit *box, const QStringList &pastes)
{
    // A refused paste must leave both the text and the full selection made before it unchanged.
    const QString held = box->text();
    for (const QString &pasted : pastes) {
        SCOPED_TRACE(pasted.toStdString());
        pasteOver(box, pasted);
        EXPECT_EQ(box->text(), held);
        EXPECT_EQ(box->selectedText(), held);
    }
}

void expectYearBoxTakesOnlyAPastedWholeNumber(QLineEdit *year)
{
    year->setFocus();
    year->selectAll();
    // A valid year is typed first, so each refused paste has a value to keep.
    QTest::keyClicks(year, QStringLiteral("2015"));
    expectPastesRefused(year, QStringList{"-5"} + kNoNumberPastes + kCommaPastes);
    pasteOver(year, QStringLiteral("2026"));
    EXPECT_EQ(year->text(), QStringLiteral("2026"));
}

void expectCheckDialogsKeepTheBox(QWidget *form, const QString &box, const QStringList &buttons, const QString &held)
{
    QTest::mouseClick(lineEdit(form, box), Qt::LeftButton);
    ASSERT_EQ(focusedControl(), box);
    QString behind;
    // The runner stands in for each check dialog. It reads the box's text while the dialog is up
    // and closes the dialog with its close button.
    forms::setDialogRunner([&](QDialog &d) {
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        behind = forms::controlText(form, box);
        QTest::mouseClick(d.findChild<QAbstractButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    });
    for (const QString &button : buttons) {
        SCOPED_TRACE(button.toStdString());
        behind.clear();
        auto *pressed = child<QAbstractButton>(form, button);
        form->findChild<QScrollArea *>()->ensureWidgetVisible(pressed); // the user sees what they click
        QTest::mouseClick(pressed, Qt::LeftButton);
        EXPECT_EQ(behind, held);
        form->activateWindow(); // as the window manager gives it back
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_EQ(focusedControl(), box);
        EXPECT_EQ(forms::controlText(form, box), held);
    }
    // This restores the default runner. The Backspace and the typed letter then show that the
    // focused control still takes keys.
    forms::setDialogRunner({});
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("t"));
}

QString focusedControl()
{
    QWidget *w = QApplication::focusWidget();
    // Focus in an editable combo box sits in its inner line edit, so the combo box's name is
    // reported instead.
    if (w && w->parentWidget() && qobject_cast<QComboBox *>(w->parentWidget()))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

} // namespace test
