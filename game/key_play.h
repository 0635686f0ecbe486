#pragma once
// Play from the keyboard. A tower's key names its tower, and its press goes
// to the rule of play (game/play_rule.h) as a mouse press on that tower's
// column does, so that every rule, sound and picture of a key is the
// mouse's.

#include "game/play_rule.h"
#include "game/state.h"

#include <optional>

// The press of the key of tower t (1 to 3): with nothing held, a pick of its
// top disk (on an empty tower it does nothing); with a disk held, a place
// there, which puts it down, refuses it, or on its own tower puts it back.
TowerPress TowerKeyPress(const GameState& g, int t);

// The press that puts the held disk back on its own tower; none when
// nothing is held.
std::optional<TowerPress> PutBackPress(const GameState& g);
