#pragma once
// A list of entries (the lstRecords of a finder or a list form: a list view over its lines, or a
// QListWidget) read as the user sees it: the text of each row, where a row is drawn, which is selected.
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListView>
#include <QRect>
#include <QStringList>

namespace test {

inline int rowCount(const QAbstractItemView *list)
{
    return list->model()->rowCount();
}

inline QString rowText(const QAbstractItemView *list, int row)
{
    return list->model()->index(row, 0).data().toString();
}

inline QStringList rowTexts(const QAbstractItemView *list)
{
    QStringList out;
    for (int i = 0; i < rowCount(list); ++i)
        out << rowText(list, i);
    return out;
}

// The row's rectangle in the viewport, where a click on it lands.
inline QRect rowRect(const QAbstractItemView *list, int row)
{
    return list->visualRect(list->model()->index(row, 0));
}

// The row shown selected (the current one, when selected); -1 when none.
inline int selectedRow(const QAbstractItemView *list)
{
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

// The row the cursor is on, selected or not; -1 when none.
inline int currentRow(const QAbstractItemView *list)
{
    return list->currentIndex().isValid() ? list->currentIndex().row() : -1;
}

// Makes the row current and selected, as a click on it does.
inline void setCurrentRow(QAbstractItemView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}

} // namespace test
