#pragma once
// Operations on the customer archive Clienti.pro: browsing, blanking, the finder's search, the two
// flag lists and the pick that finds a listed line again. Every call opens and closes the file.
#include "common/Browse.h"
#include "common/Finder.h"
#include "common/Record.h"
#include "common/Transfers.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace customers {

// Browsing from the shown position (the text of lblPosizione; blank for a card not yet stored).
using Move = browsing::Move;
using BrowseResult = browsing::BrowseResult;
BrowseResult browse(const QString &folder, Move move, const QString &position);

// Writes the blank record at the shown position; false on any failure (or no position).
SaveResult blankAt(const QString &folder, const QString &position);

// Opens the archive (creating it when missing) and closes it again; false when that fails.
bool touchArchive(const QString &folder);

// The finder's list line: name 30, contact 20, maker and model 32, then the serial number.
QString rigaCliente(const Record &r);
// The advertising and call-back lists' line: as above with the plant part not padded.
QString rigaLista(const Record &r);
using LineBuilder = QString (*)(const Record &);

// The finder's ten criterion boxes and the field each one searches, in the order of the Enter chain.
using CriterionBox = finder::CriterionBox;
const std::vector<CriterionBox> &criterionBoxes();

// Search: the lines of every record that meets every non-blank criterion (typed: the ten boxes' texts
// in criterionBoxes() order), sorted; nullopt when the archive cannot be read.
std::optional<QStringList> search(const QString &folder, const QStringList &typed, const scan::Progress &progress = {});

// The lines of every record whose trimmed flag field is exactly "Sì", sorted; nullopt on a failure.
std::optional<QStringList> flaggedLines(const QString &folder, const QString &flagField);

// The pick: every record whose rebuilt line equals the selected entry (both trimmed), in file order,
// with its number; nullopt when the archive cannot be read.
std::optional<std::vector<finder::Picked>> pick(const QString &folder, const QString &selected, LineBuilder line);

// TrasferimentoCliente: what the finder writes into the caller named by the tag (trimmed, compared
// exactly). position is the record's number, written into the editor's lblPosizione. An unknown tag
// writes nothing.
Transfers customerTransfer(const QString &tag, const Record &r, int position);

} // namespace customers
