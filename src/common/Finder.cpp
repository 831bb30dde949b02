#include "common/Finder.h"
#include "common/Lists.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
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

// The kept lines, sorted while the scan goes on, so that no long sort follows its last progress: the
// lines of each block are sorted when the block ends and merged into the runs before them (the last run
// merges into the one before it while that one is not longer: a run is merged about log2(blocks) times
// in all). What merging is left at the end runs one merge between two progress calls. Ties take the
// earlier run first and runs hold consecutive blocks, so equal entries keep archive order.
class SortedLines
{
public:
    void add(QString line)
    {
        QString key = lists::sortKey(line);
        pending_.push_back({std::move(key), std::move(line)});
    }

    void endBlock()
    {
        if (pending_.empty())
            return;
        std::stable_sort(pending_.begin(), pending_.end(), before);
        runs_.push_back(std::move(pending_));
        pending_ = {};
        while (runs_.size() > 1 && runs_[runs_.size() - 2].size() <= runs_.back().size())
            mergeLast();
    }

    // Merges what is left, telling progress (done = total) between merges; false when it asked to stop.
    bool finish(const scan::Progress &progress, int total)
    {
        endBlock();
        while (runs_.size() > 1) {
            mergeLast();
            if (progress && !progress(total, total))
                return false;
        }
        return true;
    }

    QStringList take()
    {
        QStringList lines;
        if (runs_.empty())
            return lines;
        lines.reserve(qsizetype(runs_.front().size()));
        for (Keyed &k : runs_.front())
            lines << std::move(k.line);
        runs_.clear();
        return lines;
    }

private:
    struct Keyed {
        QString key;
        QString line;
    };
    static bool before(const Keyed &a, const Keyed &b) { return a.key < b.key; }

    void mergeLast()
    {
        std::vector<Keyed> later = std::move(runs_.back());
        runs_.pop_back();
        std::vector<Keyed> &earlier = runs_.back();
        std::vector<Keyed> merged;
        merged.reserve(earlier.size() + later.size());
        std::merge(std::make_move_iterator(earlier.begin()), std::make_move_iterator(earlier.end()),
                   std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()),
                   std::back_inserter(merged), before);
        earlier = std::move(merged);
    }

    std::vector<std::vector<Keyed>> runs_;
    std::vector<Keyed> pending_;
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
            sorted.endBlock();
            records = total;
            return !progress || progress(done, total);
        });
    if (outcome != scan::Outcome::Done || !sorted.finish(progress, records))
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
