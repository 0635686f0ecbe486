#pragma once
// What a press on the playfield did, and why a press did nothing: as the
// rule of play decides it (game/play_rule.h), or, for a mouse press beside
// the towers or off a top row, as FormMouseDown does.

struct PressOutcome {
    enum class Kind {
        // Nothing changed; `reason` says why.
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
    // Why a press did nothing; none for the other kinds (a refusal's reason
    // is its blocker).
    enum class Reason {
        none,
        // A press beside the three towers' columns.
        offTowers,
        // A mouse press in a tower's column, but not on its top disk's row.
        offTopRow,
        // A pick on a tower (`from`) with no disk.
        emptyTower,
        // A pick while a disk is held.
        holding,
        // A place with no disk held.
        nothingHeld,
    };
    Kind kind = Kind::nothing;
    int disk = 0;
    int from = 0;
    int to = 0;
    int blocker = 0;
    Reason reason = Reason::none;
    bool operator==(const PressOutcome&) const = default;
};
