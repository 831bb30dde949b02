// Build tool: writes the manual Guida.pdf from the program's help texts and each area's help.
#include "dialogs/GuidaPdf.h"
#include "dialogs/GuidaPdfTopics.h"
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: guida_pdf <output.pdf> <version>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!guidapdf::write(path, guidapdf::manuale(guidapdf::argomenti(), QString::fromLocal8Bit(argv[2])))) {
        std::fprintf(stderr, "guida_pdf: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
