#pragma once
// Numbers as the program writes them: decimal comma, no thousands separator.
#include <QString>
#include <optional>

namespace numbers {

// The program's grammar: blanks around are skipped, optional sign, digits, one decimal comma,
// optional exponent. "12," is 12 and "," is 0; "", "." , "1.5" and a second comma fail.
std::optional<double> parse(const QString &s);

// Decimal comma, up to 15 significant digits, never an exponent: 1E16 is "10000000000000000" and 1,5E-6 is
// "0,0000015"; minus zero is "0".
QString text(double x);

// A number text bound for a record field of capacity characters, trimmed as the record stores it. A text
// that fits comes back as it is; a longer one comes back cut to the capacity when the cut drops only
// decimals after the second (less than a cent: 105000,8638 in 10 gives 105000,863). nullopt when the cut
// would change the value by a cent or more (an integer digit, one of the first two decimals, an exponent),
// and for a text too long that is not a number: such a value is refused, never stored cut.
std::optional<QString> fitField(const QString &s, int capacity);

// The refusal of a value that does not fit its field: "Attenzione: [nella riga N ]il valore V del campo
// "Caption" è troppo lungo per essere archiviato (al massimo C caratteri)." line 0 names no line.
QString tooLongMessage(const QString &value, const QString &caption, int capacity, int line = 0);

} // namespace numbers

// sign(x) * Int(|x| * 10^d + 0.5) / 10^d, computed on the 15-digit decimal text of x.
double Rounder(double x, int d);

// "12" -> "12,00", "12,5" -> "12,50", "," -> "0,00", ",5" -> "0,50", "12," -> "12,00"; 2..4 decimals stay.
QString FixDecimals(const QString &s);

// Leave-field normalisers: each returns the text the box shows afterwards.
QString NormalizzaImporto(const QString &s);          // 4 decimals + FixDecimals; blank -> ""; bad -> "0,00"
QString NormalizzaImportoMagazzino(const QString &s); // as above, but blank -> "0,00"
QString NormalizzaDecimale(const QString &s);         // 4 decimals, no completion; blank stays as typed; bad -> ""
QString NormalizzaQuantita(const QString &s);         // whole number; blank or bad -> "0"
QString
NormalizzaUno(const QString &s); // numbering start and copies: whole; blank, bad or a comma at either end -> "1"
