#pragma once
// What every finder and list form does with its QListWidget: fill it in Courier New 11, find-next,
// print the entries, and take the selected entry for the pick.
#include "common/Lists.h"
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace listforms {
void setupList(QListWidget *list);                          // Courier New 11, black, regular
void fillList(QListWidget *list, const QStringList &lines); // replaces the entries
void showCount(QLabel *label, int n);                       // lists::countText into lblTrovate
// btnTrovaClick: plain message box on an empty list, selects the match.
void findNext(QListWidget *list, lists::FindNext &state, const QString &searchText);
QStringList entries(const QListWidget *list);
QString selectedText(const QListWidget *list); // "" when nothing is selected
int selectedRow(const QListWidget *list);      // -1 when nothing is selected
} // namespace listforms
