#pragma once
// TCrypt: the scrambler of the access password. A 16-bit key register starts from the first
// constant at every call and is updated from each scrambled byte, so the same text always gives the
// same hex text and two texts that share a beginning share the beginning of their hex text.
#include <QString>
#include <QtGlobal>
#include <optional>

class TCrypt
{
public:
    struct Keys {
        quint16 start;      // the register's value before the first character
        quint16 multiplier; // register := (byte + register) * multiplier + increment, modulo 65536
        quint16 increment;
    };
    static Keys shippedKeys(); // the build's values (cmake/BuildSettings.cmake)

    // Two upper-case hex digits per character; a character keeps only its low 8 bits.
    static QString Encripta(const QString &text, const Keys &keys = shippedKeys());
    // The inverse; an odd last digit is ignored. nullopt when a digit pair is not hexadecimal.
    static std::optional<QString> Desencripta(const QString &hex, const Keys &keys = shippedKeys());
};
