/*
 * Tests the service layer through which the program shows dialogs, prints, opens targets and plays
 * sounds. services() returns whichever Services is installed. Building a FakeServices installs it,
 * and setServices swaps in another and returns the one it replaced. The fake answers a queue of
 * scripted expectations in order and records every call. QtServices shows real Qt dialogs, which
 * these tests drive from a zero-delay timer that fires inside the dialog's own event loop. The
 * print-to-file tests check that a printout replaces the chosen PDF only once it is written whole,
 * and otherwise leaves the earlier file byte for byte.
 */
#include "common/Services.h"
#include "common/Printing.h"
#include "common/QtServices.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <optional>

using test::FakeServices;
using test::Kind;

// ---- stripOpenerQuotes ----

struct QuoteCase {
    const char *given;
    const char *expected;
};

// Empty fixture that exists only so the cases below can be run as parameters.
class StripOpenerQuotes : public ::testing::TestWithParam<QuoteCase>
{
};

// Whitespace is trimmed first. Then one pair is removed only when the text both starts and ends
// with a quote. So a lone quote stays as it is, while two quotes leave empty text.
TEST_P(StripOpenerQuotes, RemovesOneEnclosingPairAfterTrimming)
{
    EXPECT_EQ(stripOpenerQuotes(QString::fromUtf8(GetParam().given)), QString::fromUtf8(GetParam().expected));
}

// Only the outer pair of "\"\"a\"\"" goes, and the inner spaces of " città " survive, because
// trimming happens before the quotes are removed.
INSTANTIATE_TEST_SUITE_P(Cases, StripOpenerQuotes,
                         ::testing::Values(QuoteCase{"\"/home/u/Guida.pdf\"", "/home/u/Guida.pdf"},
                                           QuoteCase{"  \"/a b/c.xls\" \r\n", "/a b/c.xls"}, QuoteCase{"\t\"x\"", "x"},
                                           QuoteCase{"/plain/path", "/plain/path"}, QuoteCase{"\"\"a\"\"", "\"a\""},
                                           QuoteCase{"\"unclosed", "\"unclosed"}, QuoteCase{"closed\"", "closed\""},
                                           QuoteCase{"\"", "\""}, QuoteCase{"\"\"", ""}, QuoteCase{"", ""},
                                           QuoteCase{"\" città \"", " città "}));

// ---- installation ----

TEST(ServicesInstall, SetServicesReturnsThePreviousAndTheFakePutsItBack)
{
    // Constructing the fake is enough to install it.
    FakeServices outer;
    EXPECT_EQ(&services(), &outer);
    {
        FakeServices inner;
        EXPECT_EQ(&services(), &inner);
        // setServices returns the previous one, so a caller can put it back afterwards.
        Services *before = setServices(&outer);
        EXPECT_EQ(before, &inner);
        // Puts inner back so the scope ends the way it began. At the scope's end, outer is
        // installed again.
        setServices(&inner);
    }
    EXPECT_EQ(&services(), &outer);
}

// ---- the scripted fake ----

TEST(FakeServices, AnswersExpectationsInOrderAndRecordsEverything)
{
    FakeServices svc;
    // Each expect call returns the fake, so the script chains. An answer of nullopt stands for a
    // cancelled input box or print dialog.
    svc.expectQuestion("Si vuole stampare la presente scheda?", true)
        .expectInput("Numero copie da stampare", QString("3"))
        .expectPrintDialog(2)
        .expectWarning("Attenzione:\n\r\n\rtesto")
        .expectQuestion("Cancellare?", false)
        .expectOpenFile("/tmp/a.txt")
        .expectInput("Numero copie da stampare", std::nullopt)
        .expectPrintDialog(std::nullopt);

    // The calls follow the script's order. Each one consumes the expectation at the front of the
    // queue and gets that expectation's answer.
    EXPECT_TRUE(services().question("Si vuole stampare la presente scheda?"));
    EXPECT_EQ(services().inputBox("Numero copie da stampare", "Copie:", "1"), QString("3"));
    EXPECT_EQ(services().printDialog(3), 2);
    services().warning("Attenzione:\n\r\n\rtesto");
    EXPECT_FALSE(services().question("Cancellare?"));
    EXPECT_EQ(services().openFileName("Apri", "*.*"), "/tmp/a.txt");
    EXPECT_EQ(services().inputBox("Numero copie da stampare", "Copie:", "1"), std::nullopt);
    EXPECT_EQ(services().printDialog(1), std::nullopt);
    // open and playSound are not scripted, yet they raise no failure. They are only recorded.
    services().open("/tmp/Guida.pdf");
    services().playSound("/tmp/Avviso.mp3");

    EXPECT_FALSE(svc.pending());
    // texts gathers the text argument of each call of one kind. For print dialogs, that is the
    // copy count asked for, written as a string.
    EXPECT_EQ(svc.texts(Kind::Question), QStringList({"Si vuole stampare la presente scheda?", "Cancellare?"}));
    EXPECT_EQ(svc.texts(Kind::PrintDialog), QStringList({"3", "1"}));
    EXPECT_EQ(svc.opened(), QStringList({"/tmp/Guida.pdf"}));
    EXPECT_EQ(svc.texts(Kind::Sound), QStringList({"/tmp/Avviso.mp3"}));
    // Ten calls: the eight scripted ones plus open and playSound.
    ASSERT_EQ(svc.calls().size(), 10u);
    // The input box record keeps the prompt and the default value as well as the caption.
    EXPECT_EQ(svc.calls()[1].prompt, "Copie:");
    EXPECT_EQ(svc.calls()[1].defaultValue, "1");
}

TEST(FakeServices, ADifferentTextFailsAndShowsBothTexts)
{
    FakeServices svc;
    svc.expectWarning("riga\r\nuno");
    // Texts must match exactly, so "\n\r" differs from "\r\n". The failure message shows the
    // expected text with its escapes.
    EXPECT_NONFATAL_FAILURE(services().warning("riga\n\runo"), "expected: \"riga\\r\\nuno\"");
}

TEST(FakeServices, ADifferentKindFailsAndKeepsTheExpectation)
{
    FakeServices svc;
    svc.expectNotice("Salvato.");
    // A call of the wrong kind fails but leaves the expectation at the front. The notice that
    // follows then consumes it, and destruction finds nothing left over.
    EXPECT_NONFATAL_FAILURE(services().warning("Salvato."), "unexpected warning");
    services().notice("Salvato.");
}

TEST(FakeServices, AnUnexpectedPromptFailsAndAQuestionAnswersNo)
{
    FakeServices svc;
    bool answer = true;
    // answer starts out true so the check below proves that an unscripted question answers false.
    EXPECT_NONFATAL_FAILURE(answer = services().question("Procedere?"), "unexpected question");
    EXPECT_FALSE(answer);
    // When the queue is empty, the failure says that nothing was expected.
    EXPECT_NONFATAL_FAILURE(services().message("x"), "nothing expected");
}

TEST(FakeServices, AnExpectationLeftUnusedFailsAtDestruction)
{
    // The destructor reports each expectation still queued, naming its text.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices svc;
            svc.expectNotice("Mai mostrato.");
        },
        "\"Mai mostrato.\" was never shown");
}

// In lenient mode an unscripted call passes with a default answer. A question answers true, an
// input box returns its default, and a print dialog returns the copies asked for. A call that
// matches the front expectation still consumes it and gets the scripted answer.
TEST(FakeServices, LenientAcceptsAnythingButStillConsumesAMatch)
{
    FakeServices svc;
    svc.setLenient(true);
    svc.expectQuestion("Secondo?", false);
    services().warning("qualsiasi");
    EXPECT_TRUE(services().question("Primo?"));
    EXPECT_EQ(services().inputBox("c", "p", "1"), QString("1"));
    EXPECT_EQ(services().printDialog(4), 4);
    EXPECT_FALSE(services().question("Secondo?"));
    EXPECT_FALSE(svc.pending());
}

TEST(FakeServices, NowIsFixedUntilSet)
{
    FakeServices svc;
    EXPECT_EQ(services().now(), QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0)));
    svc.setNow(QDateTime(QDate(2027, 1, 2), QTime(8, 0, 5)));
    EXPECT_EQ(services().now().toString("dd/MM/yyyy hh:mm:ss"), "02/01/2027 08:00:05");
}

// With a print folder set, each print job becomes a PDF file in that folder.
TEST(FakeServices, EachPrintJobIsAPdfAt1200DpiOnA4)
{
    test::TempFolder folder;
    FakeServices svc;
    svc.setPrintFolder(folder.path());
    for (bool landscape : {false, true}) {
        auto device = services().startPrintJob(landscape);
        ASSERT_TRUE(device);
        EXPECT_EQ(device->logicalDpiX(), 1200);
        // A4 in a PDF is 595 x 842 points: 9917 x 14033 dots at 1200 dpi, the long side across in landscape.
        const int shortSide = 9917, longSide = 14033;
        // A tolerance of 2 dots absorbs the rounding from points to dots.
        EXPECT_NEAR(device->width(), landscape ? longSide : shortSide, 2);
        EXPECT_NEAR(device->height(), landscape ? shortSide : longSide, 2);
        QPainter painter(device.get());
        painter.drawText(200, 400, "Prova");
    }
    EXPECT_EQ(svc.jobCount(), 2);
    ASSERT_EQ(svc.printedFiles().size(), 2);
    for (const QString &path : svc.printedFiles()) {
        EXPECT_TRUE(path.startsWith(folder.path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    }
    // Each job's call record keeps the orientation it was started with.
    EXPECT_FALSE(svc.calls()[0].landscape);
    EXPECT_TRUE(svc.calls()[1].landscape);
}

TEST(FakeServices, ADeviceFactoryTakesThePlaceOfPdfFiles)
{
    FakeServices svc;
    std::vector<bool> asked;
    // Once a factory is set, it makes the device and no PDF is written. A null device is passed
    // straight back to the caller, and the job is still counted.
    svc.setDeviceFactory([&](bool landscape) -> std::unique_ptr<QPagedPaintDevice> {
        asked.push_back(landscape);
        return nullptr;
    });
    EXPECT_EQ(services().startPrintJob(true), nullptr);
    EXPECT_EQ(asked, std::vector<bool>({true}));
    EXPECT_EQ(svc.jobCount(), 1);
    EXPECT_TRUE(svc.printedFiles().isEmpty());
}

// ---- the real services ----

namespace {

// Runs action on the modal dialog that the next call opens, from inside its own event loop.
void onNextModal(std::function<void(QWidget *)> action)
{
    // A zero-delay timer runs only once an event loop turns. The modal call that follows runs its
    // own event loop, so the action fires while the dialog is up. Without the timer, that call
    // would block forever. An ASSERT failure here returns only from the lambda.
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

// The first button whose text matches exactly, or null if there is none. Callers click the result
// without checking it.
QPushButton *buttonText(QWidget *box, const QString &text)
{
    for (auto *b : box->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QStringList buttonTexts(QWidget *box)
{
    QStringList texts;
    for (auto *b : box->findChildren<QPushButton *>())
        texts << b->text();
    // Sorted so that the comparison does not depend on the order the buttons were laid out in.
    texts.sort();
    return texts;
}

} // namespace

TEST(QtServices, MessageDialogsShowTheirButtonsAndText)
{
    QtServices svc;
    struct Case {
        std::function<void()> call;
        QMessageBox::Icon icon;
        QStringList buttons;
    };
    // Warnings, errors and notices offer Annulla and OK, while a plain message offers only OK.
    // Each box shows its text with the icon of its kind.
    const std::vector<Case> cases = {
        {[&] { svc.warning("Attenzione: testo"); }, QMessageBox::Warning, {"Annulla", "OK"}},
        {[&] { svc.error("Attenzione: testo"); }, QMessageBox::Critical, {"Annulla", "OK"}},
        {[&] { svc.notice("Attenzione: testo"); }, QMessageBox::Information, {"Annulla", "OK"}},
        {[&] { svc.message("Attenzione: testo"); }, QMessageBox::NoIcon, {"OK"}},
    };
    for (const auto &c : cases) {
        bool seen = false;
        onNextModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), "Attenzione: testo");
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(buttonTexts(box), c.buttons);
            seen = true;
            // The action clicks the last button in sorted order, which closes the box so the call
            // below returns.
            buttonText(box, c.buttons.last())->click();
        });
        // The call blocks until the click closes the box. seen then confirms that the action
        // really ran on this box.
        c.call();
        EXPECT_TRUE(seen);
    }
}

// The plain message's title, the printer's document name and the application display name are all
// checked against the same name.
TEST(QtServices, ThePlainMessageAndThePrintJobsCarryTheProgramsName)
{
    QtServices svc;
    QString caption;
    onNextModal([&](QWidget *w) {
        caption = w->windowTitle();
        qobject_cast<QDialog *>(w)->accept();
    });
    svc.message("Nessuna voce.");
    EXPECT_EQ(caption, "Orvantis Pro");
    auto device = svc.startPrintJob(false);
    auto *printer = dynamic_cast<QPrinter *>(device.get());
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->docName(), "Orvantis Pro");
    // A window without a caption of its own shows the program's name, not the executable's.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Orvantis Pro");
}

// The dialog must be wide enough for the caption in the bold title-bar font plus four 24-pixel
// slots. Each prompt label must be at least as wide as its size hint, so a long prompt is not cut.
TEST(QtServices, TheInputBoxShowsItsCaptionAndPromptWhole)
{
    QtServices svc;
    struct Case {
        QString caption;
        QString prompt;
    };
    const std::vector<Case> cases = {
        {"Numero copie da stampare", "Copie:"},
        {"Numero copie da stampare", "Indicare il numero di copie da stampare per ciascuna scheda dell'elenco:"},
    };
    for (const Case &c : cases) {
        onNextModal([&](QWidget *w) {
            QFont bold = QApplication::font("QMdiSubWindowTitleBar");
            bold.setBold(true);
            // The title bar holds the caption beside an icon and three buttons of about 24 pixels.
            EXPECT_GE(w->width(), QFontMetrics(bold).horizontalAdvance(c.caption) + 4 * 24) << c.caption.toStdString();
            for (auto *label : w->findChildren<QLabel *>()) {
                if (label->text() == c.prompt)
                    EXPECT_GE(label->width(), label->sizeHint().width()) << c.prompt.toStdString();
            }
            qobject_cast<QDialog *>(w)->reject();
        });
        svc.inputBox(c.caption, c.prompt, "1");
    }
}

TEST(QtServices, QuestionIsTrueForSiAndFalseForNo)
{
    QtServices svc;
    // Sì answers true and No answers false. The buttons carry these texts rather than the standard
    // Yes and No.
    for (const QString answer : {"Sì", "No"}) {
        onNextModal([&](QWidget *box) {
            EXPECT_EQ(buttonTexts(box), QStringList({"No", "Sì"}));
            buttonText(box, answer)->click();
        });
        EXPECT_EQ(svc.question("Procedere?"), answer == "Sì");
    }
}

TEST(QtServices, InputBoxGivesTheTypedTextOrNothingOnCancel)
{
    QtServices svc;
    onNextModal([](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Numero copie da stampare");
        EXPECT_EQ(dialog->labelText(), "Copie:");
        EXPECT_EQ(dialog->textValue(), "1");
        EXPECT_EQ(buttonTexts(dialog), QStringList({"Annulla", "OK"}));
        dialog->setTextValue(" 2");
        dialog->accept();
    });
    // The typed text comes back as typed, leading space included. Rejecting the dialog gives
    // nullopt.
    EXPECT_EQ(svc.inputBox("Numero copie da stampare", "Copie:", "1"), QString(" 2"));
    onNextModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    EXPECT_EQ(svc.inputBox("Numero copie da stampare", "Copie:", "1"), std::nullopt);
}

// Accepting returns the preset count, and a preset of 0 comes back as 0. Rejecting gives nullopt.
TEST(QtServices, PrintDialogPresetsTheCopiesAndAZeroStaysZero)
{
    QtServices svc;
    for (int copies : {3, 0}) {
        onNextModal([](QWidget *w) {
            ASSERT_NE(qobject_cast<QPrintDialog *>(w), nullptr);
            qobject_cast<QDialog *>(w)->accept();
        });
        EXPECT_EQ(svc.printDialog(copies), copies);
    }
    onNextModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    EXPECT_EQ(svc.printDialog(2), std::nullopt);
}

// Every job is set to one copy at 1200 dpi on A4, in the orientation asked for.
TEST(QtServices, APrintJobIsOneCopyAt1200DpiOnTheChosenPage)
{
    QtServices svc;
    for (bool landscape : {false, true}) {
        auto device = svc.startPrintJob(landscape);
        auto *printer = dynamic_cast<QPrinter *>(device.get());
        ASSERT_NE(printer, nullptr);
        EXPECT_EQ(printer->resolution(), 1200);
        EXPECT_EQ(printer->copyCount(), 1);
        EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(printer->pageLayout().orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
}

TEST(QtServices, EveryJobGoesToTheFileChosenInThePrintDialog)
{
    test::TempFolder folder;
    const QString path = folder.file("Elenco.pdf");
    QtServices svc;
    onNextModal([&](QWidget *w) {
        // The user picks printing to a file in the dialog and names the file.
        auto *printers = w->findChild<QComboBox *>("printers");
        auto *fileName = w->findChild<QLineEdit *>("filename");
        ASSERT_NE(printers, nullptr);
        ASSERT_NE(fileName, nullptr);
        // The last entry of the printers list is the choice of printing to a file, so the file
        // name field can then be filled.
        printers->setCurrentIndex(printers->count() - 1);
        fileName->setText(path);
        qobject_cast<QDialog *>(w)->accept();
    });
    // Printing to a file is reported only after the dialog has been accepted with that choice.
    EXPECT_FALSE(svc.printsToFile());
    ASSERT_EQ(svc.printDialog(2), 2);
    EXPECT_TRUE(svc.printsToFile());
    for (int job = 1; job <= 2; ++job) {
        // The file is removed before each job, so the existence checks below concern only this
        // job.
        QFile::remove(path);
        auto device = svc.startPrintJob(job == 2);
        auto *printer = dynamic_cast<QPrinter *>(device.get());
        ASSERT_NE(printer, nullptr);
        EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
        // Written beside the chosen file, which it replaces once whole.
        EXPECT_TRUE(printer->outputFileName().startsWith(path + '.')) << printer->outputFileName().toStdString();
        EXPECT_EQ(printer->copyCount(), 1);
        EXPECT_EQ(printer->resolution(), 1200);
        {
            QPainter painter(device.get());
            painter.drawText(200, 400, QStringLiteral("Copia %1").arg(job));
        }
        // While the job is drawn, the chosen file does not yet exist.
        EXPECT_FALSE(QFile::exists(path));
        // finishPrintJob moves the finished PDF into place and reports success.
        EXPECT_TRUE(svc.finishPrintJob(std::move(device)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "job " << job;
        EXPECT_TRUE(file.readAll().startsWith("%PDF")) << "job " << job;
        // No temporary file is left beside the result.
        EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Elenco.pdf"});
    }
}

// A printout to a file that is not whole (dropped before its end, or not synced) leaves no file of its own, and
// an earlier PDF of that name keeps every byte.
TEST(QtServices, APrintoutNotWrittenWholeLeavesTheEarlierPdf)
{
    test::TempFolder folder;
    const QString path = folder.file("Elenco.pdf");
    folder.write("Elenco.pdf", "%PDF-1.4 precedente %%EOF\n");
    QtServices svc;
    onNextModal([&](QWidget *w) {
        w->findChild<QComboBox *>("printers")->setCurrentIndex(w->findChild<QComboBox *>("printers")->count() - 1);
        w->findChild<QLineEdit *>("filename")->setText(path);
        qobject_cast<QDialog *>(w)->accept();
    });
    ASSERT_EQ(svc.printDialog(1), 1);
    const auto draw = [](QPagedPaintDevice *device) {
        QPainter painter(device);
        painter.drawText(200, 400, QStringLiteral("Copia"));
    };
    {
        // This device is destroyed without finishPrintJob ever being called.
        auto dropped = svc.startPrintJob(false); // never finished
        draw(dropped.get());
    }
    {
        // The failing file makes the sync of the finished PDF fail with ENOSPC. finishPrintJob
        // returns false, and exactly one fault is counted.
        test::FailingWholeFile disk(path, test::FailingWholeFile::Sync, ENOSPC);
        auto unsynced = svc.startPrintJob(false);
        draw(unsynced.get());
        EXPECT_FALSE(svc.finishPrintJob(std::move(unsynced)));
        EXPECT_EQ(disk.faults(), 1);
    }
    // Neither failure touched the earlier PDF or left a file of its own.
    EXPECT_EQ(folder.read("Elenco.pdf"), "%PDF-1.4 precedente %%EOF\n");
    EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Elenco.pdf"});
}

// A printout to a file that the disk had no room for is told in the disk-full words naming the file, whether
// the disk filled while the PDF was written (the file is then cut short) or when it was synced; a file cut
// short by anything else, or a failed sync of another kind, keeps the printout's own message. The earlier
// PDF keeps every byte either way.
TEST(QtServices, APrintoutToAFullDiskNamesTheFile)
{
    test::TempFolder folder;
    const QString path = folder.file("Elenco.pdf");
    const QByteArray earlier = "%PDF-1.4 precedente %%EOF\n";
    folder.write("Elenco.pdf", earlier);
    QtServices svc;
    // printCopies reports its failure through services(), so the real services are installed here
    // and the previous ones are restored at the end.
    Services *before = setServices(&svc);
    onNextModal([&](QWidget *w) {
        w->findChild<QComboBox *>("printers")->setCurrentIndex(w->findChild<QComboBox *>("printers")->count() - 1);
        w->findChild<QLineEdit *>("filename")->setText(path);
        qobject_cast<QDialog *>(w)->accept();
    });
    ASSERT_EQ(svc.printDialog(1), 1);
    // printFile gives the path chosen in the dialog.
    EXPECT_EQ(svc.printFile(), path);
    const QString diskFull = QStringLiteral("Attenzione: il disco \u00E8 pieno, il file Elenco.pdf non \u00E8 stato "
                                            "scritto.\n\r\n\rLiberare spazio sul disco e ripetere l'operazione.");
    const struct {
        const char *what;
        std::optional<unsigned long long> room; // the bytes a file may take: the PDF is cut short
        test::FailingWholeFile::Step step;
        int error;
        QString message;
    } cases[] = {
        {"full while written", 2048, test::FailingWholeFile::Write, ENOSPC, diskFull},
        {"quota full while written", 2048, test::FailingWholeFile::Write, EDQUOT, diskFull},
        {"full at the sync", std::nullopt, test::FailingWholeFile::Sync, ENOSPC, diskFull},
        {"cut short by a file-size limit", 2048, test::FailingWholeFile::Sync, ENOSPC, kStampaSuFileNonRiuscita},
        {"an error of the disk at the sync", std::nullopt, test::FailingWholeFile::Sync, EIO, kStampaSuFileNonRiuscita},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        onNextModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->accept();
        });
        {
            test::FailingWholeFile disk(path, c.step, c.error);
            std::optional<test::FileSizeLimit> limit;
            // The size limit is set only when the case gives a room. The forty lines drawn below
            // make the PDF outgrow that room.
            if (c.room)
                limit.emplace(*c.room);
            // printCopies fails, and its message box is the modal that the action captures.
            EXPECT_FALSE(printCopies(1, PageTurn::AsChosen, [](QPainter &p, QPagedPaintDevice &) {
                for (int line = 0; line < 40; ++line)
                    p.drawText(200, 400 + line * 300, QStringLiteral("Riga di prova numero %1").arg(line));
            }));
        }
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(folder.read("Elenco.pdf"), earlier);
        EXPECT_EQ(test::filesIn(folder.path()), QStringList{"Elenco.pdf"});
    }
    setServices(before);
}

namespace {

// Slot target for QDesktopServices. Registered handlers receive the URLs instead of the desktop
// launching anything.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void take(const QUrl &url) { urls.append(url); }
};

} // namespace

TEST(QtServices, OpenHandsTheTargetToTheDesktopAsAUrl)
{
    UrlCatcher catcher;
    const QStringList schemes = {"file", "http", "https", "mailto"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "take");
    QtServices svc;
    struct Case {
        QString target;
        QUrl expected;
    };
    // A relative name is made absolute against the current directory. Text with shell characters
    // is only a file name. A bare www host gets http, and an address with @ gets mailto.
    const std::vector<Case> cases = {
        {"/tmp/Le mie cose/Guida.pdf", QUrl::fromLocalFile("/tmp/Le mie cose/Guida.pdf")},
        {"Guida.pdf", QUrl::fromLocalFile(QDir::current().absoluteFilePath("Guida.pdf"))},
        {"x; rm -rf ~", QUrl::fromLocalFile(QDir::current().absoluteFilePath("x; rm -rf ~"))},
        {"https://www.google.it/search?q=Vaillant%20EcoTec", QUrl("https://www.google.it/search?q=Vaillant%20EcoTec")},
        {"http://example.com/a", QUrl("http://example.com/a")},
        {"www.orvantis.it", QUrl("http://www.orvantis.it")},
        {"info@ditta.it", QUrl("mailto:info@ditta.it")},
        {"mailto:info@ditta.it", QUrl("mailto:info@ditta.it")},
    };
    for (const auto &c : cases)
        svc.open(c.target);
    // The handlers are removed before asserting, so a failed ASSERT cannot leave them installed
    // for later tests.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(catcher.urls.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(catcher.urls[qsizetype(i)], cases[i].expected) << cases[i].target.toStdString();
}

#include "ServicesTest.moc"
