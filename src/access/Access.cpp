/*
 * Checks and changes the login password kept in the access file of a given folder. Both checkLogin
 * and changePassword load the file through IniFile and unscramble its value with TCrypt. They then
 * compare it with the typed text in normalised form. A change writes the scrambled new value back
 * and saves the file, reporting a full disk apart from other failures. The message texts live here
 * so both forms show the same wording for each result.
 */
#include "access/Access.h"
#include "access/Crypt.h"
#include "common/IniFile.h"
#include "common/Text.h"
#include <QDir>
#include <QFileInfo>
#include <optional>

namespace accesslock {

QString wrongPasswordText()
{
    return QStringLiteral("Attenzione: password errata.");
}

QString loginReadFailureText()
{
    return QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                          "Si consiglia di reinstallare il software.");
}

QString wrongOldPasswordText()
{
    return QStringLiteral("Attenzione: vecchia password errata.");
}

QString notConfirmedText()
{
    return QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                          "E' necessario reinserire entrambi i valori.");
}

QString unstorablePasswordText()
{
    return QStringLiteral("Attenzione: la nuova password contiene caratteri che non possono essere memorizzati. "
                          "Utilizzare soltanto lettere, cifre e simboli dell'alfabeto latino.");
}

QString changeDoneText()
{
    return QStringLiteral("Modifica della password completata con successo.");
}

QString changeFailureText()
{
    return QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                          "Si consiglia di reinstallare il software.");
}

QString normalised(const QString &typed)
{
    // Example: "  abc1 " becomes "ABC1"; only ASCII letters change case, so an accented letter
    // stays as typed.
    return text::trim(text::asciiUpper(typed));
}

bool storable(const QString &password)
{
    // Characters are tested as UTF-16 code units: 'é' (0xE9) passes, '€' (0x20AC) fails, and an
    // empty password counts as storable.
    for (const QChar c : password) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

namespace {

QString accessFilePath(const QString &folder)
{
    return QDir(folder).filePath(accessFileName());
}

// The stored password, trimmed; nullopt when the file cannot be read or its value is not hexadecimal.
std::optional<QString> storedPassword(const IniFile &file)
{
    // An unloaded file and a value that cannot be unscrambled both give nullopt, which callers
    // report as a read failure rather than a wrong password.
    if (!file.loaded())
        return std::nullopt;
    // The unscrambled value is trimmed so stray spaces around it do not stop a match.
    const auto plain = TCrypt::Desencripta(file.read(QLatin1String(section), QLatin1String(key)));
    if (!plain)
        return std::nullopt;
    return text::trim(*plain);
}

} // namespace

LoginResult checkLogin(const QString &folder, const QString &entry)
{
    const IniFile file(accessFilePath(folder));
    const auto stored = storedPassword(file);
    if (!stored)
        return LoginResult::ReadFailure;
    // The entry is normalised before the exact comparison, so typing "  secret" matches a stored
    // "SECRET".
    return *stored == normalised(entry) ? LoginResult::Right : LoginResult::Wrong;
}

ChangeResult changePassword(const QString &folder, const QString &oldPassword, const QString &newPassword,
                            const QString &confirmation)
{
    // Not const: the same IniFile object is written and saved below, which keeps the file's other
    // content as it was loaded.
    IniFile file(accessFilePath(folder));
    const auto stored = storedPassword(file);
    if (!stored)
        return ChangeResult::Failure;
    // The old password is checked first, so a wrong old password is reported even when the new
    // pair also differs.
    if (*stored != normalised(oldPassword))
        return ChangeResult::WrongOld;
    // The confirmation is only trimmed, not upper-cased, so "abc" against "ABC" gives
    // NotConfirmed, although both would store as "ABC".
    if (text::trim(newPassword) != text::trim(confirmation))
        return ChangeResult::NotConfirmed;
    const QString password = normalised(newPassword);
    if (!storable(password))
        return ChangeResult::Unstorable;
    // The access file is delivered with the program and never created here: an old password can only
    // be recognised from an existing file, and one removed meanwhile is not brought back.
    if (!QFileInfo::exists(file.path()))
        return ChangeResult::Failure;
    // The normalised password is scrambled, and the result is trimmed before it is written.
    file.write(QLatin1String(section), QLatin1String(key), text::trim(TCrypt::Encripta(password)));
    const FileWritten written = file.save();
    // FileWritten converts to true on success. Otherwise its diskFull flag picks DiskFull over
    // Failure.
    return written ? ChangeResult::Done : written.diskFull ? ChangeResult::DiskFull : ChangeResult::Failure;
}

QByteArray deliveredAccessFile(const QString &password)
{
    // The value is built from Encripta of the normalised password. checkLogin unscrambles it and
    // compares it with the normalised entry, so it can match this password.
    return QStringLiteral("[%1]\r\n%2=%3\r\n")
        .arg(QLatin1String(section), QLatin1String(key), TCrypt::Encripta(normalised(password)))
        .toUtf8();
}

} // namespace accesslock
