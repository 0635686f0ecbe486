#pragma once
// The playfield in words, for screen readers, in the panel's language: the
// disks of each tower from the bottom up, the held disk and the disk count,
// as in
//   塔1: 7 6 5 4 3 2、塔2: なし、塔3: 1、持っている円盤: 2（塔1）、円盤の数: 7
// A refused place is told first, before the playfield:
//   円盤2は塔3の円盤1より大きいので置けません。塔1: …

#include "game/press_outcome.h"
#include "game/state.h"

#include <string>

std::string PlayfieldText(const GameState& g);

// The board as F2 says it: the playfield, then the player's moves since the
// set-up against the fewest, as in
//   …、円盤の数: 3、手数: 5（最少 7）
std::string BoardText(const GameState& g);

// What a press did, in words, from its outcome: the playfield after it
// picked, placed or put back a disk; the same led by the notice when it
// refused to place the held disk; empty when it did nothing.
std::string PressText(const PressOutcome& outcome, const GameState& after);

// Why the held disk may not go on tower `to`: it is larger than that
// tower's top disk, `blocker`.
std::string RefusalText(int held, int to, int blocker);
