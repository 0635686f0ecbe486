// The set-up: window geometry, the disk count, moon and clocks, and the
// start position of the towers.

#include "core/form_layout.h"
#include "core/platform.h"
#include "game/state.h"
#include "game/thanoi.h"

void Thanoi::FormCreate() {
    // Both boxes are converted before anything changes, so that a text that
    // is not an integer leaves the game, the window and the picture as they
    // were.
    std::int32_t count = TextToInt(edtTower.Text());
    TextToInt(edtDelay.Text());

    SetWindowPos(windowLeft, windowTop);
    game.bandHeight = 120;
    game.fieldHeight = playfieldHeight;
    SetClientHeight(game.fieldHeight);
    game.fieldWidth = playfieldWidth;
    SetClientWidth(game.fieldWidth);
    pnlMain.SetHeight(panelHeight);
    pnlMain.SetTop(game.fieldHeight - panelHeight);
    pnlMain.SetWidth(game.fieldWidth - 1);
    game.moonLimit = game.fieldWidth;
    game.diskUnit = 8;
    game.diskHeight = 16;
    game.moonDiv = 4;
    if (count > 7) {
        game.diskUnit = 6;
        game.moonDiv = 6;
    }
    if (count > maxDisks) {
        count = maxDisks;
        edtTower.SetText(IntToText(maxDisks));
    }
    game.dan = count;
    game.colWidth = game.fieldWidth / 3;
    game.stackTop = game.fieldHeight - game.bandHeight - game.dan * game.diskHeight;
    game.moonX = 10;
    game.moonPrevX = 10;
    game.moonStep = 0;
    game.moonSize = 32;
    MTimer.SetInterval(timerInterval);
    game.hours = 0;
    game.minutes = 0;
    game.seconds = 0;
    PTimer.SetInterval(timerInterval);
    game.startTick = GetTickCount();
    game.delayCount = 800;
    game.bgColor = clNavy;
    canvas.SetPenColor(game.bgColor);
    init();
    game.playersGame = true;
    game.moonColor = clYellow;
    report({GameReport::Kind::newGame, game.dan, {}});
}

void Thanoi::init() {
    // The delay box is converted first, so that a text that is not an
    // integer leaves the towers as they were.
    const std::int32_t delay = TextToInt(edtDelay.Text());

    const int dan = game.dan;
    game.tops[1] = {1, game.stackTop};
    game.tops[2] = {dan + 1, game.stackTop + dan * game.diskHeight};
    game.tops[3] = game.tops[2];
    game.counts[1] = dan;
    game.counts[2] = 0;
    game.counts[3] = 0;
    for (int level = 0; level <= dan; ++level)
        game.stacks[level][1] = dan - level + 1;
    game.stacks[0][2] = dan + 1;
    game.stacks[0][3] = dan + 1;
    game.delayCount = delay;
    game.readyToPick = true;
    game.redrawDue = true;
    game.moves = 0;
}
