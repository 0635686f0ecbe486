// The two clocks of the panel: the time of day and the time elapsed since
// the last set-up, refreshed once a second.

#include "core/platform.h"
#include "game/state.h"
#include "game/thanoi.h"

#include <cstdio>

void Thanoi::PTimerTimer() {
    watch();
    edtPT.SetText(game.elapsedText);
    edtNT.SetText(TimeOfDayText());
}

void Thanoi::watch() {
    // Unsigned difference: a wrap of the tick counter does no harm.
    const std::uint32_t elapsed = GetTickCount() - game.startTick;
    const std::uint32_t wholeMinutes = elapsed / 60000;
    // Each whole minute moves the start on by exactly a minute, so no time
    // is lost, however long the ticks were held up.
    game.startTick += wholeMinutes * 60000;
    game.seconds = static_cast<int>((elapsed - wholeMinutes * 60000) / 1000);
    const std::int64_t minutes = game.minutes + std::int64_t{wholeMinutes};
    game.hours += static_cast<int>(minutes / 60);
    game.minutes = static_cast<int>(minutes % 60);
    char text[40];
    std::snprintf(text, sizeof text, "%2.2d:%2.2d:%2.2d", game.hours, game.minutes, game.seconds);
    game.elapsedText = text;
}
