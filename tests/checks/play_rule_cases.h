#pragma once
// The rule of play as one table of cases, for every front end: from the
// towers and the held disk, what a press on a tower does, and why not. The
// logic tests ask the rule and play each row on the null front end; the
// window tests play it through the desktop's real mouse and key events.

#include "game/play_rule.h"
#include "game/thanoi.h"

#include <string>
#include <utility>
#include <vector>

struct PlayRuleCase {
    const char* name;
    const char* count;
    // Moves from the start position (from, to), then the tower a disk is
    // picked from (0: none is held).
    std::vector<std::pair<int, int>> moves;
    int held;
    TowerPress press;
    PressOutcome outcome;
    // Whether a key stands for the press: a pick with nothing held, a place
    // with a disk held, on one of the three towers.
    bool key;
};

extern const std::vector<PlayRuleCase> playRuleCases;

// A row's name as a test's name: letters, digits and underscores.
std::string caseName(const char* name);

// Brings a game at its start position with the row's count to the row's
// towers and held disk.
void arrangeCase(Thanoi& window, const PlayRuleCase& c);

// Where the player presses with the mouse to make the row's press: a left
// press on the tower's top row (the base line of an empty tower), a right
// press anywhere in its column; beside the towers, left of the window or
// right of the playfield.
FieldPress mousePressFor(const TowerPress& press);

// The keys that stand for the press, as the towers stand now: 1 to 3 for a
// tower's key, 0 for Escape.
std::vector<int> keysFor(const TowerPress& press);
