/*
 * Makes a label paint its own text, cut with an ellipsis to the width its layout gives: a filter
 * owned by the label takes over every paint and sets the whole text as tool tip only when
 * something was cut.
 */
#include "common/LongCaption.h"
#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace formhelpers {

namespace {

class ElideFilter : public QObject
{
public:
    explicit ElideFilter(QLabel *label) : QObject(label), label_(label) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const QRect room = label_->contentsRect();
        const QString full = label_->text();
        const QString shown = label_->fontMetrics().elidedText(full, Qt::ElideRight, room.width());
        label_->setToolTip(shown == full ? QString() : full);
        QPainter painter(label_);
        label_->style()->drawItemText(&painter, room, int(label_->alignment()) | Qt::TextSingleLine, label_->palette(),
                                      label_->isEnabled(), shown, label_->foregroundRole());
        // Returning true keeps QLabel from painting the uncut text as well.
        return true;
    }

private:
    QLabel *label_;
};

} // namespace

void elideLongCaption(QLabel *label)
{
    if (!label)
        return;
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);
    // Ignored lets the layout give the label less than its text's width.
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    label->installEventFilter(new ElideFilter(label));
}

} // namespace formhelpers
