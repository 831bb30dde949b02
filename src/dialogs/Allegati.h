#pragma once
// The attachments dialog's rules: which editor a caller tag names, what "Applica e chiudi" writes
// into it, and the paths that will not reach the archive as they are.
#include "common/Transfers.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace allegati {

// The three slots as the dialog's edits hold them (not trimmed).
struct Slots {
    std::array<QString, 3> file;
    std::array<QString, 3> desc;
};

// Caller tags and the global name of the editor each one names.
struct Caller {
    QString tag;  // "anagrafica"
    QString form; // "frmAnagrafica"
};
const std::vector<Caller> &callers();
// The editor of a tag (trimmed, compared exactly, case included); nullopt for an unknown tag.
std::optional<QString> formFor(const QString &tag);

// The six labels of the editor, each trimmed, in the order lblFile01, lblDesc01, lblFile02 ... lblDesc03;
// nullopt for an unknown tag (nothing is written).
std::optional<Transfers> applica(const QString &tag, const Slots &values);

// Capacity of a stored path, in bytes.
inline constexpr int kCapacitaPercorso = 250;
// The warning shown once when a trimmed path holds a character that Windows-1252 cannot hold (it would be
// stored as "?") or is longer than the field; nullopt when every path is stored as it is.
std::optional<QString> avvisoPercorsi(const Slots &values);

// What "Apri" hands to the opener: the trimmed path in double quotes.
QString apriTarget(const QString &path);

inline const QString kTitoloDialogo = QStringLiteral("Selezionare il file da allegare:");
// Every file: on this system "*.*" would hide the files without an extension.
inline const QString kFiltro = QStringLiteral("Tutti i file (*)");

} // namespace allegati
