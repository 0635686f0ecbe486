#pragma once
// A fresh game on the null front end, with a fixed time of day: the logic
// tests' and the fuzzers' fixture.

#include "harness/game_start.h"
#include "null/null_window.h"

#include <cstdint>

// The time of day that the clock box shows on the null front end.
inline constexpr const char* nullTimeOfDay = "12:34:56";

class NullGame : public GameStart {
  public:
    // A fresh game (GameStart) in a null window, with the fixed time of day,
    // brought as far as start says.
    explicit NullGame(Start start = Start::activated, std::uint32_t startTicks = 1000);
    ~NullGame();

    NullWindow& nullWindow() { return nullWindowOf(thanoi()); }
};
