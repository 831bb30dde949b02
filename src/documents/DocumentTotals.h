#pragma once
// The totals of a document, computed from the texts of its card: one pure function that the editor, the
// printed document, the summaries and the statistics all use, so no two views can disagree by a cent.
#include "documents/DocumentKinds.h"
#include <QString>
#include <array>

namespace documents {

struct LineTexts {
    QString quant;
    QString prezzo;
    QString sconto;
    QString importo; // the amount shown now (a skipped line keeps it)
    bool esente = false;
};

struct CardTexts {
    std::array<LineTexts, kLines> lines;
    QString percIva;
};

struct Totals {
    // The card's texts after the computation: defaults written into blank quantities ("1"), prices
    // ("0,00") and the VAT rate ("0"), the line amounts, and the five totals.
    CardTexts card;
    QString imponibile;
    QString imposta;
    QString iva; // taxable plus VAT
    QString esente;
    QString totale;
    bool ok = true;
    // Where the computation stopped: the line (1..30) whose quantity, price, discount or amount is not a
    // number, or 0 for the VAT rate. Lines before it hold their new amounts, the totals "0,00".
    int failedLine = -1;
    QString failedField; // "Quant", "Prezzo", "PercSconto", "Importo" or "PercIva"
};

// CalcolaTotali: line amounts rounded to four decimals, totals to two, each total from unrounded sums.
Totals CalcolaTotali(const CardTexts &card);

// The one addition of money: formed in extended precision and kept as a double after each step. The
// totals add the line amounts with it, the summaries the stored totals of their documents.
double addAmount(double sum, double amount);

} // namespace documents
