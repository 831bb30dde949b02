/*
 * Creates the finder, export and print dialogs from a report type number, and gives them helpers
 * to reach that type's editor. newOfType maps the numbers 1 to 4 onto four concrete classes. The
 * satellite helpers find the editor's start-up instance by its editorName, read the archive path
 * it shows, and attach an action to the moment a control is left.
 */
#include "reports/Satellites.h"
#include "common/FormHelpers.h"
#include "common/Forms.h"
#include "common/Text.h"
#include "reports/ExpAllegati.h"
#include "reports/ReportTypes.h"
#include "reports/StampaAllegato.h"
#include "reports/TrovaAllegato.h"
#include <QEvent>

namespace reports {

namespace {
// One class per type, in the order of the types 1..4 (Annex II..V); nullptr for any other type.
template <typename II, typename III, typename IV, typename V> QDialog *newOfType(int type, QWidget *owner)
{
    // Any number outside 1..4 yields nullptr, so each caller has to check the result before using
    // it.
    switch (type) {
    case 1:
        return new II(owner);
    case 2:
        return new III(owner);
    case 3:
        return new IV(owner);
    case 4:
        return new V(owner);
    default:
        return nullptr;
    }
}
} // namespace

QDialog *newTrovaAllegato(int type, QWidget *owner)
{
    return newOfType<TfrmTrovaAllegatoII, TfrmTrovaAllegatoIII, TfrmTrovaAllegatoIV, TfrmTrovaAllegatoV>(type, owner);
}

QDialog *newExpAllegati(int type, QWidget *owner)
{
    return newOfType<TfrmExpAllegatiII, TfrmExpAllegatiIII, TfrmExpAllegatiIV, TfrmExpAllegatiV>(type, owner);
}

QDialog *newStampaAllegato(int type, QWidget *owner)
{
    return newOfType<TfrmStampaAllegatoII, TfrmStampaAllegatoIII, TfrmStampaAllegatoIV, TfrmStampaAllegatoV>(type,
                                                                                                             owner);
}

namespace satellite {

namespace {
class LeaveWatcher : public QObject
{
public:
    // The watcher is parented to the watched widget, so it is destroyed with that widget and needs
    // no separate owner.
    LeaveWatcher(QWidget *w, std::function<void()> action) : QObject(w), action_(std::move(action)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (formhelpers::isLeave(watched, event))
            action_();
        // Always returns false, so the event still reaches the widget and the action only observes
        // the leave.
        return false;
    }

private:
    std::function<void()> action_;
};
} // namespace

QWidget *editorOf(const ReportType &type)
{
    return forms::module(type.editorName);
}

QString archivePathOf(const ReportType &type)
{
    return text::trim(forms::controlText(editorOf(type), QStringLiteral("lblFile")));
}

void onLeave(QWidget *w, std::function<void()> action)
{
    w->installEventFilter(new LeaveWatcher(w, std::move(action)));
}

} // namespace satellite
} // namespace reports
