// The automatic solver: the whole stack from tower 1 to tower 3 by the
// classic recursion, inside the one click or key handler, each move paced by
// a busy wait.

#include "core/platform.h"
#include "game/state.h"
#include "game/thanoi.h"

#include <cstdint>

void Thanoi::btnAutoClick() {
    // The solve starts from a true picture of the start position. Only when
    // the window shows something else is the scene drawn anew, with a new
    // sky, and the moon where it stood; a start position already on screen
    // keeps its stars.
    const bool startShown = game.startShown && !game.redrawDue;
    init();
    // The towers are the solver's now: the player's moves from its end on
    // are counted, but put no puzzle together of the player's own.
    game.playersGame = false;
    if (!startShown) {
        gamen();
        keepMoon();
    }
    report({GameReport::Kind::solveStarted, game.dan, {}});
    Movetower(game.dan, 1, 3, 2);
    game.redrawDue = false;
    // The last moves, or the new scene of a solve without moves, are shown
    // before the handler returns.
    canvas.FlushAll();
    // A solve cut short by a close ends with the window.
    if (!CloseRequested())
        report({GameReport::Kind::solveEnded, game.dan, {}});
}

void Thanoi::edtDelayKeyPress(char32_t& Key) {
    // The key-press event carries characters, not keys: Enter reaches the
    // box as a carriage return, character 13. Every other character is left
    // to the box.
    constexpr char32_t carriageReturn = 13;
    if (Key != carriageReturn)
        return;
    game.delayCount = TextToInt(edtDelay.Text());
    Key = 0;
    btnAutoClick();
}

void Thanoi::Movetower(int n, int from, int to, int via) {
    if (n <= 0)
        return;
    Movetower(n - 1, from, via, to);
    movedisk(from, to);
    Movetower(n - 1, via, to, from);
}

void Thanoi::movedisk(int from, int to) {
    // A solve may last minutes, or never end at the largest delays: when the
    // player closes the window meanwhile, the remaining moves are left out and
    // the window closes.
    if (CloseRequested())
        return;
    delay(game.delayCount);
    if (CloseRequested())
        return;
    Move(from, to);
    // The event loop is held up until the solve ends: show the move now, or
    // with the next one that the screen has a frame for, and answer the
    // desktop as often.
    canvas.Flush();
    KeepResponding();
}

void Thanoi::delay(int count) {
    // count x count passes of processor work; the empty asm keeps the
    // optimiser from removing the loop without touching memory. Every so many
    // passes (about a millisecond's worth) the desktop gets its look in, and a
    // close ends the wait.
    constexpr std::int64_t passesBetweenLooks = 1 << 20;
    std::int64_t untilLook = passesBetweenLooks;
    for (int i = 0; i < count; ++i) {
        int j = 0;
        while (j < count) {
            const int stop = count - j > untilLook ? j + static_cast<int>(untilLook) : count;
            untilLook -= stop - j;
            for (; j < stop; ++j)
                asm volatile("" : "+r"(j));
            if (untilLook == 0) {
                untilLook = passesBetweenLooks;
                if (!KeepResponding())
                    return;
            }
        }
    }
}
