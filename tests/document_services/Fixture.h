#pragma once
// Document records and year archives written with known bytes, for the service tests.
#include "common/Record.h"
#include "documents/DocumentKinds.h"
#include <QFile>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace fixture {

// A document with every flag "No" and the given fields.
inline Record document(std::initializer_list<std::pair<const char *, QString>> values)
{
    Record r(documents::schedaDocumento());
    for (const FieldInfo &f : r.table().fields())
        if (f.def.flag)
            r.setFlag(f.def.name, false);
    for (const auto &[name, value] : values)
        r.set(QString::fromLatin1(name), value);
    return r;
}

inline void writeArchive(const QString &path, const std::vector<Record> &records)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (const Record &r : records)
        f.write(r.bytes());
}

} // namespace fixture
