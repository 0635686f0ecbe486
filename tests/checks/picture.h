#pragma once
// Reading the canvas back in tests, and painting under what a test looks
// for.

#include "core/canvas.h"

#include <string>
#include <vector>

// A box with exclusive right and bottom edges, as the canvas takes it.
using Box = Canvas::Box;

// Whether the pixel at x, y lies in the box.
bool contains(const Box& b, int x, int y);

// Every pixel of the canvas, row by row, to compare a picture before and
// after.
std::vector<Color> pixelsOf(const Canvas& canvas);

// The first pixel of b that is not a navy border round an inside of the given
// colour, as a disk's slot is drawn; empty when they all are.
std::string boxMismatch(const Canvas& canvas, const Box& b, Color inside);

// Paints the box white, outline and all, and leaves the pen navy: a white
// underlay shows where the game paints navy.
void paintWhite(Canvas& canvas, const Box& b);
