#include "customers/AnagraficaSezioni.h"
#include "common/Catalogs.h"
#include "customers/SchedaCliente.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace customers {

namespace {

const EditBox *editBox(const QString &name)
{
    for (const EditBox &box : editBoxes()) {
        if (box.control == name)
            return &box;
    }
    return nullptr;
}

const CheckBoxDef *checkBox(const QString &name)
{
    for (const CheckBoxDef &box : checkBoxes()) {
        if (box.control == name)
            return &box;
    }
    return nullptr;
}

QWidget *makeEdit(const EditBox &box, QWidget *parent)
{
    if (box.combo) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        // Return moves to the next box; it must not add the typed text to the drop-down.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(box.control == QStringLiteral("txtProv") ? ElencoProvince() : ElencoTipologieImpianto());
        combo->setCurrentIndex(-1);
        combo->lineEdit()->setMaxLength(box.maxLength);
        combo->setObjectName(box.control);
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(box.maxLength);
    edit->setObjectName(box.control);
    return edit;
}

// How wide a box is drawn, in characters of its text: short codes stay short.
int widthWeight(const EditBox &box)
{
    if (box.maxLength <= 2)
        return 0;
    if (box.maxLength <= 12)
        return 1;
    return 4;
}

} // namespace

QToolButton *imageButton(const QString &name, const QIcon &icon, const QString &caption, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    if (!caption.isEmpty()) {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
    }
    return button;
}

SezioneScheda::SezioneScheda(const QString &title, const QList<QStringList> &rows, QWidget *parent)
    : QGroupBox(title, parent)
{
    auto *grid = new QVBoxLayout(this);
    for (const QStringList &row : rows) {
        auto *line = new QHBoxLayout;
        for (const QString &name : row) {
            if (const EditBox *box = editBox(name)) {
                auto *caption = new QLabel(box->caption, this);
                line->addWidget(caption);
                QWidget *edit = makeEdit(*box, this);
                caption->setBuddy(edit);
                if (box->maxLength <= 2)
                    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 30);
                line->addWidget(edit, widthWeight(*box));
            } else if (const CheckBoxDef *check = checkBox(name)) {
                auto *box = new QCheckBox(check->caption, this);
                box->setObjectName(check->control);
                line->addWidget(box);
            } else if (name.startsWith(QStringLiteral("btn"))) {
                const bool mail = name == QStringLiteral("btnEmail");
                line->addWidget(imageButton(
                    name, style()->standardIcon(mail ? QStyle::SP_CommandLink : QStyle::SP_DialogApplyButton), {},
                    this));
            }
        }
        if (row.first().startsWith(QStringLiteral("chk")))
            line->addStretch(1);
        grid->addLayout(line);
    }
    grid->addStretch(1);
}

} // namespace customers
