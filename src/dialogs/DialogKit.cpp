/*
 * Creates the controls and event helpers the dialogs share: widgets placed at fixed pixel geometry
 * with an object name and font, palette-based text colours, and two event filters that turn one
 * widget's mouse or key events into signals or std::function hooks. setupFrame installs a filter
 * that swallows Escape presses reaching the dialog, and escapePresses adds a window shortcut that
 * clicks a chosen button instead. buildCheckFrame chains these calls into the fixed layout of the
 * check dialogs, and showAnswer hands a check's answer to the services warning or notice.
 */
#include "dialogs/DialogKit.h"
#include "common/FormHelpers.h"
#include "common/Services.h"
#include "dialogs/Art.h"
#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>

namespace dialogkit {

QFont makeFont(const QString &family, int pixelSize, bool bold, bool underline)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

namespace {
// Escape, which a dialog would take as a rejection, does nothing unless the dialog names a button for it
// (escapePresses), so a stray key never drops what the user typed.
class NoEscape : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true stops the press before QDialog's own key handling; Escape releases and
        // every other event pass on.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void setupFrame(QDialog *dialog, const QString &caption, QSize client)
{
    dialog->installEventFilter(new NoEscape(dialog));
    dialog->setWindowTitle(caption);
    windowplacement::fixedFrame(dialog, client);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    // Plain text, so characters that look like markup are shown literally.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    l->setFont(font);
    return l;
}

QLabel *picture(QWidget *parent, const QString &name, const QPixmap &pixmap, const QRect &geometry)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    // A pixmap smaller than the geometry sits centred in it rather than at the top-left corner.
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(pixmap);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(makeFont(QStringLiteral("Tahoma"), 13));
    return b;
}

QLineEdit *edit(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    e->setFont(font);
    return e;
}

QLabel *link(QWidget *parent, const QString &name, const QString &text, const QRect &geometry, const QFont &font)
{
    // Only the cursor and colour are added; an underline comes from the font the caller passes, as
    // with makeFont(..., true).
    QLabel *l = label(parent, name, text, geometry, font);
    l->setCursor(Qt::PointingHandCursor);
    setTextColour(l, kBluScuro);
    return l;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    // Setting both WindowText, which labels draw with, and Text, which edits draw with, lets one
    // call recolour either kind; textColour reads WindowText back.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);
}

QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

Clicks::Clicks(QWidget *widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

Clicks *Clicks::on(QWidget *widget)
{
    // Looking only at direct children keeps one Clicks per widget, so a second call returns the
    // same object instead of installing another filter.
    if (auto *existing = widget->findChild<Clicks *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new Clicks(widget);
}

bool Clicks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the left button counts; other buttons return false and reach the widget untouched,
        // while left press and release are consumed.
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            emit pressed();
        } else {
            emit released();
            auto *widget = qobject_cast<QWidget *>(watched);
            // clicked needs the release point inside the widget's own rect: pressing on a link and
            // dragging off before releasing emits pressed and released but no clicked.
            if (widget && widget->rect().contains(mouse->position().toPoint()))
                emit clicked();
        }
        return true;
    }
    return false;
}

KeyHooks::KeyHooks(QWidget *widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

KeyHooks *KeyHooks::on(QWidget *widget)
{
    if (auto *existing = widget->findChild<KeyHooks *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new KeyHooks(widget);
}

void KeyHooks::detachAll(QWidget *root)
{
    // findChildren searches all descendants; the filters stay installed, but with empty functions
    // they call nothing and swallow nothing.
    for (KeyHooks *hooks : root->findChildren<KeyHooks *>()) {
        hooks->keyDown = nullptr;
        hooks->keyUp = nullptr;
        hooks->exit = nullptr;
    }
}

bool KeyHooks::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Without a keyDown hook the key passes; with one, its return value decides whether the
        // edit receives the key.
        return keyDown && keyDown(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        if (keyUp)
            keyUp(static_cast<QKeyEvent *>(event));
        return false;
    case QEvent::FocusOut:
        // exit runs only for the focus-out events formhelpers::isLeave accepts; the event itself
        // always goes on to the edit.
        if (exit && formhelpers::isLeave(watched, event))
            exit();
        return false;
    default:
        return false;
    }
}

bool isReturn(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void escapePresses(QDialog *dialog, QAbstractButton *button)
{
    // A shortcut of the window, so Escape works from every control, the number boxes whose key filter
    // drops it included, and does exactly what the button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), dialog);
    // The connection ends when the button is destroyed, and Escape does nothing while the button
    // is disabled.
    QObject::connect(escape, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

CheckFrame buildCheckFrame(QDialog *dialog, const QString &caption, QSize client, const QString &editName,
                           const QString &titolo, const QString &argomento)
{
    setupFrame(dialog, caption, client);
    // Example with a 400 by 260 client: banner 400x64, title at y 86 and edit at y 114, both 360
    // wide, buttons at y 202 with x 72 and 208, leaving a 16-pixel gap centred on x 200.
    const int w = client.width();
    const int h = client.height();
    CheckFrame f;
    f.imgLogo = picture(dialog, QStringLiteral("imgLogo"), art::banner(QSize(w, 64), argomento), QRect(0, 0, w, 64));
    f.lblTitolo = label(dialog, QStringLiteral("lblTitolo"), titolo, QRect(20, 86, w - 40, 20),
                        makeFont(QStringLiteral("Arial"), 12));
    f.edit = edit(dialog, editName, QRect(20, 114, w - 40, 44), makeFont(QStringLiteral("Courier New"), 20, true));
    const int by = h - 58;
    f.btnControlla =
        button(dialog, QStringLiteral("btnControlla"), QStringLiteral("Controlla"), QRect(w / 2 - 128, by, 120, 34));
    f.btnChiudi = button(dialog, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(w / 2 + 8, by, 120, 34));
    escapePresses(dialog, f.btnChiudi);
    return f;
}

void showAnswer(const checks::Answer &answer)
{
    // Kind::None shows nothing, so a check with nothing to say stays silent.
    switch (answer.kind) {
    case checks::Answer::Kind::Warning:
        services().warning(answer.text);
        break;
    case checks::Answer::Kind::Notice:
        services().notice(answer.text);
        break;
    case checks::Answer::Kind::None:
        break;
    }
}

} // namespace dialogkit
