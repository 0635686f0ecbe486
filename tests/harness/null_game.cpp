#include "harness/null_game.h"

#include "core/platform.h"

#include <string>

namespace {

std::string fixedTimeOfDay() {
    return nullTimeOfDay;
}

} // namespace

NullGame::NullGame(bool activate, std::uint32_t startTicks)
    : GameStart(NullWindow::Make, startTicks) {
    SetTimeOfDaySource(fixedTimeOfDay);
    if (activate)
        window().Activate();
}

NullGame::~NullGame() {
    SetTimeOfDaySource(nullptr);
}
