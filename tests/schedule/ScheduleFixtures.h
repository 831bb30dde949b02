#pragma once
// Small pieces shared by the schedule tests: appointment records from a few fields and archives written
// byte by byte.
#include "common/Record.h"
#include "schedule/SchedaScadenza.h"
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace test {

using Fields = std::initializer_list<std::pair<const char *, QString>>;

// An appointment record with the given fields set (everything else empty).
inline Record appointment(Fields fields)
{
    Record r(schedule::TSchedaScadenza());
    for (const auto &[name, value] : fields)
        r.set(QString::fromLatin1(name), value);
    return r;
}

// An appointment due on data (dd/mm/yyyy) at ora (hh:mm), with its day, month name and year filled as the
// editor stores them.
inline Record due(const QString &data, const QString &ora, const QString &avviso, const QString &cliente,
                  Fields more = {})
{
    static const char *names[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                  "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    Record r = appointment(more);
    r.set("Giorno", data.left(2));
    r.set("Mese", QString::fromLatin1(names[data.mid(3, 2).toInt() - 1]));
    r.set("Anno", data.mid(6, 4));
    r.set("Data", data);
    r.set("OreApp", ora.left(2));
    r.set("MinutiApp", ora.mid(3, 2));
    r.set("Ora", ora);
    r.set("Avviso", avviso);
    r.set("Cliente", cliente);
    if (r.get("Confermato").isEmpty())
        r.set("Confermato", "No");
    if (r.get("Ricontatta").isEmpty())
        r.set("Ricontatta", "No");
    return r;
}

inline QByteArray archiveBytes(const std::vector<Record> &records)
{
    QByteArray bytes;
    for (const Record &r : records)
        bytes += r.bytes();
    return bytes;
}

inline Record recordOf(const QByteArray &archive, int n)
{
    return Record(schedule::TSchedaScadenza(), archive.mid((n - 1) * 1263, 1263));
}

} // namespace test
