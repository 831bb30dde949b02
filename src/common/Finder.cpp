#include "common/Finder.h"
#include "common/Archive.h"
#include "common/Lists.h"

namespace finder {

std::optional<QStringList> search(const QString &path, const RecordTable &table, const std::vector<CriterionBox> &boxes,
                                  const QStringList &typed, const LineBuilder &line)
{
    std::vector<const FieldInfo *> fields;
    fields.reserve(boxes.size());
    for (const CriterionBox &box : boxes)
        fields.push_back(&table.field(box.field));
    const auto meetsCriteria = [&](const Record &r) {
        std::vector<lists::Criterion> checks;
        checks.reserve(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            checks.push_back({typed.value(qsizetype(i)), r.get(*fields[i])});
        return lists::matches(checks);
    };
    return entries(path, table, meetsCriteria, line);
}

std::optional<QStringList> entries(const QString &path, const RecordTable &table,
                                   const std::function<bool(const Record &)> &keep, const LineBuilder &line)
{
    const auto records = readArchive(path, table);
    if (!records)
        return std::nullopt;
    QStringList lines;
    for (const Record &r : *records) {
        if (keep(r))
            lines << line(r);
    }
    lists::sortEntries(lines);
    return lines;
}

std::optional<std::vector<Picked>> pick(const QString &path, const RecordTable &table, const QString &selected,
                                        const LineBuilder &line)
{
    const auto records = readArchive(path, table);
    if (!records)
        return std::nullopt;
    QStringList lines;
    for (const Record &r : *records)
        lines << line(r);
    std::vector<Picked> picked;
    for (int i : lists::pickMatches(lines, selected))
        picked.push_back({i + 1, (*records)[std::size_t(i)]});
    return picked;
}

} // namespace finder
