/*
 * Computes a document's line amounts and its five totals from the texts of its card. The result
 * holds a copy of the card with defaults and new amounts written in. CalcolaTotali first fills
 * each line's importo from quantity, price and discount. It then parses every shown amount back,
 * including those of skipped lines, and adds them with addAmount into a taxable and an exempt sum
 * before applying the VAT rate. The first text that does not parse ends the computation through
 * fail. All arithmetic is formed in long double and narrowed to double after each operation.
 */
#include "documents/DocumentTotals.h"
#include "common/Numbers.h"
#include "common/Text.h"

namespace documents {

namespace {

// The amount text of a value: its 15-digit text rounded to d decimals, completed to two.
QString amountText(double x, int decimals)
{
    return FixDecimals(numbers::text(Rounder(x, decimals)));
}

bool blank(const QString &s)
{
    return text::trim(s).isEmpty();
}

// Marks the result failed at the given line (0 for the VAT rate) and field, and sets all five
// totals to "0,00". Amounts already written into earlier lines stay.
void fail(Totals &t, int line, const char *field)
{
    t.ok = false;
    t.failedLine = line;
    t.failedField = QString::fromLatin1(field);
    const QString zero = QStringLiteral("0,00");
    t.imponibile = t.imposta = t.iva = t.esente = t.totale = zero;
}

} // namespace

double addAmount(double sum, double amount)
{
    // Both operands are widened, so the only rounding to double happens once, on the finished sum.
    return double((long double)sum + (long double)amount);
}

Totals CalcolaTotali(const CardTexts &card)
{
    Totals t;
    // The computation writes into this copy and never into the caller's texts.
    t.card = card;

    // Line amounts. Products and sums are formed in extended precision and kept as doubles after each step.
    for (int n = 1; n <= kLines; ++n) {
        LineTexts &line = t.card.lines[size_t(n - 1)];
        // A line with neither quantity nor price is left as it is, including any importo it
        // already shows, which the totals below still count.
        if (blank(line.quant) && blank(line.prezzo))
            continue;
        // With only one of the two given, the other gets a default: a price alone means quantity
        // 1, and a quantity alone means price 0,00 and so amount 0.
        if (blank(line.quant))
            line.quant = QStringLiteral("1");
        if (blank(line.prezzo))
            line.prezzo = QStringLiteral("0,00");
        double discount = 0;
        // A blank discount means 0%. The checks run as discount, then price, then quantity, so
        // that order decides failedField when several texts are bad.
        if (!blank(line.sconto)) {
            const auto d = numbers::parse(text::trim(line.sconto));
            if (!d) {
                fail(t, n, "PercSconto");
                return t;
            }
            discount = *d;
        }
        const auto price = numbers::parse(text::trim(line.prezzo));
        if (!price) {
            fail(t, n, "Prezzo");
            return t;
        }
        const auto quantity = numbers::parse(text::trim(line.quant));
        if (!quantity) {
            fail(t, n, "Quant");
            return t;
        }
        // Example: price 12,50, quantity 3, discount 10 give amount 37.5 and reduction 3.75, so
        // 33.75 before rounding to four decimals.
        double amount = double((long double)*price * (long double)*quantity);
        const double reduction = double((long double)amount * (long double)discount / 100.0L);
        amount = double((long double)amount - (long double)reduction);
        line.importo = amountText(amount, 4);
    }

    // Totals from every amount shown, skipped lines included.
    std::array<double, kLines> v{};
    // The totals read the shown texts back, so they add the four-decimal amounts and not the
    // unrounded products.
    for (int n = 1; n <= kLines; ++n) {
        const QString &shown = t.card.lines[size_t(n - 1)].importo;
        if (blank(shown))
            continue;
        const auto x = numbers::parse(text::trim(shown));
        if (!x) {
            fail(t, n, "Importo");
            return t;
        }
        v[size_t(n - 1)] = *x;
    }
    double taxable = 0;
    double exempt = 0;
    for (int n = 1; n <= kLines; ++n) {
        // An empty line adds 0 from v's zero initialisation to whichever sum its esente flag
        // picks.
        if (t.card.lines[size_t(n - 1)].esente)
            exempt = addAmount(exempt, v[size_t(n - 1)]);
        else
            taxable = addAmount(taxable, v[size_t(n - 1)]);
    }
    // A blank rate becomes "0", so the tax is 0 and iva equals imponibile.
    if (blank(t.card.percIva))
        t.card.percIva = QStringLiteral("0");
    const auto rate = numbers::parse(text::trim(t.card.percIva));
    if (!rate) {
        fail(t, 0, "PercIva");
        return t;
    }
    // Example: taxable 100 at rate 22 gives tax 22 and vatIncluded 122, plus exempt 10 gives total
    // 132. Each value is rounded only when turned into text.
    const double tax = double((long double)*rate * (long double)taxable / 100.0L);
    const double vatIncluded = double((long double)taxable + (long double)tax);
    const double total = double((long double)vatIncluded + (long double)exempt);
    t.imponibile = amountText(taxable, 2);
    t.imposta = amountText(tax, 2);
    t.iva = amountText(vatIncluded, 2);
    t.esente = amountText(exempt, 2);
    t.totale = amountText(total, 2);
    return t;
}

} // namespace documents
