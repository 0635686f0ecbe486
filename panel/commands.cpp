// The panel's spinners and buttons other than the solver's.

#include "core/platform.h"
#include "game/state.h"
#include "game/thanoi.h"

namespace {

// The disk-count spinners count from the count in play, not from the box, so
// a digit typed there and not yet applied is replaced. The new count goes
// into the box and the set-up takes it from there; when the set-up is
// refused (the delay box holds no integer), nothing changes: the game keeps
// its count along with everything else, and the box its text.
void setUpWithCount(Thanoi& form, int count) {
    const std::string before = form.edtTower.Text();
    form.edtTower.SetText(IntToText(count));
    try {
        form.FormCreate();
    } catch (const ConversionError&) {
        form.edtTower.SetText(before);
        throw;
    }
}

} // namespace

void Thanoi::SpnBtnDanDownClick() {
    setUpWithCount(*this, game.dan > 1 ? game.dan - 1 : game.dan);
}

void Thanoi::SpnBtnDanUpClick() {
    setUpWithCount(*this, game.dan < maxDisks ? game.dan + 1 : game.dan);
}

// The delay spinners change only the solver's pace and its box; at a bound
// the box is still rewritten, replacing any text typed there. The delay is
// kept twice on purpose: delayCount is the pace in force, set by the last
// set-up, solve or Enter, and the spinners step from it; the box is what the
// player reads and types, and the set-up and the solver read it back, so a
// delay typed there takes effect at the next Reset or solve, while a spin
// click replaces what was typed.
void Thanoi::SpnBtnDelayDownClick() {
    if (game.delayCount > 100)
        game.delayCount -= 100;
    edtDelay.SetText(IntToText(game.delayCount));
}

void Thanoi::SpnBtnDelayUpClick() {
    if (game.delayCount < 1000)
        game.delayCount += 100;
    edtDelay.SetText(IntToText(game.delayCount));
}

void Thanoi::BBResetClick() {
    FormCreate();
}

void Thanoi::btnExitClick() {
    Close();
}
