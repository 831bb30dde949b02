#pragma once
// The settings file Orvantis.ini and the access file: whole file read, unknown lines kept, written
// back whole through a temporary file that replaces the old one. Not QSettings.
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

    bool save() const; // UTF-8, atomic replace; false when the file could not be written

private:
    QString path_;
    QStringList lines_; // the file as it was, changed in place
    bool loaded_ = true;
};

// A settings object as the program's routines use it: loads on creation, writes the whole file back
// when released, also after a routine that only read. saveFailed() tells the caller afterwards.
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
    bool release()
    {
        released_ = true;
        return ini_.save();
    }

private:
    IniFile ini_;
    bool released_ = false;
};

inline QString settingsFileName()
{
    return QStringLiteral("Orvantis.ini");
}
inline QString accessFileName()
{
    return QStringLiteral("unins000.dll");
}
