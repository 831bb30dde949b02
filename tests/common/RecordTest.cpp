/*
 * Tests the fixed-width record layer. A RecordTable lays named text and flag fields out in blocks,
 * derives each field's byte offset, and checks itself when it is built. A Record holds one byte
 * buffer of the table's size. Its set and get encode a field's value into, and decode it from,
 * that field's length byte and capacity bytes. FlagSiNo and FlagText convert between flag words
 * and the three FlagState values.
 */
#include "common/Record.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Offsets: Nome 0 (4), Prov 5 (2), Ricontatta 8 (flag 20), Conforme 29 (flag 2); size 32.
const RecordTable &sample()
{
    // Each field takes one length byte plus its capacity. So Nome 0+1+4 puts Prov at 5, Prov 5+1+2
    // puts the second block at 8, Ricontatta 8+1+20 puts Conforme at 29, and 29+1+2 ends at the
    // declared 32. A Flag given no capacity gets 2. The static hands every test the same table
    // object.
    static const RecordTable table({{Text("Nome", 4), Text("Prov", 2)}, {Flag("Ricontatta", 20), Flag("Conforme")}},
                                   32);
    return table;
}

QByteArray bytesAt(const Record &r, const QString &field, int n)
{
    // The slice starts at the field's length byte, so n counts that byte plus the capacity bytes
    // wanted.
    return r.bytes().mid(r.table().field(field).offset, n);
}

TEST(RecordTable, DerivesOffsetsFromTheBlocksInOrder)
{
    const RecordTable &t = sample();
    EXPECT_EQ(t.size(), 32);
    const struct {
        const char *name;
        int offset, capacity;
        bool flag;
    } want[] = {{"Nome", 0, 4, false}, {"Prov", 5, 2, false}, {"Ricontatta", 8, 20, true}, {"Conforme", 29, 2, true}};
    // ASSERT stops the test here, because the loop below indexes fields() by the positions in
    // want.
    ASSERT_EQ(t.fields().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const FieldInfo &f = t.fields()[i];
        EXPECT_EQ(f.def.name, QString::fromLatin1(want[i].name));
        EXPECT_EQ(f.offset, want[i].offset) << want[i].name;
        EXPECT_EQ(f.def.capacity, want[i].capacity) << want[i].name;
        EXPECT_EQ(f.def.flag, want[i].flag) << want[i].name;
        // find gives the address of the very FieldInfo held in fields(), not a copy.
        EXPECT_EQ(t.find(f.def.name), &f);
    }
    // Lookup is case-sensitive. On an unknown name, find answers null while field throws
    // out_of_range.
    EXPECT_EQ(t.find(QStringLiteral("nome")), nullptr);
    EXPECT_THROW(t.field(QStringLiteral("Cognome")), std::out_of_range);
}

TEST(RecordTable, RejectsAWrongTable)
{
    EXPECT_THROW(RecordTable({Text("A", 4)}, 4), std::logic_error);                   // size is 5
    EXPECT_THROW(RecordTable({Text("A", 4), Text("A", 2)}, 8), std::logic_error);     // same name twice
    EXPECT_THROW(RecordTable({{Text("A", 4)}, {Text("A", 2)}}, 8), std::logic_error); // twice across blocks
    // A zero capacity is refused even though the size, one length byte, adds up.
    EXPECT_THROW(RecordTable({Text("A", 0)}, 1), std::logic_error);
    EXPECT_THROW(RecordTable({Text("A", 256)}, 257), std::logic_error); // a length byte holds 255
    // 255 is the largest capacity accepted: 1 + 255 = 256 bytes.
    EXPECT_NO_THROW(RecordTable({Text("A", 255)}, 256));
}

TEST(Record, FlagIsStoredAsLengthAndWindowsBytes)
{
    Record r(sample());
    r.setFlag(QStringLiteral("Ricontatta"), true);
    r.setFlag(QStringLiteral("Conforme"), false);
    // The 21 bytes are Ricontatta's length byte and its capacity of 20. The flag word takes a
    // length of 2 and two bytes, and the other 18 stay zero.
    EXPECT_EQ(bytesAt(r, QStringLiteral("Ricontatta"), 21), QByteArray("\x02\x53\xEC", 3) + QByteArray(18, '\0'));
    EXPECT_EQ(bytesAt(r, QStringLiteral("Conforme"), 3), QByteArray("\x02No", 3));
    EXPECT_EQ(r.flag(QStringLiteral("Ricontatta")), FlagState::Ticked);
    EXPECT_EQ(r.flag(QStringLiteral("Conforme")), FlagState::Cleared);
    // Nome is still all zeros, and an empty field reads as Unchanged, not Cleared.
    EXPECT_EQ(r.flag(QStringLiteral("Nome")), FlagState::Unchanged);
}

TEST(Record, WriteTrimsEncodesCutsAndZeroesOnlyItsOwnField)
{
    // Every byte starts as 0xFF, so any byte a write touches outside Nome's five shows up in the
    // check of the other 27.
    Record r(sample(), QByteArray(32, '\xFF'));
    const struct {
        QString value;
        QByteArray bytes; // length byte + capacity 4
    } cases[] = {
        {QStringLiteral("  abcdef  "), QByteArray("\x04"
                                                  "abcd",
                                                  5)},
        {QStringLiteral("ab"), QByteArray("\x02"
                                          "ab\0\0",
                                          5)},
        {QStringLiteral("\t\r\n"), QByteArray("\0\0\0\0\0", 5)},
        {QStringLiteral("\u20ACx"), QByteArray("\x02\x80x\0\0", 5)},
        {QStringLiteral("a\u6F22"), QByteArray("\x02"
                                               "a?\0\0",
                                               5)},
        {QStringLiteral("\u00E0b c"), QByteArray("\x04\xE0"
                                                 "b c",
                                                 5)},
    };
    // The same record is reused, so each write must also zero what a longer earlier value left.
    // After "abcd", writing "ab" must leave two zero bytes.
    for (const auto &c : cases) {
        r.set(QStringLiteral("Nome"), c.value);
        EXPECT_EQ(r.bytes().left(5), c.bytes) << c.value.toStdString();
        EXPECT_EQ(r.bytes().mid(5), QByteArray(27, '\xFF')) << "neighbours untouched";
    }
}

// The length byte is clamped to the capacity, then the text is decoded from the single-byte code
// page and trimmed. A length of 0 gives a null QString.
TEST(Record, ReadClampsTheLengthDecodesAndTrims)
{
    const struct {
        QByteArray field; // length byte + capacity 4, followed by Prov = "\x02ZZ"
        QString value;
    } cases[] = {
        {QByteArray("\x04"
                    "abcd",
                    5),
         QStringLiteral("abcd")},
        {QByteArray("\xFF"
                    "abcd",
                    5),
         QStringLiteral("abcd")}, // never reads into Prov
        {QByteArray("\x05"
                    "abcd",
                    5),
         QStringLiteral("abcd")},
        {QByteArray("\x02"
                    "abXY",
                    5),
         QStringLiteral("ab")}, // bytes past the length are not text
        {QByteArray("\x04 a\t ", 5), QStringLiteral("a")},
        {QByteArray("\x03\x80\xE0\x9C"
                    "!",
                    5),
         QStringLiteral("\u20AC\u00E0\u0153")},
        {QByteArray("\0abcd", 5), QString()},
    };
    for (const auto &c : cases) {
        // 5 bytes of Nome, 3 of Prov and 24 zeros make the table's 32.
        const Record r(sample(), c.field + QByteArray("\x02ZZ") + QByteArray(24, '\0'));
        EXPECT_EQ(r.get(QStringLiteral("Nome")), c.value) << c.field.toHex().toStdString();
        EXPECT_EQ(r.get(QStringLiteral("Prov")), QStringLiteral("ZZ"));
    }
}

// A FieldInfo and a field name reach the same bytes. " MI " is trimmed and "TOX" is cut to Prov's
// capacity of 2.
TEST(Record, ByDescriptorEqualsByName)
{
    Record r(sample());
    const FieldInfo &prov = sample().field(QStringLiteral("Prov"));
    r.set(prov, QStringLiteral(" MI "));
    EXPECT_EQ(r.get(QStringLiteral("Prov")), QStringLiteral("MI"));
    r.set(QStringLiteral("Prov"), QStringLiteral("TOX"));
    EXPECT_EQ(r.get(prov), QStringLiteral("TO"));
    EXPECT_THROW(r.set(QStringLiteral("Missing"), QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(r.get(QStringLiteral("Missing")), std::out_of_range);
}

// Input of any length yields a buffer of exactly the table's size. A record built without bytes is
// all zeros.
TEST(Record, BytesOfAnotherSizeAreFittedToTheTable)
{
    EXPECT_EQ(Record(sample(), QByteArray(3, 'x')).bytes().size(), 32);
    EXPECT_EQ(Record(sample(), QByteArray(40, 'x')).bytes().size(), 32);
    EXPECT_EQ(Record(sample()).bytes(), QByteArray(32, '\0'));
}

// After trimming, only the exact ticked word gives Ticked and only the exact "No" gives Cleared.
// Other spellings, cases, a lone "S" and empty text all stay Unchanged.
TEST(FlagSiNo, ReadsThreeWays)
{
    const struct {
        QString value;
        FlagState state;
    } cases[] = {
        {QStringLiteral("S\u00EC"), FlagState::Ticked},    {QStringLiteral(" S\u00EC "), FlagState::Ticked},
        {QStringLiteral("No"), FlagState::Cleared},        {QStringLiteral("Si"), FlagState::Unchanged},
        {QStringLiteral("S\u00CC"), FlagState::Unchanged}, {QStringLiteral("no"), FlagState::Unchanged},
        {QStringLiteral("NO"), FlagState::Unchanged},      {QString(), FlagState::Unchanged},
        {QStringLiteral("S"), FlagState::Unchanged},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FlagSiNo(c.value), c.state) << c.value.toStdString();
    EXPECT_EQ(FlagText(true), QStringLiteral("S\u00EC"));
    EXPECT_EQ(FlagText(false), QStringLiteral("No"));
}

} // namespace
