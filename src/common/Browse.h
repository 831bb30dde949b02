#pragma once
// The editors' arrows over an archive: the first, previous, next and last card from the shown position
// (the text of lblPosizione; blank for a card not yet stored). The archive is opened, created empty when
// missing, and closed again; a failed close is an access failure like a failed read.
#include "common/Record.h"
#include <QString>
#include <optional>

struct SaveResult; // common/Archive.h

namespace browsing {

enum class Move { First, Previous, Next, Last };

struct BrowseResult {
    enum class Outcome {
        Show,    // record read at position
        Nothing, // at an end: the card stays
        Empty,   // "L'archivio non contiene nessuna scheda."
        Failed   // the archive-access error
    };
    Outcome outcome = Outcome::Nothing;
    std::optional<Record> record;
    int position = 0;
    bool clearPosition = false; // the arrow to the next card on an empty archive also empties the position
};

// The shown position as a number: blank is 0, anything that is not a whole number is nullopt.
std::optional<int> positionNumber(const QString &position);

// The first and last card do not depend on the shown position, so a position that is not a number only
// stops the neighbours (as an access failure, like a position past the end).
BrowseResult browse(const QString &path, const RecordTable &table, Move move, const QString &position);

// Delete: the stored card at the shown position becomes blank, in place (the record keeps its number).
// Only a card of the archive (1..count) can be blanked. A failure (not ok) leaves the archive as it was, with
// kAccessoArchivio, or kDiscoPieno when the disk is full; pending as a save's (kSchedaInSospeso).
SaveResult blankAt(const QString &path, const Record &blank, const QString &position);

// Opens the archive (creating it empty when missing) and closes it: whether the editor may write there.
bool touchArchive(const QString &path, const RecordTable &table);

} // namespace browsing
