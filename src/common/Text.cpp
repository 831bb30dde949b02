/*
 * Converts between QString and Windows-1252 bytes and supplies small text and date helpers.
 * Decoding uses a 256-entry table built at compile time. Encoding walks whole code points, so a
 * surrogate pair becomes a single byte and output never exceeds the input's UTF-16 length. The
 * rest trims, blanks control characters for display, changes ASCII case only, parses and formats
 * DD/MM/YYYY dates and takes 1-based substrings.
 */
#include "common/Text.h"

#include <array>

namespace text {

namespace {

// 0x80-0x9F of Windows-1252. The five bytes the code page leaves unassigned (81, 8D, 8F, 90, 9D)
// read as the control characters of the same number, as Latin-1 does, so every byte round-trips.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = (b >= 0x80 && b <= 0x9F) ? kHighBlock[b - 0x80] : char16_t(b);
    return table;
}
constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

// The byte of a code point, or -1 when the code page cannot hold it.
int encodeOne(char32_t c)
{
    // Code points 0x80-0x9F fall through to the search: U+0081 is found at index 1 and gives byte
    // 0x81, while U+0085 is absent and gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighBlock[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// Calls f(codePoint) for each character until f returns false; a lone surrogate counts as one
// character of its own.
template <typename F> void forEachCodePoint(QStringView s, F f)
{
    const qsizetype n = s.size();
    const QChar *d = s.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = d[i].unicode();
        char32_t c = u;
        // Only a proper pair is combined; a lone surrogate is passed on as is, and encodeOne
        // returns -1 for it.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(d[i + 1].unicode()))
            c = QChar::surrogateToUcs4(u, d[++i].unicode());
        if (!f(c))
            return;
    }
}

} // namespace

QByteArray toWin1252(const QString &s)
{
    // One byte per UTF-16 unit is the most that can be written, so the buffer is cut to the count
    // actually written.
    QByteArray out(s.size(), Qt::Uninitialized);
    out.truncate(toWin1252(s, out.data(), out.size()));
    return out;
}

qsizetype toWin1252(QStringView s, char *out, qsizetype capacity)
{
    qsizetype written = 0;
    forEachCodePoint(s, [&](char32_t c) {
        // Stops before writing once the buffer is full. The output is not terminated, and the
        // count is the only length.
        if (written == capacity)
            return false;
        const int b = encodeOne(c);
        out[written++] = b < 0 ? '?' : char(b);
        return true;
    });
    return written;
}

QString fromWin1252(const QByteArray &bytes)
{
    return fromWin1252(bytes.constData(), bytes.size());
}

QString fromWin1252(const char *data, qsizetype size)
{
    // One QChar per byte is enough, since every table entry fits in a single UTF-16 unit.
    QString out(size, Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < size; ++i)
        d[i] = QChar(kDecode[static_cast<unsigned char>(data[i])]);
    return out;
}

bool fitsWin1252(const QString &s)
{
    bool fits = true;
    forEachCodePoint(s, [&fits](char32_t c) {
        // Stops at the first character that cannot be encoded; an empty string fits.
        fits = encodeOne(c) >= 0;
        return fits;
    });
    return fits;
}

QString shown(QString s)
{
    for (QChar &c : s) {
        const char16_t u = c.unicode();
        // C0 controls, DEL and C1 controls become blanks and the length is kept, so a line break
        // shows as a space.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            c = QLatin1Char(' ');
    }
    return s;
}

QString trim(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    // Every unit up to 0x20 is trimmed, which covers space, tab, line breaks and the other
    // controls, but not U+00A0.
    while (begin < end && s.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 32)
        --end;
    // Nothing trimmed returns the original string rather than a copy made with mid.
    if (begin == 0 && end == s.size())
        return s;
    return s.mid(begin, end - begin);
}

QString asciiUpper(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        // Only a-z change; letters such as "à" stay as they are.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return out;
}

QString asciiLower(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return out;
}

} // namespace text

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitsValue(const QString &s, int from, int count)
{
    int v = 0;
    // No digit check is done here; callers pass positions already known to hold digits.
    for (int i = from; i < from + count; ++i)
        v = v * 10 + (s.at(i).unicode() - u'0');
    return v;
}

} // namespace

bool IsStrANumber(const QString &s)
{
    // An empty string has no non-digit, so it returns true.
    for (QChar c : s) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

std::optional<QDate> ToDate(const QString &s)
{
    // Only DD/MM/YYYY with leading zeros is accepted: "1/2/2020" is rejected.
    if (s.size() != 10 || s.at(2) != u'/' || s.at(5) != u'/')
        return std::nullopt;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isAsciiDigit(s.at(i)))
            return std::nullopt;
    }
    // QDate rejects impossible days: "31/02/2024" gives an invalid date and so nullopt.
    const QDate d(digitsValue(s, 6, 4), digitsValue(s, 3, 2), digitsValue(s, 0, 2));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool IsDate(const QString &s)
{
    return ToDate(s).has_value();
}

QString DateText(const QDate &d)
{
    if (!d.isValid())
        return {};
    // Formats as DD/MM/YYYY with zero padding, the form ToDate reads back.
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString LeftStr(const QString &s, int n)
{
    if (n <= 0)
        return {};
    return s.left(n);
}

QString RightStr(const QString &s, int n)
{
    if (n <= 0)
        return {};
    return s.right(n);
}

QString MidStr(const QString &s, int start, int n)
{
    if (n <= 0)
        return {};
    // Start is 1-based and clamped to 1: MidStr("abcdef", 0, 2) gives "ab".
    if (start < 1)
        start = 1;
    // A start past the end gives an empty string.
    if (start > s.size())
        return {};
    return s.mid(start - 1, n);
}

bool IsYear(const QString &s)
{
    // Any four ASCII digits pass, "0000" included.
    return s.size() == 4 && IsStrANumber(s);
}
