#pragma once
// The window system's clock, read from the time stamps of its input events. An event is stamped when it is
// made, on that clock, and reaches the program a little later, on ours: the smallest difference seen between
// our clock and the stamps (the quickest event's) is the best reading of how far the two clocks stand apart.
// The window system's "now" is then our clock less that difference: never later than the truth, and earlier
// by the quickest event's lag at most, a millisecond or so.
#include <QtGlobal>
#include <optional>

class InputClock
{
public:
    // An input event stamped `stamp` (milliseconds of the window system; 0: no time) came at `ourMs`
    // (milliseconds of a steady clock of ours).
    void seen(quint64 stamp, qint64 ourMs);
    // The window system's clock at ourMs; nullopt before any stamped event has come.
    std::optional<quint64> now(qint64 ourMs) const;

    // A lag this much larger than the quickest is no lag: the window system's clock went back (it counts
    // milliseconds in 32 bits, so it wraps every 49 days; a display server may restart).
    static constexpr qint64 kClockWentBackMs = 10000;

private:
    std::optional<qint64> apart_; // our clock less the window system's, at the quickest event seen
};
