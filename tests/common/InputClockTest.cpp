#include "common/InputClock.h"
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

struct ClockCase {
    const char *what;
    std::vector<std::pair<quint64, qint64>> seen; // stamp, when it came on our clock
    qint64 ourNow;
    std::optional<quint64> expected;
};

class InputClockReading : public ::testing::TestWithParam<ClockCase>
{
};

TEST_P(InputClockReading, IsOurClockLessTheQuickestEventsDifference)
{
    InputClock clock;
    for (const auto &[stamp, ourMs] : GetParam().seen)
        clock.seen(stamp, ourMs);
    EXPECT_EQ(clock.now(GetParam().ourNow), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputClockReading,
    ::testing::Values(ClockCase{"nothing seen yet", {}, 9000, std::nullopt},
                      ClockCase{"one event", {{1000, 5000}}, 5250, 1250},
                      // an event that waited while the program was busy says nothing new of the clocks
                      ClockCase{"a slow event after a quick one", {{1000, 5000}, {2000, 6120}}, 6200, 2200},
                      ClockCase{"a quick event after a slow one", {{1000, 5120}, {2000, 6000}}, 6200, 2200},
                      ClockCase{"events with no time are left out", {{0, 5000}, {1000, 5003}}, 5103, 1100},
                      // the window system's 32-bit count of milliseconds wrapped: read again from there
                      ClockCase{"a clock that went back", {{4294967000, 5000}, {100, 5400}}, 5500, 200},
                      ClockCase{"a clock far ahead of ours", {{900000, 5000}}, 5010, 900010}));

} // namespace
