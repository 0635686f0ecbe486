// The set-up: the values it gives the game for each disk count, the clock
// and moon it restarts, and a text that is not an integer leaving everything
// as it was.

#include "checks/picture.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SetupCase {
    const char* name;
    const char* count;
    int dan;
    const char* boxAfter;
    int diskUnit, moonDiv, stackTop;
};

const SetupCase setups[] = {
    {"7, the start value", "7", 7, "7", 8, 4, 178},
    {"8", "8", 8, "8", 6, 6, 162},
    {"13", "13", 13, "13", 6, 6, 82},
    {"0", "0", 0, "0", 8, 4, 290},
    {"20 is clamped", "20", 13, "13", 6, 6, 82},
};

TEST(Setup, Values) {
    for (const SetupCase& c : setups) {
        SCOPED_TRACE(c.name);
        NullGame g(Start::created);
        g.setUp(c.count, "250");

        EXPECT_EQ(game.dan, c.dan);
        EXPECT_EQ(g->edtTower.Text(), c.boxAfter);
        EXPECT_EQ(game.diskUnit, c.diskUnit);
        EXPECT_EQ(game.moonDiv, c.moonDiv);
        EXPECT_EQ(game.stackTop, c.stackTop);
        EXPECT_EQ(game.colWidth, 170);
        EXPECT_EQ(game.delayCount, 250);
        EXPECT_TRUE(game.readyToPick);
        EXPECT_TRUE(game.redrawDue);
        EXPECT_EQ(game.moonColor, clYellow);
        EXPECT_EQ(g->canvas.PenColor(), clNavy);

        // All disks on tower 1, smallest on top; towers 2 and 3 empty with the
        // base line as their top.
        EXPECT_EQ(game.tops[1], (TowerTop{1, c.stackTop}));
        for (int t : {2, 3}) {
            EXPECT_EQ(game.tops[t], (TowerTop{c.dan + 1, 290}));
            EXPECT_EQ(game.counts[t], 0);
            EXPECT_EQ(game.stacks[0][t], c.dan + 1);
        }
        EXPECT_EQ(game.counts[1], c.dan);
        for (int level = 0; level <= c.dan; ++level)
            EXPECT_EQ(game.stacks[level][1], c.dan - level + 1);

        // The window at its place and size, the panel at the bottom.
        const NullWindow& w = g.nullWindow();
        EXPECT_EQ(w.left, 80);
        EXPECT_EQ(w.top, 36);
        EXPECT_EQ(w.width, 510);
        EXPECT_EQ(w.height, 410);
        EXPECT_EQ(w.pnlMain.top, 323);
        EXPECT_EQ(w.pnlMain.width, 509);
        EXPECT_EQ(w.pnlMain.height, 87);
    }
}

TEST(Setup, RestartsClockAndMoon) {
    NullGame g(Start::created, 5000);
    game.hours = 3;
    game.minutes = 4;
    game.seconds = 5;
    game.moonX = game.moonPrevX = 300;
    game.moonStep = 290;
    game.moonPrevY = 77;
    game.readyToPick = false;
    setTicks(123456);
    g->FormCreate();
    EXPECT_EQ(game.hours, 0);
    EXPECT_EQ(game.minutes, 0);
    EXPECT_EQ(game.seconds, 0);
    EXPECT_EQ(game.startTick, 123456u);
    EXPECT_EQ(game.moonX, 10);
    EXPECT_EQ(game.moonPrevX, 10);
    EXPECT_EQ(game.moonStep, 0);
    EXPECT_EQ(game.moonPrevY, 77);
    EXPECT_EQ(game.moonLimit, 510);
    EXPECT_EQ(game.moonSize, 32);
    EXPECT_TRUE(game.readyToPick);
}

// The box a bad text is typed into.
enum class TypedInto { diskCount, delay };

struct BadText {
    const char* name;
    TypedInto box;
    const char* text;
};

const BadText badTexts[] = {
    {"disk count empty", TypedInto::diskCount, ""},
    {"disk count letter", TypedInto::diskCount, "a"},
    {"delay letters", TypedInto::delay, "fast"},
    {"delay empty", TypedInto::delay, ""},
};

// With 13 disks, a disk held and the window moved, a bad text in either box
// must leave the game, the window and the picture exactly as they were, and
// show the error box with the rejected text.
TEST(Setup, BadTextChangesNothing) {
    for (const BadText& c : badTexts) {
        SCOPED_TRACE(c.name);
        NullGame g;
        g.startGame("13");
        g->FormMouseDown(mbLeft, 85, game.stackTop);
        ASSERT_FALSE(game.readyToPick);
        NullWindow& w = g.nullWindow();
        w.SetWindowPos(200, 150);
        w.Resize(600, 450);
        const GameState before = game;
        const NullPanel panel = w.pnlMain;
        const std::vector<Color> picture = pixelsOf(g->canvas);

        (c.box == TypedInto::diskCount ? g->edtTower : g->edtDelay).SetText(c.text);
        g->Handle([&] { g->BBResetClick(); });

        EXPECT_EQ(w.errorBoxes, std::vector<std::string>{c.text});
        EXPECT_TRUE(game == before);
        EXPECT_EQ(w.left, 200);
        EXPECT_EQ(w.top, 150);
        EXPECT_EQ(w.width, 600);
        EXPECT_EQ(w.height, 450);
        EXPECT_EQ(w.pnlMain.top, panel.top);
        EXPECT_EQ(w.pnlMain.width, panel.width);
        EXPECT_EQ(w.pnlMain.height, panel.height);
        EXPECT_TRUE(pixelsOf(g->canvas) == picture);
    }
}

} // namespace
