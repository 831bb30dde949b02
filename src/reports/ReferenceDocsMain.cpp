// Build tool: writes the two reference documents of the work-sheets menu into the given folder.
#include "reports/ReferenceDocs.h"
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

// Exit code 2 means a wrong argument count, 1 means a document could not be written, 0 means both
// were written. The usage check comes after the application is built, so Qt-specific arguments are
// judged as part of the count.
int main(int argc, char **argv)
{
    // Picks the offscreen platform unless the caller chose one, so the tool runs without a
    // display. This must happen before QGuiApplication is constructed, because the platform is
    // chosen there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: reference_docs <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const struct {
        const QString &name;
        guidapdf::Document doc;
    } documents[] = {{referencedocs::kLibretto, referencedocs::libretto()},
                     {referencedocs::kNote, referencedocs::note()}};
    // Writes the documents in the listed order and stops at the first failure. A file written
    // before the failure stays in the folder.
    for (const auto &d : documents) {
        if (!guidapdf::write(folder.filePath(d.name), d.doc)) {
            std::fprintf(stderr, "reference_docs: cannot write %s\n", qPrintable(folder.filePath(d.name)));
            return 1;
        }
    }
    return 0;
}
