#include "common/Numbers.h"

#include "common/Text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Locale-free conversion of a C-style number ("-12.5e3"); nullopt when out of range or not finite.
std::optional<double> fromDecimal(const std::string &s)
{
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The 15 significant digits of |x| (first digit non-zero) and the power of ten of the first one.
struct Digits15 {
    bool negative = false;
    std::string digits; // 15 characters
    int exponent = 0;
};

Digits15 digits15(double x)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    const std::string s(buf, res.ptr);
    Digits15 d;
    std::size_t i = 0;
    if (s[i] == '-') {
        d.negative = true;
        ++i;
    }
    const std::size_t e = s.find('e');
    for (; i < e; ++i) {
        if (s[i] != '.')
            d.digits += s[i];
    }
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), d.exponent);
    return d;
}

} // namespace

namespace numbers {

std::optional<double> parse(const QString &s)
{
    qsizetype i = 0;
    qsizetype n = s.size();
    while (i < n && s.at(i) == u' ')
        ++i;
    while (n > i && s.at(n - 1) == u' ')
        --n;

    std::string sign;
    if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) {
        if (s.at(i) == u'-')
            sign = "-";
        ++i;
    }
    std::string whole;
    while (i < n && isDigit(s.at(i)))
        whole += char(s.at(i++).unicode());
    bool comma = false;
    std::string fraction;
    if (i < n && s.at(i) == u',') {
        comma = true;
        ++i;
        while (i < n && isDigit(s.at(i)))
            fraction += char(s.at(i++).unicode());
    }
    if (whole.empty() && !comma)
        return std::nullopt;

    std::string exponent = "0";
    if (i < n && (s.at(i) == u'E' || s.at(i) == u'e')) {
        ++i;
        exponent.clear();
        if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) {
            if (s.at(i) == u'-')
                exponent = "-";
            ++i;
        }
        const qsizetype first = i;
        while (i < n && isDigit(s.at(i)))
            exponent += char(s.at(i++).unicode());
        if (i == first)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    const std::string c =
        sign + (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction) + "e" + exponent;
    const auto v = fromDecimal(c);
    if (!v)
        return std::nullopt;
    // A value too small for a double comes back as zero only when every digit was zero.
    if (*v == 0 && (whole + fraction).find_first_not_of('0') != std::string::npos)
        return std::nullopt;
    return *v == 0 ? 0.0 : *v;
}

QString text(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (x == 0)
        return QStringLiteral("0");

    Digits15 d = digits15(x);
    const std::size_t last = d.digits.find_last_not_of('0');
    d.digits.resize(last + 1);
    const int e = d.exponent;
    std::string out = d.negative ? "-" : "";

    // Never an exponent: a value of 10^15 or more keeps all its whole digits (zeros after the fifteenth), so
    // a number too long for its field is refused for its length instead of being stored as "1E16", which an
    // amount's ",00" would then make unreadable.
    if (e >= 0) {
        const std::size_t wholeDigits = std::size_t(e) + 1;
        if (d.digits.size() <= wholeDigits) {
            out += d.digits + std::string(wholeDigits - d.digits.size(), '0');
        } else {
            out += d.digits.substr(0, wholeDigits) + "," + d.digits.substr(wholeDigits);
        }
    } else {
        out += "0," + std::string(std::size_t(-e - 1), '0') + d.digits;
    }
    return QString::fromLatin1(out);
}

std::optional<QString> fitField(const QString &s, int capacity)
{
    const QString t = text::trim(s);
    if (t.size() <= capacity)
        return t;
    if (!parse(t) || t.contains(u'E') || t.contains(u'e'))
        return std::nullopt;
    // The comma and the first two decimals stay within the field: the cut drops less than a cent.
    const qsizetype comma = t.indexOf(u',');
    if (comma < 0 || capacity < comma + 3)
        return std::nullopt;
    return t.left(capacity);
}

QString tooLongMessage(const QString &value, const QString &caption, int capacity, int line)
{
    const QString where = line > 0 ? QStringLiteral("nella riga %1 ").arg(line) : QString();
    return QStringLiteral("Attenzione: %1il valore %2 del campo \"%3\" \u00E8 troppo lungo per essere archiviato "
                          "(al massimo %4 caratteri).")
        .arg(where, text::trim(value), caption, QString::number(capacity));
}

} // namespace numbers

double Rounder(double x, int d)
{
    if (!std::isfinite(x) || x == 0)
        return x == 0 ? 0.0 : x;

    const Digits15 t = digits15(x);
    // Digit k of the text stands for 10^(exponent - k); the kept ones reach down to 10^-d.
    const long long kept = static_cast<long long>(t.exponent) + d + 1;
    std::string value;
    if (kept >= static_cast<long long>(t.digits.size())) {
        value = t.digits + "e" + std::to_string(t.exponent - int(t.digits.size()) + 1);
    } else if (kept < 0) {
        return 0.0;
    } else {
        std::string whole = t.digits.substr(0, std::size_t(kept));
        if (t.digits[std::size_t(kept)] >= '5') {
            int k = int(whole.size()) - 1;
            while (k >= 0 && whole[std::size_t(k)] == '9')
                whole[std::size_t(k--)] = '0';
            if (k >= 0)
                ++whole[std::size_t(k)];
            else
                whole.insert(whole.begin(), '1');
        }
        if (whole.find_first_not_of('0') == std::string::npos)
            return 0.0;
        value = whole + "e" + std::to_string(-d);
    }
    const auto v = fromDecimal(value);
    if (!v)
        return x;
    return t.negative ? -*v : *v;
}

QString FixDecimals(const QString &s)
{
    // Five steps, each on the text the previous one left; the last three rebuild from the trimmed text.
    QString t = s;
    if (!t.contains(u','))
        t += QStringLiteral(",00");
    if (text::trim(t) == QStringLiteral(","))
        t = QStringLiteral("0,00");
    if (t.startsWith(u','))
        t = u'0' + text::trim(t);
    if (t.endsWith(u','))
        t = text::trim(t) + QStringLiteral("00");
    if (t.size() >= 2 && t.at(t.size() - 2) == u',' && isDigit(t.at(t.size() - 1)))
        t = text::trim(t) + u'0';
    return t;
}

namespace {

bool isBlank(const QString &s)
{
    return text::trim(s).isEmpty();
}

std::optional<QString> rounded(const QString &s, int decimals)
{
    const auto v = numbers::parse(s);
    if (!v)
        return std::nullopt;
    return numbers::text(Rounder(*v, decimals));
}

} // namespace

QString NormalizzaImporto(const QString &s)
{
    // A price of blanks is emptied (quantities and discounts keep theirs).
    if (isBlank(s))
        return QString();
    const auto r = rounded(s, 4);
    return r ? FixDecimals(*r) : QStringLiteral("0,00");
}

QString NormalizzaImportoMagazzino(const QString &s)
{
    if (isBlank(s))
        return QStringLiteral("0,00");
    return NormalizzaImporto(s);
}

QString NormalizzaDecimale(const QString &s)
{
    if (isBlank(s))
        return s;
    return rounded(s, 4).value_or(QString());
}

QString NormalizzaQuantita(const QString &s)
{
    return rounded(s, 0).value_or(QStringLiteral("0"));
}

QString NormalizzaUno(const QString &s)
{
    // A comma at either end is read as a slip of the finger, not as a decimal point.
    const QString t = text::trim(s);
    if (t.startsWith(QLatin1Char(',')) || t.endsWith(QLatin1Char(',')))
        return QStringLiteral("1");
    return rounded(s, 0).value_or(QStringLiteral("1"));
}
