#pragma once
// The tests' tick counter: while a FakeClock lives, GetTickCount reads a
// count that only the test moves, so that no test waits for real time.

#include <cstdint>

// The fake count: set by the test, never moving by itself.
void setTicks(std::uint32_t ticks);
std::uint32_t ticks();

// Makes GetTickCount read the fake count, set to start, for as long as it
// lives; the real clock comes back after.
class FakeClock {
  public:
    explicit FakeClock(std::uint32_t start = 0);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
};
