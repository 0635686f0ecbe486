#pragma once
// What the game tells its front end as it happens, from the handler that
// decides it: a new game set up, a press's outcome, a solve begun and ended,
// the puzzle solved by the player.
// The front end's screen-reader text and messages are read from it.

#include "game/press_outcome.h"

struct GameReport {
    enum class Kind {
        // The set-up ran to its end: the start position with `disks` disks.
        newGame,
        // A press on the playfield, by the mouse or a key, and what it did.
        press,
        // A solve of `disks` disks starts, after its set-up of the towers.
        solveStarted,
        // The solve has made its last move.
        solveEnded,
        // The player's own move, after the press's report, has put all
        // `disks` disks on tower 3, the `moves`-th since the set-up.
        solvedByPlayer,
    };
    Kind kind = Kind::newGame;
    int disks = 0;
    PressOutcome press;
    int moves = 0;
    bool operator==(const GameReport&) const = default;
};
