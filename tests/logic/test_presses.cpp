// Presses as the window hands them to the game, in the play area's
// coordinates: a press in no tower's column changes nothing, and a long run of
// random presses after each of which the towers, the picture and the sounds
// are what the press called for.

#include "checks/beep_names.h"
#include "checks/picture.h"
#include "checks/tower_check.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct OutsideCase {
    const char* name;
    TMouseButton button;
    int x;
    bool holding;
};

// A press in no tower's column leaves every play variable as it was, draws
// nothing and is silent, whether or not a disk is held.
TEST(Presses, OutsideColumnsChangeNothing) {
    const OutsideCase cases[] = {
        {"right at -170, nothing held", mbRight, -170, false},
        {"right at -170, a disk held", mbRight, -170, true},
        {"left at -170", mbLeft, -170, false},
        {"middle at -5000", mbMiddle, -5000, false},
        {"right at 510, a disk held", mbRight, 510, true},
        {"left at 680", mbLeft, 680, false},
    };
    for (const OutsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        NullGame g(Start::created);
        g.startGame("7");
        g->FormMouseDown(mbLeft, 85, 178);
        g->FormMouseDown(mbRight, 425, 0);
        if (c.holding)
            g->FormMouseDown(mbLeft, 85, 194);
        game.clickY = -1;
        game.dstCol = -1;
        const GameState before = game;
        g.beeps.kinds.clear();
        const std::vector<Color> picture = pixelsOf(g->canvas);

        g->FormMouseDown(c.button, c.x, 178);

        EXPECT_TRUE(g.beeps.kinds.empty());
        EXPECT_TRUE(game == before);
        EXPECT_TRUE(pixelsOf(g->canvas) == picture);
    }
}

struct Walk {
    const char* count;
    unsigned seed;
    int presses;
};

// Random presses of any button anywhere, also far outside as a held left
// button allows. Most fall near the towers' top rows, so that many picks and
// moves happen. After each: the towers sound, the picture agrees with them,
// and the sounds are the ones the press called for. The seed in the row
// replays a failure.
TEST(Presses, RandomWalk) {
    const Walk walks[] = {{"3", 1, 3000}, {"7", 2, 4000}, {"13", 3, 4000}};
    for (const Walk& w : walks) {
        SCOPED_TRACE(std::string(w.count) + " disks, seed " + std::to_string(w.seed));
        NullGame g(Start::created);
        g.startGame(w.count);
        ASSERT_EQ(pictureFault(g->canvas), "");

        std::mt19937 random(w.seed);
        auto between = [&](int lo, int hi) {
            return std::uniform_int_distribution(lo, hi)(random);
        };
        int moves = 0;
        for (int step = 0; step < w.presses; ++step) {
            const int kind = between(0, 19);
            const TMouseButton button = kind < 8 ? mbLeft : kind < 17 ? mbRight : mbMiddle;
            int x, y;
            const int aim = between(0, 4);
            if (aim < 3) {
                // Near a tower's top row, anywhere across its column.
                const int t = between(1, 3);
                x = between(t == 1 ? -169 : columnLeft[t], columnLeft[t] + columnWidth - 1);
                y = game.tops[t].y + between(-18, 18);
            } else if (aim == 3) {
                x = between(-169, 509);
                y = between(-100, 420);
            } else {
                x = between(-3000, 3000);
                y = between(-3000, 3000);
            }
            // What the press should do, worked out from the towers before it.
            // Division truncates toward zero: x -169 to -1 falls in column 1.
            const int col = x > -columnWidth && x < 0 ? 1 : x < 0 ? 0 : x / columnWidth + 1;
            const bool inColumn = col >= 1 && col <= 3;
            const bool wasReady = game.readyToPick;
            const int src = game.srcCol;
            const int counts[4] = {0, game.counts[1], game.counts[2], game.counts[3]};
            bool shouldPick = false;
            bool shouldPlace = false;
            if (inColumn && button != mbRight && wasReady && counts[col] > 0) {
                // The top disk's row, widened upwards to 15 pixels above the
                // highest row, where the snap truncates towards it.
                const int top = game.tops[col].y;
                const int lowest = top == game.stackTop ? top - 15 : top;
                shouldPick = y >= lowest && y < top + game.diskHeight;
            }
            if (inColumn && button == mbRight && !wasReady)
                shouldPlace = col == src || game.tops[src].size < game.tops[col].size;
            g.beeps.kinds.clear();

            g->FormMouseDown(button, x, y);

            SCOPED_TRACE("step " + std::to_string(step) + ": button " + std::to_string(button) +
                         " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            const bool movedDisk = std::memcmp(counts + 1, game.counts + 1, 3 * sizeof(int)) != 0;
            moves += movedDisk;
            const char* want = shouldPick                      ? "asterisk"
                               : shouldPlace                   ? "asterisk exclamation"
                               : inColumn && button == mbRight ? "exclamation"
                                                               : "";
            const bool readyAfter = shouldPick ? false : shouldPlace ? true : wasReady;
            ASSERT_EQ(game.readyToPick, readyAfter) << "the held state";
            ASSERT_EQ(movedDisk, shouldPlace && col != src) << "the towers";
            ASSERT_EQ(beepNames(g.beeps.kinds), want);
            ASSERT_EQ(towerFault(), "");
            ASSERT_EQ(pictureFault(g->canvas), "");
        }
        // The walk must have played, or it proves nothing.
        EXPECT_GT(moves, w.presses / 50);
    }
}

} // namespace
