#pragma once
// The dialogs around a report editor: finder, export and printed form, one design for the four types.
// type is 1..4 (Annex II..V).
#include <QString>
#include <functional>

class QDialog;
class QPushButton;
class QWidget;

namespace reports {
QDialog *newTrovaAllegato(int type, QWidget *owner);
QDialog *newExpAllegati(int type, QWidget *owner);
QDialog *newStampaAllegato(int type, QWidget *owner);

struct ReportType;

namespace satellite {
// The editor's start-up instance of a type (nullptr when it is not registered).
QWidget *editorOf(const ReportType &type);
// The year archive the work-sheets menu wrote into the editor's lblFile, trimmed.
QString archivePathOf(const ReportType &type);
// Return or Enter on the focused button presses it (dialog buttons are never default buttons, so that
// Return in a box only moves the focus).
void clickOnReturn(QPushButton *button);
// Runs action each time w loses the focus.
void onLeave(QWidget *w, std::function<void()> action);
// Runs action on every double click on w, wherever it falls.
void onDoubleClick(QWidget *w, std::function<void()> action);
} // namespace satellite
} // namespace reports
