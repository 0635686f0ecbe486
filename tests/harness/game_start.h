#pragma once
// The start of a fresh game, the same whatever front end shows it: the game
// variables and the star generator back at their process-start values, beeps
// recorded instead of played, the tick counter set by the test, and the
// window made by the front end's WindowMaker. The fixtures of the null front
// end (NullGame) and of the desktop (GameFixture) build on it.

#include "game/thanoi.h"
#include "harness/fake_clock.h"
#include "harness/recording_beeps.h"

#include <cstdint>
#include <memory>
#include <string>

// The set-up with the given disk count and delay text in the boxes, as the
// window's creation runs it.
void setUpGame(Thanoi& window, const std::string& count, const std::string& delay = "800");
// The same, then its start picture drawn by one animation tick.
void startGame(Thanoi& window, const std::string& count, const std::string& delay = "800");

// How far a fixture brings its window: made, so that the create event's
// set-up has run, or activated too, so that both set-ups have run.
enum class Start { created, activated };

class GameStart {
  public:
    // Resets the game, installs the recording sink and the fake clock
    // (starting at startTicks), and creates the window, which runs the
    // create event's set-up.
    GameStart(const WindowMaker& makeWindow, std::uint32_t startTicks);
    ~GameStart();
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    // The game's window as the game sees it, Thanoi; each front end's
    // fixture adds its own window beside it (nullWindow(), desktopWindow()).
    Thanoi& thanoi() { return *window_; }
    const Thanoi& thanoi() const { return *window_; }
    Thanoi* operator->() { return window_.get(); }
    void setUp(const std::string& count, const std::string& delay = "800");
    // The set-up and its start picture, and the beeps so far forgotten.
    void startGame(const std::string& count, const std::string& delay = "800");
    RecordingBeeps beeps;

  private:
    FakeClock clock_;
    BeepSink* previousSink_;
    std::unique_ptr<Thanoi> window_;
};
