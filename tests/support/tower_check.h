#pragma once
// Checks of the towers against their rules, and of the picture against the
// towers. Each returns a description of the first fault found, or an empty
// text when all is well.

#include "shell/canvas.h"

#include <QString>

// counts sum to dan, each top matches its stack and height, the floor of
// every stack is the base, and no disk stands on a smaller one.
QString towerFault();

// Every disk drawn where the towers have it, in silver (the held one, the
// top of srcCol while a disk is held, in red, or silver when a full redraw
// came after the pick), and no disk drawn in the slot above each tower's top.
QString pictureFault(const Canvas& canvas);
