/*
 * Builds article records on the TSchedaArticolo layout for warehouse tests and reads them back
 * from byte archives. The short overload fills a complete article from code, stock, threshold and
 * cost through the hash overload, and recordAt decodes with the same layout.
 */
#pragma once
// Articles and archives of known bytes for the warehouse tests.
#include "common/Record.h"
#include "support/RecordTesting.h"
#include "warehouse/SchedaArticolo.h"
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace test {

// An article with the given fields; every other field empty.
inline Record article(const QHash<QString, QString> &fields)
{
    Record r(warehouse::TSchedaArticolo());
    // QHash iteration order is unspecified, so fields are set in no fixed order.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        r.set(it.key(), it.value());
    return r;
}

inline Record article(const QString &code, const QString &stock, const QString &threshold = QStringLiteral("0"),
                      const QString &cost = QStringLiteral("0,00"))
{
    // The other fields are fixed, with price 10,00 plus 22% VAT giving 12,20; code "A1" yields
    // model "A1-M" and description "Ricambio A1".
    return article({{QStringLiteral("Codice"), code},
                    {QStringLiteral("Marca"), QStringLiteral("Vaillant")},
                    {QStringLiteral("Modello"), code + QStringLiteral("-M")},
                    {QStringLiteral("Descrizione"), QStringLiteral("Ricambio ") + code},
                    {QStringLiteral("Prezzo"), QStringLiteral("10,00")},
                    {QStringLiteral("PercIva"), QStringLiteral("22")},
                    {QStringLiteral("Prezzo_con_Iva"), QStringLiteral("12,20")},
                    {QStringLiteral("Costo"), cost},
                    {QStringLiteral("Giacenza"), stock},
                    {QStringLiteral("Sottoscorta"), threshold}});
}

inline Record recordAt(const QByteArray &bytes, int n)
{
    // Decodes with the same layout that article uses, so records built here can be compared with
    // ones read back.
    return nthRecord(warehouse::TSchedaArticolo(), bytes, n);
}

} // namespace test
