#pragma once
// What a form shows in every named control, to tell exactly which controls an action wrote into.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace test {

using ControlTexts = QMap<QString, QString>;

// Edits, drop-downs, labels and tick boxes by object name (Qt's own inner widgets left out).
inline ControlTexts controlTexts(const QWidget *form)
{
    ControlTexts out;
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (const auto *e = qobject_cast<const QLineEdit *>(w))
            out.insert(name, e->text());
        else if (const auto *c = qobject_cast<const QComboBox *>(w))
            out.insert(name, c->currentText());
        else if (const auto *l = qobject_cast<const QLabel *>(w))
            out.insert(name, l->text());
        else if (const auto *b = qobject_cast<const QCheckBox *>(w))
            out.insert(name, b->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
    }
    return out;
}

// The same without the status line panInfo, which shows the hint of whatever the mouse passes over: what a
// form holds, not where the mouse went.
inline ControlTexts heldTexts(const QWidget *form)
{
    ControlTexts out = controlTexts(form);
    out.remove(QStringLiteral("panInfo"));
    return out;
}

// The controls whose text differs from before, as "name=text after", in name order.
inline QStringList changedControls(const ControlTexts &before, const ControlTexts &after)
{
    QStringList out;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            out << it.key() + QLatin1Char('=') + it.value();
    }
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            out << it.key() + QStringLiteral(" gone");
    }
    out.sort();
    return out;
}

} // namespace test
