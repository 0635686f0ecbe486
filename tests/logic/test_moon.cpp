// The moon: its place along the arc tick by tick, the navy disc over its last
// place, the start over at the left edge, and its order after a full redraw.

#include "checks/picture.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string at(int x, int y, Color c) {
    char text[40];
    std::snprintf(text, sizeof text, "(%d, %d) is %6x", x, y, static_cast<unsigned>(c));
    return text;
}

// The crescent drawn in the 32 x 32 box at (x, y): lit up to the navy
// outline on the right, bitten in navy on the left. Checked on the box's
// right and bottom edges, so that it holds also when the top lies above the
// window. Empty when it matches, otherwise what does not.
std::string crescentMismatch(const Canvas& canvas, int x, int y) {
    enum Want { yellow, navy, notYellow };
    struct Point {
        int x, y;
        Want want;
    };
    const Point points[] = {
        {x + 30, y + 16, yellow}, {x + 20, y + 16, yellow},    {x + 16, y + 30, yellow},
        {x + 31, y + 16, navy},   {x + 16, y + 31, navy},      {x + 8, y + 16, navy},
        {x + 2, y + 16, navy},    {x + 32, y + 16, notYellow},
    };
    for (const Point& p : points) {
        const Color c = canvas.Pixel(p.x, p.y);
        const bool ok = p.want == yellow ? c == clYellow
                        : p.want == navy ? c == clNavy
                                         : c != clYellow;
        if (!ok)
            return at(p.x, p.y, c);
    }
    return {};
}

// A navy disc in the 32 x 32 box at (x, y) over white.
std::string navyDiscMismatch(const Canvas& canvas, int x, int y) {
    struct Point {
        int x, y;
        Color colour;
    };
    const Point points[] = {
        {x + 16, y + 16, clNavy},  {x, y + 16, clNavy},      {x + 31, y + 16, clNavy},
        {x + 16, y, clNavy},       {x + 16, y + 31, clNavy}, {x + 32, y + 16, clWhite},
        {x + 16, y + 32, clWhite}, {x + 1, y + 1, clWhite},
    };
    for (const Point& p : points)
        if (canvas.Pixel(p.x, p.y) != p.colour)
            return at(p.x, p.y, canvas.Pixel(p.x, p.y));
    return {};
}

// Yellow pixels outside the moon's box at (x, y).
int yellowOutside(const Canvas& canvas, int x, int y) {
    int n = 0;
    for (int py = 0; py < canvas.Height(); ++py)
        for (int px = 0; px < canvas.Width(); ++px)
            if (px < x || px >= x + 32 || py < y || py >= y + 32)
                n += canvas.Pixel(px, py) == clYellow;
    return n;
}

// Ticks until the moon has been drawn at the right edge of the playfield.
bool tickToEdge(Thanoi& w) {
    for (int i = 0; i < 1000; ++i) {
        w.MTimerTimer();
        if (game.moonX >= game.moonLimit)
            return true;
    }
    return false;
}

struct PathCase {
    const char* name;
    const char* diskCount;
    int ticks, x, y;
};

const PathCase paths[] = {
    {"step 1", "7", 1, 11, 101},
    {"step 186, the top", "7", 186, 196, 32},
    {"step 400, back at the middle", "7", 400, 410, 102},
    {"step 500, the last", "7", 500, 510, 151},
    {"more than 7 disks, the top above the edge", "8", 186, 196, -2},
};

// Ticks from a set-up; the window is widened so that the moon at x 510 shows.
TEST(Moon, Path) {
    for (const PathCase& c : paths) {
        SCOPED_TRACE(c.name);
        NullGame g(Start::created);
        g.setUp(c.diskCount);
        g->SetClientWidth(560);
        for (int i = 0; i < c.ticks; ++i)
            g->MTimerTimer();
        EXPECT_EQ(game.moonStep, c.ticks);
        EXPECT_EQ(game.moonX, c.x);
        EXPECT_EQ(game.moonY, c.y);
        EXPECT_EQ(game.moonPrevX, c.x);
        EXPECT_EQ(game.moonPrevY, c.y);
        EXPECT_EQ(crescentMismatch(g->canvas, c.x, c.y), "");
        // Every earlier place is painted over.
        EXPECT_EQ(yellowOutside(g->canvas, c.x, c.y), 0);
    }
}

// A set-up puts the moon back at x 10 but keeps the height where it was last
// drawn, so the first step paints navy at (10, that height): at process
// start, after the first pass and after a later one.
TEST(Moon, FirstStepPaintsOldPlace) {
    for (int oldY : {0, 151, 155}) {
        SCOPED_TRACE(oldY);
        NullGame g(Start::created);
        game.moonPrevY = oldY;
        g.setUp("7");
        EXPECT_EQ(game.moonPrevY, oldY);
        game.redrawDue = false;
        paintWhite(g->canvas, {0, 0, 60, 200});
        g->MTimerTimer();
        EXPECT_EQ(navyDiscMismatch(g->canvas, 10, oldY), "");
        EXPECT_EQ(crescentMismatch(g->canvas, 11, 101), "");
    }
}

struct WrapCase {
    const char* name;
    const char* diskCount;
    int passes, lastStep, lastY, firstY;
};

const WrapCase wraps[] = {
    {"7 disks, first pass", "7", 1, 500, 151, 101},
    {"7 disks, later pass", "7", 2, 510, 155, 101},
    {"13 disks, first pass", "13", 1, 500, 117, 67},
    {"13 disks, later pass", "13", 2, 510, 121, 67},
};

// The tick after the moon reached x 510 draws nothing and starts over; the
// next one paints navy at x 0 and the last height, and draws the moon at x 1.
TEST(Moon, Wrap) {
    for (const WrapCase& c : wraps) {
        SCOPED_TRACE(c.name);
        NullGame g(Start::created);
        g.setUp(c.diskCount);
        for (int pass = 0; pass < c.passes; ++pass)
            ASSERT_TRUE(tickToEdge(g.thanoi())) << "the moon never reached the right edge";
        EXPECT_EQ(game.moonX, 510);
        EXPECT_EQ(game.moonStep, c.lastStep);
        EXPECT_EQ(game.moonPrevY, c.lastY);

        const std::vector<Color> before = pixelsOf(g->canvas);
        g->MTimerTimer();
        EXPECT_TRUE(pixelsOf(g->canvas) == before);
        EXPECT_EQ(game.moonX, 0);
        EXPECT_EQ(game.moonPrevX, 0);
        EXPECT_EQ(game.moonStep, 0);
        EXPECT_EQ(game.moonPrevY, c.lastY);

        paintWhite(g->canvas, {0, 0, 60, 200});
        g->MTimerTimer();
        EXPECT_EQ(game.moonX, 1);
        EXPECT_EQ(game.moonStep, 1);
        EXPECT_EQ(navyDiscMismatch(g->canvas, 0, c.lastY), "");
        EXPECT_EQ(crescentMismatch(g->canvas, 1, c.firstY), "");
    }
}

// After a Reset mid-pass the tick redraws first and then draws the moon: the
// new moon stands on the fresh sky and the old one is gone.
TEST(Moon, FullRedrawComesFirst) {
    NullGame g(Start::created);
    for (int i = 0; i < 100; ++i)
        g->MTimerTimer();
    EXPECT_EQ(game.moonX, 110);
    g.setUp("7");
    g->MTimerTimer();
    EXPECT_FALSE(game.redrawDue);
    EXPECT_EQ(crescentMismatch(g->canvas, 11, 101), "");
    EXPECT_EQ(yellowOutside(g->canvas, 11, 101), 0);
}

struct KeptCase {
    const char* name;
    int ticks;
    // Where the moon stands after the solve; no moon when x is negative.
    int x, y;
};

const KeptCase kept[] = {
    {"after 100 steps", 100, 110, 53},
    {"after its first step", 1, 11, 101},
    {"a set-up just before: no moon yet", 0, -1, 0},
};

// A solve from a picture that is not the start one draws the scene anew and
// the moon again where it stood, which the solve leaves standing; its next
// step paints that place over and moves on.
TEST(Moon, KeptThroughASolvesRedraw) {
    for (const KeptCase& c : kept) {
        SCOPED_TRACE(c.name);
        NullGame g(Start::created);
        g.setUp("3", "0");
        for (int i = 0; i < c.ticks; ++i)
            g->MTimerTimer();
        if (c.ticks > 0) {
            // A disk put on tower 2, so that the window no longer shows the
            // start position.
            g->FormMouseDown(mbLeft, 85, game.stackTop);
            g->FormMouseDown(mbRight, 255, 0);
        }
        const GameState before = game;
        g->Handle([&] { g->btnAutoClick(); });
        ASSERT_EQ(game.counts[3], 3);
        EXPECT_EQ(game.moonX, before.moonX);
        EXPECT_EQ(game.moonPrevX, before.moonPrevX);
        EXPECT_EQ(game.moonPrevY, before.moonPrevY);
        EXPECT_EQ(game.moonStep, before.moonStep);
        if (c.x < 0) {
            EXPECT_EQ(yellowOutside(g->canvas, 0, -100), 0);
            continue;
        }
        EXPECT_EQ(game.moonPrevY, c.y);
        EXPECT_EQ(crescentMismatch(g->canvas, c.x, c.y), "");
        EXPECT_EQ(yellowOutside(g->canvas, c.x, c.y), 0);
        g->MTimerTimer();
        EXPECT_EQ(crescentMismatch(g->canvas, game.moonX, game.moonY), "");
        EXPECT_EQ(yellowOutside(g->canvas, game.moonX, game.moonY), 0);
    }
}

} // namespace
