#include "common/ListForms.h"
#include "common/Services.h"
#include <QFont>
#include <QPalette>

namespace listforms {

void setupList(QListWidget *list)
{
    // Sizes are in 1/96 inch, as the screens were designed; a fixed pitch lines up the columns.
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(11);
    font.setBold(false);
    font.setItalic(false);
    list->setFont(font);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
}

void fillList(QListWidget *list, const QStringList &lines)
{
    list->clear();
    list->addItems(lines);
}

void showCount(QLabel *label, int n)
{
    label->setText(lists::countText(n));
}

void findNext(QListWidget *list, lists::FindNext &state, const QString &searchText)
{
    const auto result = state.next(entries(list), selectedRow(list), searchText);
    if (result.message) {
        services().message(*result.message);
        return;
    }
    if (QListWidgetItem *item = list->item(result.selected)) {
        list->setCurrentItem(item);
        item->setSelected(true);
        list->scrollToItem(item);
    }
}

QStringList entries(const QListWidget *list)
{
    QStringList all;
    all.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

int selectedRow(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

QString selectedText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

} // namespace listforms
