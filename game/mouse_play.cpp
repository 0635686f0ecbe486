// Manual play: a left (or middle) press picks a tower's top disk, a right
// press puts the held disk down on a column, never on a smaller disk.

#include "core/platform.h"
#include "game/state.h"
#include "game/thanoi.h"

void Thanoi::FormMouseDown(TMouseButton Button, int X, int Y) {
    const int col = X / game.colWidth + 1;
    // Columns beyond the three towers (an enlarged window, or a press far
    // outside while the left button is held) do nothing at all.
    if (col < 1 || col > 3)
        return;

    if (Button == mbRight) {
        game.dstCol = col;
        if (game.readyToPick) {
            MessageBeep(MB_ICONEXCLAMATION);
            return;
        }
        if (game.tops[game.srcCol].size > game.tops[game.dstCol].size) {
            MessageBeep(MB_ICONEXCLAMATION);
            return;
        }
        MessageBeep(MB_ICONASTERISK);
        Move(game.srcCol, game.dstCol);
        game.readyToPick = true;
        return;
    }

    if (!game.readyToPick)
        return;
    game.srcCol = col;
    game.clickY = ((Y - game.stackTop) / game.diskHeight) * game.diskHeight + game.stackTop;
    if (game.tops[game.srcCol].y == game.clickY &&
        game.clickY < game.stackTop + game.dan * game.diskHeight) {
        MessageBeep(MB_ICONASTERISK);
        game.curDisk = game.tops[game.srcCol].size;
        disk(game.srcCol, clRed);
        game.readyToPick = false;
    }
}
