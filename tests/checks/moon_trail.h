#pragma once
// The animation tick as the window's timer runs it, with a record of where
// the moon has painted since the scene was last drawn whole. The moon crosses
// the towers and paints over their disks, so a check of the disks' picture
// looks past its trail.

#include "game/thanoi.h"

#include <vector>

class MoonTrail {
  public:
    // Runs the tick: the redraw that is due, then the moon's step. A redraw
    // forgets the trail; the step adds the moon's old place, which it paints
    // navy, and its new one.
    void tick(Thanoi& window);
    bool contains(int x, int y) const;
    bool empty() const { return painted_.empty(); }

  private:
    void add(int x, int y);
    static constexpr int width_ = 1024;
    std::vector<char> painted_;
};
