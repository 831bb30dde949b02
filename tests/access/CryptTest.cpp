/*
 * Tests the text scrambler. Each character keeps only its low eight bits. That byte is XORed with
 * the high byte of a running key and written as two uppercase hex digits. The key then becomes
 * (scrambled byte + key) * multiplier + increment. Unscrambling reads the digits back in pairs and
 * undoes this. Keys come from the caller or from the build through shippedKeys.
 */
#include "access/Crypt.h"
#include "BuildSettings.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(Crypt, KnownValuesWithSmallKeys)
{
    // Worked by hand: 0x41 ^ 0x12 = 0x53; key = (0x53 + 0x1234) * 3 + 7 = 0x379C; 0x42 ^ 0x37 = 0x75.
    const TCrypt::Keys keys{0x1234, 3, 7};
    // "53" is the first scrambled byte and "75" the second, so each character gives exactly two
    // digits.
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("AB"), keys), QStringLiteral("5375"));
    // Desencripta returns an optional; a pair that is not hexadecimal gives no value (see the last
    // test).
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("5375"), keys), QStringLiteral("AB"));
}

TEST(Crypt, KnownValuesWithShippedKeys)
{
    const auto keys = TCrypt::shippedKeys();
    // The expected strings below were computed with these three shipped constants, so a build with
    // other constants cannot match them.
    if (keys.start != 18475 || keys.multiplier != 52845 || keys.increment != 22719)
        GTEST_SKIP() << "the build uses other scrambler constants";
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("A")), QStringLiteral("09"));
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("ABC")), QStringLiteral("09AC29"));
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("VELPROMASKUDOR")), QStringLiteral("1E98B834CE58CA7DB7B49198CD49"));
    // "ì" is U+00EC, below 256, so it keeps all its bits and gives two digits like any other
    // character.
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("Sì")), QStringLiteral("1B9E"));
}

TEST(Crypt, RoundTripForEveryCodeBelow256)
{
    QString all;
    // All 256 codes below 256 survive the round trip, since none loses bits.
    for (int c = 0; c < 256; ++c)
        all += QChar(char16_t(c));
    // 420 characters carry the running key far past its start.
    const QString longText = QStringLiteral("velpromaskudor àèìòù ").repeated(20); // 420 characters
    for (const QString &text : {QString(), QStringLiteral("A"), QStringLiteral("VELPROMASKUDOR"),
                                QStringLiteral("  blanks kept  "), all, longText}) {
        const QString hex = TCrypt::Encripta(text);
        // Two digits per character; the empty text gives the empty string.
        EXPECT_EQ(hex.size(), text.size() * 2);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(hex).hasMatch()) << hex.toStdString();
        EXPECT_EQ(TCrypt::Desencripta(hex), text);
    }
}

TEST(Crypt, SameTextSameHexAndSharedBeginnings)
{
    const QString a = TCrypt::Encripta(QStringLiteral("CALDAIA1"));
    EXPECT_EQ(a, TCrypt::Encripta(QStringLiteral("CALDAIA1")));
    const QString b = TCrypt::Encripta(QStringLiteral("CALDAIA2"));
    // The key depends only on earlier scrambled bytes, so "CALDAIA", the seven shared characters,
    // gives the same 14 digits in both.
    EXPECT_EQ(a.left(14), b.left(14));
    EXPECT_NE(a, b);
}

TEST(Crypt, KeepsOnlyTheLowEightBitsOfACharacter)
{
    // U+0141 keeps 0x41: it scrambles like "A" and cannot come back as itself.
    EXPECT_EQ(TCrypt::Encripta(QString(QChar(0x0141))), TCrypt::Encripta(QStringLiteral("A")));
    // "€" is U+20AC; its low byte 0xAC comes back as U+00AC.
    EXPECT_EQ(TCrypt::Desencripta(TCrypt::Encripta(QStringLiteral("€"))), QString(QChar(0xAC)));
}

TEST(Crypt, UnscramblingReadsPairsAndIgnoresAnOddLastDigit)
{
    const QString hex = TCrypt::Encripta(QStringLiteral("ABC"));
    // An odd last digit is dropped, lower-case digits are read, and "0" alone gives an empty text
    // that still has a value.
    EXPECT_EQ(TCrypt::Desencripta(hex + QLatin1Char('7')), QStringLiteral("ABC"));
    EXPECT_EQ(TCrypt::Desencripta(hex.toLower()), QStringLiteral("ABC"));
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("0")), QString());
}

TEST(Crypt, APairThatIsNotHexadecimalFails)
{
    // Each case holds a pair with a character that is not a hex digit: a letter past F, a blank, a
    // sign or an "x". In "09-1" the first pair is good and the second fails.
    for (const char *hex : {"1G", "09ZZ", " 9", "9 ", "+9", "0x", "09-1"})
        EXPECT_FALSE(TCrypt::Desencripta(QLatin1String(hex)).has_value()) << hex;
}

} // namespace
