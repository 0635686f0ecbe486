// The panel's spinners and buttons other than the solver's.

#include "core/platform.h"
#include "game/state.h"
#include "game/thanoi.h"

// The disk-count spinners count from the count in play, not from the box, so
// a digit typed there and not yet applied is replaced. The new count goes
// into the box and the set-up takes it from there; when the set-up is
// refused (the delay box holds no integer), the game keeps its count along
// with everything else, and the box holds the new count as if it were typed.
void Thanoi::SpnBtnDanDownClick() {
    edtTower.SetText(IntToText(game.dan > 1 ? game.dan - 1 : game.dan));
    FormCreate();
}

void Thanoi::SpnBtnDanUpClick() {
    edtTower.SetText(IntToText(game.dan < maxDisks ? game.dan + 1 : game.dan));
    FormCreate();
}

// The delay spinners change only the solver's pace and its box; at a bound
// the box is still rewritten, replacing any text typed there.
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
