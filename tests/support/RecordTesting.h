#pragma once
// Archive cards for the tests: a card from a few fields, an archive's bytes from its cards, and a card
// read back from an archive's bytes.
#include "common/Record.h"
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace test {

using Fields = std::initializer_list<std::pair<const char *, QString>>;

// A card of the table with the given fields set (everything else empty).
inline Record filled(const RecordTable &table, Fields fields)
{
    Record r(table);
    for (const auto &[name, value] : fields)
        r.set(QString::fromLatin1(name), value);
    return r;
}

// A card of the table with every flag cleared and the given fields set (UTF-8 texts).
inline Record cleared(const RecordTable &table, std::initializer_list<std::pair<const char *, const char *>> values)
{
    Record r(table);
    for (const auto &f : r.table().fields())
        if (f.def.flag)
            r.setFlag(f.def.name, false);
    for (const auto &[name, value] : values)
        r.set(QString::fromUtf8(name), QString::fromUtf8(value));
    return r;
}

// The archive of these cards: their bytes one after the other.
inline QByteArray archiveBytes(const std::vector<Record> &records)
{
    QByteArray bytes;
    for (const Record &r : records)
        bytes += r.bytes();
    return bytes;
}

// Card n (1-based) of an archive's bytes.
inline Record nthRecord(const RecordTable &table, const QByteArray &archive, int n)
{
    return Record(table, archive.mid((n - 1) * table.size(), table.size()));
}

} // namespace test
