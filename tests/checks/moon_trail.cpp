#include "checks/moon_trail.h"

#include "game/state.h"

#include <algorithm>

void MoonTrail::tick(Thanoi& window) {
    const bool redraw = game.redrawDue;
    const int oldX = game.moonPrevX, oldY = game.moonPrevY;
    window.MTimerTimer();
    if (redraw)
        painted_.clear();
    add(oldX, oldY);
    add(game.moonX, game.moonY);
}

// The moon at (x, y) paints its disc from x to x + its size, and the navy
// disc that cuts the crescent from half a size to the left.
void MoonTrail::add(int x, int y) {
    const int x1 = std::max(0, x - game.moonSize / 2), x2 = std::min(width_, x + game.moonSize);
    const int y1 = std::max(0, y), y2 = y + game.moonSize;
    if (y2 <= y1 || x2 <= x1)
        return;
    if (painted_.size() < static_cast<std::size_t>(y2) * width_)
        painted_.resize(static_cast<std::size_t>(y2) * width_);
    for (int row = y1; row < y2; ++row)
        std::fill_n(painted_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x1, x2 - x1,
                    char{1});
}

bool MoonTrail::contains(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_)
        return false;
    const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
    return i < painted_.size() && painted_[i] != 0;
}
