#include "common/ListForms.h"
#include "common/Services.h"
#include <QFont>
#include <QItemSelectionModel>
#include <QPalette>
#include <QStyledItemDelegate>

namespace listforms {

namespace {

constexpr int kLayoutBatch = 20000;

// Every row as wide as given, and as high as the delegate draws a line of the list's font.
class WideRows : public QStyledItemDelegate
{
public:
    WideRows(int width, QObject *parent) : QStyledItemDelegate(parent), width_(width) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(width_, QStyledItemDelegate::sizeHint(option, index).height());
    }

private:
    int width_;
};

} // namespace

void LinesModel::setLines(QStringList lines)
{
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int LinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant LinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= lines_.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return lines_.at(index.row());
    return {};
}

QListView *linesView(QWidget *parent, int width)
{
    auto *view = new QListView(parent);
    view->setModel(new LinesModel(view));
    view->setItemDelegate(new WideRows(width, view));
    view->setUniformItemSizes(true);
    // Laid out a batch of rows at a time, the event loop turning in between, so the window keeps answering
    // while they are placed, however many there are; a batch takes a few milliseconds. The view draws its rows
    // once the last batch is placed: a longer list shows its empty box for the while.
    view->setLayoutMode(QListView::Batched);
    view->setBatchSize(kLayoutBatch);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

LinesModel *linesModel(const QAbstractItemView *list)
{
    return qobject_cast<LinesModel *>(list->model());
}

void setupList(QAbstractItemView *list)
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

void findNext(QAbstractItemView *list, lists::FindNext &state, const QString &searchText)
{
    const auto result = state.next(entries(list), selectedRow(list), searchText);
    if (result.message) {
        services().message(*result.message);
        return;
    }
    const QModelIndex index = list->model()->index(result.selected, 0);
    if (index.isValid()) {
        list->setCurrentIndex(index);
        list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(index);
    }
}

QStringList entries(const QAbstractItemView *list)
{
    if (const LinesModel *model = linesModel(list))
        return model->lines();
    const QAbstractItemModel *model = list->model();
    QStringList all;
    all.reserve(model->rowCount());
    for (int i = 0; i < model->rowCount(); ++i)
        all << model->index(i, 0).data().toString();
    return all;
}

int selectedRow(const QAbstractItemView *list)
{
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

QString selectedText(const QAbstractItemView *list)
{
    const int row = selectedRow(list);
    return row < 0 ? QString() : list->model()->index(row, 0).data().toString();
}

} // namespace listforms
