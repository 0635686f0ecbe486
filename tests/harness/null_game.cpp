/*
 * Runs the shared game start on a null window and pins the time of day.
 */
#include "harness/null_game.h"

#include "core/platform.h"

#include <string>

namespace {

std::string fixedTimeOfDay() {
    return nullTimeOfDay;
}

} // namespace

NullGame::NullGame(Start start, std::uint32_t startTicks)
    : GameStart(NullWindow::Make, startTicks) {
    // The base has already created the window, so the fixed time applies only from here on.
    SetTimeOfDaySource(fixedTimeOfDay);
    if (start == Start::activated)
        thanoi().WindowActivated();
}

NullGame::~NullGame() {
    SetTimeOfDaySource(nullptr);
}
