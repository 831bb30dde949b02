#pragma once
// Small pieces shared by the schedule tests: appointment records from a few fields and archives written
// byte by byte.
#include "common/Record.h"
#include "schedule/SchedaScadenza.h"
#include "support/RecordTesting.h"
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace test {

// An appointment record with the given fields set (everything else empty).
inline Record appointment(Fields fields)
{
    return filled(schedule::TSchedaScadenza(), fields);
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

inline Record recordOf(const QByteArray &archive, int n)
{
    return Record(schedule::TSchedaScadenza(), archive.mid((n - 1) * 1263, 1263));
}

} // namespace test
