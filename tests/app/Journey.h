#pragma once
// A technician's hands on the real forms: controls found by object name, typed into and clicked with
// QTest; the program started in a folder of its own; and the readers of what the program leaves behind
// (PDF jobs, Excel-readable exports).
#include "BuildSettings.h"
#include "access/Access.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/ExpectedExcel.h"
#include "support/FakeServices.h"
#include "support/ListTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace journey {

inline QWidget *control(QWidget *form, const QString &name)
{
    QWidget *w = forms::control(form, name);
    EXPECT_NE(w, nullptr) << "no control " << name.toStdString();
    return w;
}

// A click on a button or an image button, in its middle.
inline void click(QWidget *form, const QString &name)
{
    auto *button = qobject_cast<QAbstractButton *>(control(form, name));
    ASSERT_NE(button, nullptr) << name.toStdString() << " is not a button";
    EXPECT_TRUE(button->isVisible()) << name.toStdString() << " is not on screen";
    QTest::mouseClick(button, Qt::LeftButton);
}

// A click on a check box's square, as a user ticks or clears it.
inline void tick(QWidget *form, const QString &name)
{
    auto *box = qobject_cast<QCheckBox *>(control(form, name));
    ASSERT_NE(box, nullptr) << name.toStdString() << " is not a check box";
    EXPECT_TRUE(box->isVisible()) << name.toStdString() << " is not on screen";
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, square.center());
}

// The box a user types into: an edit box, or the edit part of a combo edit (which takes the keys).
inline QWidget *typingTarget(QWidget *form, const QString &name)
{
    QWidget *w = control(form, name);
    if (w)
        EXPECT_TRUE(w->isVisible()) << name.toStdString() << " is not on screen";
    return w;
}

// Puts the focus into the box and types the text key by key after what it holds.
inline void type(QWidget *form, const QString &name, const QString &text)
{
    QWidget *w = typingTarget(form, name);
    if (!w)
        return;
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w, Qt::Key_End);
    test::typeText(w, text);
}

// Selects what the box holds and types the text over it.
inline void retype(QWidget *form, const QString &name, const QString &text)
{
    QWidget *w = typingTarget(form, name);
    if (!w)
        return;
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    test::typeText(w, text);
}

inline QString shown(QWidget *form, const QString &name)
{
    return forms::controlText(form, name);
}

inline bool ticked(QWidget *form, const QString &name)
{
    return forms::controlChecked(form, name);
}

// The object names of the ticked check boxes of a form, sorted.
inline QStringList tickedBoxes(QWidget *form)
{
    QStringList out;
    for (QCheckBox *box : form->findChildren<QCheckBox *>())
        if (box->isChecked())
            out << box->objectName();
    out.sort();
    return out;
}

inline QListView *list(QWidget *dialog)
{
    auto *l = qobject_cast<QListView *>(control(dialog, QStringLiteral("lstRecords")));
    EXPECT_NE(l, nullptr);
    return l;
}

inline QStringList entries(QWidget *dialog)
{
    QStringList out;
    if (QListView *l = list(dialog)) {
        for (int i = 0; i < test::rowCount(l); ++i)
            out << test::rowText(l, i);
    }
    return out;
}

// Selects the entry with a click and double-clicks it, as a user picks a line of a list.
inline void doubleClickEntry(QWidget *dialog, const QString &text)
{
    QListView *l = list(dialog);
    ASSERT_NE(l, nullptr);
    const QStringList rows = test::rowTexts(l);
    ASSERT_EQ(rows.count(text), 1) << "entry not listed: " << text.toStdString();
    const int row = int(rows.indexOf(text));
    l->scrollTo(l->model()->index(row, 0));
    const QPoint at = test::rowRect(l, row).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The cells of a grid row as shown.
inline QStringList gridRow(QWidget *dialog, int row)
{
    QStringList out;
    auto *grid = qobject_cast<QAbstractItemView *>(control(dialog, QStringLiteral("grdRecords")));
    if (!grid)
        return out;
    const QAbstractItemModel *model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c)
        out << model->data(model->index(row, c)).toString();
    return out;
}

inline int gridRows(QWidget *dialog)
{
    auto *grid = qobject_cast<QAbstractItemView *>(control(dialog, QStringLiteral("grdRecords")));
    return grid ? grid->model()->rowCount() : -1;
}

// Pages of a PDF file: its page objects (the dictionaries of a PDF are not compressed).
inline int pdfPages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    const QString text = QString::fromLatin1(f.readAll());
    int n = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next())
        ++n;
    return n;
}

// Text padded with blanks and cut to width, as list lines build their pieces.
inline QString fit(const QString &s, int width)
{
    return s.leftJustified(width, QLatin1Char(' '), true);
}

// The table of an Excel-readable export as the file must hold it, up to the end of the document.
// Texts are Latin-1 here (the same bytes in Windows-1252).
inline QByteArray excelTableToEnd(const std::vector<test::SheetColumn> &columns, const std::vector<QStringList> &rows)
{
    return (test::excelTable(columns, rows) + QStringLiteral("</body></html>")).toLatin1();
}

// The program in a temporary folder of its own. A fixture writes the access file and its archives, then
// starts the program; every form is closed after the test.
template <class Base = ::testing::Test> class ProgramTest : public Base
{
protected:
    void TearDown() override
    {
        forms::setDialogRunner({});
        app::destroyForms();
        setProgramFolder(QString());
    }

    // The access file as the build generates the one shipped beside the program.
    void deliverAccessFile()
    {
        folder.write(QStringLiteral("unins000.dll"),
                     accesslock::deliveredAccessFile(QString::fromUtf8(buildsettings::defaultPassword)));
    }

    // Every form created and the login shown; endRun is called when the user ends the program.
    void startProgram(const std::function<void()> &endRun = [] {})
    {
        setProgramFolder(folder.path());
        app::createForms(endRun);
        form("frmPassword")->show();
    }

    // The program started at that moment with the shipped access file, and logged in to the start menu.
    void startLoggedIn(const QDateTime &now)
    {
        svc.setNow(now);
        deliverAccessFile();
        startProgram();
        logInToStartMenu();
    }

    // The default password typed into the login and confirmed: the start menu shows.
    void logInToStartMenu()
    {
        QWidget *login = form("frmPassword");
        type(login, QStringLiteral("txtPassword"), QString::fromUtf8(buildsettings::defaultPassword));
        click(login, QStringLiteral("cmdOK"));
        ASSERT_TRUE(form("frmAvvio")->isVisible());
    }

    QWidget *form(const QString &name)
    {
        QWidget *f = forms::module(name);
        EXPECT_NE(f, nullptr) << name.toStdString();
        return f;
    }
    QWidget *form(const char *name) { return form(QLatin1String(name)); }

    // Runs action; the dialog it opens is handed to inside while it is on screen. Returns the classes
    // of the dialogs opened.
    QStringList withDialog(const std::function<void()> &action, const std::function<void(QDialog &)> &inside)
    {
        QStringList opened;
        forms::setDialogRunner([&](QDialog &dialog) {
            opened << QLatin1String(dialog.metaObject()->className());
            EXPECT_TRUE(dialog.isVisible());
            inside(dialog);
        });
        action();
        forms::setDialogRunner({});
        return opened;
    }

    // To look at a printed page: ORVANTIS_JOURNEY_KEEP=<folder> keeps the first print job there as name.
    void keepFirstPrint(const QString &name)
    {
        const QString keep = qEnvironmentVariable("ORVANTIS_JOURNEY_KEEP");
        if (keep.isEmpty() || svc.printedFiles().isEmpty())
            return;
        QFile::remove(QDir(keep).filePath(name));
        QFile::copy(svc.printedFiles().first(), QDir(keep).filePath(name));
    }

    // The editor's print form confirmed as it opens (one copy), its pages drawn on printer.
    void printOneCopy(QWidget *editor, test::RecordingPrinter &printer)
    {
        svc.setDeviceFactory(printer.factory());
        withDialog([&] { click(editor, QStringLiteral("cmdStampa")); },
                   [&](QDialog &d) {
                       svc.expectPrintDialog(1);
                       click(&d, QStringLiteral("btnStampa"));
                   });
    }

    test::TempFolder folder;
    test::FakeServices svc;
};

} // namespace journey
