#include "common/InputClock.h"

void InputClock::seen(quint64 stamp, qint64 ourMs)
{
    if (stamp == 0)
        return;
    const qint64 apart = ourMs - qint64(stamp);
    // Starting again from a clock that went back reads the window system's time early by this event's lag
    // until a quicker event comes: presses are then let through rather than dropped.
    if (!apart_ || apart < *apart_ || apart > *apart_ + kClockWentBackMs)
        apart_ = apart;
}

std::optional<quint64> InputClock::now(qint64 ourMs) const
{
    if (!apart_ || ourMs < *apart_)
        return std::nullopt;
    return quint64(ourMs - *apart_);
}
