#pragma once
// Play from the keyboard. A tower's key stands for the mouse press that acts
// on that tower, so that every rule, sound and picture of a key is the
// mouse's.

#include "game/field_press.h"
#include "game/state.h"

#include <optional>

// The press for the key of tower t (1 to 3). With nothing held, a left press
// on the row of the tower's top disk: it picks that disk, or on an empty
// tower does nothing. With a disk held, a right press on the tower's column:
// it places the disk there, refuses it, or on its own column puts it back.
FieldPress TowerKeyPress(const GameState& g, int t);

// The press that puts the held disk back on its own tower: a right press on
// its column. None when nothing is held.
std::optional<FieldPress> PutBackPress(const GameState& g);
