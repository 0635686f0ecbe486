#pragma once
// A mouse press on the playfield, as the mouse-play handler takes it: the
// button and the pixel in the client area.

#include "core/mouse_button.h"

struct FieldPress {
    TMouseButton button = mbLeft;
    int x = 0;
    int y = 0;
};
