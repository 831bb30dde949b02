#pragma once
// The two reference documents that the work-sheets menu opens from the program folder: a blank model
// of the plant booklet, one card per plant kind, and the notes on filling in the four control reports.
// The build writes both beside the executable.
#include "dialogs/GuidaPdf.h"
#include <QString>

namespace referencedocs {
inline const QString kLibretto = QStringLiteral("Libretto_impianto.pdf");
inline const QString kNote = QStringLiteral("Note_per_compilazione.pdf");

// A title page, then a card of labelled blank boxes for each plant kind, 1 to 4.
guidapdf::Document libretto();
// Section by section, how each of the four reports is filled, saved, found, printed and exported.
guidapdf::Document note();

// The title of the booklet's card of a plant kind (1..4), as the plant editor names that kind.
QString cardTitle(int kind);

} // namespace referencedocs
