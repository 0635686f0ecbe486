#pragma once
// The playfield's three columns, one per tower, each colWidth pixels wide
// from x 0.

#include "game/state.h"

// The column a press at x falls in, counted from 1; columns beyond the
// third (an enlarged window) count on. Division truncates toward zero, so
// a press just left of the window, at a negative x, counts as column 1.
inline int ColumnAt(const GameState& g, int x) {
    return x / g.colWidth + 1;
}

// The x of the middle of column t, where its tower's disks are centred.
inline int ColumnCentre(const GameState& g, int t) {
    return g.colWidth / 2 + (t - 1) * g.colWidth;
}
