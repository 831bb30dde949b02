#pragma once
// An archive is a file of fixed-size records with no header. Each handler opens it, works and
// closes it before returning (the object closes the file when it goes out of scope).
// A record is written all or nothing: it goes first, with its position and a checksum, to a journal
// beside the archive ("<archive>.jnl", synced to disk), then in place, and the journal is removed.
// Opening the archive completes a whole journal left by an interrupted write and drops a torn one.
#include "common/Record.h"
#include <QFile>
#include <QString>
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
// Typed text that Windows-1252 cannot hold is stored with "?" in its place: an editor's save warns once first.
inline const QString kCaratteriNonArchiviabili =
    QStringLiteral("Attenzione: alcuni caratteri inseriti nella scheda non possono essere archiviati e verranno "
                   "salvati come \"?\".");
} // namespace msg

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
    bool write(int n, const Record &r);         // 1..count+1; journalled, every step checked
    std::optional<int> append(const Record &r); // writes at count+1, returns that position
    bool close();                               // flushes and closes; false when that fails

private:
    void replayJournal();
    bool writeJournal(int n, const QByteArray &bytes) const;
    bool writeInPlace(int n, const QByteArray &bytes);
    QString journalPath() const { return file_.fileName() + QStringLiteral(".jnl"); }

    mutable QFile file_;
    const RecordTable *table_;
    bool ok_ = false;
    bool journalPending_ = false; // a journal that could not be completed: writes are refused
};

// Read-only helpers for lists and finders: every record in file order, or nullopt on a failure.
// The file is created empty when missing, as every handler of the program does.
std::optional<std::vector<Record>> readArchive(const QString &path, const RecordTable &table);

// The outcome of an editor's save: overwrite at the shown position or append.
struct SaveResult {
    bool ok = false;
    int position = 0; // where the record now lies
    QString message;  // kSchedaSalvata / kSchedaInserita, or kAccessoArchivio on a failure
};
// position: the text of lblPosizione (empty -> append). A position that is not a number between
// 1 and count + 1 is an archive error.
SaveResult saveRecord(const QString &path, const Record &r, const QString &position);
