/*
 * Helpers that change the test process's surroundings and put them back: a configured offscreen
 * screen, a temporary folder, a guard that drops file-override capabilities and makes paths
 * read-only, a cap on file size, and a disk fault hook for one file. Each guard saves what it
 * changes in its constructor and restores it in its destructor, so it acts only for its scope.
 * Text is typed key by key through QTest, and GoogleTest printers show QString and QByteArray
 * values escaped.
 */
#include "support/TestSupport.h"
#include "common/Disk.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWidget>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace test {

bool useSmallestScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Only an unset platform or a plain offscreen one is changed; any other value, offscreen with
    // options included, is left alone.
    if (!platform.isEmpty() && platform != "offscreen")
        return false;
    // Static so the folder, and the configuration file in it, last until the program ends and are
    // still there when the application reads the variable.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    const QByteArray screens = R"({"screens":[{"name":"smallest","x":0,"y":0,"width":1280,"height":800,)"
                               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    // A folder that could not be made or a short write leaves the platform variable unchanged.
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(screens) != screens.size())
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    return true;
}

TempFolder::TempFolder() = default;

QByteArray TempFolder::read(const QString &name) const
{
    QFile f(file(name));
    // A missing or unreadable file reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TempFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

struct Unprivileged::Saved {
    // Version 3 of the capability interface holds two 32-bit words of each set; pid 0 in the
    // header means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    bool dropped = false;
};

Unprivileged::Unprivileged(const QStringList &readOnly) : capabilities_(std::make_unique<Saved>())
{
    Saved &saved = *capabilities_;
    if (syscall(SYS_capget, &saved.header, saved.data) == 0) {
        __user_cap_data_struct reduced[2] = {saved.data[0], saved.data[1]};
        // Only the effective set is reduced; the permitted set keeps the three capabilities, which
        // is what lets the destructor raise them again. All three are below 32, so they sit in the
        // first word.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        // dropped stays false when capset fails, which makes enforced() false for a root run.
        saved.dropped = syscall(SYS_capset, &saved.header, reduced) == 0;
    }
    for (const QString &path : readOnly) {
        const QFile::Permissions before = QFile::permissions(path);
        permissions_.emplace_back(path, int(before));
        QFile::Permissions ro = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (QFileInfo(path).isDir())
            ro |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QFile::setPermissions(path, ro);
    }
}

Unprivileged::~Unprivileged()
{
    // The capabilities come back before the permissions, so the permission changes run with the
    // process's full rights again.
    if (capabilities_->dropped)
        syscall(SYS_capset, &capabilities_->header, capabilities_->data);
    for (const auto &[path, before] : permissions_)
        QFile::setPermissions(path, QFile::Permissions(before));
}

bool Unprivileged::enforced() const
{
    // Root still holding the overrides can write anything, so no path is probed.
    if (geteuid() == 0 && !capabilities_->dropped)
        return false;
    for (const auto &[path, before] : permissions_) {
        if (QFileInfo(path).isDir()) {
            // A probe file that must not come into being.
            QFile probe(QDir(path).filePath(QStringLiteral("probe-") + QUuid::createUuid().toString(QUuid::Id128)));
            // NewOnly fails on an existing name and the random name keeps that from happening, so
            // a success means the folder accepted a new file.
            if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                probe.remove();
                return false;
            }
        } else if (QFile file(path); file.open(QIODevice::ReadWrite)) { // opens without truncating
            return false;
        }
    }
    // With no paths given, a process that is not root or has dropped its overrides counts as
    // enforced.
    return true;
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
            QTest::keyClick(widget, char(ch.unicode()));
        } else {
            // Latin-1 letters have key codes of their upper-case letter; others go as Key_unknown.
            const char16_t upper = ch.toUpper().unicode();
            // é (U+00E9) is sent with the key code of É, 0xC9, and the text é; ÿ upper-cases to
            // U+0178, outside the range, and goes as Key_unknown, as do € and control characters
            // such as a line feed.
            const auto key = upper >= 0xc0 && upper <= 0xff ? Qt::Key(upper) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
        }
    }
}

} // namespace test

namespace {

void printEscaped(const QString &s, std::ostream *os)
{
    QString shown = s;
    // Backslashes are doubled first, so the backslashes the later replacements add are not doubled
    // again.
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    *os << '"' << shown.toStdString() << '"';
}

} // namespace

void PrintTo(const QString &s, std::ostream *os)
{
    printEscaped(s, os);
}

void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    // Printable ASCII as it is, every other byte as \xHH, so record bytes (zero fills) read clearly.
    *os << '"';
    // A zero byte prints as \x00 and 0xAB as \xab, since toHex writes lower-case digits.
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\\' || b == '"')
            *os << '\\' << c;
        else if (b >= 0x20 && b < 0x7f)
            *os << c;
        else
            *os << "\\x" << QByteArray(1, c).toHex().toStdString();
    }
    *os << '"';
}

namespace test {

FileSizeLimit::FileSizeLimit(unsigned long long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the soft
    // one again. Ignoring SIGXFSZ makes an oversized write fail with EFBIG instead of ending the
    // process.
    savedSoft_ = limit.rlim_cur;
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    // Reads the current limits again and puts back only the soft one, then the earlier signal
    // handler.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(savedSoft_);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}

FailingWholeFile::FailingWholeFile(const QString &target, Step step, int error)
{
    const QString file = QFileInfo(target).absoluteFilePath();
    std::shared_ptr<int> faults = faults_;
    // The hook captures its own copy of the counter's shared pointer rather than this object.
    setDiskFaultHook([=](const QString &path, qint64, qint64 length) -> std::optional<DiskFault> {
        // Sync calls are told apart by a length of kDiskSync: a Write fault ignores them, and a
        // Sync fault ignores every write.
        if (QFileInfo(path).absoluteFilePath() != file || (length == kDiskSync) != (step == Sync))
            return std::nullopt;
        ++*faults;
        // Half the bytes go through: a 1000-byte write writes 500 and then fails with error; a
        // length of zero or less lets none through.
        return DiskFault{length > 0 ? length / 2 : 0, error};
    });
}

FailingWholeFile::~FailingWholeFile()
{
    // Clears the hook as a whole, leaving the disk with no fault.
    setDiskFaultHook({});
}

QStringList filesIn(const QString &folder)
{
    // Only files are listed, hidden and system ones included, sorted by name; subfolders are left
    // out.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace test
