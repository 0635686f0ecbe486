#include "null/null_game.h"

#include "game/state.h"

namespace {

std::uint32_t fakeTicks = 0;

std::uint32_t readFakeTicks() {
    return fakeTicks;
}

std::string fixedTimeOfDay() {
    return nullTimeOfDay;
}

} // namespace

void setTicks(std::uint32_t value) {
    fakeTicks = value;
}

std::uint32_t ticks() {
    return fakeTicks;
}

NullGame::NullGame(bool activate, std::uint32_t startTicks) {
    game = GameState{};
    SetRandomSeed(0);
    setTicks(startTicks);
    SetTickSource(readFakeTicks);
    SetTimeOfDaySource(fixedTimeOfDay);
    previousSink_ = SetBeepSink(&beeps);
    window_ = std::make_unique<Thanoi>(NullWindow::Make);
    if (activate)
        window().Activate();
}

NullGame::~NullGame() {
    window_.reset();
    SetBeepSink(previousSink_);
    SetTimeOfDaySource(nullptr);
    SetTickSource(nullptr);
}

void NullGame::setUp(const std::string& count, const std::string& delay) {
    window_->edtTower.SetText(count);
    window_->edtDelay.SetText(delay);
    window_->FormCreate();
}

void NullGame::startGame(const std::string& count, const std::string& delay) {
    setUp(count, delay);
    window_->MTimerTimer();
    beeps.kinds.clear();
}
