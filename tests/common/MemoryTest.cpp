// The heap set up at the start of the program: a room of it is marked for huge pages, and the memory that
// a search frees stays in the heap for the next one.
#include "common/Memory.h"
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

// The kilobytes of the heap's mappings marked for huge pages ("hg" among their VmFlags).
qint64 hugeHeapKiB()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    bool heap = false;
    qint64 size = 0;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        // A mapping begins with its address range ("5555...-5555... rw-p ..."), then its fields.
        const qsizetype dash = line.indexOf('-');
        if (dash > 0 && dash < line.indexOf(' ')) {
            heap = line.endsWith("[heap]");
            size = 0;
        } else if (heap && line.startsWith("Size:")) {
            size = line.mid(5).trimmed().split(' ').value(0).toLongLong();
        } else if (heap && line.startsWith("VmFlags:") && line.split(' ').contains("hg")) {
            total += size;
        }
    }
    return total;
}

} // namespace

TEST(Memory, TheHeapGetsARoomInHugePagesAndKeepsWhatASearchFrees)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator has no heap of its own to set up";
#endif
    if (!QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        GTEST_SKIP() << "no transparent huge pages on this system";
    memory::heapInHugePages();
    EXPECT_GE(hugeHeapKiB(), 32 * 1024);

    // The lines of a large list, then freed: the heap keeps its size.
    std::vector<void *> lines;
    for (int i = 0; i < 50000; ++i) {
        auto *line = static_cast<volatile char *>(std::malloc(330));
        line[0] = 1;
        lines.push_back(const_cast<char *>(line));
    }
    const char *const filled = static_cast<char *>(sbrk(0));
    for (void *line : lines)
        std::free(line);
    EXPECT_EQ(static_cast<char *>(sbrk(0)), filled);
}
