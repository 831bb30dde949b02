#pragma once
// The attachment block that the customer, plant and article cards share: three paths, then their three
// descriptions, each a text field of the record. The editor holds them in hidden labels ("lbl" + field) that
// the attachments dialog writes, and its save stores them with the card.
#include "common/Text.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace attachments {

inline const QStringList kFields = {QStringLiteral("File01"), QStringLiteral("File02"), QStringLiteral("File03"),
                                    QStringLiteral("Desc01"), QStringLiteral("Desc02"), QStringLiteral("Desc03")};

// Whether a path or a description holds a character that Windows-1252 cannot store. The user typed or chose
// them in the attachments dialog, so the editor's save warns for them as for its own boxes.
inline bool hasUnstorableText(const QHash<QString, QString> &card)
{
    return std::any_of(kFields.begin(), kFields.end(),
                       [&card](const QString &field) { return !text::fitsWin1252(card.value(field)); });
}

} // namespace attachments
