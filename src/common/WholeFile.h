#pragma once
// A whole file (the settings file, the access file, an export, the logo, a printout) is written beside
// its target under a temporary name and put in the target's place only once every byte is on the disk:
// each write, the sync and the close are checked. Otherwise the temporary file goes and the target stays
// byte-identical (or missing, as it was). A new file gets the user's default permissions; a replaced one
// keeps its own. A symbolic link is kept: the file it points to is the one replaced.
//
// The temporary name is "<target>.orvantis-XXXXXX.tmp" (six letters or digits), a name only this program
// makes, and its writer holds an exclusive lock on it (flock) until it has taken the target's place or gone.
// A crash leaves the file but not the lock: the next write of the same target removes the leftovers of that
// target which no one holds. A file of another name, or one a running copy of the program is still writing,
// is never touched.
#include "common/FileWritten.h"
#include <QByteArrayView>
#include <QString>

class WholeFileWriter
{
public:
    // Only a plain file we may write is replaced: a folder, a device or a read-only file in its place
    // fails, as writing into it would.
    explicit WholeFileWriter(const QString &target);
    ~WholeFileWriter(); // not committed: the temporary file goes
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    bool ok() const { return fd_ >= 0 && error_ == 0; }
    bool write(QByteArrayView bytes); // false once anything failed; the temporary file is then gone
    FileWritten commit();             // syncs, closes and renames over the target
    // Why the writer failed so far, as commit would tell it.
    FileWritten failure() const;

private:
    void discard();

    QString target_;
    QString temporary_;
    int fd_ = -1;
    int lock_ = -1; // holds the temporary file's lock from its making until it is renamed or removed
    qint64 size_ = 0;
    int error_ = 0; // errno of the first step that failed
};

// Creates or replaces the file with bytes.
FileWritten writeWholeFile(const QString &path, QByteArrayView bytes);

// For a writer of our own that opens the file by name (the PDF printer): an empty file under a fresh
// temporary name beside the target, with the permissions the target would get, held as being written for as
// long as the reservation lives.
class ReservedFile
{
public:
    explicit ReservedFile(const QString &target);
    ~ReservedFile(); // neither put in place nor discarded: the file goes
    ReservedFile(const ReservedFile &) = delete;
    ReservedFile &operator=(const ReservedFile &) = delete;

    QString name() const { return temporary_; } // "" when none could be made
    // Once its writer closed it: synced and put in the target's place; removed when that fails.
    FileWritten putInPlace();
    // A file its writer could not finish: removed. Whether the disk was full is learnt by trying to add
    // a little more to it first, as its writer does not tell why it stopped.
    FileWritten discard();

private:
    void release();

    QString target_;
    QString temporary_;
    int lock_ = -1;
};

namespace msg {
// A whole file the disk had no room for; %1 is the file's name. What was there before stays as it was.
inline const QString kDiscoPienoFile =
    QStringLiteral("Attenzione: il disco \u00E8 pieno, il file %1 non \u00E8 stato scritto.\n\r\n\r"
                   "Liberare spazio sul disco e ripetere l'operazione.");
// What to tell of a whole file not written: the full disk, naming the file, or else `otherwise`.
QString fileNotWritten(const FileWritten &written, const QString &path, const QString &otherwise);
} // namespace msg
