// Move: the towers' stacks and tops after one move, the two rectangles it
// paints and its beep; putting a disk back on its own tower; and a move from
// an empty tower, which must leave everything alone.

#include "checks/picture.h"
#include "checks/tower_check.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first pixel outside the given boxes that differs from before.
std::string changedOutside(const Canvas& canvas, const std::vector<Color>& before,
                           const std::vector<Box>& boxes) {
    std::size_t i = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x, ++i) {
            bool inBox = false;
            for (const Box& b : boxes)
                inBox = inBox || contains(b, x, y);
            if (!inBox && canvas.Pixel(x, y) != before[i])
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ") changed";
        }
    return {};
}

struct FromStart {
    const char* name;
    const char* count;
    int to;
    TowerTop fromTop, toTop;
    Box oldSlot, newSlot;
};

const FromStart fromStartCases[] = {
    {"7 disks to tower 3", "7", 3, {2, 194}, {1, 274}, {77, 178, 93, 194}, {417, 274, 433, 290}},
    {"7 disks to tower 2", "7", 2, {2, 194}, {1, 274}, {77, 178, 93, 194}, {247, 274, 263, 290}},
    {"13 disks to tower 3", "13", 3, {2, 98}, {1, 274}, {79, 82, 91, 98}, {419, 274, 431, 290}},
    {"1 disk, its tower left empty",
     "1",
     3,
     {2, 290},
     {1, 274},
     {77, 274, 93, 290},
     {417, 274, 433, 290}},
};

class MoveFromStart : public testing::TestWithParam<FromStart> {};

// The top disk goes from tower 1 to the base of an empty tower: its old slot
// is painted navy, stars and all, it is drawn silver in its new one, nothing
// else of the picture changes, and the exclamation sounds once.
TEST_P(MoveFromStart, MovesOneDisk) {
    const FromStart& c = GetParam();
    NullGame g(Start::created);
    g.startGame(c.count);
    const int dan = game.dan;
    const int other = 5 - c.to;
    const std::vector<Color> before = pixelsOf(g->canvas);
    g.beeps.kinds.clear();

    g->Move(1, c.to);

    EXPECT_EQ(game.tops[1], c.fromTop);
    EXPECT_EQ(game.tops[c.to], c.toTop);
    EXPECT_EQ(game.tops[other], (TowerTop{dan + 1, 290}));
    EXPECT_EQ(game.counts[1], dan - 1);
    EXPECT_EQ(game.counts[c.to], 1);
    EXPECT_EQ(game.counts[other], 0);
    EXPECT_EQ(game.stacks[1][c.to], 1);
    EXPECT_EQ(game.curDisk, 1);
    EXPECT_EQ(g.beeps.kinds, std::vector<unsigned>{MB_ICONEXCLAMATION});
    EXPECT_EQ(boxMismatch(g->canvas, c.oldSlot, clNavy), "");
    EXPECT_EQ(boxMismatch(g->canvas, c.newSlot, clSilver), "");
    EXPECT_EQ(changedOutside(g->canvas, before, {c.oldSlot, c.newSlot}), "");
    EXPECT_EQ(g->canvas.PenColor(), clNavy);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveFromStart, testing::ValuesIn(fromStartCases));

struct BackCase {
    const char* name;
    int tower;
    Box slot;
};

const BackCase backCases[] = {
    {"tower 1, the start position", 1, {77, 178, 93, 194}},
    {"tower 3, the smallest disk alone", 3, {417, 274, 433, 290}},
};

// A held (red) disk put back on its own column: a pick, then the asterisk and
// the exclamation of Move(t, t); the towers and the picture are as they were
// before the pick.
TEST(Moves, BackOnItsOwnTower) {
    for (const BackCase& c : backCases) {
        SCOPED_TRACE(c.name);
        NullGame g(Start::created);
        g.startGame("7");
        if (c.tower != 1)
            g->Move(1, c.tower);
        const GameState start = game;
        const std::vector<Color> before = pixelsOf(g->canvas);
        g.beeps.kinds.clear();
        const int x = c.slot.x1 + 3;

        g->FormMouseDown(mbLeft, x, c.slot.y1);
        EXPECT_FALSE(game.readyToPick);
        EXPECT_EQ(boxMismatch(g->canvas, c.slot, clRed), "");

        g->FormMouseDown(mbRight, x, 20);
        EXPECT_TRUE(game.readyToPick);
        EXPECT_EQ(g.beeps.kinds,
                  (std::vector<unsigned>{MB_ICONASTERISK, MB_ICONASTERISK, MB_ICONEXCLAMATION}));
        EXPECT_TRUE(sameTowers(game, start));
        EXPECT_EQ(game.curDisk, 1);
        EXPECT_TRUE(pixelsOf(g->canvas) == before);
    }
}

// An empty tower's floor is never popped: the call changes no tower, draws
// nothing and is silent.
TEST(Moves, FromEmptyTowerDoesNothing) {
    const struct { int from, to; } cases[] = {{2, 1}, {3, 2}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        NullGame g(Start::created);
        g.startGame("7");
        g->Move(1, 1);
        const GameState start = game;
        const std::vector<Color> before = pixelsOf(g->canvas);
        g.beeps.kinds.clear();

        g->Move(c.from, c.to);

        EXPECT_TRUE(sameTowers(game, start));
        EXPECT_EQ(game.curDisk, 1);
        EXPECT_TRUE(pixelsOf(g->canvas) == before);
        EXPECT_TRUE(g.beeps.kinds.empty());
    }
}

} // namespace
