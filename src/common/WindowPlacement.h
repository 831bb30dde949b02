#pragma once
// The frame of the program's fixed windows, and where such a window is placed each time it is shown.
#include <QSize>

class QDialog;
class QWidget;

namespace windowplacement {

// A single border and a title bar that asks the window manager for no button (close, minimise or maximise),
// around a client area of the given size that cannot be resized.
void fixedFrame(QDialog *dialog, QSize client);

// The client area centred on the screen's available area, in the same place at every showing: the window
// manager's frame is known only once a window has been shown, so a window centred by its frame would come
// back a title bar higher than it first opened.
void centreOnScreen(QWidget *window);
// The client area centred on the client area of the window that owns it; on the screen when the owner is
// not on screen.
void centreOnOwner(QWidget *window);

} // namespace windowplacement
