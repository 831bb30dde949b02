/*
 * Scrambles a text into upper-case hex digit pairs and back with one chained 16-bit key register.
 * Both directions update the register from the scrambled byte, so the decoder stays in step with
 * the encoder.
 */
#include "access/Crypt.h"
#include "BuildSettings.h"

namespace {

// Example with key 0x1234, byte 0x41, multiplier 3 and increment 5: (0x41 + 0x1234) = 4725, × 3 =
// 14175, + 5 = 14180 = 0x3764.
quint16 nextKey(quint16 key, quint8 scrambled, const TCrypt::Keys &keys)
{
    // Unsigned arithmetic wraps modulo 2^32; the register keeps the low 16 bits.
    return static_cast<quint16>((quint32(scrambled) + key) * keys.multiplier + keys.increment);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

TCrypt::Keys TCrypt::shippedKeys()
{
    return {static_cast<quint16>(buildsettings::cryptKey1), static_cast<quint16>(buildsettings::cryptKey2),
            static_cast<quint16>(buildsettings::cryptKey3)};
}

QString TCrypt::Encripta(const QString &text, const Keys &keys)
{
    static const char digits[] = "0123456789ABCDEF";
    QString result;
    result.reserve(text.size() * 2);
    quint16 key = keys.start;
    for (const QChar c : text) {
        // Only the register's high byte masks the character. With key 0x3764, 'A' (0x41) ^ 0x37 =
        // 0x76 gives "76".
        const auto b = static_cast<quint8>((c.unicode() & 0xFF) ^ (key >> 8));
        result += QLatin1Char(digits[b >> 4]);
        result += QLatin1Char(digits[b & 0x0F]);
        key = nextKey(key, b, keys);
    }
    return result;
}

std::optional<QString> TCrypt::Desencripta(const QString &hex, const Keys &keys)
{
    QString result;
    result.reserve(hex.size() / 2);
    quint16 key = keys.start;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        const auto b = static_cast<quint8>(high * 16 + low);
        // Both operands are below 256, so every decoded character is a code from 0 to 255.
        result += QChar(char16_t(b ^ (key >> 8)));
        key = nextKey(key, b, keys);
    }
    return result;
}
