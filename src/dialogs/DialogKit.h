#pragma once
// What the shared dialogs have in common: the fixed frame, fonts by name, placed controls, clickable
// pictures and links, key hooks on an edit, and the frame of the check dialogs.
#include "common/WindowPlacement.h"
#include "dialogs/Checks.h"
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <functional>

class QAbstractButton;
class QKeyEvent;

namespace dialogkit {

inline const QColor kBluScuro(0x00, 0x00, 0x8B);
inline const QColor kArancio(0xFF, 0xA5, 0x00);
inline const QColor kCremisi(0xDC, 0x14, 0x3C);

// Sizes in pixels, as the screens were designed.
QFont makeFont(const QString &family, int pixelSize, bool bold = false, bool underline = false);

// Fixed single border, no window buttons, client area of the given size. Escape does nothing unless
// escapePresses names the button it presses (the dialog's "Chiudi" or "Annulla"), from any control.
void setupFrame(QDialog *dialog, const QString &caption, QSize client);
void escapePresses(QDialog *dialog, QAbstractButton *button);
using windowplacement::centreOnOwner;
using windowplacement::centreOnScreen;

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, const QFont &font);
QLabel *picture(QWidget *parent, const QString &name, const QPixmap &pixmap, const QRect &geometry);
QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);
QLineEdit *edit(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font);
// A link text: dark blue, underlined, pointing-hand cursor.
QLabel *link(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, const QFont &font);

void setTextColour(QWidget *widget, const QColor &colour);
QColor textColour(const QWidget *widget);

// Mouse events of a picture or label as signals: pressed and released with the left button, and
// clicked when it is released over the control.
class Clicks : public QObject
{
    Q_OBJECT
public:
    static Clicks *on(QWidget *widget);

signals:
    void pressed();
    void released();
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Clicks(QWidget *widget);
};

// A link and the picture beside it act as one control: the picture gets the link's pointing hand, and
// press, release and click of either go to the form's handlers.
template <class Form>
void connectLink(Form *form, QLabel *link, QLabel *picture, void (Form::*mouseDown)(), void (Form::*mouseUp)(),
                 void (Form::*click)())
{
    picture->setCursor(Qt::PointingHandCursor);
    for (QLabel *control : {link, picture}) {
        Clicks *clicks = Clicks::on(control);
        QObject::connect(clicks, &Clicks::pressed, form, mouseDown);
        QObject::connect(clicks, &Clicks::released, form, mouseUp);
        QObject::connect(clicks, &Clicks::clicked, form, click);
    }
}

// Key and focus hooks of an edit. keyDown returns true to swallow the key.
class KeyHooks : public QObject
{
    Q_OBJECT
public:
    static KeyHooks *on(QWidget *widget);
    // Drops the hooks of every edit below root. A dialog calls it from its destructor: the hooks call
    // into the dialog, and the focus leaves its edits only later, while Qt deletes the children.
    static void detachAll(QWidget *root);
    std::function<bool(QKeyEvent *)> keyDown;
    std::function<void(QKeyEvent *)> keyUp;
    std::function<void()> exit; // the leave rule: runs when the box is left (formhelpers::isLeave)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyHooks(QWidget *widget);
};

bool isReturn(const QKeyEvent *event);

// The frame of the check dialogs: header picture, instruction, the edit (Courier New 20 bold),
// "Controlla" and "Chiudi" (which Escape presses too).
struct CheckFrame {
    QLabel *imgLogo = nullptr;
    QLabel *lblTitolo = nullptr;
    QLineEdit *edit = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;
};
CheckFrame buildCheckFrame(QDialog *dialog, const QString &caption, QSize client, const QString &editName,
                           const QString &titolo, const QString &argomento);

// Shows what "Controlla" answered through the services seam (information or warning).
void showAnswer(const checks::Answer &answer);

} // namespace dialogkit
