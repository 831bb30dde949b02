/*
 * Reports, through a queued callback, the X server time at which a window's earlier drawing
 * requests had been carried out. forX11 takes the program's xcb connection from Qt, interns the
 * property atom and installs the object as an application-wide native event filter. ask changes
 * that property on the window with a zero-length append, flushes, and queues the callback in
 * asked_. nativeEventFilter matches each PropertyNotify for that atom to the oldest waiting ask
 * for the same window. It posts the callback with the event's timestamp.
 */
#include "common/DrawnNotices.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// The property changed: one of the program's own, never read; appending nothing to it changes no value.
constexpr char kProperty[] = "_ORVANTIS_DRAWN";

} // namespace

// The connection is taken from Qt and is never disconnected here; property is the interned atom
// that every ask changes and every notify is matched on.
struct DrawnNotices::Connection {
    xcb_connection_t *xcb = nullptr;
    xcb_atom_t property = XCB_ATOM_NONE;
};

std::unique_ptr<DrawnNotices> DrawnNotices::forX11()
{
    // Without a QGuiApplication, or on a platform that is not X11, there is no xcb connection and
    // forX11 returns nullptr.
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *xcb = x11 ? x11->connection() : nullptr;
    if (!xcb)
        return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->xcb = xcb;
    // only_if_exists is 0, so the server creates the atom when it is missing; the reply is awaited
    // synchronously, and a null reply makes forX11 return nullptr.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 0, sizeof kProperty - 1, kProperty), nullptr);
    if (!reply)
        return nullptr;
    connection->property = reply->atom;
    // xcb allocates replies with malloc, so they are released with free.
    std::free(reply);
    std::unique_ptr<DrawnNotices> notices(new DrawnNotices(std::move(connection)));
    // The filter is installed before any ask can be made, so no notify for this property can
    // arrive unseen.
    QCoreApplication::instance()->installNativeEventFilter(notices.get());
    return notices;
}

DrawnNotices::DrawnNotices(std::unique_ptr<Connection> connection) : connection_(std::move(connection))
{
}

DrawnNotices::~DrawnNotices()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DrawnNotices::ask(QWindow *window, Told told)
{
    // Without a native platform window there is no X window whose property could change.
    if (!window || !window->handle())
        return false;
    const auto id = xcb_window_t(window->winId());
    xcb_change_property(connection_->xcb, XCB_PROP_MODE_APPEND, id, connection_->property, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    // Without a flush, the request could wait in xcb's output buffer, and the time the server
    // stamps would come later than the drawing.
    xcb_flush(connection_->xcb);
    // Entries are appended in the order of the asks, which is the order the server answers them
    // per window.
    asked_.emplace_back(id, std::move(told));
    return true;
}

bool DrawnNotices::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // Masking with 0x7f clears the top bit that the server sets on events delivered through
    // SendEvent.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
    if (notify->atom != connection_->property)
        return false;
    // The server notes the changes in the order it was asked for them: this one answers the window's oldest ask.
    const auto it =
        std::find_if(asked_.begin(), asked_.end(), [&](const auto &ask) { return ask.first == notify->window; });
    if (it != asked_.end()) {
        // Told from the event loop, not from within the window system's event.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [told = std::move(it->second), at = quint64(notify->time)] { told(at); },
            Qt::QueuedConnection);
        asked_.erase(it);
    }
    // Every notify for this property is consumed, even one with no waiting ask, so Qt never sees
    // these events.
    return true;
}
