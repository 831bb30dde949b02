#pragma once
// Presses the user made while a window was busy, reaching it late with the time they were made, and a list drawn
// as a large one is: its empty box first, its rows some turns of the event loop later.
#include "support/FakeServices.h"
#include "support/ListTesting.h"
#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace test {

// A click made on the window at `stamp` of the window system's clock, queued for the window as the platform queues
// it: the press (with its double click when asked) and the release.
inline void postClick(QWidget *form, QPoint at, quint64 stamp, bool doubleClick = false)
{
    QWindow *window = form->windowHandle();
    const QPointF global = form->mapToGlobal(QPointF(at));
    const auto post = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        auto *event = new QMouseEvent(type, QPointF(at), QPointF(at), global, Qt::LeftButton, buttons, Qt::NoModifier);
        event->setTimestamp(stamp);
        QCoreApplication::postEvent(window, event);
    };
    post(QEvent::MouseButtonPress, Qt::LeftButton);
    if (doubleClick)
        post(QEvent::MouseButtonDblClick, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, Qt::NoButton);
}

// The list is laid out a few rows a batch (fewer than it will hold), so that it is drawn as a list of many batches
// is: first its empty box, then, once the last batch is placed, its rows. The window system's clock reads boxAt while
// the box is drawn and rowsAt once the rows are; atRows runs as the rows are about to be drawn, so what it queues
// reaches the window after them.
class LateRows : public QObject
{
public:
    LateRows(QListView *list, FakeServices &svc, quint64 boxAt, quint64 rowsAt, std::function<void()> atRows,
             int rowsABatch = 1)
        : list_(list), svc_(svc), boxAt_(boxAt), rowsAt_(rowsAt), atRows_(std::move(atRows))
    {
        list->setBatchSize(rowsABatch);
        list->viewport()->installEventFilter(this);
    }
    bool boxDrawnFirst() const { return boxDrawn_ && rowsDrawn_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != list_->viewport() || event->type() != QEvent::Paint || rowsDrawn_ || rowCount(list_) == 0)
            return false;
        const QModelIndex first = list_->model()->index(0, 0);
        const QRect place = list_->visualRect(first);
        if (!place.isValid() || list_->indexAt(place.center()) != first) {
            boxDrawn_ = true;
            svc_.setInputTime(boxAt_);
            return false;
        }
        rowsDrawn_ = true;
        svc_.setInputTime(rowsAt_);
        atRows_();
        return false;
    }

private:
    QListView *list_;
    FakeServices &svc_;
    quint64 boxAt_;
    quint64 rowsAt_;
    std::function<void()> atRows_;
    bool boxDrawn_ = false;
    bool rowsDrawn_ = false;
};

} // namespace test
