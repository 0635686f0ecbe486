// The presses that the keys stand for, worked out from the held disk.

#include "game/key_play.h"

TowerPress TowerKeyPress(const GameState& g, int t) {
    return {g.readyToPick ? TowerPress::Kind::pick : TowerPress::Kind::place, t};
}

std::optional<TowerPress> PutBackPress(const GameState& g) {
    if (g.readyToPick)
        return std::nullopt;
    return TowerPress{TowerPress::Kind::place, g.srcCol};
}
