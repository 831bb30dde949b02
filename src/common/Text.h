#pragma once
// Text rules shared by every area: Windows-1252 bytes, trimming, ASCII-only case changes,
// the small string helpers and date checks.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace text {

// Windows-1252 <-> Unicode with our own table. A character the code page cannot hold becomes '?'.
QByteArray toWin1252(const QString &s);
QString fromWin1252(const QByteArray &bytes);
QString fromWin1252(const char *data, qsizetype size);
// Encodes the first characters of s into out, at most capacity bytes; returns the bytes written.
qsizetype toWin1252(QStringView s, char *out, qsizetype capacity);
bool fitsWin1252(const QString &s); // false when toWin1252 would write a '?' for some character

// A stored value as the screen and paper show it: every control character (codes below 32, DEL and
// U+0080-U+009F, where the code page's five unassigned bytes land) becomes a blank, so a value is one
// line and never a box. Exports write the stored text itself.
QString shown(QString s);

// Removes every leading and trailing character whose code is 32 or less.
QString trim(const QString &s);

// Change only a-z / A-Z; accented letters stay as they are.
QString asciiUpper(const QString &s);
QString asciiLower(const QString &s);

} // namespace text

// The program's own helper names, used throughout the areas.
bool IsStrANumber(const QString &s);           // every character 0-9; true for ""
bool IsDate(const QString &s);                 // dd/mm/yyyy, two-digit day and month, four-digit year, real day
std::optional<QDate> ToDate(const QString &s); // the date of a text IsDate accepts
QString DateText(const QDate &d);              // "dd/MM/yyyy"
QString LeftStr(const QString &s, int n);
QString RightStr(const QString &s, int n);
QString MidStr(const QString &s, int start, int n); // start is 1-based
bool IsYear(const QString &s);                      // exactly four digits (a yearly archive's name)
