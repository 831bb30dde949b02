#pragma once
// The X server's word on when a window's drawing reached the screen. The server takes a program's requests in
// turn and draws each drawing as it takes it; right after a drawing the window asks it to note a change of one of
// the window's properties, and the server, taking that request once the drawing is done, stamps the change with
// its clock, the one it stamps input events with. However late the program gets to hear of it, that stamp is the
// moment the drawing was on screen.
#include <QAbstractNativeEventFilter>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWindow;

class DrawnNotices : public QAbstractNativeEventFilter
{
public:
    using Told = std::function<void(std::optional<quint64>)>;

    // Under X11, the notices of the program's connection; nullptr on other window systems.
    static std::unique_ptr<DrawnNotices> forX11();
    ~DrawnNotices() override;

    // Asked right after the window's drawing: told, from the event loop, when the server had done it. False when
    // the window has no X window to ask about.
    bool ask(QWindow *window, Told told);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Connection;
    explicit DrawnNotices(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> connection_;
    std::vector<std::pair<quint32, Told>> asked_; // X window -> who waits
};
