#pragma once
// Operations on the four plant archives: browsing, saving, the finders' search and pick, and the plant
// transfer that writes a chosen card into its editor or into the report editor of the matching type.
// Every call opens and closes the archive, which is created empty when missing.
#include "common/Archive.h"
#include "common/Browse.h"
#include "common/Finder.h"
#include "common/Record.h"
#include "common/Transfers.h"
#include "plants/SchedaImpianto.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace plants {

// Browsing from the shown position (the text of lblPosizione; blank for a card not yet stored).
using Move = browsing::Move;
using BrowseResult = browsing::BrowseResult;
BrowseResult browse(const QString &folder, const PlantKind &kind, Move move, const QString &position);

// The save: overwrite at the shown position or append (Archive's saveRecord).
SaveResult save(const QString &folder, const PlantKind &kind, const Card &card, const QString &position);

// The finders' ten criterion boxes, the same for every kind, in the order of the Return chain.
const std::vector<finder::CriterionBox> &criterionBoxes();

// RigaImpianto: person 30, tax code 16, maker and model 35, then the serial number.
QString rigaImpianto(const Record &r);

// Search: the lines of every record that meets every non-blank criterion (typed: the ten boxes' texts in
// criterionBoxes() order), sorted; nullopt when the archive cannot be read or the progress asked to stop.
std::optional<QStringList> search(const QString &folder, const PlantKind &kind, const QStringList &typed,
                                  const scan::Progress &progress = {});
// The pick: every record whose rebuilt line equals the selected entry (both trimmed), in file order, with
// its number; nullopt when the archive cannot be read.
std::optional<std::vector<finder::Picked>> pick(const QString &folder, const PlantKind &kind, const QString &selected);

// What a pick writes, by the finder's caller tag (trimmed, compared exactly): the kind's own tag fills its
// editor with every field and the position; the kind's report tag fills the report editor with every
// field but the attachments (TrasferimentoImpianto). Any other tag writes nothing.
Transfers plantTransfer(const PlantKind &kind, const QString &tag, const Record &r, int position);
Transfers editorTransfer(const PlantKind &kind, const Record &r, int position);
Transfers reportTransfer(const PlantKind &kind, const Record &r);

// The kind's archive in the folder with its rows: what the export grid shows and the file holds.
exports::Source exportSource(const QString &folder, const PlantKind &kind);

} // namespace plants
