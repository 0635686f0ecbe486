#pragma once
// What the game says to a screen reader's player, in the panel's language,
// all in one place: the window's one-sentence description, the list of keys
// shown when asked for, and one short message after each thing the player
// or the solver did, and once when the player's own move has solved the
// puzzle.

#include "game/game_report.h"
#include "game/press_outcome.h"

#include <string>

// The window's description, heard with its title whenever it comes to the
// front.
std::string WindowSummary();

// The keys that the window's own list of its playing keys leaves out, shown
// after it on the key that asks for them (F1).
std::string KeysMessage();

// What the player hears of a report of the game: a new game, a press, a
// solve's start or end.
std::string ReportMessage(const GameReport& report);

// After a press on the playfield, by the mouse or a key: which disk was
// picked from which tower, where it went, or why it was refused; that a
// tower has no disk to pick; empty when the press did nothing else.
std::string PressMessage(const PressOutcome& outcome);

// After the player's own move that put every disk on tower 3: the count of
// disks, of the player's moves and the fewest.
std::string SolvedByPlayerMessage(int disks, int moves);

// After a new game by リセット, Ctrl+N or the disk-count spinner.
std::string NewGameMessage(int count);

// At the start and at the end of a solve; nothing is said between.
std::string SolveStartMessage(int count);
std::string SolveEndMessage();

// After the error box of a text that is not an integer has closed.
std::string UnchangedMessage();
