#pragma once
// What makes a laid-out page untidy: a text or square outside the text area (the footer stands below
// it, clear of the page's foot), one that straddles the area's foot, a text that sticks out of the box
// or strip it stands in, or two that overlap.
#include "dialogs/GuidaPdf.h"
#include <QStringList>

namespace test {

inline QStringList layoutFaults(const guidapdf::Layout &layout)
{
    using guidapdf::Item;
    const double tolerance = 0.5;
    const QRectF body = layout.body.adjusted(-tolerance, -tolerance, tolerance, tolerance);
    const QRectF page(body.left(), body.top(), body.width(), layout.height - 10 * 300 / 25.4 - body.top());
    QStringList faults;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const auto &items = layout.pages[p];
        const auto where = [&](const Item &item) {
            return QStringLiteral("page %1, \"%2\" at %3,%4 %5x%6")
                .arg(p + 1)
                .arg(item.text)
                .arg(item.rect.x())
                .arg(item.rect.y())
                .arg(item.rect.width())
                .arg(item.rect.height());
        };
        std::vector<const Item *> marks;
        for (const Item &item : items) {
            if (!page.contains(item.rect))
                faults << QStringLiteral("off the page: ") + where(item);
            if (item.rect.top() < body.bottom() && item.rect.bottom() > body.bottom())
                faults << QStringLiteral("across the foot of the text area: ") + where(item);
            if (item.kind == Item::Kind::Text || item.kind == Item::Kind::Square)
                marks.push_back(&item);
        }
        for (const Item *mark : marks) {
            for (const Item &box : items) {
                if (box.kind != Item::Kind::Frame && box.kind != Item::Kind::Fill)
                    continue;
                const QRectF common = mark->rect.intersected(box.rect);
                if (common.width() > tolerance && common.height() > tolerance &&
                    !box.rect.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(mark->rect))
                    faults << QStringLiteral("sticks out of its box: ") + where(*mark);
            }
        }
        for (std::size_t i = 0; i < marks.size(); ++i)
            for (std::size_t j = i + 1; j < marks.size(); ++j) {
                const QRectF common = marks[i]->rect.intersected(marks[j]->rect);
                if (common.width() > tolerance && common.height() > tolerance)
                    faults << QStringLiteral("overlap: ") + where(*marks[i]) + QStringLiteral(" and ") +
                                  where(*marks[j]);
            }
    }
    return faults;
}

// The number of pages a PDF file declares.
inline int pdfPageCount(const QByteArray &pdf)
{
    const qsizetype at = pdf.indexOf("/Count ");
    if (at < 0)
        return -1;
    int count = 0;
    for (qsizetype i = at + 7; i < pdf.size() && pdf[i] >= '0' && pdf[i] <= '9'; ++i)
        count = count * 10 + (pdf[i] - '0');
    return count;
}

} // namespace test
