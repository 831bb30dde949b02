#pragma once
// The printed inventory: title with the article type, the entries, the total value and the footer.
#include <QDateTime>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace warehouse {

inline const QString kTitoloInventario = QStringLiteral("Inventario merce - Tipologia: ");

// The whole printout: empty-list notice, question, copies, print dialog, one job per copy.
void StampaInventario(const QString &type, const QStringList &entries, const QString &total);
// One copy's drawing.
void drawInventario(QPainter &p, QPagedPaintDevice &device, const QString &type, const QStringList &entries,
                    const QString &total, const QDateTime &when);

} // namespace warehouse
