#pragma once
// Checks of the towers against their rules, and of the picture against the
// towers. Each returns a description of the first fault found, or an empty
// text when all is well.

#include "checks/moon_trail.h"
#include "checks/picture.h"
#include "core/canvas.h"
#include "game/state.h"

#include <string>

// The playfield's columns as the window lays them out, counted from 1: each
// 170 pixels wide from x 0, the towers' disks centred on x 85, 255 and 425.
// The checks hold the game's pictures and presses against these numbers,
// not against the game's own arithmetic.
inline constexpr int columnWidth = 170;
inline constexpr int columnLeft[4] = {0, 0, 170, 340};
inline constexpr int columnCentre[4] = {0, 85, 255, 425};

// The colours a disk is drawn in: silver, or red while it is held.
bool isDiskColour(Color c);

// One pixel of a disk's slot, dx columns from the column's centre: with no
// disk (present false) or beside the disk of half-width half, no disk colour;
// on the disk's edge (edgeRow, or its first or last column) navy; inside it,
// the colour inside, or silver too where alsoSilver.
bool slotPixelFits(Color c, int dx, int half, bool present, bool edgeRow, Color inside,
                   bool alsoSilver = false);

// The towers' own bookkeeping: tops, counts and stacks agree, every tower is
// narrower upwards from its floor, every disk is on exactly one tower, and a
// held disk is the top of its tower.
std::string towerFault();

// How the held disk may show: red, or also silver when a full redraw (which
// paints the start position all silver) came after the pick.
enum class HeldDisk { Red, RedOrSilver };

// The picture against the towers, slot by slot: every disk where the towers
// have it, edged in navy, with no disk colour beside it or where a tower has
// none. Pixels on the moon's trail are not looked at.
std::string pictureFault(const Canvas& canvas, HeldDisk held = HeldDisk::Red,
                         const MoonTrail& moon = {});

// Whether two snapshots of the game hold the same towers: tops, counts and
// stacks.
bool sameTowers(const GameState& a, const GameState& b);
