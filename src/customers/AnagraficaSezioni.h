#pragma once
// The sections of the customer card on screen: each is a group of rows of captioned edit boxes,
// check boxes and the small image buttons beside some boxes, made from the card's tables by name.
#include <QGroupBox>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QToolButton>

namespace customers {

class SezioneScheda : public QGroupBox
{
    Q_OBJECT
public:
    // rows: the object names on each row; "txt…" is a captioned edit (or combo) from editBoxes(),
    // "chk…" a check box from checkBoxes(), "btn…" a small image button beside the box before it.
    SezioneScheda(const QString &title, const QList<QStringList> &rows, QWidget *parent = nullptr);
};

// An image button of the toolbar or beside a box: never takes the focus, so pressing it runs no
// field's leave rule.
QToolButton *imageButton(const QString &name, const QIcon &icon, const QString &caption, QWidget *parent);

} // namespace customers
