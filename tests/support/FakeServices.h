#pragma once
// A scripted stand-in for the services seam. Tests queue the prompts they expect with their answers;
// a prompt nobody expected, or a different text, fails the test, and so does an expectation left
// unused when the fake is destroyed. Everything shown is recorded in calls().
#include "common/Services.h"
#include "support/TestSupport.h"
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace test {

enum class Kind { Warning, Error, Notice, Question, Message, InputBox, PrintDialog, PrintJob, OpenFile, Open, Sound };

QString kindName(Kind kind); // "warning", "question" ... for failure texts

struct Call {
    Kind kind;
    QString text;           // message text, input caption, opener target, sound path, open-file title,
                            // print dialog preset copies ("3"), print job file ("" with a device factory)
    QString prompt;         // input box prompt; open-file filter
    QString defaultValue;   // input box default
    bool landscape = false; // print job orientation
};

class FakeServices : public Services
{
public:
    FakeServices();           // installs itself; now() is 12/12/2026 10:30:00 until setNow
    ~FakeServices() override; // checks nothing was left unused, puts back what was installed before

    // Expectations, consumed in order. Text must match exactly.
    FakeServices &expectWarning(const QString &text);
    FakeServices &expectError(const QString &text);
    FakeServices &expectNotice(const QString &text);
    FakeServices &expectMessage(const QString &text);
    FakeServices &expectQuestion(const QString &text, bool yes);
    FakeServices &expectInput(const QString &caption, std::optional<QString> answer); // nullopt: Cancel
    FakeServices &expectPrintDialog(std::optional<int> copies);                       // nullopt: Cancel
    // An editor's card printout confirmed, with that many copies typed and confirmed in the print dialog.
    FakeServices &expectCardPrint(int copies);
    FakeServices &expectOpenFile(const QString &answer); // "": Cancel
    // When set, a prompt with no matching expectation at the head of the queue is accepted: messages
    // are recorded, questions answer yes, the input box answers its default, the print dialog its
    // preset, the file dialog "". Matching expectations are still consumed.
    void setLenient(bool lenient) { lenient_ = lenient; }

    // Print jobs go to PDF files (1200 dpi, A4, no margins) in this folder, one per job, unless a
    // device factory is set. Without a folder they go to a temporary folder of the fake.
    void setPrintFolder(const QString &folder) { printFolder_ = folder; }
    void setDeviceFactory(std::function<std::unique_ptr<QPagedPaintDevice>(bool landscape)> f)
    {
        factory_ = std::move(f);
    }
    // As if the print dialog had chosen the file path: printsToFile() is true and every job writes that
    // file, replacing what the job before wrote.
    void setPrintToFile(const QString &path) { printToFile_ = path; }
    QStringList printedFiles() const { return printed_; }
    int jobCount() const { return jobs_; }

    void setNow(const QDateTime &now) { now_ = now; }
    // The window system's clock that whenDrawn() tells; none until set.
    void setInputTime(std::optional<quint64> time) { inputTime_ = time; }

    // With windows on, every prompt (message, question, input box, print or file dialog) comes up as a real
    // window that takes the activation, as the program's dialogs do. Once it is answered the window that had
    // the activation gets it back as a window manager gives it: only when the program is back in its event
    // loop, so what the handler does after the prompt (moving the focus) happens in a window not yet active.
    // whileShown runs while the prompt is up: what the screen behind it shows then.
    void setPromptWindows(bool on) { promptWindows_ = on; }
    void setWhileShown(std::function<void(const Call &)> f) { whileShown_ = std::move(f); }
    // Turns the event loop until the window behind the last prompt is active again; false when it never is.
    bool waitForWindowBack();

    const std::vector<Call> &calls() const { return calls_; }
    QStringList texts(Kind kind) const; // every recorded text of one kind
    QStringList opened() const { return texts(Kind::Open); }
    void clearCalls() { calls_.clear(); }
    bool pending() const { return !queue_.empty(); }

    // Services
    void warning(const QString &text) override;
    void error(const QString &text) override;
    void notice(const QString &text) override;
    bool question(const QString &text) override;
    void message(const QString &text) override;
    std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                    const QString &defaultValue) override;
    std::optional<int> printDialog(int copies) override;
    std::unique_ptr<QPagedPaintDevice> startPrintJob(bool landscape) override;
    // A job's PDF file must be whole; a device of the factory always ends well.
    FileWritten finishPrintJob(std::unique_ptr<QPagedPaintDevice> job) override;
    bool printsToFile() override { return !printToFile_.isEmpty(); }
    QString printFile() override { return printToFile_; }
    QString openFileName(const QString &title, const QString &filter) override;
    void open(const QString &target) override;
    void playSound(const QString &path) override;
    QDateTime now() override { return now_; }
    // At once, by the window system's clock set with setInputTime.
    void whenDrawn(QWindow *, std::function<void(std::optional<quint64>)> told) override { told(inputTime_); }

private:
    struct Expect {
        Kind kind;
        QString text;
        bool yes = false;
        std::optional<QString> input;
        std::optional<int> copies;
    };
    // The expectation that answers this prompt; nullopt when none does (a failure unless lenient).
    std::optional<Expect> take(Kind kind, const QString &text);
    // Records the call, then takes the expectation for its kind and text.
    std::optional<Expect> recordAndTake(const Call &call);
    FakeServices &push(Expect e);
    void comeUp(const Call &call);
    std::deque<Expect> queue_;
    std::vector<Call> calls_;
    bool lenient_ = false;
    bool promptWindows_ = false;
    // The window that gets the activation back from the last prompt, until it has it. Shared with the
    // event that gives it back, which may come after this fake is gone.
    std::shared_ptr<QPointer<QWidget>> giveBack_;
    std::function<void(const Call &)> whileShown_;
    QString printFolder_;
    QString printToFile_;
    std::unique_ptr<QTemporaryDir> tempPrintFolder_;
    std::function<std::unique_ptr<QPagedPaintDevice>(bool)> factory_;
    QStringList printed_;
    int jobs_ = 0;
    QDateTime now_;
    std::optional<quint64> inputTime_;
    Services *previous_ = nullptr;
};

} // namespace test
