#pragma once
// The topics of the manual Guida.pdf: the program's own help texts, each area's help as its screens show it.
#include "dialogs/HelpTexts.h"
#include <vector>

namespace guidapdf {

// The overview first, then the help of customers, plants, work sheets, maintenance schedule, documents,
// invoice and receipt summaries, warehouse and inventory, and statistics, then the check dialogs and the
// attached files.
std::vector<helptexts::Topic> argomenti();

} // namespace guidapdf
