// Build-time tool: writes the access file delivered beside the program, with the default password
// of the build scrambled by the build's constants.
#include "BuildSettings.h"
#include "access/Access.h"
#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_access_file <output file>\n");
        return 2;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_access_file: cannot write %s\n", argv[1]);
        return 1;
    }
    file.write(accesslock::deliveredAccessFile(QString::fromUtf8(buildsettings::defaultPassword)));
    if (!file.commit()) {
        std::fprintf(stderr, "make_access_file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
