#pragma once
// The customer cards of the save-loop test: every byte of a card's texts tells its position and the
// number of the save that wrote it, so a card that is part one save and part another never reads as whole.
#include "customers/SchedaCliente.h"

#include <QString>
#include <optional>

namespace test {

inline Record saveLoopCard(int position, qint64 save)
{
    const QString mark = QStringLiteral("%1/%2;").arg(position).arg(save);
    Record card(customers::TSchedaCliente());
    for (const auto &field : customers::TSchedaCliente().fields())
        card.set(field, mark.repeated(field.def.capacity / int(mark.size()) + 1).left(field.def.capacity));
    return card;
}

// The save that a whole card at `position` comes from; nullopt for anything else (a torn card).
inline std::optional<qint64> saveLoopNumber(const Record &card, int position)
{
    const QString first = card.get(customers::TSchedaCliente().fields().front());
    const QString prefix = QStringLiteral("%1/").arg(position);
    if (!first.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const qint64 save = first.mid(prefix.size()).section(QLatin1Char(';'), 0, 0).toLongLong(&ok);
    if (!ok || saveLoopCard(position, save).bytes() != card.bytes())
        return std::nullopt;
    return save;
}

} // namespace test
