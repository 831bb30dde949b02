#pragma once
// The dialogs around a report editor: finder, export and printed form, one design for the four types.
// type is 1..4 (Annex II..V).
class QDialog;
class QWidget;

namespace reports {
QDialog *newTrovaAllegato(int type, QWidget *owner);
QDialog *newExpAllegati(int type, QWidget *owner);
QDialog *newStampaAllegato(int type, QWidget *owner);
} // namespace reports
