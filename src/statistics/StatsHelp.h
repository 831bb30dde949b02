#pragma once
#include <QString>

namespace statistics {
// The help page of the statistics menu and of the two charts: title and text, paragraphs joined by
// CR LF CR LF.
QString helpTitle();
QString helpText();
} // namespace statistics
