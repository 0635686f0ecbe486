/*
 * Feeds the platform's tick source from one process-wide count that moves only when setTicks is
 * called.
 */
#include "harness/fake_clock.h"

#include "core/platform.h"

namespace {

std::uint32_t fakeTicks = 0;

std::uint32_t readFakeTicks() {
    return fakeTicks;
}

} // namespace

void setTicks(std::uint32_t value) {
    fakeTicks = value;
}

std::uint32_t ticks() {
    return fakeTicks;
}

FakeClock::FakeClock(std::uint32_t start) {
    setTicks(start);
    SetTickSource(readFakeTicks);
}

FakeClock::~FakeClock() {
    // Null restores the real clock, not an earlier fake one.
    SetTickSource(nullptr);
}
