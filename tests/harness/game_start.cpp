/*
 * Puts the global game state at a known start, builds a window on it, and offers the set-up with
 * or without the first animation tick.
 */
#include "harness/game_start.h"

#include "core/platform.h"
#include "game/state.h"

void setUpGame(Thanoi& window, const std::string& count, const std::string& delay) {
    window.edtTower.SetText(count);
    window.edtDelay.SetText(delay);
    window.FormCreate();
}

void startGame(Thanoi& window, const std::string& count, const std::string& delay) {
    setUpGame(window, count, delay);
    window.MTimerTimer();
}

GameStart::GameStart(const WindowMaker& makeWindow, std::uint32_t startTicks) : clock_(startTicks) {
    // State, seed and sink come before the window, because creating it already runs a set-up;
    // clock_ is running by then.
    game = GameState{};
    SetRandomSeed(0);
    previousSink_ = SetBeepSink(&beeps);
    window_ = std::make_unique<Thanoi>(makeWindow);
}

GameStart::~GameStart() {
    // The window goes while the recording sink and fake clock are still installed.
    window_.reset();
    SetBeepSink(previousSink_);
}

void GameStart::setUp(const std::string& count, const std::string& delay) {
    setUpGame(*window_, count, delay);
}

void GameStart::startGame(const std::string& count, const std::string& delay) {
    ::startGame(*window_, count, delay);
    beeps.kinds.clear();
}
