#pragma once
// The one seam between the program and whatever blocks on a person or reaches outside:
// message dialogs, questions, input box, print dialog and printer, file dialog, opener,
// media player, clock and the window system's clock. The program installs QtServices; tests install test::FakeServices.
#include "common/FileWritten.h"
#include <QDateTime>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWindow;

class Services
{
public:
    virtual ~Services() = default;

    // Message dialog with OK and Cancel; the answer is ignored.
    virtual void warning(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    virtual void notice(const QString &text) = 0;
    // Question with Yes and No: true for Yes.
    virtual bool question(const QString &text) = 0;
    // Plain message box with OK (lists, finders, export failure, password forms).
    virtual void message(const QString &text) = 0;
    // Input box: nullopt on Cancel.
    virtual std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                            const QString &defaultValue) = 0;
    // Print dialog preset with a copy count: the copies the user confirmed, nullopt on Cancel.
    virtual std::optional<int> printDialog(int copies) = 0;
    // One print job on the printer chosen in the last print dialog: 1200 dpi, one copy, A4 unless
    // the dialog chose otherwise. The job ends when the device is destroyed (end the painter first).
    // A file chosen in the dialog is replaced only by finishPrintJob, once the printout is whole; no job
    // (nullptr) when nothing can be written beside that file.
    virtual std::unique_ptr<QPagedPaintDevice> startPrintJob(bool landscape = false) = 0;
    // Ends a job of startPrintJob once its painter has ended: not ok when its printout was not written
    // whole (the chosen file missing, empty or cut short; a printer in error), with diskFull when the
    // chosen file's disk had no room for it.
    virtual FileWritten finishPrintJob(std::unique_ptr<QPagedPaintDevice> job) = 0;
    // True when the last print dialog chose a file rather than a printer: every job would write that
    // same file, so the copies of a printout go into one job (printCopies).
    virtual bool printsToFile() = 0;
    // The file the last print dialog chose; "" for a printer.
    virtual QString printFile() = 0;
    // Open-file dialog: the chosen path, or "" on Cancel.
    virtual QString openFileName(const QString &title, const QString &filter) = 0;
    // Opener: a file path, web address or mailto: address, without enclosing quotes.
    virtual void open(const QString &target) = 0;
    // Media player: plays a sound file once.
    virtual void playSound(const QString &path) = 0;
    // Clock: "now" of every rule that needs today or the time.
    virtual QDateTime now() = 0;
    // When what a window has just drawn reached the screen, on the clock the window system stamps its input
    // events with (milliseconds): told once the window system has said, or at once by that clock now; unset when
    // it cannot be told. Asked right after the drawing. A window tells by it whether a press was made before
    // what it shows was drawn.
    virtual void whenDrawn(QWindow *window, std::function<void(std::optional<quint64>)> told) = 0;
};

// The installed services; the program and each test install theirs before any form is made.
Services &services();
Services *setServices(Services *s); // returns the services installed before

// The program's name as the user sees it: plain message boxes, print jobs, untitled windows.
inline const QString kProgramName = QStringLiteral("Orvantis Pro");

// Removes one pair of enclosing double quotes from an opener target, as callers pass them.
QString stripOpenerQuotes(const QString &target);
