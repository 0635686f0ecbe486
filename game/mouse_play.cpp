// Manual play: a left (or middle) press picks a tower's top disk, a right
// press puts the held disk down on a column, never on a smaller disk. What
// each press did is reported as it is decided.

#include "core/platform.h"
#include "game/columns.h"
#include "game/state.h"
#include "game/thanoi.h"

void Thanoi::FormMouseDown(TMouseButton Button, int X, int Y) {
    using Kind = PressOutcome::Kind;
    PressOutcome outcome;
    auto tell = [this, &outcome] { report({GameReport::Kind::press, game.dan, outcome}); };
    const int col = ColumnAt(game, X);
    // Columns beyond the three towers (an enlarged window, or a press far
    // outside while the left button is held) do nothing at all.
    if (col < 1 || col > 3)
        return tell();

    if (Button == mbRight) {
        game.dstCol = col;
        if (game.readyToPick) {
            MessageBeep(MB_ICONEXCLAMATION);
            return tell();
        }
        if (game.tops[game.srcCol].size > game.tops[game.dstCol].size) {
            MessageBeep(MB_ICONEXCLAMATION);
            outcome = {Kind::refused, game.tops[game.srcCol].size, game.srcCol, game.dstCol,
                       game.tops[game.dstCol].size};
            return tell();
        }
        MessageBeep(MB_ICONASTERISK);
        outcome = {Kind::placed, game.tops[game.srcCol].size, game.srcCol, game.dstCol};
        Move(game.srcCol, game.dstCol);
        game.readyToPick = true;
        return tell();
    }

    if (!game.readyToPick)
        return tell();
    game.srcCol = col;
    game.clickY = ((Y - game.stackTop) / game.diskHeight) * game.diskHeight + game.stackTop;
    if (game.tops[game.srcCol].y == game.clickY &&
        game.clickY < game.stackTop + game.dan * game.diskHeight) {
        MessageBeep(MB_ICONASTERISK);
        game.curDisk = game.tops[game.srcCol].size;
        disk(game.srcCol, clRed);
        game.readyToPick = false;
        outcome = {Kind::picked, game.curDisk, game.srcCol};
    }
    tell();
}
