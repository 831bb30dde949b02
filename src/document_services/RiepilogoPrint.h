#pragma once
// The printout of a summary: title, entries, the four sums and the footer.
#include <QDateTime>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace docservices {

// labels: the four sum labels (imponibile, imposta, esente, totale) as shown. When the sums and the footer
// no longer fit below the last entry, they begin a new page.
void drawRiepilogo(QPainter &p, QPagedPaintDevice &device, const QString &heading, const QStringList &entries,
                   const QStringList &labels, const QDateTime &when);

} // namespace docservices
