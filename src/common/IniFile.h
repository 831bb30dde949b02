#pragma once
// The settings file Orvantis.ini and the access file: whole file read, unknown lines kept, written
// back whole through a temporary file that replaces the old one. Not QSettings.
#include "common/WholeFile.h"
#include <QString>
#include <QStringList>

class IniFile
{
public:
    explicit IniFile(const QString &path); // loads the file; a missing file reads as empty

    QString path() const { return path_; }
    bool loaded() const { return loaded_; } // false when an existing file could not be read

    QString read(const QString &section, const QString &key) const; // missing -> ""
    void write(const QString &section, const QString &key, const QString &value);

    // UTF-8, through a temporary file that replaces the old one only when whole (WholeFile.h); not ok
    // when the file could not be written. A file that exists but could not be read is never replaced
    // (its contents would be lost), so save() is then not ok either.
    FileWritten save() const;

private:
    int sectionLine(const QString &section) const; // the header line of the first such section, or -1
    void insertLine(int at, const QString &text);  // adds the line end the file uses

    QString path_;
    QStringList lines_; // the file as it was, changed in place; each line keeps a CR of its CR LF
    bool loaded_ = true;
    bool crlf_ = true;     // line end for the lines we add
    bool finalEnd_ = true; // whether the last line ends with a line end
    bool bom_ = false;     // the file began with a UTF-8 byte-order mark
};

// A settings object as the program's routines use it: loads on creation, writes the whole file back
// when released, also after a routine that only read. A routine releases it to tell the user when the
// file could not be written back; one that returns early leaves the write to the destructor.
class SettingsSession
{
public:
    explicit SettingsSession(const QString &path) : ini_(path) {}
    ~SettingsSession()
    {
        if (!released_)
            ini_.save();
    }
    IniFile &ini() { return ini_; }
    QString read(const QString &s, const QString &k) const { return ini_.read(s, k); }
    void write(const QString &s, const QString &k, const QString &v) { ini_.write(s, k, v); }
    FileWritten release()
    {
        released_ = true;
        return ini_.save();
    }

private:
    IniFile ini_;
    bool released_ = false;
};

namespace msg {
// A settings file that cannot be read or written back (a read-only program folder, a folder in its place).
// A full disk is told with kDiscoPienoFile (WholeFile.h).
inline const QString kFileImpostazioni =
    QStringLiteral("Attenzione: il sistema non permette di accedere al file delle impostazioni Orvantis.ini.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
} // namespace msg

inline QString settingsFileName()
{
    return QStringLiteral("Orvantis.ini");
}
inline QString accessFileName()
{
    return QStringLiteral("unins000.dll");
}

namespace msg {
// What to tell when the settings file was not written back: the full disk, or kFileImpostazioni.
inline QString settingsNotWritten(const FileWritten &written)
{
    return fileNotWritten(written, settingsFileName(), kFileImpostazioni);
}
} // namespace msg
