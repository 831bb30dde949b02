#include "common/QtServices.h"
#include "common/Printing.h"
#include "common/WholeFile.h"
#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QInputEvent>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QUrl>
#include <chrono>
#include <utility>

namespace {

constexpr int kPrinterDpi = 1200;
// The key under which the print engine keeps the print system's job options (page ranges, pages per
// sheet, banners) that the print dialog sets.
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A printout to a file goes to a temporary file beside the chosen one, which it replaces only once whole
// (finishPrintJob); a job dropped before that takes its temporary file with it.
class FilePrinter : public QPrinter
{
public:
    explicit FilePrinter(std::unique_ptr<ReservedFile> reserved)
        : QPrinter(QPrinter::HighResolution), reserved_(std::move(reserved))
    {
    }

    // The temporary file, handed over to the caller, who then sees to it.
    std::unique_ptr<ReservedFile> takeReserved() { return std::move(reserved_); }

private:
    std::unique_ptr<ReservedFile> reserved_;
};

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Every input event the window system hands to a window says when it was made: the input clock learns from
// each how the window system's clock stands to ours.
class InputStamps : public QObject
{
public:
    explicit InputStamps(InputClock &clock) : clock_(clock) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            if (watched->isWindowType())
                clock_.seen(static_cast<const QInputEvent *>(event)->timestamp(), steadyMs());
            break;
        default:
            break;
        }
        return false;
    }

private:
    InputClock &clock_;
};

// Besides its caption, a title bar holds the window's icon and its buttons.
constexpr int kTitleBarRoom = 160;

// Dialogs are centred on the window the user is working in.
QWidget *dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void showMessage(QMessageBox::Icon icon, const QString &caption, const QString &text, bool withCancel)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, dialogParent());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (withCancel)
        box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
    box.exec();
}

// Wide enough that the window manager shows the caption whole beside its icon and buttons. The prompt's
// label spans the dialog, so its minimum width widens the dialog; it keeps its prompt on one line.
void widenInputBox(QInputDialog &dialog, const QString &caption)
{
    auto *label = dialog.findChild<QLabel *>();
    if (!label)
        return;
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
    const int title = QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarRoom;
    label->setMinimumWidth(std::max(label->sizeHint().width(), title - margins.left() - margins.right()));
}

bool isWebAddress(const QString &target)
{
    static const QRegularExpression web(QStringLiteral("^(https?://|ftp://|file:|mailto:|www\\.)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return web.match(target).hasMatch();
}

bool isMailAddress(const QString &target)
{
    static const QRegularExpression mail(QStringLiteral("^[^@\\s/\\\\:]+@[^@\\s/\\\\:]+\\.[^@\\s/\\\\:]+$"));
    return mail.match(target).hasMatch();
}

} // namespace

QtServices::QtServices() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Untitled windows and the desktop show the program's name, not the executable's.
    QCoreApplication::setApplicationName(kProgramName);
    printer_->setResolution(kPrinterDpi);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    // The print and file dialogs speak Italian where the system ships Qt's Italian translation.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
    if (QCoreApplication::instance()) {
        inputStamps_ = new InputStamps(inputClock_);
        QCoreApplication::instance()->installEventFilter(inputStamps_);
    }
    drawnNotices_ = DrawnNotices::forX11();
}

QtServices::~QtServices()
{
    delete inputStamps_;
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    delete player_;
    delete audio_;
}

void QtServices::warning(const QString &text)
{
    showMessage(QMessageBox::Warning, QStringLiteral("Attenzione"), text, true);
}

void QtServices::error(const QString &text)
{
    showMessage(QMessageBox::Critical, QStringLiteral("Errore"), text, true);
}

void QtServices::notice(const QString &text)
{
    showMessage(QMessageBox::Information, QStringLiteral("Informazione"), text, true);
}

bool QtServices::question(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Conferma"), text, QMessageBox::NoButton, dialogParent());
    QPushButton *yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void QtServices::message(const QString &text)
{
    showMessage(QMessageBox::NoIcon, kProgramName, text, false);
}

std::optional<QString> QtServices::inputBox(const QString &caption, const QString &prompt, const QString &defaultValue)
{
    QInputDialog dialog(dialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultValue);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annulla"));
    widenInputBox(dialog, caption);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<int> QtServices::printDialog(int copies)
{
    printer_->setCopyCount(copies);
    // The dialog cannot show fewer copies than it starts from; a preset of 0 confirmed unchanged
    // stays 0, so that it prints nothing.
    const int shown = printer_->copyCount();
    QPrintDialog dialog(printer_.get(), dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int confirmed = printer_->copyCount();
    if (copies <= 0 && confirmed == std::max(shown, 1))
        return 0;
    return confirmed;
}

std::unique_ptr<QPagedPaintDevice> QtServices::startPrintJob(bool landscape)
{
    // One job per copy: a fresh printer with everything the user chose in the print dialog, one copy.
    // The destination: the chosen printer, or the chosen file, written under a temporary name beside it.
    // An empty file name would switch the format back to the printer, so only a chosen one is handed on.
    std::unique_ptr<QPrinter> job;
    if (printsToFile()) {
        auto reserved = std::make_unique<ReservedFile>(printer_->outputFileName());
        const QString temporary = reserved->name();
        if (temporary.isEmpty())
            return nullptr; // a folder that does not exist or may not be written: no job
        job = std::make_unique<FilePrinter>(std::move(reserved));
        job->setOutputFormat(QPrinter::PdfFormat);
        job->setOutputFileName(temporary);
    } else {
        job = std::make_unique<QPrinter>(QPrinter::HighResolution);
        job->setOutputFormat(printer_->outputFormat());
        if (printer_->outputFormat() == QPrinter::NativeFormat)
            job->setPrinterName(printer_->printerName());
        if (!printer_->outputFileName().isEmpty())
            job->setOutputFileName(printer_->outputFileName());
    }
    job->setPageLayout(printer_->pageLayout());
    job->setFullPage(printer_->fullPage());
    job->setColorMode(printer_->colorMode());
    job->setDuplex(printer_->duplex());
    job->setPageOrder(printer_->pageOrder());
    job->setPaperSource(printer_->paperSource());
    job->setPrintRange(printer_->printRange());
    job->setPageRanges(printer_->pageRanges());
    // The print system's own choices of the dialog (pages, pages per sheet, banners) travel as its
    // job options.
    const QVariant options = printer_->printEngine()->property(kCupsOptions);
    if (options.isValid())
        job->printEngine()->setProperty(kCupsOptions, options);
    job->setDocName(kProgramName);
    // Landscape printouts turn the page; the others keep what the print dialog chose.
    if (landscape)
        job->setPageOrientation(QPageLayout::Landscape);
    job->setResolution(kPrinterDpi);
    job->setCopyCount(1);
    return job;
}

FileWritten QtServices::finishPrintJob(std::unique_ptr<QPagedPaintDevice> job)
{
    auto *printer = dynamic_cast<QPrinter *>(job.get());
    if (!printer)
        return {true, false};
    const bool written = printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
    auto *toFile = dynamic_cast<FilePrinter *>(printer);
    const std::unique_ptr<ReservedFile> reserved = toFile ? toFile->takeReserved() : nullptr;
    // Destroying the printer hands the job to the print system or closes the file.
    job.reset();
    if (!reserved)
        return {written, false};
    // Only a whole printout, on the disk, takes the place of the chosen file; an earlier one stays otherwise.
    if (written && printedFileWhole(reserved->name()))
        return reserved->putInPlace();
    return reserved->discard();
}

QString QtServices::printFile()
{
    return printsToFile() ? printer_->outputFileName() : QString();
}

bool QtServices::printsToFile()
{
    return printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty();
}

QString QtServices::openFileName(const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), title, QString(), filter);
}

void QtServices::open(const QString &target)
{
    // Handed to the desktop as a URL, never to a shell, so no text of the target can run a command.
    QUrl url;
    if (isWebAddress(target))
        url = QUrl::fromUserInput(target);
    else if (isMailAddress(target))
        url = QUrl(QStringLiteral("mailto:") + target);
    else
        url = QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    QDesktopServices::openUrl(url);
}

void QtServices::playSound(const QString &path)
{
    // A missing file plays nothing and says nothing.
    if (!QFileInfo(path).isFile())
        return;
    // Without an audio output the ffmpeg backend's renderer writes into a sink that never opened and
    // crashes: with no device there is nothing to hear, so nothing is played.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    if (!player_) {
        player_ = new QMediaPlayer;
        audio_ = new QAudioOutput;
        player_->setAudioOutput(audio_);
    }
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    player_->setLoops(1);
    player_->play();
}

QDateTime QtServices::now()
{
    return QDateTime::currentDateTime();
}

void QtServices::whenDrawn(QWindow *window, std::function<void(std::optional<quint64>)> told)
{
    if (drawnNotices_ && drawnNotices_->ask(window, told))
        return;
    // Elsewhere the window system draws on its own time: the best reading is its clock now.
    told(inputClock_.now(steadyMs()));
}
