#pragma once
// The export grid's rows, read from the archive as the grid shows them: column 0 is the record number,
// columns 1..N the record's row. Only the blocks of rows shown lately are kept, so the memory a grid
// takes does not grow with the archive.
#include "common/Export.h"
#include <QAbstractTableModel>
#include <QStringList>
#include <list>
#include <unordered_map>
#include <vector>

class RecordModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    RecordModel(const QStringList &headers, QObject *parent = nullptr);

    // Reads the number of records anew and forgets every row kept; false when the archive cannot be
    // opened (the grid is then empty).
    bool load(exports::Source source);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static constexpr int kBlockRows = 64;
    static constexpr int kBlocksKept = 16;

private:
    const std::vector<QStringList> &block(int index) const; // rows of block index; empty on a failure

    QStringList headers_;
    exports::Source source_;
    int count_ = 0;
    mutable std::unordered_map<int, std::vector<QStringList>> blocks_;
    mutable std::list<int> recent_; // most recent first
};
