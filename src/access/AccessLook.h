#pragma once
// What the login and change-password windows share: their frame, header and fonts.
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace accesslook {

// Fixed window of the given client size, centred on the screen when shown. The controls are then placed
// in client coordinates, and addFrame finishes the window.
void setupWindow(QWidget *form, const QString &caption, int width, int height);
// No window buttons under any window manager: some (openbox among them) keep a close and a minimise button
// on every title bar they draw, so the window system draws no frame here. The form draws its own single
// border and a caption band showing the window's caption, by which the window is moved; the client area
// keeps its size below the band.
void addFrame(QWidget *form);
constexpr int kCaptionHeight = 26;
// The client area centred on the screen, in the same place each time the window is shown.
void centreOnScreen(QWidget *form);
// Header band with the logo and title pictures, and the picture on the left of the entries.
void addHeader(QWidget *form, const QString &sidePictureName, const QString &sidePicture, const QRect &sideGeometry);
QLabel *addText(QWidget *form, const QString &name, const QString &text, int y, bool crimson = false);
// A masked entry in Verdana 14 bold with its yellow focus rectangle behind it (hidden at rest).
QLineEdit *addEntry(QWidget *form, const QString &name, const QString &highlightName, const QRect &geometry);
QPushButton *addButton(QWidget *form, const QString &name, const QString &caption, const QRect &geometry);
// The hidden lblMemory of the form.
QLabel *addMemory(QWidget *form);

bool isReturn(int key); // Return or the keypad's Enter

// An entry's focus and key events, sent to the form's handlers named after the entry.
template <class Form>
void dispatchEntryEvent(Form *form, const QEvent *event, void (Form::*enter)(), void (Form::*exit)(),
                        void (Form::*keyDown)(int), void (Form::*keyUp)())
{
    switch (event->type()) {
    case QEvent::FocusIn:
        (form->*enter)();
        break;
    case QEvent::FocusOut:
        (form->*exit)();
        break;
    case QEvent::KeyPress:
        (form->*keyDown)(static_cast<const QKeyEvent *>(event)->key());
        break;
    case QEvent::KeyRelease:
        (form->*keyUp)();
        break;
    default:
        break;
    }
}

} // namespace accesslook
