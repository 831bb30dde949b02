/*
 * Implements the scripted services fake. Every prompt the program raises goes through
 * recordAndTake, which appends it to the call log, may show a real window for it, and then matches
 * it against the head of the expectation queue. Expectations are consumed strictly front to back,
 * and a mismatch, or a prompt with nothing queued, adds a test failure unless lenient mode is on.
 * Print jobs either come from a test's device factory or are PDF writers on numbered files. The
 * constructor installs the fake, and the destructor reports leftover expectations and then
 * reinstalls the previous services.
 */
#include "support/FakeServices.h"
#include "common/Printing.h"
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sstream>

namespace test {

namespace {

// Control characters made visible, so "\r\n" against "\n\r" shows in a failure.
std::string shown(const QString &text)
{
    std::ostringstream out;
    ::PrintTo(text, &out);
    return out.str();
}

} // namespace

// The empty string after the switch is reached only for a value outside the enumerators.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Warning:
        return QStringLiteral("warning");
    case Kind::Error:
        return QStringLiteral("error");
    case Kind::Notice:
        return QStringLiteral("notice");
    case Kind::Question:
        return QStringLiteral("question");
    case Kind::Message:
        return QStringLiteral("message");
    case Kind::InputBox:
        return QStringLiteral("input box");
    case Kind::PrintDialog:
        return QStringLiteral("print dialog");
    case Kind::PrintJob:
        return QStringLiteral("print job");
    case Kind::OpenFile:
        return QStringLiteral("open-file dialog");
    case Kind::Open:
        return QStringLiteral("open");
    case Kind::Sound:
        return QStringLiteral("sound");
    }
    return {};
}

FakeServices::FakeServices()
    : giveBack_(std::make_shared<QPointer<QWidget>>()), now_(QDate(2026, 12, 12), QTime(10, 30, 0))
{
    // setServices returns what was installed before, and the destructor puts it back, so nested
    // fakes must be destroyed in the reverse order of their creation.
    previous_ = setServices(this);
}

FakeServices::~FakeServices()
{
    for (const auto &e : queue_)
        ADD_FAILURE() << "expected " << kindName(e.kind).toStdString() << ' ' << shown(e.text) << " was never shown";
    *giveBack_ = nullptr;
    setServices(previous_);
}

FakeServices &FakeServices::push(Expect e)
{
    queue_.push_back(std::move(e));
    return *this;
}

FakeServices &FakeServices::expectWarning(const QString &text)
{
    return push({Kind::Warning, text});
}

FakeServices &FakeServices::expectError(const QString &text)
{
    return push({Kind::Error, text});
}

FakeServices &FakeServices::expectNotice(const QString &text)
{
    return push({Kind::Notice, text});
}

FakeServices &FakeServices::expectMessage(const QString &text)
{
    return push({Kind::Message, text});
}

FakeServices &FakeServices::expectQuestion(const QString &text, bool yes)
{
    return push({Kind::Question, text, yes});
}

FakeServices &FakeServices::expectInput(const QString &caption, std::optional<QString> answer)
{
    return push({Kind::InputBox, caption, false, std::move(answer)});
}

FakeServices &FakeServices::expectPrintDialog(std::optional<int> copies)
{
    return push({Kind::PrintDialog, {}, false, std::nullopt, copies});
}

FakeServices &FakeServices::expectCardPrint(int copies)
{
    expectQuestion(QStringLiteral("Si vuole stampare la presente scheda?"), true);
    expectInput(QStringLiteral("Numero copie da stampare"), QString::number(copies));
    return expectPrintDialog(copies);
}

FakeServices &FakeServices::expectOpenFile(const QString &answer)
{
    return push({Kind::OpenFile, {}, false, answer});
}

std::optional<FakeServices::Expect> FakeServices::take(Kind kind, const QString &text)
{
    // The print dialog and the file dialog are matched by kind only; their text is what they were given.
    const bool byKindOnly = kind == Kind::PrintDialog || kind == Kind::OpenFile;
    if (!queue_.empty()) {
        // This is a copy, because the head is popped before it is returned.
        const Expect head = queue_.front();
        const bool sameKind = head.kind == kind;
        if (sameKind && (byKindOnly || head.text == text)) {
            queue_.pop_front();
            return head;
        }
        // Lenient mode leaves a non-matching head in the queue for a later prompt, and the caller
        // answers with its own default.
        if (lenient_)
            return std::nullopt;
        // The same kind with other text is a failure, but it still consumes the expectation, so
        // the rest of the script stays in step.
        if (sameKind) {
            // Same prompt, other words: report it and go on with the test's answer.
            ADD_FAILURE() << kindName(kind).toStdString() << " text differs\n  expected: " << shown(head.text)
                          << "\n    actual: " << shown(text);
            queue_.pop_front();
            return head;
        }
        // An expectation of a different kind is not consumed: it stays at the head for the prompt
        // that should come next.
        ADD_FAILURE() << "unexpected " << kindName(kind).toStdString() << ' ' << shown(text)
                      << "\n  expected: " << kindName(head.kind).toStdString() << ' ' << shown(head.text);
        return std::nullopt;
    }
    if (!lenient_)
        ADD_FAILURE() << "unexpected " << kindName(kind).toStdString() << ' ' << shown(text) << " (nothing expected)";
    return std::nullopt;
}

std::optional<FakeServices::Expect> FakeServices::recordAndTake(const Call &call)
{
    // The call is recorded before matching, so calls() also lists prompts that failed to match.
    calls_.push_back(call);
    comeUp(call);
    return take(call.kind, call.text);
}

void FakeServices::comeUp(const Call &call)
{
    // A prompt right after another one comes up before the window behind them had the activation back.
    QPointer<QWidget> before = QApplication::activeWindow() ? QApplication::activeWindow() : giveBack_->data();
    *giveBack_ = nullptr;
    std::unique_ptr<QDialog> prompt;
    if (promptWindows_) {
        // Without an owner: the offscreen platform would hand the activation back to the owner at once when
        // the prompt goes, where a window manager does it later.
        prompt = std::make_unique<QDialog>();
        prompt->setWindowTitle(kindName(call.kind));
        prompt->setWindowModality(Qt::ApplicationModal);
        prompt->show();
        prompt->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(prompt.get())) << kindName(call.kind).toStdString();
    }
    // whileShown runs whether or not prompt windows are on.
    if (whileShown_)
        whileShown_(call);
    if (!prompt)
        return;
    prompt->hide();
    prompt.reset();
    // The activation comes back once the program is back in its event loop, as a window manager gives it.
    if (!before)
        return;
    *giveBack_ = before;
    // Using before as the context drops the event if the window is destroyed first. The lambda
    // holds its own copy of the shared pointer, so the event still works after the fake is gone.
    QTimer::singleShot(0, before, [giveBack = giveBack_, window = before] {
        if (*giveBack == window) // not when another prompt came up in the meantime
            window->activateWindow();
    });
}

bool FakeServices::waitForWindowBack()
{
    // When no window is waiting for the activation, it counts as already back.
    const QPointer<QWidget> window = *giveBack_;
    return !window || QTest::qWaitForWindowActive(window);
}

void FakeServices::warning(const QString &text)
{
    recordAndTake({Kind::Warning, text});
}

void FakeServices::error(const QString &text)
{
    recordAndTake({Kind::Error, text});
}

void FakeServices::notice(const QString &text)
{
    recordAndTake({Kind::Notice, text});
}

void FakeServices::message(const QString &text)
{
    recordAndTake({Kind::Message, text});
}

bool FakeServices::question(const QString &text)
{
    // A matched expectation answers with its yes flag, even when only its kind matched and the
    // text differed.
    if (auto e = recordAndTake({Kind::Question, text}))
        return e->yes;
    // Unexpected in strict mode answers No, the answer that stops an action.
    return lenient_;
}

std::optional<QString> FakeServices::inputBox(const QString &caption, const QString &prompt,
                                              const QString &defaultValue)
{
    // A matched expectation returns its stored answer, and nullopt means Cancel.
    if (auto e = recordAndTake({Kind::InputBox, caption, prompt, defaultValue}))
        return e->input;
    if (lenient_)
        return defaultValue;
    return std::nullopt;
}

std::optional<int> FakeServices::printDialog(int copies)
{
    // The preset copy count is logged as text (3 becomes "3"). It is never compared, because print
    // dialogs match by kind only.
    if (auto e = recordAndTake({Kind::PrintDialog, QString::number(copies)}))
        return e->copies;
    if (lenient_)
        return copies;
    return std::nullopt;
}

std::unique_ptr<QPagedPaintDevice> FakeServices::startPrintJob(bool landscape)
{
    // The counter is raised before the path is built, so the first job writes job-1.pdf.
    ++jobs_;
    if (factory_) {
        // With a factory, the job is logged with empty text and nothing is added to
        // printedFiles().
        calls_.push_back({Kind::PrintJob, {}, {}, {}, landscape});
        return factory_(landscape);
    }
    QString folder = printFolder_;
    if (folder.isEmpty()) {
        // The temporary folder is created when first needed and kept for the fake's lifetime, so
        // all jobs share it and their files stay readable until the fake is destroyed.
        if (!tempPrintFolder_)
            tempPrintFolder_ = std::make_unique<QTemporaryDir>();
        folder = tempPrintFolder_->path();
    }
    const QString path =
        printToFile_.isEmpty() ? QDir(folder).filePath(QStringLiteral("job-%1.pdf").arg(jobs_)) : printToFile_;
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(1200);
    writer->setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printed_.append(path);
    calls_.push_back({Kind::PrintJob, path, {}, {}, landscape});
    return writer;
}

FileWritten FakeServices::finishPrintJob(std::unique_ptr<QPagedPaintDevice> job)
{
    // The device is released before the file is checked. Without a factory, a job must have been
    // started first, because printed_.back() is the path of the last started job.
    job.reset();
    return {factory_ || printedFileWhole(printed_.back()), false};
}

QString FakeServices::openFileName(const QString &title, const QString &filter)
{
    // A matched expectation gives its path. An empty answer or no match gives an empty string,
    // which means Cancel.
    if (auto e = recordAndTake({Kind::OpenFile, title, filter}))
        return e->input.value_or(QString());
    return {};
}

// Opening a target and playing a sound never consult the queue; they are only logged.
void FakeServices::open(const QString &target)
{
    calls_.push_back({Kind::Open, target});
}

void FakeServices::playSound(const QString &path)
{
    calls_.push_back({Kind::Sound, path});
}

// The texts come in the order the calls were made.
QStringList FakeServices::texts(Kind kind) const
{
    QStringList out;
    for (const auto &c : calls_)
        if (c.kind == kind)
            out.append(c.text);
    return out;
}

} // namespace test
