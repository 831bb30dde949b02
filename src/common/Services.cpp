#include "common/Services.h"
#include "common/Text.h"
#include <QtGlobal>

namespace {
Services *installed = nullptr;
}

Services &services()
{
    // A form or rule that reaches the seam before main (or a test) installed one is a wiring fault.
    if (!installed)
        qFatal("services(): no services installed");
    return *installed;
}

Services *setServices(Services *s)
{
    Services *before = installed;
    installed = s;
    return before;
}

QString stripOpenerQuotes(const QString &target)
{
    const QString t = text::trim(target);
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        return t.mid(1, t.size() - 2);
    return t;
}
