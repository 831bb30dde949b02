#include "common/Presses.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <utility>

namespace presses {

namespace {

// The presses left of a click series whose double click closed its window (endClickSeries). They are dropped
// where the platform hands them to a window, since the window gives the focus to the control under a press
// before any filter of that control sees it. A press belongs to the series when it comes within the
// double-click time of the press before it and near the same spot, as the platform counts clicks; its release
// and the moves while it is held go with it. Anything else (a later or distant press, a move away, a key) ends
// the series, and so does a short wait.
class ClickSeriesEnd : public QObject
{
public:
    explicit ClickSeriesEnd(const QMouseEvent *doubleClick)
        : QObject(QCoreApplication::instance()), spot_(doubleClick->globalPosition()), last_(doubleClick->timestamp())
    {
        QCoreApplication::instance()->installEventFilter(this);
        // A series is over long before this; the next event of the user's ends it sooner anyway.
        constexpr int kLongestMs = 5000;
        QTimer::singleShot(kLongestMs, this, [this] { finish(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            finish();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        if (!watched->isWindowType())
            return false;
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        const QPointF moved = mouse->globalPosition() - spot_;
        const bool near = std::abs(moved.x()) <= distance && std::abs(moved.y()) <= distance;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // Timestamps only grow: one earlier than the last press (or a wrapped clock) is no part of it.
            const ulong since = mouse->timestamp() - last_;
            const auto interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            if (!near || mouse->timestamp() < last_ || since > interval) {
                finish();
                return false;
            }
            if (event->type() == QEvent::MouseButtonPress)
                last_ = mouse->timestamp();
            dropped_.dropped();
            return true;
        }
        case QEvent::MouseButtonRelease:
            return dropped_.takes(mouse);
        default: // a move
            if (dropped_.takes(mouse))
                return true;
            if (!near)
                finish();
            return false;
        }
    }

private:
    void finish()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }

    QPointF spot_;
    ulong last_; // the time of the series' last press
    DroppedPress dropped_;
};

} // namespace

bool DroppedPress::takes(const QMouseEvent *mouse)
{
    if (!down_)
        return false;
    if (mouse->type() == QEvent::MouseButtonRelease)
        down_ = mouse->buttons() != Qt::NoButton;
    return true;
}

void endClickSeries(const QEvent *doubleClick)
{
    if (doubleClick && doubleClick->type() == QEvent::MouseButtonDblClick && QCoreApplication::instance())
        new ClickSeriesEnd(static_cast<const QMouseEvent *>(doubleClick));
}

ContentChange::ContentChange(QWidget *window) : QObject(window), window_(window->windowHandle())
{
    QCoreApplication::instance()->installEventFilter(this);
    // The new content is told on screen within moments of its drawing; a watch never told ends anyway.
    constexpr int kLongestWaitMs = 10000;
    QTimer::singleShot(kLongestWaitMs, this, [this] {
        if (waiting_)
            onScreen(std::nullopt);
    });
}

ContentChange::~ContentChange() = default;

void ContentChange::onScreen(std::optional<quint64> at)
{
    if (!waiting_)
        return;
    waiting_ = false;
    shownAt_ = at;
    // The presses held are judged as if they came now, in the order they came.
    const std::vector<std::unique_ptr<QEvent>> held = std::exchange(held_, {});
    for (const std::unique_ptr<QEvent> &event : held) {
        if (ended_) // a press taken has closed the window
            return;
        if (!drop(static_cast<const QMouseEvent *>(event.get())))
            deliver(event.get());
    }
    if (ended_)
        return;
    if (!shownAt_) {
        // Without a clock, the presses already queued are the ones made before.
        QCoreApplication::processEvents();
        end();
        return;
    }
    // The presses queued come at once; the while only bounds a clock read wrong.
    constexpr int kJudgedMs = 2000;
    QTimer::singleShot(kJudgedMs, this, [this] { end(); });
}

bool ContentChange::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_ || forwarding_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (waiting_) {
            held_.emplace_back(event->clone());
            return true;
        }
        return drop(static_cast<const QMouseEvent *>(event));
    case QEvent::Hide:
        end();
        return false;
    default:
        return false;
    }
}

bool ContentChange::drop(const QMouseEvent *mouse)
{
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
        previousPress_ = std::exchange(lastPress_, mouse->timestamp());
        if (!madeBefore(mouse))
            return false;
        dropped_.dropped();
        return true;
    case QEvent::MouseButtonDblClick:
        // Its second press came just before: the click series began with the one before.
        if (!beganBefore())
            return false;
        // The window's controls get the double click in place of its second press: one made once the content was
        // on screen still goes in, as the plain press it is.
        if (!dropped_.isDown()) {
            QMouseEvent press(QEvent::MouseButtonPress, mouse->position(), mouse->scenePosition(),
                              mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                              mouse->pointingDevice());
            press.setTimestamp(mouse->timestamp());
            deliver(&press);
        }
        return true;
    default: // a release or a move
        return dropped_.takes(mouse);
    }
}

bool ContentChange::madeBefore(const QMouseEvent *mouse) const
{
    // A press with no stamp cannot be judged by one.
    return !shownAt_ || (mouse->timestamp() != 0 && madeBy(mouse->timestamp(), *shownAt_));
}

// The window system's clock counts whole milliseconds: a press of the millisecond the new content reached the
// screen in may have been made before it, so it is taken as made before.
bool ContentChange::madeBy(quint64 stamp, quint64 shownAt)
{
    return stamp <= shownAt;
}

// The double click's first press was made before the change: dropped here, or taken by the window before this
// watch began, while it still showed what it showed before.
bool ContentChange::beganBefore() const
{
    return !shownAt_ || !previousPress_ || (*previousPress_ != 0 && madeBy(*previousPress_, *shownAt_));
}

void ContentChange::deliver(QEvent *event)
{
    if (!window_)
        return;
    forwarding_ = true;
    QCoreApplication::sendEvent(window_, event);
    forwarding_ = false;
}

void ContentChange::end()
{
    if (std::exchange(ended_, true))
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    held_.clear();
    deleteLater();
}

} // namespace presses
