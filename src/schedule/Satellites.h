#pragma once
// What the schedule's lists, finder and export read from the schedule window: the archive open in the
// editor (lblFile) and the date chosen on the calendar.
#include <QDate>
#include <QString>

namespace schedule {
QString openArchive(); // "" when the schedule window does not exist
QDate calendarDate();  // today when the schedule window does not exist
} // namespace schedule
