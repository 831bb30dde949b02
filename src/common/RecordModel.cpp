#include "common/RecordModel.h"
#include "common/Text.h"

#include <algorithm>

RecordModel::RecordModel(const QStringList &headers, QObject *parent) : QAbstractTableModel(parent), headers_(headers)
{
}

bool RecordModel::load(exports::Source source, const scan::Progress &progress)
{
    // Chosen before the reset: while the archive is read the window keeps painting the rows it has.
    const bool chooses = source.table && source.select.chooses();
    std::optional<exports::Selection> chosen;
    std::optional<int> count;
    if (chooses) {
        chosen = exports::select(source, progress);
        if (chosen)
            count = int(chosen->size());
    } else if (source.table) {
        count = exports::countRows(source);
    }
    beginResetModel();
    source_ = std::move(source);
    blocks_.clear();
    recent_.clear();
    chooses_ = chooses;
    chosen_ = std::move(chosen).value_or(exports::Selection{});
    count_ = count.value_or(0);
    endResetModel();
    return count.has_value();
}

int RecordModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count_;
}

int RecordModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant RecordModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_)
        return {};
    if (index.column() == 0)
        return QString::number(chooses_ ? chosen_[std::size_t(index.row())].number : index.row() + 1);
    const auto &rows = block(index.row() / kBlockRows);
    const std::size_t inBlock = std::size_t(index.row() % kBlockRows);
    if (inBlock >= rows.size())
        return QString();
    // A value of several lines (a note) shows on one, its line breaks as blanks, as in the lists; the
    // exported file keeps it as stored.
    return text::shown(rows[inBlock].value(index.column() - 1));
}

const std::vector<QStringList> &RecordModel::block(int index) const
{
    const auto found = blocks_.find(index);
    if (found != blocks_.end()) {
        recent_.remove(index);
        recent_.push_front(index);
        return found->second;
    }
    if (int(blocks_.size()) >= kBlocksKept) {
        blocks_.erase(recent_.back());
        recent_.pop_back();
    }
    const int first = index * kBlockRows;
    const int n = std::min(kBlockRows, count_ - first);
    // A block that cannot be read shows empty cells (the archive changed or failed since the count).
    auto rows = (chooses_ ? exports::readRows(source_, chosen_, std::size_t(first), std::size_t(n))
                          : exports::readRows(source_, first + 1, n))
                    .value_or(std::vector<QStringList>{});
    recent_.push_front(index);
    return blocks_[index] = std::move(rows);
}
