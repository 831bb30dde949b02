#pragma once
// What every finder and list form does with its list of entries: fill it in Courier New 11, find-next,
// print the entries, and take the selected entry for the pick. The finders and list forms show their
// entries through a LinesModel (a list view over the lines, no item made per line, so tens of thousands
// of lines are listed at once); a few other lists are QListWidgets. Both are read as the user sees them.
#include "common/Lists.h"
#include <QAbstractListModel>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace listforms {

// The entries of a list view, one row a line.
class LinesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setLines(QStringList lines); // replaces the entries (one model reset)
    const QStringList &lines() const { return lines_; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QStringList lines_;
};

// A list view over a LinesModel whose rows are all `width` pixels wide, so that the list scrolls
// sideways over long lines; rows are one height, so the view lays them out without measuring each, a
// batch at a time.
QListView *linesView(QWidget *parent, int width);
LinesModel *linesModel(const QAbstractItemView *list); // nullptr when the list is not a linesView

void setupList(QAbstractItemView *list);                    // Courier New 11, black, regular
void fillList(QListWidget *list, const QStringList &lines); // replaces the entries
void showCount(QLabel *label, int n);                       // lists::countText into lblTrovate
// btnTrovaClick: plain message box on an empty list, selects the match.
void findNext(QAbstractItemView *list, lists::FindNext &state, const QString &searchText);
QStringList entries(const QAbstractItemView *list);
QString selectedText(const QAbstractItemView *list); // "" when nothing is selected
int selectedRow(const QAbstractItemView *list);      // -1 when nothing is selected
} // namespace listforms
