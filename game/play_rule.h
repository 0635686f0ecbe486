#pragma once
// The rule of play, in towers and nothing else: whether a press on a tower
// may pick its top disk or put the held disk there, and why not. The mouse
// (Thanoi::FormMouseDown) and the keys (game/key_play.h) both make such a
// press, and Thanoi::PressTower plays what the rule decides.

#include "game/press_outcome.h"
#include "game/state.h"

// A press on tower `tower` (1 to 3): a pick of its top disk, or a place of
// the held disk on it.
struct TowerPress {
    enum class Kind { pick, place };
    Kind kind = Kind::pick;
    int tower = 0;
    bool operator==(const TowerPress&) const = default;
};

// What the press does to the towers as they stand in g:
// - a pick, with nothing held, picks the top disk of a tower that has one;
// - a place puts the held disk on a tower whose top is larger (an empty
//   tower's floor, dan + 1, is larger than every disk) or on its own tower,
//   and refuses it on a smaller disk, which it names;
// - anything else does nothing, for the reason it gives: a tower outside 1
//   to 3, an empty tower, a pick while a disk is held, a place with none.
PressOutcome PlayRule(const GameState& g, TowerPress press);
