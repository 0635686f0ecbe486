#pragma once
// A fresh game on the null front end: the game variables and the star
// generator back at their process-start values, beeps recorded instead of
// played, the tick counter set by the caller and a fixed time of day.

#include "core/platform.h"
#include "core/thanoi.h"
#include "null/null_window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Collects the kinds of every beep, in order.
class RecordingBeeps : public BeepSink {
  public:
    void Play(unsigned kind) override { kinds.push_back(kind); }
    std::vector<unsigned> kinds;
};

// The tick counter that GetTickCount reads while a game is alive.
void setTicks(std::uint32_t ticks);
std::uint32_t ticks();

// The time of day that the clock box shows on the null front end.
inline constexpr const char* nullTimeOfDay = "12:34:56";

class NullGame {
  public:
    // Resets the game, installs the recording sink, the settable clock
    // (starting at startTicks) and the fixed time of day, creates the window
    // and, when activate is true, activates it so that both set-ups have run.
    explicit NullGame(bool activate = true, std::uint32_t startTicks = 1000);
    ~NullGame();
    NullGame(const NullGame&) = delete;
    NullGame& operator=(const NullGame&) = delete;

    Thanoi& win() { return *window_; }
    Thanoi* operator->() { return window_.get(); }
    NullWindow& window() { return nullWindowOf(*window_); }
    // The set-up with the given disk count and delay text in the boxes, as
    // the window's creation runs it.
    void setUp(const std::string& count, const std::string& delay = "800");
    // The same, then its start picture drawn by one animation tick and the
    // beeps so far forgotten.
    void startGame(const std::string& count, const std::string& delay = "800");
    RecordingBeeps beeps;

  private:
    BeepSink* previousSink_;
    std::unique_ptr<Thanoi> window_;
};
