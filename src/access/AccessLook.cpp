/*
 * Builds the shared look of the login and change-password windows. setupWindow fixes the size and
 * background. The add helpers place the header, texts, masked entries, buttons and a hidden memory
 * label in client coordinates. addFrame must run after all of them: it shifts every direct child
 * present at that moment below the caption band and border and enlarges the window around them.
 * The caption band follows the window title, and a left press on it drags the frameless window.
 */
#include "access/AccessLook.h"
#include "common/Pictures.h"
#include "common/WindowPlacement.h"
#include <QMouseEvent>
#include <QWindow>

namespace accesslook {

void setupWindow(QWidget *form, const QString &caption, int width, int height)
{
    form->setWindowTitle(caption);
    // Frameless, so the window system draws no buttons or title bar; addFrame supplies the caption
    // band and border instead.
    form->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    form->setFixedSize(width, height);
    form->setAutoFillBackground(true);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(0xf4, 0xf7, 0xfb));
    form->setPalette(palette);
}

namespace {

// The caption band: the window's caption, and a press on it moves the window as a title bar does.
class CaptionBand : public QLabel
{
public:
    explicit CaptionBand(QWidget *form) : QLabel(form->windowTitle(), form)
    {
        setObjectName(QStringLiteral("panTitolo"));
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(13);
        font.setBold(true);
        setFont(font);
        setStyleSheet(QStringLiteral("background: #173f66; color: white; padding-left: 6px;"));
        // Keeps the band's text in step with any later setWindowTitle call on the form.
        QObject::connect(form, &QWidget::windowTitleChanged, this, &QLabel::setText);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // startSystemMove hands the drag to the window system; it needs a native window handle, so
        // the move is skipped when there is none yet.
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
        QLabel::mousePressEvent(event);
    }
};

} // namespace

void addFrame(QWidget *form)
{
    constexpr int border = 1;
    const QSize client = form->size();
    // Only the direct children existing now are moved; the band and edge created below are placed
    // straight in final coordinates. Example: with border 1 and caption 26, a control at (16,112)
    // moves to (17,139).
    for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(border, border + kCaptionHeight));
    // Example: a client of 434x371 becomes 436x399.
    form->setFixedSize(client.width() + 2 * border, client.height() + kCaptionHeight + 2 * border);
    auto *band = new CaptionBand(form);
    band->setGeometry(border, border, client.width(), kCaptionHeight);
    // Drawn over everything, mouse clicks pass through it.
    auto *edge = new QFrame(form);
    edge->setObjectName(QStringLiteral("shpBordo"));
    edge->setGeometry(form->rect());
    edge->setStyleSheet(QStringLiteral("#shpBordo { border: 1px solid #173f66; background: transparent; }"));
    edge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Raised so the border line stays above every child that overlaps the window's edge.
    edge->raise();
}

void centreOnScreen(QWidget *form)
{
    windowplacement::centreOnScreen(form);
}

void addHeader(QWidget *form, const QString &sidePictureName, const QString &sidePicture, const QRect &sideGeometry)
{
    auto *band = new QFrame(form);
    band->setObjectName(QStringLiteral("bkgIntestazione"));
    // The band is 100 px tall across the full width, so the forms place their first texts below
    // it, at y 112.
    band->setGeometry(0, 0, form->width(), 100);
    band->setStyleSheet(QStringLiteral("#bkgIntestazione { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                       "stop:0 #173f66, stop:1 #2a6fa8); }"));
    pictures::addPicture(form, QStringLiteral("imgLogo"), QStringLiteral(":/shell/login/logo.svg"),
                         QRect(18, 18, 64, 64));
    pictures::addPicture(form, QStringLiteral("imgTitolo"), QStringLiteral(":/shell/login/titolo.svg"),
                         QRect(94, 20, 320, 60));
    pictures::addPicture(form, sidePictureName, sidePicture, sideGeometry);
}

QLabel *addText(QWidget *form, const QString &name, const QString &text, int y, bool crimson)
{
    auto *label = new QLabel(text, form);
    label->setObjectName(name);
    // Leaves a 16 px margin on each side of the client width.
    label->setGeometry(16, y, form->width() - 32, 22);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    label->setFont(font);
    label->setStyleSheet(crimson ? QStringLiteral("color: #dc143c;") : QStringLiteral("color: #1b2a3a;"));
    return label;
}

QLineEdit *addEntry(QWidget *form, const QString &name, const QString &highlightName, const QRect &geometry)
{
    auto *highlight = new QFrame(form);
    highlight->setObjectName(highlightName);
    // Four pixels larger on every side, and created before the entry so it lies behind it in
    // stacking order and shows as a yellow rim.
    highlight->setGeometry(geometry.adjusted(-4, -4, 4, 4));
    highlight->setStyleSheet(QStringLiteral("background: #ffe600; border-radius: 4px;"));
    highlight->hide();
    auto *entry = new QLineEdit(form);
    entry->setObjectName(name);
    entry->setGeometry(geometry);
    entry->setEchoMode(QLineEdit::Password);
    entry->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    return entry;
}

QPushButton *addButton(QWidget *form, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, form);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Not auto-default, so Return never presses this button; the forms use Return only to move
    // focus.
    button->setAutoDefault(false);
    return button;
}

QLabel *addMemory(QWidget *form)
{
    auto *memory = new QLabel(form);
    memory->setObjectName(QStringLiteral("lblMemory"));
    // Kept hidden: it is a place for the form to hold text, not something shown to the user.
    memory->hide();
    return memory;
}

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace accesslook
