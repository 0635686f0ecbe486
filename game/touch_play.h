#pragma once
// Play by touch. A touch is one kind of press where the mouse has two, so
// what it does follows what is held: with nothing held it picks, as a left
// press does; with a disk held it puts the disk down, as a right press does
// (on the disk's own tower it goes back).

#include "game/field_press.h"
#include "game/state.h"

// The press of a touch at the pixel x, y of the client area.
FieldPress TouchPress(const GameState& g, int x, int y);
