#pragma once
#include <QString>

namespace warehouse {
// The help pages of the article editor and of the goods inventory: title and text, paragraphs joined by
// CR LF CR LF.
QString helpTitle();
QString helpText();
QString inventoryHelpTitle();
QString inventoryHelpText();
} // namespace warehouse
