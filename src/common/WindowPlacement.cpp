/*
 * Gives the program's fixed dialogs a frame that cannot be resized, and places a window by
 * centring its client area either on its screen or on its owner's window. When the owner is
 * missing or hidden, the window is centred on the screen instead.
 */
#include "common/WindowPlacement.h"
#include <QDialog>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace windowplacement {

void fixedFrame(QDialog *dialog, QSize client)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(client);
    dialog->setSizeGripEnabled(false);
}

namespace {
// setGeometry places the client area itself, where move() would place the frame once it is known.
void centreIn(QWidget *window, const QRect &area)
{
    QRect client(QPoint(0, 0), window->size());
    client.moveCenter(area.center());
    window->setGeometry(client);
}
} // namespace

void centreOnScreen(QWidget *window)
{
    // A window with no screen yet falls back to the primary screen. With no screen at all, the
    // window is left where it is.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        centreIn(window, screen->availableGeometry());
}

void centreOnOwner(QWidget *window)
{
    QWidget *owner = window->parentWidget();
    // The geometry of the owner's top-level window is used, so an owner nested inside another
    // window still centres on the whole window it sits in.
    if (owner && owner->isVisible())
        centreIn(window, owner->window()->geometry());
    else
        centreOnScreen(window);
}

} // namespace windowplacement
