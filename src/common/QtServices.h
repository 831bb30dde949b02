#pragma once
// The program's real services: Qt dialogs, QPrinter, QDesktopServices, QMediaPlayer, the system clock.
#include "common/DrawnNotices.h"
#include "common/InputClock.h"
#include "common/Services.h"
#include <memory>

class QPrinter;
class QMediaPlayer;
class QAudioOutput;
class QTranslator;
class QObject;

class QtServices : public Services
{
public:
    QtServices();
    ~QtServices() override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    void notice(const QString &text) override;
    bool question(const QString &text) override;
    void message(const QString &text) override;
    std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                    const QString &defaultValue) override;
    std::optional<int> printDialog(int copies) override;
    std::unique_ptr<QPagedPaintDevice> startPrintJob(bool landscape) override;
    FileWritten finishPrintJob(std::unique_ptr<QPagedPaintDevice> job) override;
    bool printsToFile() override;
    QString printFile() override;
    QString openFileName(const QString &title, const QString &filter) override;
    void open(const QString &target) override;
    void playSound(const QString &path) override;
    QDateTime now() override;
    void whenDrawn(QWindow *window, std::function<void(std::optional<quint64>)> told) override;

private:
    std::unique_ptr<QPrinter> printer_;
    QMediaPlayer *player_ = nullptr;
    QAudioOutput *audio_ = nullptr;
    std::unique_ptr<QTranslator> translator_; // Qt's own dialogs in Italian, when the system has them
    InputClock inputClock_;
    QObject *inputStamps_ = nullptr;             // feeds inputClock_ with every input event a window gets
    std::unique_ptr<DrawnNotices> drawnNotices_; // under X11
};
