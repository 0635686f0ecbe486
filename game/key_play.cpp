// The presses that the keys stand for, worked out from the towers.

#include "game/key_play.h"

#include "game/columns.h"

namespace {

// A press in the middle of column t, on the row of its tower's top: the top
// disk's row, or the base line of an empty tower, where a pick finds
// nothing.
FieldPress pressOn(const GameState& g, int t, TMouseButton button) {
    return {button, ColumnCentre(g, t), g.tops[t].y};
}

} // namespace

FieldPress TowerKeyPress(const GameState& g, int t) {
    return pressOn(g, t, g.readyToPick ? mbLeft : mbRight);
}

std::optional<FieldPress> PutBackPress(const GameState& g) {
    if (g.readyToPick)
        return std::nullopt;
    return pressOn(g, g.srcCol, mbRight);
}
