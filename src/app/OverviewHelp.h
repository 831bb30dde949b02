#pragma once
#include <QString>

namespace app {
// The start menu's help page: its title and its text, paragraphs joined by CR LF CR LF.
QString overviewHelpTitle();
QString overviewHelpText();
} // namespace app
