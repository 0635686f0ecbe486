// The towers as stacks of disk sizes, and Move, the one operation that
// moves a disk: it updates stacks and tops and redraws the disk.

#include "core/platform.h"
#include "game/columns.h"
#include "game/state.h"
#include "game/thanoi.h"

int Thanoi::push(int t) {
    game.counts[t] += 1;
    game.stacks[game.counts[t]][t] = game.curDisk;
    return game.curDisk;
}

int Thanoi::pop(int t) {
    game.counts[t] -= 1;
    return game.stacks[game.counts[t]][t];
}

void Thanoi::disk(int t, Color colour) {
    const int cx = ColumnCentre(game, t);
    const int half = game.diskUnit * game.curDisk;
    canvas.SetBrushColor(colour);
    canvas.Rectangle(cx - half, game.tops[t].y, cx + half, game.tops[t].y + game.diskHeight);
    game.startShown = false;
}

void Thanoi::Move(int from, int to) {
    // The floor of an empty tower is never popped.
    if (game.counts[from] <= 0)
        return;
    game.curDisk = game.tops[from].size;
    disk(from, game.bgColor);
    game.tops[from].size = pop(from);
    game.tops[from].y += game.diskHeight;
    game.tops[to].y -= game.diskHeight;
    game.tops[to].size = push(to);
    disk(to, clSilver);
    MessageBeep(MB_ICONEXCLAMATION);
}
