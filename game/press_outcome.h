#pragma once
// What a press on the playfield did, as the mouse-play handler decides it.

struct PressOutcome {
    enum class Kind {
        // Nothing changed: no top disk under a pick, a pick while a disk is
        // held, a place with nothing held, a press beside the towers.
        nothing,
        // Disk `disk` picked up from tower `from`.
        picked,
        // The held disk `disk` put from tower `from` onto tower `to`; when
        // both are the same tower, put back where it was.
        placed,
        // The held disk `disk` (from tower `from`) refused on tower `to`,
        // whose top disk `blocker` is smaller.
        refused,
    };
    Kind kind = Kind::nothing;
    int disk = 0;
    int from = 0;
    int to = 0;
    int blocker = 0;
    bool operator==(const PressOutcome&) const = default;
};
