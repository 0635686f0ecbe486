// The panel's spinners and buttons other than the solver's.

#include "game/state.h"
#include "shell/platform.h"
#include "shell/thanoi.h"

void Thanoi::SpnBtnDanDownClick() {
    if (game.dan > 1)
        game.dan -= 1;
    edtTower.SetText(IntToText(game.dan));
    FormCreate();
}

void Thanoi::SpnBtnDanUpClick() {
    if (game.dan < maxDisks)
        game.dan += 1;
    edtTower.SetText(IntToText(game.dan));
    FormCreate();
}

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
