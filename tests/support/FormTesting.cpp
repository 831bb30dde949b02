#include "support/FormTesting.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QScrollArea>

namespace test {

QLineEdit *lineEdit(QWidget *form, const QString &name)
{
    QWidget *w = child(form, name);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(w);
}

void clickControl(QWidget *form, const QString &name)
{
    QWidget *w = child(form, name);
    ASSERT_NE(w, nullptr);
    if (auto *box = qobject_cast<QCheckBox *>(w))
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

void typeInto(QWidget *form, const QString &name, const QString &text)
{
    QWidget *w = child(form, name);
    w->setFocus();
    typeText(w, text);
}

void expectCheckDialogsKeepTheBox(QWidget *form, const QString &box, const QStringList &buttons, const QString &held)
{
    QTest::mouseClick(lineEdit(form, box), Qt::LeftButton);
    ASSERT_EQ(focusedControl(), box);
    QString behind;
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
    forms::setDialogRunner({});
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("t"));
}

QString focusedControl()
{
    QWidget *w = QApplication::focusWidget();
    if (w && w->parentWidget() && qobject_cast<QComboBox *>(w->parentWidget()))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

} // namespace test
