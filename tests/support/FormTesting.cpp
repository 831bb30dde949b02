#include "support/FormTesting.h"
#include <QCheckBox>
#include <QComboBox>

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

QString focusedControl()
{
    QWidget *w = QApplication::focusWidget();
    if (w && w->parentWidget() && qobject_cast<QComboBox *>(w->parentWidget()))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

} // namespace test
