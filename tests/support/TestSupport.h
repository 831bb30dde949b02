#pragma once
// Small helpers shared by the tests: temporary program folders, file bytes, typing any text, and
// readable QString values in GoogleTest failures.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

class QWidget;

namespace test {

// A fresh program folder, removed at the end of the test.
class TempFolder
{
public:
    TempFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString &name) const { return dir_.filePath(name); }
    QByteArray read(const QString &name) const;                     // whole file, empty when missing
    void write(const QString &name, const QByteArray &bytes) const; // creates or replaces

private:
    QTemporaryDir dir_;
};

// Makes file permissions apply to this process for its scope, so a test can show what a user meets with a
// read-only file or folder. A test run by root passes every permission check: the guard drops the
// capabilities that override them, and gives them back at the end of the scope. The paths given are made
// read-only (a folder keeps its search right) for the scope and get their permissions back afterwards.
// enforced() is false when one of them can still be written (a file system that ignores permissions,
// or an override that could not be dropped): the test then skips.
//     test::Unprivileged user({folder.file("Clienti.pro")});
//     if (!user.enforced())
//         GTEST_SKIP() << test::Unprivileged::kNotEnforced;
class Unprivileged
{
public:
    explicit Unprivileged(const QStringList &readOnly = {});
    ~Unprivileged();
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    bool enforced() const;
    static constexpr const char *kNotEnforced = "file permissions do not apply to this test here";

private:
    struct Saved;
    std::vector<std::pair<QString, int>> permissions_; // path, QFile::Permissions as they were
    std::unique_ptr<Saved> capabilities_;
};

// Any file this process writes may grow only to `bytes` while this lives: a write beyond fails as on a
// full disk (with "file too large"; the signal it would raise is ignored meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long long savedSoft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

// A disk that fails one whole file (common/WholeFile.h) for its scope: each write of the file lets half
// of its bytes through and then fails, or the sync before the file takes its target's place fails. A file
// written in one piece (settings, access file, logo, a small export) thus fails at its last write.
class FailingWholeFile
{
public:
    enum Step { Write, Sync };
    FailingWholeFile(const QString &target, Step step, int error);
    ~FailingWholeFile();
    FailingWholeFile(const FailingWholeFile &) = delete;
    FailingWholeFile &operator=(const FailingWholeFile &) = delete;

    int faults() const { return *faults_; } // how often the step failed so far

private:
    std::shared_ptr<int> faults_ = std::make_shared<int>(0);
};

// The names of the files in a folder, hidden ones included (a temporary file left behind shows here).
QStringList filesIn(const QString &folder);

// The program's smallest screen, 1280 x 800, for a test executable on the offscreen platform (whose own
// screen is 800 x 600), so that maximised windows are laid out as a user sees them. Called before the
// application object is made, from a variable at namespace scope in a file of the executable:
//     const bool smallestScreen = test::useSmallestScreen();
// False on any other platform, which keeps its own screen.
bool useSmallestScreen();

// Types text into a control key by key like QTest::keyClicks, accented letters and "€" included
// (QTest::keyClicks takes ASCII only).
void typeText(QWidget *widget, const QString &text);

} // namespace test

// GoogleTest shows QString and QByteArray values as text, with CR, LF and tab made visible.
void PrintTo(const QString &s, std::ostream *os);
void PrintTo(const QByteArray &bytes, std::ostream *os);
