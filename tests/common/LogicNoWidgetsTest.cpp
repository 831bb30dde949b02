// The logic of every area runs without the user interface: no file of a <area>_logic target includes a
// QtWidgets header, directly or through a header of ours.
#include "support/TestSupport.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every header name Qt Widgets installs: "QWidget", "qwidget.h", ...
QSet<QString> widgetsHeaders()
{
    QSet<QString> names;
    // The folder comes from a build macro and every plain file name in it counts; if it cannot be
    // read, the set is empty and only the QtWidgets/ prefix test below can still flag an include.
    const QDir dir(QStringLiteral(ORVANTIS_WIDGETS_INCLUDE_DIR));
    for (const QString &name : dir.entryList(QDir::Files))
        names.insert(name);
    return names;
}

// Returns the name between the brackets or quotes of each #include, in file order, without
// resolving it. A file that cannot be opened gives an empty list, the same result as a file with
// no includes.
QStringList includesOf(const QString &path)
{
    // Static, so the pattern is built once. With MultilineOption, ^ anchors at each line start, so
    // only a directive preceded by nothing but blanks matches. "#  include" matches; "// #include
    // <QWidget>" does not, as the Fine.cpp case checks.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"),
                                            QRegularExpression::MultilineOption);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    auto it = include.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

// What a file pulls in from Qt Widgets, following our own headers (found beside the file or under
// sourceRoot): one line per offending include, with the chain of headers that leads to it.
QStringList widgetsIncludes(const QString &path, const QString &sourceRoot, const QSet<QString> &widgets,
                            QSet<QString> &seen, const QString &via = {})
{
    QStringList found;
    // here is the chain from the starting file, e.g. "a.cpp -> area/Forms.h", and prefixes every
    // finding so the message shows how a header was reached.
    const QString here = via.isEmpty() ? path : via + QStringLiteral(" -> ") + path;
    for (const QString &name : includesOf(path)) {
        // A name under QtWidgets/ always counts. A bare name counts only if Qt Widgets installs a
        // file of that name, so <QString> or <QtGui/QPainter> is not flagged here.
        if (name.startsWith(QStringLiteral("QtWidgets/")) || (!name.contains('/') && widgets.contains(name))) {
            found << here + QStringLiteral(" includes <") + name + '>';
            continue;
        }
        // Our own headers are looked up first beside the including file, then under sourceRoot,
        // and the first candidate that exists wins (break). A name found in neither place, such as
        // a Qt header, is skipped: canonicalFilePath is empty for a missing file, and it merges
        // different spellings of one path.
        for (const QString &candidate : {QFileInfo(path).dir().filePath(name), QDir(sourceRoot).filePath(name)}) {
            const QString canonical = QFileInfo(candidate).canonicalFilePath();
            if (canonical.isEmpty())
                continue;
            // seen is shared by the whole recursion from one start, so each header is read once. A
            // header reached twice is reported only through its first chain, and include cycles
            // end.
            if (!seen.contains(canonical)) {
                seen.insert(canonical);
                found << widgetsIncludes(canonical, sourceRoot, widgets, seen, here);
            }
            break;
        }
    }
    return found;
}

QStringList widgetsIncludes(const QString &path, const QString &sourceRoot)
{
    // The start file is marked seen, so a header that includes it back does not scan it again.
    // Each call begins a fresh set, so a header shared by two logic files is reported under both.
    QSet<QString> seen{QFileInfo(path).canonicalFilePath()};
    return widgetsIncludes(path, sourceRoot, widgetsHeaders(), seen);
}

QStringList logicFiles()
{
    QFile list(QStringLiteral(ORVANTIS_LOGIC_FILES));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    // One path per line; SkipEmptyParts drops the empty piece after the final newline. A missing
    // list yields no files, and the scan test alone would then pass; the test below expects known
    // entries and fails in that case.
    QStringList files = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
    return files;
}

} // namespace

TEST(LogicNoWidgets, TheListHoldsTheLogicFilesOfTheSharedLibrary)
{
    const QStringList files = logicFiles();
    const QString root = QStringLiteral(ORVANTIS_SOURCE_DIR);
    EXPECT_TRUE(files.contains(root + "/common/Text.cpp"));
    EXPECT_TRUE(files.contains(root + "/common/Text.h"));
    EXPECT_TRUE(files.contains(root + "/common/Services.cpp"));
    EXPECT_FALSE(files.contains(root + "/common/Forms.cpp"));
}

TEST(LogicNoWidgets, NoLogicFileIncludesAWidgetsHeader)
{
    const QString root = QStringLiteral(ORVANTIS_SOURCE_DIR);
    QStringList offending;
    for (const QString &file : logicFiles())
        offending << widgetsIncludes(file, root);
    // All findings go into one failure message, one chain per line.
    EXPECT_TRUE(offending.isEmpty()) << offending.join('\n').toStdString();
}

TEST(LogicNoWidgets, TheScanFindsDirectAndIndirectWidgetsIncludes)
{
    test::TempFolder src;
    QDir(src.path()).mkpath("area");
    // Forms.h pulls in a widgets header, while Clean.h includes only headers outside Qt Widgets,
    // so a chain through Clean.h adds nothing.
    src.write("area/Forms.h", "#pragma once\n#include <QDialog>\n");
    src.write("area/Clean.h", "#pragma once\n#include <QString>\n#include <QPainter>\n");
    src.write("area/Direct.cpp", "#include <QLineEdit>\n");
    src.write("area/Module.cpp", "#  include <QtWidgets/QWidget>\n");
    // Clean.h is followed and found clean, and Forms.h gives the single finding, whose chain ends
    // in "Forms.h includes <QDialog>".
    src.write("area/Indirect.cpp", "#include \"area/Clean.h\"\n#include \"area/Forms.h\"\n");
    // "Forms.h" resolves only beside the including file, since under sourceRoot the header sits at
    // area/Forms.h.
    src.write("area/Beside.cpp", "#include \"Forms.h\"\n");
    src.write("area/Fine.cpp", "#include \"area/Clean.h\"\n#include <QPrinter>\n// #include <QWidget>\n");
    // A lower-case header name counts when the installed folder holds a file of that name.
    src.write("area/Lower.cpp", "#include <qapplication.h>\n");
    const auto scan = [&](const QString &name) { return widgetsIncludes(src.file(name), src.path()); };
    EXPECT_EQ(scan("area/Direct.cpp").size(), 1);
    EXPECT_EQ(scan("area/Module.cpp").size(), 1);
    ASSERT_EQ(scan("area/Indirect.cpp").size(), 1);
    EXPECT_TRUE(scan("area/Indirect.cpp").first().contains("Forms.h includes <QDialog>"));
    EXPECT_EQ(scan("area/Beside.cpp").size(), 1);
    EXPECT_EQ(scan("area/Lower.cpp").size(), 1);
    EXPECT_TRUE(scan("area/Fine.cpp").isEmpty());
}
