/*
 * Implements the check dialogs' rules as pure functions of the edit text: check-digit tests for
 * the tax code, VAT number, card number and IBAN, a lookup of the VAT office, and the Answer each
 * Controlla button shows. Each controlla function first tests the form, by length or emptiness,
 * and a failure there gives a warning that keeps the dialog open. Otherwise it runs the matching
 * check and gives an answer that closes the dialog. The KeyUp and Exit functions return the text
 * an edit should hold, and controlloCodFiscPer picks the dialog a tax-code button opens.
 */
#include "dialogs/Checks.h"
#include "common/Text.h"
#include <array>

namespace {

// Values of "0".."Z" (43 characters) in an odd and in an even position of a tax code. The seven
// characters between "9" and "A" (codes 58 to 64) are worth 0 in both.
constexpr std::array<int, 43> kDispari = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, // 0-9
                                          0,  0,  0,  0,  0,  0,  0,              // : ; < = > ? @
                                          1,  0,  5,  7,  9,  13, 15, 17, 19, 21, // A-J
                                          2,  4,  18, 20, 11, 3,  6,  8,  12, 14, // K-T
                                          16, 10, 22, 25, 24, 23};                // U-Z
constexpr std::array<int, 43> kPari = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,     // 0-9
                                       0,  0,  0,  0,  0,  0,  0,                 // : ; < = > ? @
                                       0,  1,  2,  3,  4,  5,  6,  7,  8,  9,     // A-J
                                       10, 11, 12, 13, 14, 15, 16, 17, 18, 19,    // K-T
                                       20, 21, 22, 23, 24, 25};                   // U-Z

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool CheckCF(const QString &text)
{
    // Only the first 16 characters are read. Each of the first 15 must lie between '0' and 'Z', so
    // c - '0' always indexes within the 43 table entries.
    if (text.size() < 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'Z')
            return false;
        // Positions are counted from 1: index 0 is the first odd position.
        sum += (i % 2 == 0) ? kDispari[c - u'0'] : kPari[c - u'0'];
    }
    // The sum modulo 26 picks the control letter: a sum of 27 leaves 1, so the 16th character must
    // be 'B'.
    return text.at(15) == QChar(u'A' + sum % 26);
}

bool CheckPIVA(const QString &text)
{
    if (text.size() != 11)
        return false;
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    int sum = 0;
    // Digits at even indexes count as they are; those at odd indexes are doubled and their two
    // digits added. For 1234567890 the first group gives 25 and the doubled ones give 4+8+3+7+0 =
    // 22, for 47 in all. The check digit is then 3, so 12345678903 passes.
    for (int i = 0; i < 10; ++i) {
        const int d = text.at(i).digitValue();
        if (i % 2 == 0) {
            sum += d;
        } else {
            const int doubled = 2 * d;
            sum += doubled / 10 + doubled % 10;
        }
    }
    const int c = sum % 10;
    const int expected = c == 0 ? 0 : 10 - c;
    return text.at(10).digitValue() == expected;
}

int Vc(const QString &text)
{
    // The first 20 characters as single-byte text: one character per code point.
    const QList<uint> points = text.toUcs4();
    std::vector<int> digits;
    // Non-digits among the first 20 code points are skipped, so spaces or dashes do not shift the
    // positions.
    for (qsizetype i = 0; i < points.size() && i < 20; ++i)
        if (points[i] >= '0' && points[i] <= '9')
            digits.push_back(int(points[i] - '0'));
    const int n = int(digits.size());
    if (n == 0)
        return 0;
    int sum = 0;
    bool doubleIt = true; // the digit next to the check digit is doubled first
    // Works right to left from the digit before the last. For 79927398713 the sum is 67, so the
    // expected digit is 3, which matches the last digit, and the result is 7 - 2 = 5.
    for (int i = n - 2; i >= 0; --i) {
        int v = digits[i];
        if (doubleIt) {
            v *= 2;
            if (v >= 10)
                v -= 9;
        }
        sum += v;
        doubleIt = !doubleIt;
    }
    const int expected = sum % 10 == 0 ? 0 : 10 - sum % 10;
    if (digits[n - 1] != expected)
        return 0;
    // The result depends on the first digit alone. A first digit of 0, 1 or 2 gives a value below
    // 1, which controllaCarta rejects in the same way as 0.
    return digits[0] - 2;
}

QString ChangeAlpha(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            out += QString::number(c.unicode() - u'A' + 10);
        else
            out += c;
    }
    return out;
}

int CalculateDigits(const QString &digits)
{
    if (digits.isEmpty())
        return 0;
    for (QChar c : digits)
        if (!isDigit(c))
            return 0;
    // Never more than nine digits at once, so every piece fits a 32-bit number.
    qsizetype pos = qMin<qsizetype>(9, digits.size());
    // Each remainder is prefixed to the next digits, up to nine characters in all. For
    // 123456789012, 123456789 % 97 = 39, then 39012 % 97 = 18. pos may step past the end when
    // fewer digits remain, which ends the loop.
    int rem = int(digits.left(pos).toLongLong() % 97);
    while (pos < digits.size()) {
        const QString head = QString::number(rem);
        const qsizetype take = 9 - head.size();
        rem = int((head + digits.mid(pos, take)).toLongLong() % 97);
        pos += take;
    }
    return rem;
}

bool CheckIBAN(const QString &text)
{
    QString s = text::asciiUpper(text);
    s.remove(QLatin1Char(' '));
    // Only the first "IBAN" is removed, after the spaces, so a pasted "IBAN " prefix is dropped
    // before the rearrangement.
    const qsizetype iban = s.indexOf(QLatin1String("IBAN"));
    if (iban >= 0)
        s.remove(iban, 4);
    // The first four characters move to the end before letters become numbers, as the mod 97 rule
    // requires.
    s = s.mid(4) + s.left(4);
    return CalculateDigits(ChangeAlpha(s)) == 1;
}

namespace checks {

const std::vector<UfficioIva> &TabellaUfficiIva()
{
    // Built once on first use and returned by reference for the rest of the run.
    static const std::vector<UfficioIva> table = {
        {"001", "Torino"},
        {"002", "Vercelli"},
        {"003", "Novara"},
        {"004", "Cuneo"},
        {"005", "Asti"},
        {"006", "Alessandria"},
        {"007", "Aosta"},
        {"008", "Imperia"},
        {"009", "Savona"},
        {"010", "Genova 1"},
        {"011", "La Spezia"},
        {"012", "Varese"},
        {"013", "Como"},
        {"014", "Sondrio"},
        {"015", "Milano 1"},
        {"016", "Bergamo"},
        {"017", "Brescia 1"},
        {"018", "Pavia"},
        {"019", "Cremona"},
        {"020", "Mantova"},
        {"021", "Bolzano"},
        {"022", "Trento"},
        {"023", "Verona"},
        {"024", "Vicenza"},
        {"025", "Belluno"},
        {"026", "Treviso"},
        {"027", "Venezia"},
        {"028", "Padova"},
        {"029", "Rovigo"},
        {"030", "Udine"},
        {"031", "Gorizia"},
        {"032", "Trieste"},
        {"033", "Piacenza"},
        {"034", "Parma"},
        {"035", "Reggio Emilia"},
        {"036", "Modena"},
        {"037", "Bologna 1"},
        {"038", "Ferrara"},
        {"039", "Ravenna"},
        {"040", QStringLiteral("Forl\u00EC")},
        {"041", "Pesaro"},
        {"042", "Ancona"},
        {"043", "Macerata"},
        {"044", "Ascoli Piceno"},
        {"045", "Massa Carrara"},
        {"046", "Lucca"},
        {"047", "Pistoia"},
        {"048", "Firenze 1"},
        {"049", "Livorno"},
        {"050", "Pisa"},
        {"051", "Arezzo"},
        {"052", "Siena"},
        {"053", "Grosseto"},
        {"054", "Perugia"},
        {"055", "Terni"},
        {"056", "Viterbo"},
        {"057", "Rieti"},
        {"058", "Roma 1"},
        {"059", "Latina"},
        {"060", "Frosinone"},
        {"061", "Caserta"},
        {"062", "Benevento"},
        {"063", "Napoli 1"},
        {"064", "Avellino"},
        {"065", "Salerno"},
        {"066", "Aquila"},
        {"067", "Teramo"},
        {"068", "Pescara"},
        {"069", "Chieti"},
        {"070", "Campobasso"},
        {"071", "Foggia"},
        {"072", "Bari"},
        {"073", "Taranto"},
        {"074", "Brindisi"},
        {"075", "Lecce"},
        {"076", "Potenza"},
        {"077", "Matera"},
        {"078", "Cosenza"},
        {"079", "Catanzaro"},
        {"080", "Reggio Calabria"},
        {"081", "Trapani"},
        {"082", "Palermo"},
        {"083", "Messina"},
        {"084", "Agrigento"},
        {"085", "Caltanissetta"},
        {"086", "Enna"},
        {"087", "Catania"},
        {"088", "Ragusa"},
        {"089", "Siracusa"},
        {"090", "Sassari"},
        {"091", "Nuoro"},
        {"092", "Cagliari"},
        {"093", "Pordenone"},
        {"094", "Isernia"},
        {"095", "Oristano"},
        {"096", "Monza (Milano 2)"},
        {"097", "Prato (Firenze 2)"},
        {"098", "Brescia 2"},
        {"099", "Chiavari (Genova 2)"},
        {"100", "Roma 2"},
        {"101", "Bologna 2"},
        {"102", "Napoli 2"},
        {"120", "Bologna 2"},
        {"121", "Napoli 2"},
    };
    return table;
}

QString ufficioIva(const QString &code)
{
    // A linear search that returns the first row whose code matches exactly. Nothing is trimmed or
    // padded, so "1" finds nothing.
    for (const auto &row : TabellaUfficiIva())
        if (row.code == code)
            return row.office;
    return {};
}

std::optional<QString> tipoCarta(int vc, const QString &trimmedText)
{
    // For type 1 the type comes from the trimmed number's first two characters, and an unlisted
    // prefix gives nullopt.
    switch (vc) {
    case 1: {
        const QString two = trimmedText.left(2);
        if (two == u"30" || two == u"36" || two == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (two == u"34" || two == u"37")
            return QStringLiteral("American Express");
        if (two == u"31" || two == u"33" || two == u"35")
            return QStringLiteral("JCB");
        return std::nullopt;
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return std::nullopt;
    }
}

namespace {
Answer formWarning(const QString &text)
{
    return {Answer::Kind::Warning, text, false};
}
Answer result(bool valid, const QString &validText, const QString &wrongText)
{
    // Both outcomes close the dialog; only the kind and text differ.
    return valid ? Answer{Answer::Kind::Notice, validText, true} : Answer{Answer::Kind::Warning, wrongText, true};
}
} // namespace

Answer controllaCodFisc(const QString &editText)
{
    const QString s = text::asciiUpper(editText);
    // The length is counted after upper-casing only, not trimming, so spaces are removed only by
    // the edit's rewrite on key release.
    if (s.size() != 16)
        return formWarning(kCodFiscLunghezza);
    return result(CheckCF(s), kCodFiscValido, kCodFiscErrato);
}

Answer controllaPartitaIva(const QString &editText)
{
    const QString s = text::asciiUpper(editText);
    if (s.size() != 11)
        return formWarning(kPartitaIvaLunghezza);
    const bool valid = CheckPIVA(s);
    // The office is looked up from characters 8 to 10 of the edit text. An unknown code leaves the
    // name empty before the final full stop.
    return result(valid, valid ? kPartitaIvaValida + ufficioIva(editText.mid(7, 3)) + QLatin1Char('.') : QString(),
                  kPartitaIvaErrata);
}

Answer controllaCarta(const QString &editText)
{
    const QString trimmed = text::trim(editText);
    if (trimmed.isEmpty())
        return formWarning(kCartaVuota);
    // Vc reads the untrimmed text and skips non-digits, while the type prefix and the message use
    // the trimmed one.
    const int vc = Vc(editText);
    if (vc < 1 || vc > 4)
        return {Answer::Kind::Warning, kCartaErrata, true};
    const auto tipo = tipoCarta(vc, trimmed);
    if (!tipo)
        return {Answer::Kind::None, {}, true};
    return {Answer::Kind::Notice,
            QStringLiteral("Il numero di carta di credito ") + trimmed + QStringLiteral(" risulta valido.\r\n\r\n") +
                QStringLiteral("La carta di credito \u00E8 del tipo ") + *tipo + QLatin1Char('.'),
            true};
}

Answer controllaIban(const QString &editText)
{
    const QString t = text::trim(editText);
    // The 27 characters are counted on the trimmed text, before CheckIBAN removes any inner
    // spaces.
    if (t.size() != 27)
        return formWarning(kIbanLunghezza);
    return result(CheckIBAN(t), kIbanValido, kIbanErrato);
}

QString codFiscKeyUp(const QString &editText)
{
    // Trimming comes before the cut, so leading spaces do not use up the 16 characters.
    return text::asciiUpper(text::trim(editText)).left(16);
}

QString codFiscExit(const QString &editText)
{
    return editText.left(16);
}

QString partitaIvaCut(const QString &editText)
{
    return editText.left(11);
}

QString cartaKeyUp(const QString &editText)
{
    return text::asciiUpper(text::trim(editText)).left(30);
}

QString cartaExit(const QString &editText)
{
    return editText.left(30);
}

QString ibanKeyUp(const QString &editText)
{
    return text::asciiUpper(text::trim(editText)).left(27);
}

QString ibanExit(const QString &editText)
{
    return editText.left(27);
}

CheckTarget controlloCodFiscPer(const QString &fieldText)
{
    const QString s = text::trim(fieldText);
    // IsStrANumber decides between the two dialogs; an empty field always goes to the tax-code
    // check.
    if (s.isEmpty() || !IsStrANumber(s))
        return {QStringLiteral("TfrmCodFisc"), QStringLiteral("txtCodFisc"), s};
    return {QStringLiteral("TfrmPartitaIva"), QStringLiteral("txtPartitaIva"), s};
}

} // namespace checks
