// Every window on the smallest screen the program supports, 1280 x 800: no window opens larger than the
// available screen, the editors open maximised, and every control of every section or page lies inside
// its window, so nothing is cut off at the right or bottom edge. A long text never widens a window.
#include "app/Journey.h"
#include "warehouse/SchedaArticolo.h"
#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

using namespace journey;

namespace {

const bool screenSet = test::useSmallestScreen();

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The window on screen and its geometry settled (the window system's answers delivered).
void settle(QWidget *window)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
}

// Maximised on the available screen: the frame covers it exactly.
void expectMaximised(QWidget *window)
{
    settle(window);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(rectText(window->frameGeometry()), rectText(available()));
}

bool insideScrollArea(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

// The names of the visible controls of window that reach past its edges (content that scrolls apart),
// "<window ...>" when the window itself reaches past the available screen, and "<needs ...>" when its
// controls ask for more room than the screen has.
QStringList outside(QWidget *window)
{
    settle(window);
    QStringList out;
    if (!available().contains(window->frameGeometry()))
        out << QStringLiteral("<window %1>").arg(QString::fromStdString(rectText(window->frameGeometry())));
    // A window manager gives a window at least the room its controls ask for, past the screen's edge too.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize()) + frame;
    if (needed.width() > available().width() || needed.height() > available().height())
        out << QStringLiteral("<needs %1x%2>").arg(needed.width()).arg(needed.height());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || insideScrollArea(w, window))
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(r))
            out << (w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
    }
    return out;
}

class ScreenFit : public ProgramTest<>
{
protected:
    void SetUp() override
    {
        svc.setLenient(true);
        startLoggedIn(QDateTime(QDate(2031, 3, 7), QTime(8, 5, 9)));
    }

    QWidget *openFromStart(const QString &tile, const QString &formName)
    {
        click(form("frmAvvio"), tile);
        QWidget *f = form(formName);
        EXPECT_TRUE(f && f->isVisible()) << formName.toStdString();
        return f;
    }
};

} // namespace

TEST_F(ScreenFit, TheScreenIsTheSmallestOne)
{
    if (!screenSet)
        GTEST_SKIP() << "not the offscreen platform";
    EXPECT_EQ(available().size(), QSize(1280, 800));
}

TEST_F(ScreenFit, ModuleFormsOpenMaximisedAndFit)
{
    const struct {
        const char *tile;
        const char *form;
        bool maximised; // the schedule opens at a size of its own, within the screen
    } modules[] = {
        {"imgClienti", "frmAnagrafica", true},       {"imgMagazzino", "frmMagazzino", true},
        {"imgScadenzario", "frmScadenzario", false}, {"imgPreventivi", "frmPreventivi", true},
        {"imgRicevute", "frmRicevute", true},        {"imgFatture", "frmFatture", true},
        {"imgInventario", "frmMenuRiepilogo", true}, {"imgLavoro", "frmLavoro", true},
        {"imgImpianti", "frmMenuImpianti", true},    {"imgStatistiche", "frmMenuStats", true},
    };
    for (const auto &m : modules) {
        SCOPED_TRACE(m.form);
        QWidget *f = openFromStart(QLatin1String(m.tile), QLatin1String(m.form));
        ASSERT_NE(f, nullptr);
        if (m.maximised)
            expectMaximised(f);
        EXPECT_EQ(outside(f), QStringList());
        f->close();
    }
}

TEST_F(ScreenFit, DocumentEditorsOpenMaximisedAndTheirCardFits)
{
    for (const char *kind : {"Preventivi", "Ricevute", "Fatture"}) {
        SCOPED_TRACE(kind);
        QWidget *editor = openFromStart(QStringLiteral("img") + QLatin1String(kind), QStringLiteral("frm") + kind);
        ASSERT_NE(editor, nullptr);
        expectMaximised(editor);
        EXPECT_EQ(outside(editor), QStringList()) << "year panel";
        click(editor, QStringLiteral("btnApri"));
        ASSERT_TRUE(forms::control(editor, QStringLiteral("panContainer"))->isVisible());
        expectMaximised(editor);
        EXPECT_EQ(outside(editor), QStringList()) << "card";
        editor->close();
    }
}

TEST_F(ScreenFit, PlantEditorsOpenMaximisedAndFit)
{
    for (const char *kind : {"Tipo1", "Tipo2", "Tipo3", "Tipo4"}) {
        SCOPED_TRACE(kind);
        click(form("frmAvvio"), QStringLiteral("imgImpianti"));
        click(form("frmMenuImpianti"), QStringLiteral("btn") + QLatin1String(kind));
        QWidget *editor = form(QStringLiteral("frm") + QLatin1String(kind));
        ASSERT_TRUE(editor->isVisible());
        expectMaximised(editor);
        EXPECT_EQ(outside(editor), QStringList());
        editor->close();
    }
}

TEST_F(ScreenFit, ReportEditorsOpenMaximisedAndEverySectionFits)
{
    for (const char *type : {"AllegatoII", "AllegatoIII", "AllegatoIV", "AllegatoV"}) {
        SCOPED_TRACE(type);
        QWidget *editor = form(QStringLiteral("frm") + QLatin1String(type));
        editor->show();
        expectMaximised(editor);
        int sections = 0;
        for (const char *letter : {"A", "B", "C", "D", "E", "F"}) {
            auto *section = qobject_cast<QAbstractButton *>(
                forms::control(editor, QStringLiteral("cmdSezione") + QLatin1String(letter)));
            if (!section)
                continue;
            ++sections;
            EXPECT_GE(section->width(), section->sizeHint().width()) << "caption cut: " << letter;
            section->click();
            EXPECT_EQ(outside(editor), QStringList()) << "section " << letter;
        }
        EXPECT_GE(sections, 5);
        editor->close();
    }
}

TEST_F(ScreenFit, InventoryOfALongTypeKeepsItsButtonsOnScreen)
{
    const QString type = QString(50, QLatin1Char('T')) + QStringLiteral(" caldaie a condensazione murali") +
                         QString(169, QLatin1Char('x'));
    ASSERT_EQ(type.size(), 250);
    Record article(warehouse::TSchedaArticolo());
    article.set(QStringLiteral("Codice"), QStringLiteral("A1"));
    article.set(QStringLiteral("Tipologia"), type);
    article.set(QStringLiteral("Costo"), QStringLiteral("1,00"));
    article.set(QStringLiteral("Giacenza"), QStringLiteral("1"));
    folder.write(QStringLiteral("Magazzino.pro"), article.bytes());

    QWidget *menu = openFromStart(QStringLiteral("imgInventario"), QStringLiteral("frmMenuRiepilogo"));
    ASSERT_NE(menu, nullptr);
    retype(menu, QStringLiteral("txtTipologia"), type);
    const QStringList opened = withDialog([&] { click(menu, QStringLiteral("btnVisualizza")); },
                                          [&](QDialog &list) {
                                              expectMaximised(&list);
                                              EXPECT_EQ(shown(&list, QStringLiteral("titTipologia")), type);
                                              EXPECT_EQ(outside(&list), QStringList());
                                              for (const char *button : {"btnTrova", "btnStampa", "btnEsci"})
                                                  EXPECT_TRUE(control(&list, QLatin1String(button))->isVisible());
                                          });
    EXPECT_EQ(opened, QStringList{QStringLiteral("TfrmRiepilogo")});
}

// Every dialog of the program, as its opener creates it: none opens larger than the available screen.
TEST_F(ScreenFit, NoDialogIsLargerThanTheScreen)
{
    QWidget *owner = form("frmAvvio");
    const QStringList classes = forms::dialogClasses();
    EXPECT_GE(classes.size(), 69);
    for (const QString &className : classes) {
        SCOPED_TRACE(className.toStdString());
        std::unique_ptr<QDialog> dialog = forms::createDialog(className, owner);
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        EXPECT_EQ(outside(dialog.get()), QStringList());
        EXPECT_LE(dialog->minimumSizeHint().width(), available().width());
        EXPECT_LE(dialog->minimumSizeHint().height(), available().height());
        dialog->hide();
    }
}
