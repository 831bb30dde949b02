#pragma once
// The dialogs around a report editor: finder, export and printed form, one design for the four types.
// type is 1..4 (Annex II..V).
#include <QString>
#include <functional>

class QDialog;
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
// Runs action each time w is left for another control of its window (formhelpers::isLeave).
void onLeave(QWidget *w, std::function<void()> action);
} // namespace satellite
} // namespace reports
