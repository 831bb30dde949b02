#pragma once
// Yearly document archives for the statistics: records written field by field, their totals computed
// by the documents' own totals from their lines, as the editor stores them.
#include "common/Record.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentTotals.h"
#include <QByteArray>
#include <QString>

namespace stats_test {

struct Doc {
    const char *number;
    const char *date;
    const char *total; // stored as it is; nullptr: computed from price and VAT below
    const char *price = "0";
    const char *vat = "22";
    bool paid = false;
};

// One line of quantity 1 at price, the card's VAT rate, the totals computed: the stored total.
inline QString computedTotal(const QString &price, const QString &vat)
{
    documents::CardTexts card;
    card.lines[0].quant = QStringLiteral("1");
    card.lines[0].prezzo = price;
    card.percIva = vat;
    return documents::CalcolaTotali(card).totale;
}

inline Record record(const Doc &d)
{
    Record r(documents::schedaDocumento());
    r.set(QStringLiteral("NumFatt"), QString::fromUtf8(d.number));
    r.set(QStringLiteral("Data"), QString::fromUtf8(d.date));
    r.set(QStringLiteral("Cliente"), QStringLiteral("Rossi Mario"));
    r.set(QStringLiteral("Quant01"), QStringLiteral("1"));
    r.set(QStringLiteral("Prezzo01"), QString::fromUtf8(d.price));
    r.set(QStringLiteral("PercIva"), QString::fromUtf8(d.vat));
    r.set(QStringLiteral("TotFattura"),
          d.total ? QString::fromUtf8(d.total) : computedTotal(QString::fromUtf8(d.price), QString::fromUtf8(d.vat)));
    r.setFlag(QStringLiteral("Saldata"), d.paid);
    return r;
}

template <typename Docs> QByteArray archive(const Docs &docs)
{
    QByteArray bytes;
    for (const Doc &d : docs)
        bytes += record(d).bytes();
    return bytes;
}

} // namespace stats_test
