/*
 * Checks the number helpers against tables of inputs and expected outputs. numbers::parse reads
 * the program's grammar: a comma as the decimal mark, an optional sign and exponent, and blanks
 * only around the text. numbers::text writes at most fifteen significant digits with a comma and
 * never an exponent, and every such text must read back, also after FixDecimals. Rounder,
 * FixDecimals and the Normalizza* field normalisers are pinned case by case. numbers::fitField and
 * tooLongMessage decide whether a text longer than a field may be stored cut, and word the
 * refusal.
 */
#include "common/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Numbers, ParseFollowsTheProgramsGrammar)
{
    // Accepted: blanks around the text, a comma as the only decimal mark with either side allowed
    // empty ("," and ",e3" are 0), a sign, an exponent with e or E and an optional sign, and
    // leading zeros. "0e99999" is 0 because the value stays finite whatever the exponent.
    const struct {
        const char *in;
        double value;
    } cases[] = {
        {"12", 12},     {"12,5", 12.5}, {" 12,5  ", 12.5}, {",", 0},           {"12,", 12},
        {",5", 0.5},    {"-3", -3},     {"+3", 3},         {"-,5", -0.5},      {"1,5E2", 150},
        {"1e-2", 0.01}, {"2E+3", 2000}, {"0e99999", 0},    {"007", 7},         {"1,25e0", 1.25},
        {"-0", 0},      {",e3", 0},     {"1e308", 1e308},  {"0,000001", 1e-6}, {"123456789012", 123456789012},
    };
    // ASSERT ends the test at the first text that does not parse; the value check reports every
    // mismatch.
    for (const auto &c : cases) {
        const auto v = numbers::parse(QString::fromLatin1(c.in));
        ASSERT_TRUE(v.has_value()) << c.in;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.in;
    }
}

TEST(Numbers, ParseRejectsEverythingElse)
{
    // Refused: a dot, a second comma, blanks inside or a tab anywhere, an exponent with no digits
    // or no mantissa, a lone sign or two signs, hex, inf and nan. Unlike "0e99999", "1e-999" is
    // refused too: its value is not zero but lies below the range of a double, just as 1e999 lies
    // above it.
    for (const char *in :
         {"",  " ",   ".",   "1.5", "1,2,3", "1e999",  "-1e999", "1e-999", "1e",  "1e+",  "e5",  "+",
          "-", "+-1", "12a", "1 2", "\t1",   "1,5 e2", "0x10",   "inf",    "nan", "1,5.", "--1", "1E5,0"}) {
        EXPECT_FALSE(numbers::parse(QString::fromLatin1(in)).has_value()) << in;
    }
    // A digit outside ASCII is refused. The 401-digit integer below overflows a double without any
    // exponent and is refused like 1e999.
    EXPECT_FALSE(numbers::parse(QStringLiteral("\uFF11")).has_value());
    EXPECT_FALSE(numbers::parse(QStringLiteral("1") + QString(400, u'0')).has_value());
}

TEST(Numbers, TextUsesCommaAndFifteenDigits)
{
    // At most fifteen significant digits, rounded, with the comma. 0.1 + 0.2 is held as
    // 0.30000000000000004 and reads "0,3". 123456789012345678 keeps 123456789012345, rounds up on
    // the next digit 6 to ...346, then fills with zeros. Negative zero is written "0", and small
    // values are written out in full, as in "0,0000015".
    const struct {
        double in;
        const char *out;
    } cases[] = {
        {12, "12"},
        {12.5, "12,5"},
        {-2.5, "-2,5"},
        {-0.0, "0"},
        {0.1, "0,1"},
        {0.1 + 0.2, "0,3"},
        {1.005, "1,005"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {1234567.891, "1234567,891"},
        {100000000000000, "100000000000000"},
        {999999999999999, "999999999999999"},
        {0.00001, "0,00001"},
        {-0.000123, "-0,000123"},
        // Never an exponent: the whole digits past the fifteenth are zeros.
        {1e15, "1000000000000000"},
        {9999999999999999.0, "10000000000000000"},
        {-9999999999999996.0, "-10000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1.5e-6, "0,0000015"},
        {-1.25e-7, "-0,000000125"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbers::text(c.in), QString::fromLatin1(c.out)) << c.out;
}

// An amount is the number text completed by FixDecimals: it must read back as the same number, at any
// magnitude ("-1E16" completed to "-1E16,00" did not).
TEST(Numbers, EveryNumberTextReadsBackAlsoCompletedAsAnAmount)
{
    // For each x, the text carries no exponent, parses back, and parses to the same value after
    // FixDecimals pads it with a comma and decimals; writing the parsed value again gives the same
    // text. 1e300 thus becomes a plain 301-digit text, which parse must accept, unlike the
    // 401-digit one above.
    for (double x : {-9999999999999996.0, 1e16, 1e15, 123456789012345678.0, 1e300, -1e-300, 1.5e-6, 0.1, -3.0}) {
        const QString t = numbers::text(x);
        EXPECT_FALSE(t.contains(u'E')) << t.toStdString();
        const auto plain = numbers::parse(t);
        const auto amount = numbers::parse(FixDecimals(t));
        ASSERT_TRUE(plain && amount) << t.toStdString();
        EXPECT_EQ(*amount, *plain) << t.toStdString();
        EXPECT_EQ(numbers::text(*plain), t);
    }
}

TEST(Numbers, RounderIsSignSymmetricOnTheDecimalText)
{
    // Rounding is half away from zero on the decimal text, not on the binary value. 1.005 is held
    // just below 1,005 yet rounds to 1,01, and -2.5 goes to -3 as 2.5 goes to 3. A carry runs
    // through, so 9.99995 at 4 decimals gives 10. More decimals than the value has leave it
    // unchanged.
    const struct {
        double x;
        int d;
        double want;
    } cases[] = {
        {1.005, 2, 1.01},
        {0.495, 2, 0.5},
        {-1.005, 2, -1.01},
        {-3, 0, -3},
        {-5, 4, -5},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {2.4999, 0, 2},
        {12.34565, 4, 12.3457},
        {12.34564, 4, 12.3456},
        {9.99995, 4, 10},
        {0.00004, 4, 0},
        {0.00005, 4, 0.0001},
        {1234.5678, 2, 1234.57},
        {1.15, 1, 1.2},
        {8.345, 2, 8.35},
        {0.1 + 0.2, 1, 0.3},
        {1e20, 2, 1e20},
        {123.456, 10, 123.456},
        {0.4, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Rounder(c.x, c.d), c.want) << c.x << " at " << c.d;
    // A negative value that rounds to zero, and negative zero itself, come back as positive zero.
    EXPECT_FALSE(std::signbit(Rounder(-0.0001, 0)));
    EXPECT_FALSE(std::signbit(Rounder(-0.0, 2)));
}

TEST(Numbers, FixDecimalsCompletesMoneyTexts)
{
    // One decimal or none is padded to two, while three or four are kept as they are. A missing
    // integer part, or an empty text, becomes 0.
    const struct {
        const char *in, *out;
    } cases[] = {
        {"12", "12,00"},
        {"12,5", "12,50"},
        {"12,25", "12,25"},
        {"12,345", "12,345"},
        {"12,3456", "12,3456"},
        {",", "0,00"},
        {",5", "0,50"},
        {"12,", "12,00"},
        {"", "0,00"},
        {"-12,5", "-12,50"},
        {"0", "0,00"},
        {"-3", "-3,00"},
        // Steps 3 to 5 rebuild from the trimmed text; step 1 and the tests look at the text as it is.
        {",5 ", "0,50"},
        {" 12,", "12,00"},
        {" 12,5", "12,50"},
        {" , ", "0,00"},
        {"12, ", "12, "},
        {" ,25", " ,25"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FixDecimals(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(Numbers, LeaveFieldNormalisers)
{
    using Fn = QString (*)(const QString &);
    // Importo rounds to four decimals then pads to two ("12,34567" becomes "12,3457"); it keeps a
    // blank text empty and turns a bad one into "0,00". ImportoMagazzino gives "0,00" for a blank
    // text too. Decimale rounds to four decimals and drops trailing zeros, leaves blanks as typed
    // and empties a bad text. Quantita rounds to a whole number, halves away from zero, and gives
    // "0" for a blank or bad text. Uno gives "1" for a blank text, a bad one, or one with nothing
    // on one side of the comma, while "2,4" gives "2".
    const struct {
        Fn fn;
        const char *name, *in, *out;
    } cases[] = {
        {NormalizzaImporto, "Importo", "12", "12,00"},
        {NormalizzaImporto, "Importo", "12,5", "12,50"},
        {NormalizzaImporto, "Importo", "12,345", "12,345"},
        {NormalizzaImporto, "Importo", "12,34567", "12,3457"},
        {NormalizzaImporto, "Importo", "1,00005", "1,0001"},
        {NormalizzaImporto, "Importo", ",", "0,00"},
        {NormalizzaImporto, "Importo", "12,", "12,00"},
        {NormalizzaImporto, "Importo", "-3", "-3,00"},
        {NormalizzaImporto, "Importo", "-0,00001", "0,00"},
        {NormalizzaImporto, "Importo", "", ""},
        {NormalizzaImporto, "Importo", "   ", ""},
        {NormalizzaImporto, "Importo", "0,00001", "0,00"},
        {NormalizzaImporto, "Importo", ",5", "0,50"},
        {NormalizzaDecimale, "Decimale", "   ", "   "},
        {NormalizzaDecimale, "Decimale", "1,50", "1,5"},
        {NormalizzaDecimale, "Decimale", "007", "7"},
        {NormalizzaDecimale, "Decimale", "10,00", "10"},
        {NormalizzaDecimale, "Decimale", "12,", "12"},
        {NormalizzaDecimale, "Decimale", "1,23456", "1,2346"},
        {NormalizzaDecimale, "Decimale", ",5", "0,5"},
        {NormalizzaDecimale, "Decimale", "1,2,3", ""},
        {NormalizzaQuantita, "Quantita", "   ", "0"},
        {NormalizzaImporto, "Importo", "abc", "0,00"},
        {NormalizzaImporto, "Importo", "1.5", "0,00"},
        {NormalizzaImporto, "Importo", "1,2,3", "0,00"},
        {NormalizzaImporto, "Importo", "1e999", "0,00"},
        {NormalizzaImportoMagazzino, "ImportoMagazzino", "", "0,00"},
        {NormalizzaImportoMagazzino, "ImportoMagazzino", "   ", "0,00"},
        {NormalizzaImportoMagazzino, "ImportoMagazzino", "x", "0,00"},
        {NormalizzaImportoMagazzino, "ImportoMagazzino", "7", "7,00"},
        {NormalizzaImportoMagazzino, "ImportoMagazzino", "7,125", "7,125"},
        {NormalizzaDecimale, "Decimale", "12,34567", "12,3457"},
        {NormalizzaDecimale, "Decimale", "12", "12"},
        {NormalizzaDecimale, "Decimale", "22,0", "22"},
        {NormalizzaDecimale, "Decimale", ",", "0"},
        {NormalizzaDecimale, "Decimale", "bad", ""},
        {NormalizzaDecimale, "Decimale", "", ""},
        {NormalizzaQuantita, "Quantita", "", "0"},
        {NormalizzaQuantita, "Quantita", "x", "0"},
        {NormalizzaQuantita, "Quantita", "2,5", "3"},
        {NormalizzaQuantita, "Quantita", "-2,5", "-3"},
        {NormalizzaQuantita, "Quantita", "-3", "-3"},
        {NormalizzaQuantita, "Quantita", "1.5", "0"},
        {NormalizzaUno, "Uno", "", "1"},
        {NormalizzaUno, "Uno", "x", "1"},
        {NormalizzaUno, "Uno", "3", "3"},
        {NormalizzaUno, "Uno", "2,4", "2"},
        {NormalizzaUno, "Uno", "0", "0"},
        {NormalizzaUno, "Uno", ",", "1"},
        {NormalizzaUno, "Uno", "5,", "1"},
        {NormalizzaUno, "Uno", ",5", "1"},
    };
    // The normaliser's name and its input go into the failure message, since one table mixes
    // several normalisers.
    for (const auto &c : cases)
        EXPECT_EQ(c.fn(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.name << " '" << c.in << "'";
}

TEST(Numbers, AFieldTakesACutTextOnlyWhenLessThanACentIsLost)
{
    // A text that fits the capacity once trimmed is returned as it is, even if it is no number. A
    // longer one is cut to the capacity and kept only if both texts parse and the cut loses less
    // than a cent. "-105000,8638" cut to ten characters is "-105000,86", which loses 0,0038 and is
    // kept. "99899990,01" cut is "99899990,0", which loses exactly 0,01 and is refused.
    const struct {
        const char *in;
        int capacity;
        const char *stored; // nullptr: refused
    } cases[] = {
        {"105000,8638", 10, "105000,863"},
        {"  123456,789  ", 10, "123456,789"},
        {"-105000,8638", 10, "-105000,86"},
        {"81967213114753,30", 15, nullptr},   // the cut would drop 0,30
        {"99899990,01", 10, nullptr},         // the second decimal
        {"1234567890,00", 10, nullptr},       // a comma with no decimals left
        {"12345678901", 10, nullptr},         // an integer digit
        {"-999999999999996", 15, nullptr},    // ten times smaller once cut
        {"1,23456788888888E19", 15, nullptr}, // the exponent
        {"10000000000000000", 15, nullptr},   // sixteen 9s as a number
        {"12345678888888800000,00", 15, nullptr},
        {"1,2345678888888E5", 15, nullptr},
        {"12a,456789012", 10, nullptr}, // not a number: nothing to judge the cut by
        {"1234567,89", 10, "1234567,89"},
        {"12a", 10, "12a"}, // a text that fits is stored as it is
        {"", 10, ""},
    };
    for (const auto &c : cases) {
        const auto fitted = numbers::fitField(QString::fromLatin1(c.in), c.capacity);
        if (c.stored) {
            ASSERT_TRUE(fitted.has_value()) << c.in;
            EXPECT_EQ(*fitted, QString::fromLatin1(c.stored)) << c.in;
        } else {
            EXPECT_FALSE(fitted.has_value()) << c.in;
        }
    }
}

TEST(Numbers, TheTooLongMessageNamesTheFieldAndTheLine)
{
    // With a line number the message names the line; without the fourth argument that part is left
    // out and the rest is unchanged.
    EXPECT_EQ(numbers::tooLongMessage(QStringLiteral("99899990,01"), QStringLiteral("Importo tot."), 10, 3),
              QStringLiteral("Attenzione: nella riga 3 il valore 99899990,01 del campo \"Importo tot.\" \u00E8 troppo "
                             "lungo per essere archiviato (al massimo 10 caratteri)."));
    EXPECT_EQ(numbers::tooLongMessage(QStringLiteral("-999999999999996"), QStringLiteral("Giacenza"), 15),
              QStringLiteral("Attenzione: il valore -999999999999996 del campo \"Giacenza\" \u00E8 troppo lungo per "
                             "essere archiviato (al massimo 15 caratteri)."));
}

} // namespace
