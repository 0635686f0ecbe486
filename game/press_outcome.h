#pragma once
// What a press on the playfield did, as the mouse-play handler reports it.

struct PressOutcome {
    enum class Kind { Nothing, Picked, Placed, Refused };
    Kind kind = Kind::Nothing;
    int disk = 0;
    int from = 0;
    int to = 0;
    int blocker = 0;
    // Picked: disk `disk` from tower `from`. Placed: disk `disk` from `from`
    // onto `to` (from == to: put back on its own tower). Refused: disk `disk`
    // (held, from `from`) is larger than disk `blocker`, the top of tower
    // `to`. Nothing: the press did nothing.
};
