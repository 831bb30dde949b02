#pragma once
// Fixed-size records: a table of field descriptors derives every offset and the record size.
// A text field is a length byte plus its capacity; a flag is a text field of capacity 2 ("Sì"/"No").
#include <QByteArray>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <vector>

struct FieldDef {
    QString name;
    int capacity = 0;
    bool flag = false;
};

// Builders that keep the tables readable: Text("Cognome", 30), Flag("ConformeSi").
inline FieldDef Text(const QString &name, int capacity)
{
    return {name, capacity, false};
}
inline FieldDef Flag(const QString &name, int capacity = 2)
{
    return {name, capacity, true};
}

struct FieldInfo {
    FieldDef def;
    int offset = 0; // of the length byte
};

class RecordTable
{
public:
    // Blocks are concatenated in order; the derived size must equal expectedSize (checked, throws
    // std::logic_error at start-up on a wrong table, so a bad table never reaches a file).
    RecordTable(std::initializer_list<std::vector<FieldDef>> blocks, int expectedSize);
    RecordTable(const std::vector<FieldDef> &fields, int expectedSize);

    int size() const { return size_; }
    const std::vector<FieldInfo> &fields() const { return fields_; }
    const FieldInfo *find(const QString &name) const;  // nullptr when the record has no such field
    const FieldInfo &field(const QString &name) const; // throws std::out_of_range on an unknown name

private:
    void build(const std::vector<FieldDef> &fields, int expectedSize);
    std::vector<FieldInfo> fields_;
    QHash<QString, int> index_;
    int size_ = 0;
};

// Three-way reading of a flag field.
enum class FlagState { Ticked, Cleared, Unchanged };
FlagState FlagSiNo(const QString &value); // "Sì" ticks, "No" clears, anything else leaves as is
QString FlagText(bool ticked);            // "Sì" / "No"
inline const QString kSi = QStringLiteral("S\u00EC");
inline const QString kNo = QStringLiteral("No");

// One record: raw bytes of table->size(), read and written field by field.
class Record
{
public:
    explicit Record(const RecordTable &table);                 // all zeros (every text empty)
    Record(const RecordTable &table, const QByteArray &bytes); // other sizes than table.size() are cut
                                                               // or zero-filled

    const RecordTable &table() const { return *table_; }
    const QByteArray &bytes() const { return bytes_; }

    // Reading: a length byte above the capacity reads as the capacity; decoded, trimmed.
    // An unknown name throws std::out_of_range.
    QString get(const QString &name) const;
    // Writing: trimmed, encoded, cut to the capacity, unused bytes zeroed.
    void set(const QString &name, const QString &value);
    // The same by descriptor (from table().find/field/fields()), with no name lookup: for loops
    // over many records. The descriptor must belong to this record's table.
    QString get(const FieldInfo &field) const;
    void set(const FieldInfo &field, const QString &value);
    void setFlag(const QString &name, bool ticked) { set(name, FlagText(ticked)); }
    FlagState flag(const QString &name) const { return FlagSiNo(get(name)); }

private:
    const RecordTable *table_;
    QByteArray bytes_;
};
