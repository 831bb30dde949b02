#pragma once
#include <QString>

namespace schedule {
// The help page of the maintenance schedule: title and text, paragraphs joined by CR LF CR LF.
QString helpTitle();
QString helpText();
} // namespace schedule
