/*
 * Builds tables of field descriptors and reads and writes fixed-size records laid out by them. A
 * RecordTable places its fields end to end, each taking one length byte followed by its capacity,
 * and checks capacities, duplicate names and the total size while building. A Record holds raw
 * bytes sized to its table and converts each field through the text helpers' Windows-1252
 * encoding, trimming on both reading and writing. Flags are text fields read three ways through
 * FlagSiNo.
 */
#include "common/Record.h"

#include "common/Text.h"

#include <cstring>
#include <stdexcept>

RecordTable::RecordTable(std::initializer_list<std::vector<FieldDef>> blocks, int expectedSize)
{
    // Blocks are joined in the order given, so offsets follow block order.
    std::vector<FieldDef> all;
    for (const auto &block : blocks)
        all.insert(all.end(), block.begin(), block.end());
    build(all, expectedSize);
}

RecordTable::RecordTable(const std::vector<FieldDef> &fields, int expectedSize)
{
    build(fields, expectedSize);
}

void RecordTable::build(const std::vector<FieldDef> &fields, int expectedSize)
{
    int offset = 0;
    fields_.reserve(fields.size());
    for (const FieldDef &def : fields) {
        // The length byte holds at most 255.
        if (def.capacity < 1 || def.capacity > 255)
            throw std::logic_error("record field " + def.name.toStdString() + " has capacity " +
                                   std::to_string(def.capacity) + ", outside 1..255");
        if (index_.contains(def.name))
            throw std::logic_error("record field " + def.name.toStdString() + " appears twice");
        // The index is stored before push_back, so it equals the field's position in fields_.
        index_.insert(def.name, int(fields_.size()));
        fields_.push_back({def, offset});
        // Example: Text("Cognome", 30) at offset 0 uses bytes 0..30, so the next field's length
        // byte is at 31.
        offset += def.capacity + 1;
    }
    size_ = offset;
    // Checked only after every field is placed, so the message gives the real total.
    if (size_ != expectedSize)
        throw std::logic_error("record table adds up to " + std::to_string(size_) + " bytes, expected " +
                               std::to_string(expectedSize));
}

const FieldInfo *RecordTable::find(const QString &name) const
{
    const auto it = index_.constFind(name);
    // The pointer stays valid for the table's lifetime, since fields_ is only filled in build.
    return it == index_.constEnd() ? nullptr : &fields_[std::size_t(*it)];
}

const FieldInfo &RecordTable::field(const QString &name) const
{
    const FieldInfo *f = find(name);
    if (!f)
        throw std::out_of_range("no record field named " + name.toStdString());
    return *f;
}

FlagState FlagSiNo(const QString &value)
{
    // The match is exact after trimming: " Sì " ticks, but "si" or "SI" leaves the flag unchanged.
    const QString v = text::trim(value);
    if (v == kSi)
        return FlagState::Ticked;
    if (v == kNo)
        return FlagState::Cleared;
    return FlagState::Unchanged;
}

QString FlagText(bool ticked)
{
    return ticked ? kSi : kNo;
}

Record::Record(const RecordTable &table) : table_(&table), bytes_(table.size(), '\0')
{
}

Record::Record(const RecordTable &table, const QByteArray &bytes) : table_(&table), bytes_(bytes)
{
    // A longer array is cut and a shorter one is zero-filled, so every field offset stays inside
    // bytes_.
    if (bytes_.size() != table.size())
        bytes_.resize(table.size(), '\0');
}

QString Record::get(const QString &name) const
{
    return get(table_->field(name));
}

void Record::set(const QString &name, const QString &value)
{
    set(table_->field(name), value);
}

QString Record::get(const FieldInfo &field) const
{
    const char *p = bytes_.constData() + field.offset;
    // Example: a length byte of 200 in a capacity-30 field reads 30 bytes.
    const int length = std::min<int>(static_cast<unsigned char>(p[0]), field.def.capacity);
    // Bytes up to 0x20 decode to the same code points, so trimming the bytes trims the text.
    int begin = 1;
    int end = 1 + length;
    while (begin < end && static_cast<unsigned char>(p[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(p[end - 1]) <= 32)
        --end;
    return text::fromWin1252(p + begin, end - begin);
}

void Record::set(const FieldInfo &field, const QString &value)
{
    const int capacity = field.def.capacity;
    char *p = bytes_.data() + field.offset;
    // Characters past the capacity are dropped, and any the code page cannot hold are written as
    // '?'.
    const int length = int(text::toWin1252(text::trim(value), p + 1, capacity));
    p[0] = char(length);
    // Zeroing the tail clears what a longer earlier value left, so equal texts give equal bytes.
    std::memset(p + 1 + length, 0, std::size_t(capacity - length));
}
