#pragma once
// The sections of the customer card on screen: each is a group of rows of captioned edit boxes,
// check boxes and the small image buttons beside some boxes, made from the card's tables by name.
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <utility>
#include <vector>

namespace customers {

class SezioneScheda : public QGroupBox
{
    Q_OBJECT
public:
    // rows: the object names on each row; "txt…" is a captioned edit (or combo) from editBoxes(),
    // "chk…" a check box from checkBoxes(), "btn…" a small image button beside the box before it.
    SezioneScheda(const QString &title, const QList<QStringList> &rows, QWidget *parent = nullptr);
};

// The customer editor's toolbar: its image buttons (cmdNuovo .. cmdEsci, then the four arrows).
QWidget *buildToolbar(QWidget *parent);
// The customer card: five sections of the editor's boxes, check boxes and buttons, on "bkgScheda".
QWidget *buildCardSections(QWidget *parent);
// The status-text hint of every image button and of the two list flags, by object name.
const std::vector<std::pair<QString, QString>> &buttonHints();

} // namespace customers
