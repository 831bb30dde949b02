#include "common/EditWidth.h"
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace editwidth {

int forChars(const QLineEdit *box, int chars)
{
    static const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const QFontMetricsF metrics(box->font());
    // The average letter or digit, with a twentieth to spare for the wide ones (M, W) a code may hold.
    const qreal perChar = metrics.horizontalAdvance(sample) / sample.size() * 1.05;
    const QMargins margins = box->textMargins() + box->contentsMargins();
    // QLineEdit keeps two pixels on each side of its text, and one for the cursor after the last letter.
    const int text = int(std::ceil(perChar * chars)) + 2 * 2 + 1 + margins.left() + margins.right();

    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QSize contents(text, box->sizeHint().height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, box).width();
}

} // namespace editwidth
