/*
 * Tests the text helpers: converting between Windows-1252 bytes and QString, trimming, showing
 * control characters as blanks, ASCII-only case changes, digit, date and year checks, the
 * Left/Right/Mid helpers, and two fixed catalogs. Most tests are table-driven: an array of
 * input/expected rows is looped over, and the input is streamed into each failure message so a
 * failing row can be told apart. Together the Win1252 tests pin that decoding gives exactly one
 * character per byte and that encoding turns every character the code page cannot hold into a
 * single '?'.
 */
#include "common/Text.h"

#include "common/Catalogs.h"

#include <gtest/gtest.h>

namespace {

TEST(Win1252, EveryByteRoundTrips)
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString decoded = text::fromWin1252(byte);
        // ASSERT rather than EXPECT, so a byte that decodes to more or fewer characters stops the
        // test before the round trip is compared.
        ASSERT_EQ(decoded.size(), 1) << b;
        EXPECT_EQ(text::toWin1252(decoded), byte) << "byte " << b;
        // Anything fromWin1252 produces must count as encodable, so fitsWin1252 agrees with
        // toWin1252 on all 256 decoded characters.
        EXPECT_TRUE(text::fitsWin1252(decoded)) << b;
    }
}

TEST(Win1252, DecodesTheWindowsBlockNotLatin1)
{
    // Rows cover three kinds of byte: those Windows-1252 gives their own characters (0x80 is €),
    // the five it leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D), which decode to the C1 code of
    // the same value, and the rest, which equal their Latin-1 code.
    const struct {
        unsigned char byte;
        char16_t code;
    } cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x92, 0x2019}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xE0, 0x00E0}, {0xEC, 0x00EC}, {0xFF, 0x00FF}, {0x41, 0x0041}, {0x00, 0x0000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text::fromWin1252(QByteArray(1, char(c.byte))).at(0).unicode(), c.code) << int(c.byte);
    // Encoding goes the other way: € becomes the single byte 0x80, and "5,00" stays ASCII.
    EXPECT_EQ(text::toWin1252(QStringLiteral("\u20AC 5,00")), QByteArray("\x80 5,00"));
    EXPECT_EQ(text::toWin1252(QStringLiteral("Citt\u00E0")), QByteArray("Citt\xE0"));
}

TEST(Win1252, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // U+0080 fails even though byte 0x80 exists, because that byte decodes to €, so no character
    // maps back onto it; the emoji is a surrogate pair yet yields one '?'.
    const struct {
        QString in;
        QByteArray out;
    } cases[] = {
        {QStringLiteral("a\u6F22b"), "a?b"},
        {QString::fromUtf8("x\xF0\x9F\x98\x80y"), "x?y"}, // one character outside the BMP: one '?'
        {QStringLiteral("\u0080"), "?"},                  // a C1 control Windows-1252 puts € on
        {QStringLiteral("\u0100"), "?"},
        {QString(QChar(0xD800)), "?"}, // a lone surrogate
    };
    for (const auto &c : cases) {
        EXPECT_EQ(text::toWin1252(c.in), c.out) << c.in.toStdString();
        EXPECT_FALSE(text::fitsWin1252(c.in)) << c.in.toStdString();
    }
}

TEST(Text, TrimRemovesEveryCodeUpTo32Only)
{
    // Only code units up to 32 are cut, and only at the ends: "a b" keeps its inner space, while
    // the no-break space and the ideographic space survive.
    const struct {
        QString in, out;
    } cases[] = {
        {QStringLiteral("  abc  "), QStringLiteral("abc")},
        {QStringLiteral("\t\r\n\x01 a b \x1f\x20"), QStringLiteral("a b")},
        {QStringLiteral("\u00A0a\u00A0"), QStringLiteral("\u00A0a\u00A0")}, // no-break space stays
        {QStringLiteral("\u3000a"), QStringLiteral("\u3000a")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text::trim(c.in), c.out) << c.in.toStdString();
}

// The stored bytes a damaged or hand-edited archive may hold, as the screen and paper show them: every
// control character a blank, "€" and the other characters as they are.
TEST(Text, ShownTurnsEveryControlCharacterIntoABlank)
{
    // Rows pair the C0 controls, DEL and the unassigned bytes, all shown as a space, with
    // printable bytes that are shown unchanged.
    const struct {
        char byte;
        QString shown;
    } cases[] = {
        {'\x01', " "},      {'\x09', " "},      {'\x0A', " "},      {'\x0D', " "}, {'\x1F', " "}, {'\x7F', " "},
        {'\x81', " "},      {'\x8D', " "},      {'\x8F', " "},      {'\x90', " "}, {'\x9D', " "}, {'\x80', "\u20AC"},
        {'\x8A', "\u0160"}, {'\x9F', "\u0178"}, {'\xA0', "\u00A0"}, {' ', " "},    {'~', "~"},    {'\xE0', "\u00E0"},
    };
    for (const auto &c : cases) {
        // Each byte sits between 'a' and 'b', so a blank at the very start or end cannot be lost
        // to any trimming and the whole string is compared.
        const QByteArray stored = QByteArray("a") + c.byte + "b";
        EXPECT_EQ(text::shown(text::fromWin1252(stored)), "a" + c.shown + "b") << int(uchar(c.byte));
    }
    // U+0080 and the rest of the C1 block never come from the table, but typed or pasted text may hold them.
    EXPECT_EQ(text::shown(QString(QChar(0x80)) + QChar(0x9F) + QChar(0xA0)), QString("  ") + QChar(0xA0));
    EXPECT_EQ(text::shown(QString()), QString());
}

TEST(Text, CaseChangesOnlyAsciiLetters)
{
    EXPECT_EQ(text::asciiUpper(QStringLiteral("citt\u00E0 ab-z")), QStringLiteral("CITT\u00E0 AB-Z"));
    EXPECT_EQ(text::asciiLower(QStringLiteral("CITT\u00C0 AB-Z")), QStringLiteral("citt\u00C0 ab-z"));
    // ß has no single ASCII capital, so asciiUpper leaves it, as it leaves à in the first call.
    EXPECT_EQ(text::asciiUpper(QStringLiteral("\u00DF")), QStringLiteral("\u00DF"));
}

TEST(Text, IsStrANumberAcceptsAsciiDigitsOnly)
{
    // An empty string counts as a number; a sign, a comma, a space or a non-ASCII digit each makes
    // the answer false.
    const struct {
        QString in;
        bool out;
    } cases[] = {
        {QString(), true},
        {QStringLiteral("0123456789"), true},
        {QStringLiteral("12a"), false},
        {QStringLiteral(" 1"), false},
        {QStringLiteral("1,5"), false},
        {QStringLiteral("-1"), false},
        {QStringLiteral("\u0661"), false}, // Arabic-Indic one
        {QStringLiteral("\uFF11"), false}, // full-width one
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsStrANumber(c.in), c.out) << c.in.toStdString();
}

TEST(Text, IsDateWantsTwoDigitDayMonthFourDigitYearAndARealDay)
{
    // Only the exact form DD/MM/YYYY with a real calendar day passes: 29/02 holds in 2016 but not
    // in 2015, and year 0000 is refused.
    const struct {
        const char *in;
        bool valid;
    } cases[] = {
        {"01/01/2015", true},   {"29/02/2016", true},  {"31/12/9999", true},  {"31/02/2015", false},
        {"29/02/2015", false},  {"31/04/2015", false}, {"00/01/2015", false}, {"01/00/2015", false},
        {"01/13/2015", false},  {"1/01/2015", false},  {"01/1/2015", false},  {"01/01/15", false},
        {"01/01/02015", false}, {"01-01-2015", false}, {"01.01.2015", false}, {" 01/01/2015", false},
        {"01/01/2015 ", false}, {"0a/01/2015", false}, {"", false},           {"01/01/0000", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsDate(QString::fromLatin1(c.in)), c.valid) << c.in;
        // ToDate must give a value on exactly the rows IsDate accepts.
        EXPECT_EQ(ToDate(QString::fromLatin1(c.in)).has_value(), c.valid) << c.in;
    }
    // Day comes first: "07/03/2015" is 7 March.
    EXPECT_EQ(ToDate(QStringLiteral("07/03/2015")), QDate(2015, 3, 7));
}

TEST(Text, DateTextIsDayMonthYearWithSlashes)
{
    EXPECT_EQ(DateText(QDate(2015, 3, 7)), QStringLiteral("07/03/2015"));
    // The year is padded to four digits, and an invalid QDate gives an empty string.
    EXPECT_EQ(DateText(QDate(987, 12, 31)), QStringLiteral("31/12/0987"));
    EXPECT_EQ(DateText(QDate()), QString());
}

TEST(Text, LeftRightMidGiveWhatThereIs)
{
    const QString s = QStringLiteral("abcdef");
    // MidStr counts from 1: MidStr(s, 2, 3) takes b, c, d; a count past the end is clipped ("ef"
    // from 5), a start past the end or a count of zero or less gives empty.
    const struct {
        QString got, want;
    } cases[] = {
        {LeftStr(s, 3), QStringLiteral("abc")},
        {LeftStr(s, 10), s},
        {LeftStr(s, 0), QString()},
        {LeftStr(s, -2), QString()},
        {RightStr(s, 2), QStringLiteral("ef")},
        {RightStr(s, 10), s},
        {RightStr(s, 0), QString()},
        {RightStr(s, -1), QString()},
        {MidStr(s, 2, 3), QStringLiteral("bcd")},
        {MidStr(s, 5, 10), QStringLiteral("ef")},
        {MidStr(s, 7, 1), QString()},
        {MidStr(s, 1, 0), QString()},
        {MidStr(s, 0, 2), QStringLiteral("ab")},
        {LeftStr(QString(), 4), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(Text, IsYearIsExactlyFourAsciiDigits)
{
    // Exactly four ASCII digits: "0001" passes, while full-width digits, spaces and path
    // characters fail.
    const struct {
        QString in;
        bool out;
    } cases[] = {
        {QStringLiteral("2015"), true},
        {QStringLiteral("0001"), true},
        {QStringLiteral("215"), false},
        {QStringLiteral("20155"), false},
        {QStringLiteral("../x"), false},
        {QStringLiteral("20 5"), false},
        {QStringLiteral("\uFF12\uFF10\uFF11\uFF15"), false},
        {QString(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsYear(c.in), c.out) << c.in.toStdString();
}

TEST(Catalogs, ProvinceCodesInComboOrder)
{
    const QStringList &codes = ElencoProvince();
    // The list holds 112 two-letter codes, "EE" at index 31.
    ASSERT_EQ(codes.size(), 112);
    EXPECT_EQ(codes.first(), QStringLiteral("AG"));
    EXPECT_EQ(codes.at(31), QStringLiteral("EE"));
    EXPECT_EQ(codes.last(), QStringLiteral("VV"));
    for (int i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(codes.at(i).size(), 2) << i;
        EXPECT_EQ(text::asciiUpper(codes.at(i)), codes.at(i)) << i;
        // A strictly increasing comparison checks sorted order and the absence of repeats in one
        // step.
        if (i > 0)
            EXPECT_LT(codes.at(i - 1), codes.at(i)) << "order and no repeats at " << i;
    }
}

TEST(Catalogs, PlantTypes)
{
    // The seven plant types must match in text and in order.
    EXPECT_EQ(
        ElencoTipologieImpianto(),
        QStringList({QStringLiteral("Gruppi termici o caldaie"), QStringLiteral("Bruciatori"),
                     QStringLiteral("Recuperatori / Condensatori lato fumi"),
                     QStringLiteral("Macchine frigorifere / Pompe di calore"), QStringLiteral("Scambiatori di calore"),
                     QStringLiteral("Cogeneratori / Trigeneratori"), QStringLiteral("Campi solari termici")}));
}

} // namespace
