#pragma once
// The export grid's rows, read from the archive as the grid shows them: column 0 is the record number,
// columns 1..N the record's row. Only the blocks of rows shown lately are kept, so the memory a grid
// takes does not grow with the archive. A source that chooses its rows shows the chosen records in their
// order, column 0 the number each was given (exports::Chosen); only their numbers stay in memory.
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

    // Reads the number of records (or chooses the rows) anew and forgets every row kept; false when the
    // archive cannot be read or the progress asked to stop (the grid is then empty).
    bool load(exports::Source source, const scan::Progress &progress = {});
    // The rows shown, for a source that chooses them; nullptr otherwise.
    const exports::Selection *selection() const { return chooses_ ? &chosen_ : nullptr; }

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
    bool chooses_ = false;
    exports::Selection chosen_;
    mutable std::unordered_map<int, std::vector<QStringList>> blocks_;
    mutable std::list<int> recent_; // most recent first
};
