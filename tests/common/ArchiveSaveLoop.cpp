// Saves customer cards through the editor's save path, one after another, until it is killed.
//     archive_save_loop <archive> <number of the first save> <cards>
// While the archive holds fewer than <cards> cards a save appends; then the saves overwrite the
// cards in turn. After each save its number goes to standard output, one a line.
#include "SaveLoopCard.h"
#include "common/Archive.h"

#include <QString>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fputs("usage: archive_save_loop <archive> <first save> <cards>\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const qint64 first = QByteArray(argv[2]).toLongLong();
    const int cards = QByteArray(argv[3]).toInt();
    int count = Archive(path, customers::TSchedaCliente()).count();
    for (qint64 save = first;; ++save) {
        const bool append = count < cards;
        const int position = append ? count + 1 : int(save % cards) + 1;
        const SaveResult saved =
            saveRecord(path, test::saveLoopCard(position, save), append ? QString() : QString::number(position));
        if (!saved.ok || saved.position != position) {
            std::fprintf(stderr, "save %lld at %d failed\n", save, position);
            return 1;
        }
        if (append)
            ++count;
        std::printf("%lld\n", save);
        std::fflush(stdout);
    }
}
