#include "reports/Satellites.h"
#include "common/Forms.h"
#include "common/Text.h"
#include "reports/ExpAllegati.h"
#include "reports/ReportTypes.h"
#include "reports/StampaAllegato.h"
#include "reports/TrovaAllegato.h"
#include <QEvent>

namespace reports {

QDialog *newTrovaAllegato(int type, QWidget *owner)
{
    switch (type) {
    case 1:
        return new TfrmTrovaAllegatoII(owner);
    case 2:
        return new TfrmTrovaAllegatoIII(owner);
    case 3:
        return new TfrmTrovaAllegatoIV(owner);
    case 4:
        return new TfrmTrovaAllegatoV(owner);
    default:
        return nullptr;
    }
}

QDialog *newExpAllegati(int type, QWidget *owner)
{
    switch (type) {
    case 1:
        return new TfrmExpAllegatiII(owner);
    case 2:
        return new TfrmExpAllegatiIII(owner);
    case 3:
        return new TfrmExpAllegatiIV(owner);
    case 4:
        return new TfrmExpAllegatiV(owner);
    default:
        return nullptr;
    }
}

QDialog *newStampaAllegato(int type, QWidget *owner)
{
    switch (type) {
    case 1:
        return new TfrmStampaAllegatoII(owner);
    case 2:
        return new TfrmStampaAllegatoIII(owner);
    case 3:
        return new TfrmStampaAllegatoIV(owner);
    case 4:
        return new TfrmStampaAllegatoV(owner);
    default:
        return nullptr;
    }
}

namespace satellite {

namespace {
class EventWatcher : public QObject
{
public:
    EventWatcher(QWidget *w, QEvent::Type type, std::function<void()> action)
        : QObject(w), type_(type), action_(std::move(action))
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type_)
            action_();
        return false;
    }

private:
    QEvent::Type type_;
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
    w->installEventFilter(new EventWatcher(w, QEvent::FocusOut, std::move(action)));
}

} // namespace satellite
} // namespace reports
