#pragma once
// The login lock: the access file "unins000.dll" in the program folder holds, in [Accesso] Valore,
// the scrambled password (trimmed and with its ASCII letters upper-cased). The file is delivered with
// the program; the login only reads it and the change of password only rewrites an existing one.
#include <QString>

namespace accesslock {

inline constexpr const char *section = "Accesso";
inline constexpr const char *key = "Valore";

// Texts of the login form
QString wrongPasswordText();    // warning
QString loginReadFailureText(); // plain message box
// Texts of the change-password form (plain message boxes)
QString wrongOldPasswordText();
QString notConfirmedText();
QString unstorablePasswordText();
QString changeDoneText();
QString changeFailureText();

// The form in which a typed password is stored and compared: trimmed, ASCII letters upper-cased.
QString normalised(const QString &typed);
// False when the password holds a character the scrambler cannot keep (a code of 256 or more).
bool storable(const QString &password);

enum class LoginResult { Right, Wrong, ReadFailure };
// Reads the access file at every call. Missing file, section or key: every entry is Wrong.
// An unreadable file or a stored value that is not hexadecimal: ReadFailure.
LoginResult checkLogin(const QString &folder, const QString &entry);

enum class ChangeResult { WrongOld, NotConfirmed, Unstorable, Done, Failure, DiskFull };
// The checks in their order: old password, confirmation (exact, case included), storable new
// password; then the access file is written back whole, its other content unchanged. Failure when
// the file cannot be read or written or its value is not hexadecimal, DiskFull when the disk had no
// room for it; nothing is then changed.
ChangeResult changePassword(const QString &folder, const QString &oldPassword, const QString &newPassword,
                            const QString &confirmation);

// The text of the access file delivered with the program for a password (CR LF line ends, as the
// settings files the program creates).
QByteArray deliveredAccessFile(const QString &password);

} // namespace accesslock
