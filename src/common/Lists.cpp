#include "common/Lists.h"
#include "common/Text.h"

namespace lists {

namespace {
// Padded with blanks and cut to width; width < 0 leaves the text as it is.
QString fitted(const QString &s, int width)
{
    if (width < 0)
        return text::shown(s);
    return text::shown(LeftStr(s + QString(width, QLatin1Char(' ')), width));
}

// Only a-z fold (onto A-Z); every other character keeps its code.
char16_t folded(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? char16_t(u - (u'a' - u'A')) : u;
}
} // namespace

QString piece(const QString &value, int width)
{
    return fitted(text::trim(value), width);
}

QString piece(const QString &a, const QString &b, int width)
{
    return fitted(text::trim(a) + QLatin1Char(' ') + text::trim(b), width);
}

QString countText(int n)
{
    return QStringLiteral("Il presente elenco contiene ") + QString::number(n) + QStringLiteral(" schede.");
}

bool lessEntry(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = folded(a.at(i));
        const char16_t y = folded(b.at(i));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

QString sortKey(QString entry)
{
    for (QChar &c : entry)
        c = QChar(folded(c));
    return entry;
}

void sortEntries(QStringList &entries)
{
    // Sorted on copies with a-z folded to A-Z, which plain code-unit order then compares as lessEntry
    // does, much faster than folding at every comparison.
    struct Keyed {
        QString key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i)
        keyed.push_back({sortKey(entries.at(i)), i});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
    QStringList sorted;
    sorted.reserve(entries.size());
    for (const Keyed &k : keyed)
        sorted << std::move(entries[k.index]);
    entries = std::move(sorted);
}

void StringGridSort(std::vector<QStringList> &rows, int column)
{
    std::stable_sort(rows.begin(), rows.end(), [column](const QStringList &a, const QStringList &b) {
        return lessEntry(a.value(column), b.value(column));
    });
}

bool matches(const std::vector<Criterion> &criteria)
{
    for (const Criterion &c : criteria) {
        if (text::trim(c.typed).isEmpty())
            continue;
        if (!text::asciiLower(c.field).contains(text::asciiLower(c.typed)))
            return false;
    }
    return true;
}

int countCriteria(const QStringList &typed)
{
    return int(std::count_if(typed.begin(), typed.end(), [](const QString &t) { return !text::trim(t).isEmpty(); }));
}

std::vector<int> pickMatches(const QStringList &lines, const QString &selected)
{
    std::vector<int> found;
    const QString key = text::trim(selected);
    for (int i = 0; i < lines.size(); ++i) {
        if (text::trim(lines.at(i)) == key)
            found.push_back(i);
    }
    return found;
}

FindNext::Result FindNext::next(const QStringList &entries, int selected, const QString &searchText)
{
    Result result;
    const int n = int(entries.size());
    const QString key = text::asciiLower(searchText);
    const bool sameKey = key == lastKey_;
    // Remembered in every case, an empty list's search included.
    lastKey_ = key;
    if (n == 0) {
        result.message = kListaVuotaRicerca;
        return result;
    }
    if (selected < 0 || selected >= n)
        selected = 0; // with nothing selected the first entry is selected first
    result.selected = selected;

    // A new key tests the selected entry itself; the same key resumes after it.
    const int start = sameKey ? (selected + 1) % n : selected;
    if (key.isEmpty())
        return result;
    // n + 1 steps: round the list once and test the starting entry once more.
    for (int step = 0; step <= n; ++step) {
        const int i = (start + step) % n;
        if (text::asciiLower(entries.at(i)).contains(key)) {
            result.selected = i;
            break;
        }
    }
    return result;
}

} // namespace lists
