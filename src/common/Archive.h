#pragma once
// An archive is a file of fixed-size records with no header. Each handler opens it, works and
// closes it before returning (the object closes the file when it goes out of scope).
// A record is written all or nothing: it goes first, with its position and a checksum, to a journal
// beside the archive ("<archive>.jnl", synced to disk), then in place, and the journal is removed.
// Opening the archive completes a whole journal left by an interrupted write and drops a torn one.
// A write that fails once its journal is safe is tried once more, else undone (the old bytes back, an
// append cut back to the file's former size) and its journal removed, before the caller is answered.
#include "common/Disk.h"
#include "common/Record.h"
#include <QFile>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace msg {
inline const QString kSchedaSalvata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kSchedaInserita = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
inline const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kAccessoArchivio =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// A write that found no room on the disk: nothing of it is left in the archive.
inline const QString kDiscoPieno =
    QStringLiteral("Attenzione: il disco \u00E8 pieno, l'archivio non \u00E8 stato modificato.\n\r\n\r"
                   "Liberare spazio sul disco e ripetere l'operazione.");
// A write the disk let neither finish nor undo: its journal holds the whole card, and the next opening
// of the archive writes it.
inline const QString kSchedaInSospeso =
    QStringLiteral("Attenzione: a causa di un errore del disco la scheda corrente non \u00E8 stata ancora scritta "
                   "per intero in archivio.\n\r\n\rVerr\u00E0 completata alla prossima apertura dell'archivio.");
// Typed text that Windows-1252 cannot hold is stored with "?" in its place: an editor's save warns once first.
inline const QString kCaratteriNonArchiviabili =
    QStringLiteral("Attenzione: alcuni caratteri inseriti nella scheda non possono essere archiviati e verranno "
                   "salvati come \"?\".");
// An archive that is there but could not be read (a folder in its place, no permission, a read error):
// it is told, naming the file, and never shown as an empty archive, listed as nothing or summed as 0.
inline const QString kArchivioIlleggibile =
    QStringLiteral("Attenzione: il sistema non permette di leggere l'archivio %1.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di lettura nella cartella di installazione del programma.");
// kArchivioIlleggibile naming the file of path.
QString archiveUnreadable(const QString &path);
} // namespace msg

// Why the last write through an Archive failed.
enum class WriteFailure {
    None,
    Refused,  // not written (a position, a read-only file, no journal, an error undone): the archive is as it was
    DiskFull, // no room on the disk: the archive is as it was
    Pending,  // neither finished nor undone: the journal stays, and the next opening writes the record
};

class Archive
{
public:
    // ApriArchivio: opens the file for reading and writing, creating it only when it does not
    // exist (an existing file is never truncated). ok() is false when neither works.
    // A journal this archive cannot complete (read-only file, another record size, a position past
    // the end) stays where it is, and every write through this object then fails.
    Archive(const QString &path, const RecordTable &table);
    ~Archive();
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    bool ok() const { return ok_; }
    int count() const; // file size / record size, rounded down

    std::optional<Record> read(int n) const; // 1-based; nullopt outside 1..count or on a read error
    std::optional<std::vector<Record>> readAll() const;
    // Records first..first + n - 1 (1-based, all within 1..count) into buffer, whose storage is reused
    // from call to call; false outside the archive or on a read error.
    bool readBlock(int first, int n, QByteArray &buffer) const;
    bool write(int n, const Record &r);               // 1..count+1; journalled, every step checked
    std::optional<int> append(const Record &r);       // writes at count+1, returns that position
    bool close();                                     // flushes and closes; false when that fails
    WriteFailure failure() const { return failure_; } // of the last write or append

private:
    void replayJournal();
    // Each returns 0 or the errno of the step that failed.
    int writeJournal(int n, const QByteArray &bytes) const;
    int writeInPlace(int n, const QByteArray &bytes);
    int undo(qint64 at, const QByteArray &old, qint64 oldSize);
    bool dropJournal() const;
    QString journalPath() const { return file_.fileName() + QStringLiteral(".jnl"); }

    mutable QFile file_;
    const RecordTable *table_;
    bool ok_ = false;
    bool journalPending_ = false; // a journal that could not be completed: writes are refused
    WriteFailure failure_ = WriteFailure::None;
};

// Read-only helpers for lists and finders: every record in file order, or nullopt on a failure.
// The file is created empty when missing, as every handler of the program does.
std::optional<std::vector<Record>> readArchive(const QString &path, const RecordTable &table);

// After a read of the archive failed: true when the file is there (a folder in its place, no permission, a
// read error), so the failure is told with kArchivioIlleggibile; false when it is missing and could not
// be created, which lists as the empty archive it would have been.
bool archiveThere(const QString &path);

// The outcome of an editor's save: overwrite at the shown position or append.
struct SaveResult {
    bool ok = false;
    int position = 0;     // where the record now lies
    QString message;      // kSchedaSalvata / kSchedaInserita; kSchedaInSospeso; kDiscoPieno or kAccessoArchivio
    bool pending = false; // ok, but the record is only in its journal until the archive's next opening
};
// position: the text of lblPosizione (empty -> append). A position that is not a number between
// 1 and count + 1 is an archive error. A failed save leaves the archive as it was.
SaveResult saveRecord(const QString &path, const Record &r, const QString &position);
