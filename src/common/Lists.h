#pragma once
// The list machinery of finders and lists: entry lines, sorting, criteria, the pick and find-next.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace lists {

// One piece of a list line: the trimmed text padded with blanks and cut to width (width < 0: not padded).
// Control characters (text::shown: a note's line breaks, DEL, U+0080-U+009F) show as blanks, so every entry
// is one row.
QString piece(const QString &value, int width);
// Two fields joined by one blank, then padded and cut.
QString piece(const QString &a, const QString &b, int width);

// "Il presente elenco contiene " + N + " schede."
QString countText(int n);

// Ascending on the whole text, A-Z folded to one case, otherwise code-point order, stable.
bool lessEntry(const QString &a, const QString &b);
void sortEntries(QStringList &entries);
// The entry with a-z folded onto A-Z: plain code-unit order of two keys is lessEntry of their entries.
QString sortKey(QString entry);
// Sorts lines and keeps a payload (e.g. the record number) with each line.
template <typename T> struct Entry {
    QString line;
    T payload;
};
template <typename T> void sortEntries(std::vector<Entry<T>> &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry<T> &a, const Entry<T> &b) { return lessEntry(a.line, b.line); });
}

// StringGridSort: the rows of a grid sorted on the text of one column as lessEntry orders it; each row
// keeps all its cells, and rows with equal keys keep their order. A row without that column sorts as "".
void StringGridSort(std::vector<QStringList> &rows, int column);

// Criteria search: every criterion not blank after trimming must occur (as typed, lower-cased) in its
// lower-cased field.
struct Criterion {
    QString typed;
    QString field;
};
bool matches(const std::vector<Criterion> &criteria);
int countCriteria(const QStringList &typed); // the non-blank ones (lblConta)

// The pick (RichiamoScheda): indices of every line whose trimmed text equals the trimmed selection,
// in file order (the caller applies them all, so the last equal one wins).
std::vector<int> pickMatches(const QStringList &lines, const QString &selected);

// Find-next (btnTrovaClick) on the entries of a list.
inline const QString kListaVuotaRicerca =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
class FindNext
{
public:
    struct Result {
        std::optional<QString> message; // the empty-list message
        int selected = -1;              // the entry to select afterwards (-1: none)
    };
    // selected: the current entry (-1 when none is selected).
    Result next(const QStringList &entries, int selected, const QString &searchText);
    void reset() { lastKey_.clear(); } // when the list form is shown
    QString lastKey() const { return lastKey_; }

private:
    QString lastKey_;
};

} // namespace lists
