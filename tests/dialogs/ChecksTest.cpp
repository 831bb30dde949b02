// The check rules on tables of real codes: every valid one is valid by the official algorithm, and
// each invalid one differs from a valid one in the way a typing slip would.
#include "dialogs/Checks.h"
#include <gtest/gtest.h>
#include <set>

using checks::Answer;

namespace {
// The text is char16_t so cases can hold characters outside Latin-1; valid is the result expected
// from the check.
struct Case {
    const char16_t *text;
    bool valid;
};

// What a check dialog's "Controlla" answers for a typed text.
struct AnswerCase {
    const char *text;
    Answer::Kind kind;
    QString message;
    bool close;
};

// The array size is deduced from the table. Every case runs the check on the Latin-1 text, all
// three fields are compared, and the text is streamed so a failure names its case.
template <std::size_t N> void expectAnswers(Answer (*check)(const QString &), const AnswerCase (&cases)[N])
{
    for (const auto &c : cases) {
        const Answer a = check(QString::fromLatin1(c.text));
        EXPECT_EQ(a.kind, c.kind) << c.text;
        EXPECT_EQ(a.text, c.message) << c.text;
        EXPECT_EQ(a.close, c.close) << c.text;
    }
}
} // namespace

// Valid codes next to ones with a single slip: control letter, swapped digits, a letter for a
// digit, a missing character, and characters outside "0".."Z".
TEST(DialogsCheckCF, TaxCodes)
{
    const Case cases[] = {
        {u"RSSMRA85T10A562S", true},        {u"MRTMTT25D09F205Z", true},
        {u"RSSMRA80A01H501U", true},        {u"RSSMRA85T10A562T", false}, // wrong control letter
        {u"RSSMRA85T10A562A", false},       {u"RSSMRA58T10A562S", false}, // two digits swapped
        {u"MRTMTT25D09F2O5Z", false},                                     // letter O for zero
        {u"RSSMRA85T10A562", false},                                      // fifteen characters
        {u"rssmra85t10a562s", false},       // lower case is not in the tables (the dialog upper-cases first)
        {u"RSSMRA85T10A56\u00C02S", false}, // accented letter: outside "0".."Z"
        {u"RSSMRA85T10 A562", false},       // blank: outside "0".."Z"
        {u"[SSMRA85T10A562S", false},       // just above "Z"
        {u"/SSMRA85T10A562S", false},       // just below "0"
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckCF(QString::fromUtf16(c.text)), c.valid) << QString::fromUtf16(c.text).toStdString();
}

TEST(DialogsCheckCF, EveryCharacterOfTheTablesAtOddAndEvenPositions)
{
    // Between them these codes put each of "0".."9" and "A".."Z" once at an odd and once at an even
    // position; their control letters were worked out apart from this code, from the official tables.
    for (const char *code : {"001122334455667K", "8798A9BACBDCEDFB", "GEHFIGJHKILJMKNJ", "OLPMQNROSPTQURVW",
                             "WSXTYUZV0W0X0Y0L", "0Z0000000000000H"}) {
        const QString valid = QString::fromLatin1(code);
        EXPECT_TRUE(CheckCF(valid)) << code;
        QString wrong = valid;
        // Shifts the control letter one step through A..Z, with Z wrapping to A: the final "K"
        // becomes "L" and "W" becomes "X". Every such change must fail.
        wrong[15] = QChar(u'A' + (wrong[15].unicode() - u'A' + 1) % 26);
        EXPECT_FALSE(CheckCF(wrong)) << code;
    }
}

TEST(DialogsCheckCF, CharactersBetweenNineAndAAreWorthZero)
{
    // ":" .. "@" count 0 in odd and even positions, so the control letter of "::::::::::::::::" is "A".
    EXPECT_TRUE(CheckCF(QStringLiteral(":;<=>?@:;<=>?@:A")));
    // Only the control letter differs from the code above, so the pass there is not a result of
    // accepting any code made of these characters.
    EXPECT_FALSE(CheckCF(QStringLiteral(":;<=>?@:;<=>?@:B")));
}

// Eleven-digit numbers, some with a changed check digit or swapped digits, ten or twelve digits, a
// letter, a letter O, or a trailing blank.
TEST(DialogsCheckPIVA, VatNumbers)
{
    const Case cases[] = {
        {u"07643520567", true},  {u"00743110157", true},  {u"01234567897", true},   {u"00488410010", true},
        {u"02438750586", true},  {u"00000001032", true},  {u"12345671205", true},   {u"07643520568", false},
        {u"07643250567", false}, {u"0764352056", false},  {u"076435205670", false}, {u"0764352056A", false},
        {u"O7643520567", false}, {u"0764352056 ", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckPIVA(QString::fromUtf16(c.text)), c.valid) << QString::fromUtf16(c.text).toStdString();
}

TEST(DialogsUfficiIva, TableHasEveryOfficeOnceInAscendingOrder)
{
    const auto &table = checks::TabellaUfficiIva();
    // The codes are checked to be three characters long, to have non-empty names, to be strictly
    // ascending and to be distinct.
    ASSERT_EQ(table.size(), 104u);
    std::set<QString> codes;
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].code.size(), 3);
        EXPECT_FALSE(table[i].office.isEmpty());
        codes.insert(table[i].code);
        if (i > 0)
            EXPECT_LT(table[i - 1].code, table[i].code);
    }
    EXPECT_EQ(codes.size(), 104u);
    // Lookups by code. Codes not in the table, including "000" and the one-character "1", give an
    // empty name, and two codes may share one name, as 102 and 121 do.
    const std::pair<const char *, QString> spots[] = {
        {"001", "Torino"},
        {"040", QStringLiteral("Forl\u00EC")},
        {"058", "Roma 1"},
        {"096", "Monza (Milano 2)"},
        {"099", "Chiavari (Genova 2)"},
        {"102", "Napoli 2"},
        {"103", ""},
        {"119", ""},
        {"120", "Bologna 2"},
        {"121", "Napoli 2"},
        {"122", ""},
        {"000", ""},
        {"1", ""},
    };
    for (const auto &[code, office] : spots)
        EXPECT_EQ(checks::ufficioIva(QString::fromLatin1(code)), office) << code;
}

// For a Luhn-valid number Vc is its first digit minus 2: 4 gives 2, 9 gives 7 and 0 gives −2. A
// Luhn failure, an empty text or letters give 0.
TEST(DialogsVc, CardNumbers)
{
    const struct {
        const char *number;
        int vc;
    } cases[] = {
        {"4111111111111111", 2},
        {"4012888888881881", 2},
        {"5555555555554444", 3},
        {"5105105105105100", 3},
        {"6011111111111117", 4},
        {"378282246310005", 1},
        {"30569309025904", 1},
        {"3530111333300000", 1},
        {"2223003122003222", 0}, // Luhn-valid, but 2 - 2 = 0 counts as not valid
        {"7111111111111114", 5},
        {"9111111111111110", 7},
        {"0111111111111119", -2},
        {"4111111111111112", 0},
        {"4111111111111121", 0},
        {"", 0},
        {"abc", 0},
        {"4111 1111 1111 1111", 2},   // blanks are skipped
        {"4111-1111-1111-1111", 2},   // dashes too
        {"4111-1111-1111-1111-9", 2}, // the 21st character is not read: "41111111111111119" would fail
        {"41111111111111119", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Vc(QString::fromLatin1(c.number)), c.vc) << c.number;
}

// Vc 2, 3 and 4 name one type each. For Vc 1 the first two characters decide: 30, 36 and 38, 34
// and 37, or 31, 33 and 35, while 32, 39 and a blank in second place give no type. Any other Vc
// gives none.
TEST(DialogsTipoCarta, ByFirstDigitAndForThreeByTheFirstTwoCharacters)
{
    const struct {
        int vc;
        const char *text;
        std::optional<QString> type;
    } cases[] = {
        {1, "30569309025904", QStringLiteral("Diner's Club / Carte Blanche")},
        {1, "36227206271667", QStringLiteral("Diner's Club / Carte Blanche")},
        {1, "38520000023237", QStringLiteral("Diner's Club / Carte Blanche")},
        {1, "378282246310005", QStringLiteral("American Express")},
        {1, "341111111111111", QStringLiteral("American Express")},
        {1, "3530111333300000", QStringLiteral("JCB")},
        {1, "311111111111117", QStringLiteral("JCB")},
        {1, "331111111111113", QStringLiteral("JCB")},
        {1, "3200000000000002", std::nullopt},
        {1, "3911111111111115", std::nullopt},
        {1, "3 7828224631000", std::nullopt}, // the type is read from the text, blank included
        {2, "4111111111111111", QStringLiteral("Visa")},
        {3, "5555555555554444", QStringLiteral("MasterCard")},
        {4, "6011111111111117", QStringLiteral("Discover")},
        {0, "4111111111111112", std::nullopt},
        {5, "7111111111111114", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(checks::tipoCarta(c.vc, QString::fromLatin1(c.text)), c.type) << c.text;
}

// Before checking, letters are upper-cased, blanks are removed and a leading "IBAN" is dropped.
// Any other character that is not a letter or a digit makes the IBAN wrong.
TEST(DialogsCheckIBAN, Ibans)
{
    const Case cases[] = {
        {u"IT60X0542811101000000123456", true},
        {u"IT40S0542811101000000123456", true},
        {u"GB82WEST12345698765432", true},
        {u"it60x0542811101000000123456", true},       // letters are upper-cased
        {u"IT60 X054 2811 1010 0000 0123 456", true}, // blanks are removed
        {u"IBANIT60X0542811101000000123456", true},   // a leading "IBAN" is removed
        {u"IT60X0542811101000000123457", false},
        {u"IT61X0542811101000000123456", false},
        {u"IT60X0542811011000000123456", false},
        {u"IT02L1234512345123456789012", false},
        {u"IT60X05428111010000001234-6", false}, // a character that is not a letter or a digit
        {u"IT60X054281110100000012345$", false},
        {u"IT60X05428111010000001234\u00C06", false},
        {u"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckIBAN(QString::fromUtf16(c.text)), c.valid) << QString::fromUtf16(c.text).toStdString();
}

TEST(DialogsCheckIBAN, PiecesOfNineDigits)
{
    EXPECT_EQ(ChangeAlpha(QStringLiteral("X0542IT60")), QStringLiteral("3305421829") + QStringLiteral("60"));
    EXPECT_EQ(ChangeAlpha(QStringLiteral("AZ-9")), QStringLiteral("1035-9"));
    // The result is the remainder modulo 97: 97 gives 0 and 98 gives 1.
    EXPECT_EQ(CalculateDigits(QStringLiteral("97")), 0);
    EXPECT_EQ(CalculateDigits(QStringLiteral("98")), 1);
    EXPECT_EQ(CalculateDigits(QStringLiteral("123456789")), 123456789 % 97);
    // A long string: the same remainder as reducing digit by digit.
    const QString digits = QStringLiteral("054281110100000012345633291860");
    int expected = 0;
    for (QChar c : digits)
        expected = (expected * 10 + c.digitValue()) % 97;
    EXPECT_EQ(CalculateDigits(digits), expected);
    // Any non-digit gives 0. A plus sign does too, even though "98" alone would give 1, and so
    // does an empty string.
    EXPECT_EQ(CalculateDigits(QStringLiteral("12a4")), 0);
    EXPECT_EQ(CalculateDigits(QStringLiteral("+98")), 0);
    EXPECT_EQ(CalculateDigits(QString()), 0);
}

// Length warnings leave the dialog open, and every other answer closes it. The text is upper-cased
// but not trimmed before the check.
TEST(DialogsControlla, AnswersOfTheTaxCodeDialog)
{
    const AnswerCase cases[] = {
        {"RSSMRA85T10A562S", Answer::Kind::Notice, checks::kCodFiscValido, true},
        {"rssmra85t10a562s", Answer::Kind::Notice, checks::kCodFiscValido, true},
        {"RSSMRA85T10A562T", Answer::Kind::Warning, checks::kCodFiscErrato, true},
        {"RSSMRA85T10A562", Answer::Kind::Warning, checks::kCodFiscLunghezza, false},
        {"RSSMRA85T10A562SS", Answer::Kind::Warning, checks::kCodFiscLunghezza, false},
        {"", Answer::Kind::Warning, checks::kCodFiscLunghezza, false},
        {" RSSMRA85T10A562", Answer::Kind::Warning, checks::kCodFiscErrato, true}, // not trimmed: 16 characters
    };
    expectAnswers(checks::controllaCodFisc, cases);
}

TEST(DialogsControlla, AnswersOfTheVatDialog)
{
    const QString valida = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                          "E' stato rilasciato dall'Ufficio IVA del Comune di ");
    // The office name goes between "Comune di " and the final period.
    const AnswerCase cases[] = {
        {"07643520567", Answer::Kind::Notice, valida + QStringLiteral("Viterbo."), true},
        {"00743110157", Answer::Kind::Notice, valida + QStringLiteral("Milano 1."), true},
        {"12345671205", Answer::Kind::Notice, valida + QStringLiteral("Bologna 2."), true},
        {"00000001032", Answer::Kind::Notice, valida + QStringLiteral("."), true}, // office 103 is not in the table
        {"07643520568", Answer::Kind::Warning,
         QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                        "Non \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                        "rilasciato."),
         true},
        {"0764352056A", Answer::Kind::Warning, checks::kPartitaIvaErrata, true},
        {"0764352056", Answer::Kind::Warning,
         QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."), false},
        {"", Answer::Kind::Warning, checks::kPartitaIvaLunghezza, false},
    };
    expectAnswers(checks::controllaPartitaIva, cases);
}

// The quoted number is trimmed but keeps its dashes. When Vc is 1 but no type matches, there is no
// message, yet the dialog still closes.
TEST(DialogsControlla, AnswersOfTheCardDialog)
{
    const QString errato = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                          "Non \u00E8 quindi possibile fornire informazioni relative al tipo di carta "
                                          "di credito.");
    const auto valido = [](const char *number, const char *type) {
        return QStringLiteral("Il numero di carta di credito ") + QString::fromLatin1(number) +
               QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito \u00E8 del tipo ") +
               QString::fromLatin1(type) + QStringLiteral(".");
    };
    const AnswerCase cases[] = {
        {"4111111111111111", Answer::Kind::Notice, valido("4111111111111111", "Visa"), true},
        {"378282246310005", Answer::Kind::Notice, valido("378282246310005", "American Express"), true},
        {" 4111-1111-1111-1111 ", Answer::Kind::Notice, valido("4111-1111-1111-1111", "Visa"), true},
        {"3200000000000002", Answer::Kind::None, QString(), true},
        {"2223003122003222", Answer::Kind::Warning, errato, true},
        {"8111111111111112", Answer::Kind::Warning, errato, true},
        {"0111111111111119", Answer::Kind::Warning, errato, true},
        {"4111111111111112", Answer::Kind::Warning, errato, true},
        {"   ", Answer::Kind::Warning,
         QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
                        "controllo."),
         false},
    };
    expectAnswers(checks::controllaCarta, cases);
}

// The text is trimmed, but inner blanks count toward the length of twenty-seven before the check
// removes them.
TEST(DialogsControlla, AnswersOfTheIbanDialog)
{
    const AnswerCase cases[] = {
        {"IT60X0542811101000000123456", Answer::Kind::Notice, QStringLiteral("L'IBAN digitato \u00E8 VALIDO."), true},
        {" IT60X0542811101000000123456 ", Answer::Kind::Notice, checks::kIbanValido, true},
        {"IT60X0542811101000000123457", Answer::Kind::Warning,
         QStringLiteral("Attenzione: l'IBAN digitato \u00E8 ERRATO!"), true},
        {"GB82  WEST 1234 5698 765432", Answer::Kind::Notice, checks::kIbanValido, true}, // 27 with inner blanks
        {"IT60X054281110100000012345", Answer::Kind::Warning,
         QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."), false},
        {"IT60X05428111010000001234567", Answer::Kind::Warning, checks::kIbanLunghezza, false},
    };
    expectAnswers(checks::controllaIban, cases);
}

TEST(DialogsNormalizza, KeyReleaseAndExit)
{
    // The text is trimmed, a..z are upper-cased, and the result is cut to sixteen characters. "à"
    // is left as it is.
    EXPECT_EQ(checks::codFiscKeyUp(QStringLiteral("  rssmra85t10a562sxx ")), QStringLiteral("RSSMRA85T10A562S"));
    EXPECT_EQ(checks::codFiscKeyUp(QStringLiteral("rss\u00E0")), QStringLiteral("RSS\u00E0"));
    // On leaving the box the tax code is only cut, not upper-cased.
    EXPECT_EQ(checks::codFiscExit(QStringLiteral("abcdefghijklmnopq")), QStringLiteral("abcdefghijklmnop"));
    // The leading blank is kept and counts toward the eleven characters.
    EXPECT_EQ(checks::partitaIvaCut(QStringLiteral(" 076435205671")), QStringLiteral(" 0764352056"));
    // The text is trimmed and then cut to thirty characters, which keeps the trailing blank left
    // by the cut.
    EXPECT_EQ(checks::cartaKeyUp(QStringLiteral(" 4111 1111 1111 1111 1111 1111 1111 ")),
              QStringLiteral("4111 1111 1111 1111 1111 1111 "));
    // IBAN text is trimmed, upper-cased and cut to twenty-seven characters on key release. On
    // leaving the box it is only cut.
    EXPECT_EQ(checks::ibanKeyUp(QStringLiteral(" it60x0542811101000000123456789")),
              QStringLiteral("IT60X0542811101000000123456"));
    EXPECT_EQ(checks::ibanExit(QStringLiteral("it60x0542811101000000123456789")),
              QStringLiteral("it60x0542811101000000123456"));
}

// The field is trimmed first. Only a non-empty, all-digit result goes to the VAT dialog. Letters,
// inner blanks or nothing left send it to the tax-code dialog, with case unchanged.
TEST(DialogsApriControlloCodFisc, DigitsOnlyGoToTheVatDialog)
{
    const struct {
        const char *field;
        const char *className;
        const char *edit;
        const char *text;
    } cases[] = {
        {"  07643520567 ", "TfrmPartitaIva", "txtPartitaIva", "07643520567"},
        {"123", "TfrmPartitaIva", "txtPartitaIva", "123"},
        {" rssmra85t10a562s", "TfrmCodFisc", "txtCodFisc", "rssmra85t10a562s"},
        {"0764352056A", "TfrmCodFisc", "txtCodFisc", "0764352056A"},
        {"076 43520567", "TfrmCodFisc", "txtCodFisc", "076 43520567"},
        {"", "TfrmCodFisc", "txtCodFisc", ""},
        {" \t ", "TfrmCodFisc", "txtCodFisc", ""},
    };
    for (const auto &c : cases) {
        const auto t = checks::controlloCodFiscPer(QString::fromLatin1(c.field));
        EXPECT_EQ(t.className, QString::fromLatin1(c.className)) << c.field;
        EXPECT_EQ(t.editName, QString::fromLatin1(c.edit)) << c.field;
        EXPECT_EQ(t.text, QString::fromLatin1(c.text)) << c.field;
    }
}
