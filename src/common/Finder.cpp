#include "common/Finder.h"
#include "common/Lists.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string_view>

namespace finder {

namespace {

char lowered(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

// The characters of the 256 bytes as list lines show them: control characters as blanks (text::shown).
const std::array<char16_t, 256> &listDecode()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString shown = text::shown(text::fromWin1252(all));
        for (int b = 0; b < 256; ++b)
            t[std::size_t(b)] = shown.at(b).unicode();
        return t;
    }();
    return table;
}

// A-Z and a-z as one letter (the upper one); every other character keeps its code.
char16_t folded(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

// List order (lists::lessEntry) straight on the lines: the equal stretch they begin with is skipped four
// characters at a time, and only where they differ is a letter folded. No folded copy of a line is made,
// so a kept line costs one text, not two.
bool before(const QString &a, const QString &b)
{
    const QChar *p = a.constData();
    const QChar *q = b.constData();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0;; ++i) {
        while (i + 4 <= n && std::memcmp(p + i, q + i, 4 * sizeof(QChar)) == 0)
            i += 4;
        while (i < n && p[i] == q[i])
            ++i;
        if (i == n)
            return a.size() < b.size();
        const char16_t x = folded(p[i].unicode());
        const char16_t y = folded(q[i].unicode());
        if (x != y)
            return x < y;
    }
}

// The kept lines, sorted while the scan goes on, so that no long sort follows its last progress: the
// lines of each block are sorted when the block ends and merged into the runs before them (the last run
// merges into the one before it while that one is not longer: a run is merged about log2(blocks) times
// in all). A merge runs in slices, with a call of `between` after each slice and at its end, so that a
// window stays answering through the longest merge, however many lines there are; `between` answering
// false stops it. Ties take the earlier run first and runs hold consecutive blocks, so equal entries keep
// archive order.
class SortedLines
{
public:
    using Between = std::function<bool()>;

    void add(QString line) { pending_.push_back(std::move(line)); }

    // false when `between` asked to stop.
    bool endBlock(const Between &between)
    {
        if (pending_.isEmpty())
            return true;
        std::stable_sort(pending_.begin(), pending_.end(), before);
        runs_.push_back(std::move(pending_));
        pending_ = {};
        while (runs_.size() > 1 && runs_[runs_.size() - 2].size() <= runs_.back().size()) {
            if (!mergeLast(between))
                return false;
        }
        return true;
    }

    // Merges what is left; false when `between` asked to stop.
    bool finish(const Between &between)
    {
        if (!endBlock(between))
            return false;
        while (runs_.size() > 1) {
            if (!mergeLast(between))
                return false;
        }
        return true;
    }

    QStringList take()
    {
        QStringList lines = runs_.empty() ? QStringList() : std::move(runs_.front());
        runs_.clear();
        spare_ = {};
        return lines;
    }

private:
    // Lines merged between two calls of `between`: well under a millisecond of work.
    static constexpr qsizetype kSlice = 8192;

    bool mergeLast(const Between &between)
    {
        QStringList later = std::move(runs_.back());
        runs_.pop_back();
        QStringList &earlier = runs_.back();
        // Merged into the list the previous merge left behind, which keeps its room: a large merge then
        // writes into memory already in use instead of into fresh pages.
        spare_.clear();
        spare_.reserve(earlier.size() + later.size());
        QString *a = earlier.data();
        QString *const aEnd = a + earlier.size();
        QString *b = later.data();
        QString *const bEnd = b + later.size();
        while (a != aEnd || b != bEnd) {
            for (qsizetype n = 0; n < kSlice && (a != aEnd || b != bEnd); ++n) {
                if (b != bEnd && (a == aEnd || before(*b, *a)))
                    spare_.push_back(std::move(*b++));
                else
                    spare_.push_back(std::move(*a++));
            }
            if (between && !between())
                return false;
        }
        std::swap(earlier, spare_);
        return true;
    }

    std::vector<QStringList> runs_;
    QStringList pending_;
    QStringList spare_;
};

} // namespace

LineWriter::LineWriter(const Record &r) : bytes_(r.bytes().constData())
{
    line_.reserve(160);
}

LineWriter &LineWriter::field(const FieldInfo &f)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(bytes_) + f.offset;
    const int length = std::min<int>(p[0], f.def.capacity);
    int begin = 1;
    int end = 1 + length;
    while (begin < end && p[begin] <= 32)
        ++begin;
    while (end > begin && p[end - 1] <= 32)
        --end;
    const auto &decode = listDecode();
    const qsizetype at = line_.size();
    line_.resize(at + (end - begin));
    QChar *out = line_.data() + at;
    for (int i = begin; i < end; ++i)
        *out++ = QChar(decode[p[i]]);
    return *this;
}

LineWriter &LineWriter::text(QLatin1StringView s)
{
    line_ += s;
    return *this;
}

LineWriter &LineWriter::open()
{
    pieceStart_ = line_.size();
    return *this;
}

LineWriter &LineWriter::close(int width)
{
    const qsizetype end = pieceStart_ + width;
    if (line_.size() > end)
        line_.truncate(end);
    else
        line_.append(QString(end - line_.size(), QLatin1Char(' ')));
    return *this;
}

Criteria::Criteria(const RecordTable &table, const std::vector<CriterionBox> &boxes, const QStringList &typed)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QString t = typed.value(qsizetype(i));
        if (text::trim(t).isEmpty())
            continue;
        Check check;
        check.field = &table.field(boxes[i].field);
        // Every decoded field holds only characters of the code page, so text outside it never occurs;
        // within it the code page maps characters to bytes one to one, and A-Z are the same bytes.
        check.impossible = !text::fitsWin1252(t);
        check.lowered = text::toWin1252(t);
        for (char &c : check.lowered)
            c = lowered(c);
        checks_.push_back(std::move(check));
    }
}

bool Criteria::met(const Record &r) const
{
    for (const Check &check : checks_) {
        if (check.impossible)
            return false;
        // The field as Record::get reads it: the length byte capped at the capacity, trimmed of bytes up
        // to 32, which decode to the same codes.
        const char *p = r.bytes().constData() + check.field->offset;
        const int length = std::min<int>(static_cast<unsigned char>(p[0]), check.field->def.capacity);
        int begin = 1;
        int end = 1 + length;
        while (begin < end && static_cast<unsigned char>(p[begin]) <= 32)
            ++begin;
        while (end > begin && static_cast<unsigned char>(p[end - 1]) <= 32)
            --end;
        char field[256];
        for (int i = begin; i < end; ++i)
            field[i - begin] = lowered(p[i]);
        const std::string_view haystack(field, std::size_t(end - begin));
        const std::string_view needle(check.lowered.constData(), std::size_t(check.lowered.size()));
        if (haystack.find(needle) == std::string_view::npos)
            return false;
    }
    return true;
}

std::optional<QStringList> search(const QString &path, const RecordTable &table, const std::vector<CriterionBox> &boxes,
                                  const QStringList &typed, const LineBuilder &line, const scan::Progress &progress)
{
    const Criteria criteria(table, boxes, typed);
    return entries(
        path, table, [&criteria](const Record &r) { return criteria.met(r); }, line, progress);
}

std::optional<QStringList> entries(const QString &path, const RecordTable &table,
                                   const std::function<bool(const Record &)> &keep, const LineBuilder &line,
                                   const scan::Progress &progress)
{
    SortedLines sorted;
    int records = 0;
    const auto outcome = scan::forEachRecord(
        path, table,
        [&](int, const Record &r) {
            if (keep(r))
                sorted.add(text::shown(line(r)));
        },
        [&](int done, int total) {
            records = total;
            // The merges of a block's end are told as the progress of that block.
            const auto told = [&] { return !progress || progress(done, total); };
            return sorted.endBlock(told) && told();
        });
    if (outcome != scan::Outcome::Done || !sorted.finish([&] { return !progress || progress(records, records); }))
        return std::nullopt;
    return sorted.take();
}

std::optional<std::vector<Picked>> pick(const QString &path, const RecordTable &table, const QString &selected,
                                        const LineBuilder &line, const scan::Progress &progress)
{
    const QString key = text::trim(selected);
    std::vector<Picked> picked;
    const auto outcome = scan::forEachRecord(
        path, table,
        [&](int position, const Record &r) {
            if (text::trim(text::shown(line(r))) == key)
                picked.push_back({position, scan::keep(r)});
        },
        progress);
    if (outcome != scan::Outcome::Done)
        return std::nullopt;
    return picked;
}

} // namespace finder
