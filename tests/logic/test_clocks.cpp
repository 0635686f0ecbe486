// The elapsed-time clock, counted from the tick source since the last
// set-up, and the time-of-day box filled from the front end's source. (How
// the time of day is written for each locale, and how the box shows it, are
// window tests.)

#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string elapsed(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// The tick source at the set-up, the milliseconds after it at which the
// clock ticks, and what it shows then.
struct ElapsedCase {
    const char* name;
    std::uint32_t start;
    std::vector<std::uint32_t> after;
    const char* shown;
};

const ElapsedCase elapsedCases[] = {
    {"first tick at once", 1000u, {0}, "00:00:00"},
    {"first tick just short of a second", 1000u, {999}, "00:00:00"},
    {"first tick a second on", 1000u, {1000}, "00:00:01"},
    {"just short of a minute", 1000u, {59999}, "00:00:59"},
    {"60 s", 1000u, {60000}, "00:01:00"},
    {"just short of 100 hours", 1000u, {359999999}, "99:59:59"},
    {"100 hours", 1000u, {360000000}, "100:00:00"},
    {"start reading 2^31", 0x80000000u, {1000, 2000, 3000}, "00:00:03"},
    {"start reading near the top", 0xFFFFF000u, {1000}, "00:00:01"},
    {"counter wraps between set-up and tick", 0xFFFFFED4u, {30500}, "00:00:30"},
    {"counter wraps between ticks", 0xFFFF0000u, {30000, 65535, 65536, 125000}, "00:02:05"},
    // Ticks held up, as by a long solve: the clock catches up in full.
    {"5-minute gap", 1000u, {1000, 2000, 302000}, "00:05:02"},
    {"gap across the hour", 1000u, {3540000, 7205000}, "02:00:05"},
    // The part of a second past a minute's end belongs to the next minute.
    {"fraction past a minute kept", 1000u, {60900, 120000}, "00:02:00"},
};

class ElapsedTime : public testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTime, Shown) {
    const ElapsedCase& c = GetParam();
    NullGame g(Start::activated, c.start);
    EXPECT_EQ(game.startTick, c.start);
    for (std::uint32_t ms : c.after) {
        setTicks(c.start + ms);
        g->PTimerTimer();
    }
    EXPECT_EQ(g->edtPT.Text(), c.shown);
    EXPECT_EQ(game.elapsedText, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ElapsedTime, testing::ValuesIn(elapsedCases));

// A tick about every second for three minutes, the counter wrapping on the
// way: every tick shows exactly the whole seconds since the set-up, however
// the ticks fall against the minute ends; exactly a second, a timer a hair
// fast, and one running late.
TEST(Clocks, SecondBySecondKeepsExactTime) {
    for (std::uint32_t interval : {1000u, 999u, 1010u}) {
        SCOPED_TRACE(interval);
        const std::uint32_t start = 0xFFFE0000u;
        NullGame g(Start::activated, start);
        for (std::uint32_t tick = 1; tick <= 180; ++tick) {
            setTicks(start + tick * interval);
            g->PTimerTimer();
            ASSERT_EQ(g->edtPT.Text(), elapsed(static_cast<int>(tick * interval / 1000)));
        }
    }
}

// Both boxes start empty; a clock tick fills the elapsed time and the time of
// day from the front end's source.
TEST(Clocks, EmptyUntilFirstTick) {
    NullGame g(Start::activated, 7000);
    EXPECT_EQ(g->edtPT.Text(), "");
    EXPECT_EQ(g->edtNT.Text(), "");
    setTicks(9500);
    g->PTimerTimer();
    EXPECT_EQ(g->edtPT.Text(), "00:00:02");
    EXPECT_EQ(g->edtNT.Text(), nullTimeOfDay);
}

} // namespace
