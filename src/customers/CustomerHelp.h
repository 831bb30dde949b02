#pragma once
#include <QString>

namespace customers {
// The help page of the customers registry: title and text, paragraphs joined by CR LF CR LF.
QString helpTitle();
QString helpText();
} // namespace customers
