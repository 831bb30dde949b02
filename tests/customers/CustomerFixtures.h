#pragma once
// Small pieces shared by the customer tests: records from a few fields and archives written byte by
// byte.
#include "common/Record.h"
#include "customers/SchedaCliente.h"
#include "support/RecordTesting.h"
#include <QByteArray>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace test {

// A customer record with the given fields set (everything else empty).
inline Record customer(Fields fields)
{
    return filled(customers::TSchedaCliente(), fields);
}

// Record n (1-based) of an archive's bytes.
inline QByteArray recordAt(const QByteArray &archive, int n)
{
    return archive.mid((n - 1) * 2935, 2935);
}

inline Record recordOf(const QByteArray &archive, int n)
{
    return Record(customers::TSchedaCliente(), recordAt(archive, n));
}

// A text field's raw bytes as a writer of the program stores it: length byte, text, zero fill.
inline QByteArray rawField(const QByteArray &text, int capacity, char fill = '\0')
{
    QByteArray bytes(1, char(text.size()));
    bytes += text;
    bytes += QByteArray(capacity - text.size(), fill);
    return bytes;
}

} // namespace test
