// Build-time tool: writes the access file delivered beside the program, with the default password
// of the build scrambled by the build's constants. An access file that is already there holds the
// user's password and is left as it is: a rebuild never puts the default back.
#include "BuildSettings.h"
#include "access/Access.h"
#include "common/WholeFile.h"
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_access_file <output file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (QFileInfo::exists(path))
        return 0;
    if (!writeWholeFile(path, accesslock::deliveredAccessFile(QString::fromUtf8(buildsettings::defaultPassword)))) {
        std::fprintf(stderr, "make_access_file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
