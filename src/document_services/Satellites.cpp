/*
 * Finds a document kind's editor form through its registered name, reads the archive label from
 * it, and attaches leave handlers to widgets through a small event filter.
 */
#include "document_services/Satellites.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/Text.h"
#include <QEvent>
#include <QWidget>

namespace docservices {

namespace {
class LeaveWatcher : public QObject
{
public:
    // Parented to the watched widget, so it is deleted with it; returning false from the filter
    // lets every event still reach w.
    LeaveWatcher(QWidget *w, std::function<void()> action) : QObject(w), action_(std::move(action)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (formhelpers::isLeave(watched, event))
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};
} // namespace

QWidget *editorOf(const ServiceKind &kind)
{
    return forms::module(documentKindOf(kind).editorName);
}

QString archiveOf(const ServiceKind &kind)
{
    return text::trim(forms::controlText(editorOf(kind), QStringLiteral("lblFile")));
}

void onLeave(QWidget *w, std::function<void()> action)
{
    w->installEventFilter(new LeaveWatcher(w, std::move(action)));
}

} // namespace docservices
