#pragma once
#include <QString>

namespace plants {
// The help page of the plants menu and of the four plant editors: title and text, paragraphs joined
// by CR LF CR LF.
QString helpTitle();
QString helpText();
} // namespace plants
