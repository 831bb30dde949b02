#pragma once
// When the user pressed, against what the window showed then. A window whose content changes while the user is
// working on it (a search's list taking the place of its criteria and stop button, a list that closes on a double
// click and uncovers the window below) gets presses that were meant for what was there before: the window system
// queues them while the program is busy and hands them over late. These watches keep such presses from reaching
// what the window shows now.
#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

class QEvent;
class QMouseEvent;
class QWidget;
class QWindow;

namespace presses {

// A double click that closes its window (the pick of a list) ends the user's click series there. The presses
// of the same series that follow it (a quick click to select, then a double click, is three presses) reach
// the window uncovered below only after the list has gone: they are not meant for it, so they never give the
// focus to the box that lies there, tick a check box or press a button. A press later than the double-click
// time, or away from the spot, is a new click and goes through. Called with the double click that picked.
void endClickSeries(const QEvent *doubleClick);

// A press a watch has dropped: its release, and the moves made while its button is still down, go with it.
class DroppedPress
{
public:
    void dropped() { down_ = true; }
    bool isDown() const { return down_; }
    // Whether a release or a move belongs to the dropped press, and so is dropped too.
    bool takes(const QMouseEvent *mouse);

private:
    bool down_ = false;
};

// A window about to show new content (a search's list where its criteria and stop button were). From its making
// until onScreen() every press the window gets is held, with its release, its moves and the double click it
// begins: none can be judged before the program knows when the new content reached the screen. onScreen(at)
// says so, `at` being the window system's clock once the content was drawn. The presses held, and those that
// come in the next two seconds, are then judged by when they were made: one made by `at` is dropped with the
// rest of its click (the double click it began too, whose second press, when made after, goes in as the plain
// press it is); one made after it goes in, in its turn. With no clock to read (`at` unset), the presses held and
// those already queued are dropped. The watch belongs to the window and ends when the window hides, or after
// ten seconds if the new content is never told on screen (what it holds is dropped then).
class ContentChange : public QObject
{
public:
    explicit ContentChange(QWidget *window);
    ~ContentChange() override;

    void onScreen(std::optional<quint64> at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the event, made before the content was on screen, is dropped.
    bool drop(const QMouseEvent *mouse);
    bool madeBefore(const QMouseEvent *mouse) const;
    static bool madeBy(quint64 stamp, quint64 shownAt);
    bool beganBefore() const;
    void deliver(QEvent *event);
    void end();

    QPointer<QWindow> window_;
    bool waiting_ = true; // until onScreen
    std::optional<quint64> shownAt_;
    std::vector<std::unique_ptr<QEvent>> held_; // while waiting, in the order they came
    std::optional<quint64> lastPress_;          // the stamps of the last two presses the window got since the change
    std::optional<quint64> previousPress_;
    DroppedPress dropped_;
    bool forwarding_ = false; // handing the window an event of its own
    bool ended_ = false;
};

} // namespace presses
