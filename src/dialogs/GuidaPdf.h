#pragma once
// The manual Guida.pdf shipped beside the program, laid out from the help texts.
#include "dialogs/HelpTexts.h"
#include <QString>
#include <vector>

namespace guidapdf {
inline const QString kFileName = QStringLiteral("Guida.pdf");

// Writes the manual (A4, a title, then each topic with its paragraphs). Needs a QGuiApplication for
// the fonts. False when the file could not be written.
bool write(const QString &path, const std::vector<helptexts::Topic> &topics, const QString &version);
} // namespace guidapdf
