// The fixed windows opened from the warehouse and document editors, through the real program: a title bar
// that asks for no window button, a size that cannot change, and their place at every showing (the
// warehouse's on the screen's centre, a document's print window on its editor's). The editor stands away
// from the screen's centre, so a window placed by the wrong rule is seen.
#include "app/Journey.h"
#include <QGuiApplication>
#include <QScreen>

using namespace journey;

namespace {

const bool screenSet = test::useSmallestScreen();

enum class Centre { Screen, Editor };

struct FixedWindow {
    const char *dialogClass;
    const char *tile;   // the start menu's picture that opens the editor
    const char *editor; // the editor, which owns the window
    const char *button; // the editor's button that opens it
    QSize size;         // as designed; empty for a window that takes the size its controls ask for
    Centre centre;
};

const FixedWindow kWindows[] = {
    {"TfrmTrovaMagazzino", "imgMagazzino", "frmMagazzino", "cmdTrova", QSize(1000, 600), Centre::Screen},
    {"TfrmSottoscorta", "imgMagazzino", "frmMagazzino", "cmdSottoscorta", QSize(1000, 600), Centre::Screen},
    {"TfrmGiacenza", "imgMagazzino", "frmMagazzino", "btnSottrai", QSize(), Centre::Screen},
    {"TfrmImportaMagazzino", "imgFatture", "frmFatture", "impMag01", QSize(1000, 680), Centre::Screen},
    {"TfrmStampaPre", "imgPreventivi", "frmPreventivi", "cmdStampa", QSize(364, 287), Centre::Editor},
    {"TfrmStampaRic", "imgRicevute", "frmRicevute", "cmdStampa", QSize(364, 287), Centre::Editor},
    {"TfrmStampaFat", "imgFatture", "frmFatture", "cmdStampa", QSize(364, 287), Centre::Editor},
};

void PrintTo(const FixedWindow &window, std::ostream *os)
{
    *os << window.dialogClass;
}

// How far the centre of the window's client area lies from the centre of area; offscreen there is no frame.
QPoint offCentre(const QWidget &window, const QRect &area)
{
    return window.geometry().center() - area.center();
}

std::string pointText(const QPoint &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()).toStdString();
}

class WindowFrame : public ProgramTest<::testing::TestWithParam<FixedWindow>>
{
protected:
    void SetUp() override
    {
        svc.setLenient(true);
        startLoggedIn(QDateTime(QDate(2031, 3, 7), QTime(8, 5, 9)));
    }
};

} // namespace

TEST_P(WindowFrame, HasNoWindowButtonsAFixedSizeAndItsPlaceAtEveryShowing)
{
    const FixedWindow &row = GetParam();
    click(form("frmAvvio"), QLatin1String(row.tile));
    QWidget *editor = form(row.editor);
    ASSERT_TRUE(editor->isVisible());
    if (forms::control(editor, QStringLiteral("btnApri")))
        click(editor, QStringLiteral("btnApri")); // the year's documents, so the card and its buttons show
    editor->showNormal();
    editor->setGeometry(QRect(QPoint(20, 30), editor->minimumSize().expandedTo(QSize(900, 600))));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_NE(editor->geometry().center(), screen.center());
    const QRect area = row.centre == Centre::Screen ? screen : editor->geometry();

    const QStringList opened =
        withDialog([&] { click(editor, QLatin1String(row.button)); },
                   [&](QDialog &d) {
                       const Qt::WindowFlags flags = d.windowFlags();
                       EXPECT_EQ(d.windowType(), Qt::Dialog);
                       EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint));
                       EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));

                       EXPECT_EQ(d.minimumSize(), d.maximumSize());
                       EXPECT_EQ(d.size(), d.minimumSize());
                       if (!row.size.isEmpty())
                           EXPECT_EQ(d.size(), row.size);

                       EXPECT_LE(offCentre(d, area).manhattanLength(), 1) << pointText(offCentre(d, area));
                       // Moved away and shown again: back in its place.
                       d.hide();
                       d.move(area.topLeft() + QPoint(7, 9));
                       d.show();
                       EXPECT_LE(offCentre(d, area).manhattanLength(), 1)
                           << "shown again " << pointText(offCentre(d, area));
                   });
    EXPECT_EQ(opened, QStringList{QLatin1String(row.dialogClass)});
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowFrame, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<FixedWindow> &info) {
                             return std::string(info.param.dialogClass);
                         });
