#pragma once
// The game's variables: one instance for the process, alive from start to
// end. Only the set-up and the handlers change them.

#include "core/colors.h"

#include <cstdint>
#include <string>

// The top of one tower: the size of its top disk (dan + 1 when the tower is
// empty) and the y of that disk's upper edge (the base line when empty).
struct TowerTop {
    std::int32_t size = 0;
    std::int32_t y = 0;
    bool operator==(const TowerTop&) const = default;
};

inline constexpr int maxDisks = 13;

// The fewest moves that put n disks from one tower on another: 2^n - 1.
constexpr int FewestMoves(int n) {
    return (1 << n) - 1;
}

struct GameState {
    // Geometry.
    int fieldWidth = 0;
    int fieldHeight = 0;
    int bandHeight = 0;
    int colWidth = 0;
    int diskHeight = 0;
    int diskUnit = 0;
    int dan = 0; // dan (段): tiers, the number of disks
    int stackTop = 0;

    // Towers, indexed 1 to 3 as the columns are numbered; index 0 is unused.
    TowerTop tops[4];
    int counts[4] = {};
    // stacks[level][tower]: level 0 is the floor (dan + 1), level 1 the
    // bottom disk.
    int stacks[maxDisks + 1][4] = {};
    int curDisk = 0;

    // Play.
    bool readyToPick = false;
    bool redrawDue = false;
    int srcCol = 0;
    int dstCol = 0;
    int clickY = 0;
    int delayCount = 0;
    // True from a full redraw until a disk is drawn anywhere else: the
    // window then shows the start position that the redraw painted.
    bool startShown = false;
    // The player's moves since the towers were last put in the start
    // position (by a set-up or a solve); a put-back is none, nor is a refused
    // place. Whether they are the player's game: from the set-up on, until a
    // solve plays the towers.
    int moves = 0;
    bool playersGame = false;

    // Scene.
    Color bgColor = 0;
    Color moonColor = 0;
    int moonX = 0;
    int moonPrevX = 0;
    int moonY = 0;
    int moonPrevY = 0;
    int moonStep = 0;
    int moonLimit = 0;
    int moonSize = 0;
    int moonDiv = 0;

    // Clock.
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::uint32_t startTick = 0;
    std::string elapsedText;

    bool operator==(const GameState&) const = default;
};

extern GameState game;
