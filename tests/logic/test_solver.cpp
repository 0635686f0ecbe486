// The automatic solver: every disk count solved in the fewest moves, each
// move legal, the classic order of moves, the picture at the end, the sky it
// keeps or sows anew, and a delay text that is not an integer.

#include "checks/picture.h"
#include "checks/solve_record.h"
#include "checks/tower_check.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// 自動 as the window runs it: a conversion error stops it and shows its box.
void solve(NullGame& g) {
    g->Handle([&] { g->btnAutoClick(); });
}

// Enter in the delay box, which solves too.
void enterInDelayBox(NullGame& g) {
    char32_t key = 13;
    g->Handle([&] { g->edtDelayKeyPress(key); });
}

// Moves disk 1 to tower 2, disk 2 to tower 3 and disk 1 onto it, then picks
// disk 3: a position unlike the start, with a red disk.
void playByHand(Thanoi& win) {
    const int top = game.stackTop;
    win.FormMouseDown(mbLeft, 85, top);
    win.FormMouseDown(mbRight, 255, 0);
    win.FormMouseDown(mbLeft, 85, top + 16);
    win.FormMouseDown(mbRight, 425, 0);
    win.FormMouseDown(mbLeft, 255, 274);
    win.FormMouseDown(mbRight, 425, 0);
    win.FormMouseDown(mbLeft, 85, top + 32);
}

// Both disks of two to tower 2, then the small one picked there: the solve
// itself never paints where the large one stood or where the small one is.
void bothOnTowerTwoAndPicked(Thanoi& win) {
    win.FormMouseDown(mbLeft, 85, game.stackTop);
    win.FormMouseDown(mbRight, 425, 0);
    win.FormMouseDown(mbLeft, 85, 274);
    win.FormMouseDown(mbRight, 255, 0);
    win.FormMouseDown(mbLeft, 425, 274);
    win.FormMouseDown(mbRight, 255, 0);
    win.FormMouseDown(mbLeft, 255, 258);
}

struct CountCase {
    int dan;
    const char* delay;
    int delayCount;
};

// 2^n - 1 legal moves, nothing else sounding, and at the end all disks on
// tower 3 smallest on top, nothing held and no redraw pending; the delay box
// read as the integer grammar reads it.
TEST(Solver, SolvesEveryCount) {
    std::vector<CountCase> cases;
    for (int dan = 0; dan <= 13; ++dan)
        cases.push_back({dan, "0", 0});
    cases.push_back({3, "-5", -5});
    cases.push_back({3, "$10", 16});
    for (const CountCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dan) + " disks, delay " + c.delay);
        NullGame g(Start::created);
        g.startGame(std::to_string(c.dan), c.delay);
        Recording recording;
        const MoveRecorder& rec = recording.recorder;

        solve(g);

        EXPECT_EQ(rec.positions.size(), std::size_t((1u << c.dan) - 1));
        EXPECT_EQ(rec.kinds.size(), rec.positions.size());
        EXPECT_EQ(rec.fault, "");
        EXPECT_EQ(game.counts[1], 0);
        EXPECT_EQ(game.counts[2], 0);
        EXPECT_EQ(game.counts[3], c.dan);
        for (int level = 1; level <= c.dan; ++level)
            EXPECT_EQ(game.stacks[level][3], c.dan - level + 1);
        EXPECT_EQ(game.tops[3], (TowerTop{1, game.stackTop}));
        EXPECT_EQ(game.tops[1], (TowerTop{c.dan + 1, 290}));
        EXPECT_EQ(game.tops[2], (TowerTop{c.dan + 1, 290}));
        EXPECT_EQ(game.delayCount, c.delayCount);
        EXPECT_TRUE(game.readyToPick);
        EXPECT_FALSE(game.redrawDue);
        EXPECT_EQ(towerFault(), "");
    }
}

struct OrderCase {
    int dan;
    std::vector<std::string> firstMoves;
};

TEST(Solver, OrderOfMoves) {
    const OrderCase cases[] = {
        {1, {"1>3"}},
        {2, {"1>2", "1>3", "2>3"}},
        {3, {"1>3", "1>2", "3>2", "1>3", "2>1", "2>3", "1>3"}},
        // An even count begins on tower 2.
        {4, {"1>2", "1>3", "2>3", "1>2"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dan) + " disks");
        NullGame g(Start::created);
        g.startGame(std::to_string(c.dan), "0");
        Recording recording;

        solve(g);

        std::vector<std::string> moves = recording.recorder.moves(c.dan);
        moves.resize(c.firstMoves.size());
        EXPECT_EQ(moves, c.firstMoves);
    }
}

struct EndCase {
    const char* name;
    const char* count;
    void (*before)(NullGame&);
};

// Whatever the window showed before, the solve ends with a true picture: all
// disks on tower 3 and none of the old position left on towers 1 and 2.
TEST(Solver, EndPicture) {
    const EndCase cases[] = {
        {"2 disks, all on tower 2 by hand and the top one held", "2",
         [](NullGame& g) { bothOnTowerTwoAndPicked(g.thanoi()); }},
        {"7 disks after moves by hand, a disk held", "7",
         [](NullGame& g) { playByHand(g.thanoi()); }},
        {"7 disks, solved once already", "7", [](NullGame& g) { solve(g); }},
        {"13 disks after moves by hand, a disk held", "13",
         [](NullGame& g) { playByHand(g.thanoi()); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        NullGame g;
        g.startGame(c.count, "0");
        c.before(g);

        solve(g);

        EXPECT_EQ(notAllOnTowerThree(g->canvas), "");
        EXPECT_EQ(game.counts[3], game.dan);
        EXPECT_TRUE(game.readyToPick);
        EXPECT_FALSE(game.redrawDue);
    }
}

// How the player starts the solve: the 自動 button or Enter in the delay box.
enum class SolveStart { button, enter };

struct BadDelay {
    const char* name;
    SolveStart start;
    const char* text;
};

// The error box with the rejected text, and nothing else: the towers, the
// held disk, the flags and the picture stay as they were, and no move sounds.
TEST(Solver, BadDelayTextChangesNothing) {
    const BadDelay cases[] = {
        {"自動, letters", SolveStart::button, "fast"},
        {"自動, empty", SolveStart::button, ""},
        {"自動, a blank after the digits", SolveStart::button, "80 "},
        {"Enter, letters", SolveStart::enter, "fast"},
        {"Enter, empty", SolveStart::enter, ""},
        {"Enter, a sign alone", SolveStart::enter, "-"},
    };
    for (const BadDelay& c : cases) {
        SCOPED_TRACE(c.name);
        NullGame g;
        g.startGame("7", "5");
        playByHand(g.thanoi());
        ASSERT_FALSE(game.readyToPick);
        const GameState before = game;
        const std::vector<Color> picture = pixelsOf(g->canvas);
        g->edtDelay.SetText(c.text);
        g.beeps.kinds.clear();

        if (c.start == SolveStart::enter)
            enterInDelayBox(g);
        else
            solve(g);

        EXPECT_EQ(g.nullWindow().errorBoxes, std::vector<std::string>{c.text});
        EXPECT_TRUE(game == before);
        EXPECT_TRUE(pixelsOf(g->canvas) == picture);
        EXPECT_TRUE(g.beeps.kinds.empty());
    }
}

struct SkyCase {
    const char* name;
    const char* count;
    void (*before)(NullGame&);
    bool newSky;
};

// A solve draws the scene anew, with a new sky, only when the window does
// not show the start position of the disks in play; otherwise every star
// stays where it was.
TEST(Solver, KeepsTheSky) {
    const SkyCase cases[] = {
        {"7 disks, the start picture", "7", [](NullGame&) {}, false},
        {"7 disks, Reset and its tick", "7",
         [](NullGame& g) {
             g->BBResetClick();
             g->MTimerTimer();
         },
         false},
        {"no disks, the start picture", "0", [](NullGame&) {}, false},
        {"13 disks, the start picture", "13", [](NullGame&) {}, false},
        {"7 disks, Reset before its tick", "7", [](NullGame& g) { g->BBResetClick(); }, true},
        {"7 disks, a disk picked", "7",
         [](NullGame& g) { g->FormMouseDown(mbLeft, 85, game.stackTop); }, true},
        {"7 disks, a disk moved by hand", "7",
         [](NullGame& g) {
             g->FormMouseDown(mbLeft, 85, game.stackTop);
             g->FormMouseDown(mbRight, 255, 0);
         },
         true},
        {"7 disks, solved once already", "7", [](NullGame& g) { solve(g); }, true},
        {"no disks, a count of 0 set before its tick", "7",
         [](NullGame& g) {
             g->edtTower.SetText("0");
             g->BBResetClick();
         },
         true},
    };
    for (const SkyCase& c : cases) {
        SCOPED_TRACE(c.name);
        NullGame g;
        g.startGame(c.count, "0");
        c.before(g);
        const std::uint32_t seed = RandomSeed();
        const std::vector<Color> picture = pixelsOf(g->canvas);

        solve(g);

        EXPECT_EQ(RandomSeed() != seed, c.newSky);
        // Above the highest disk only a new sky changes anything.
        const std::vector<Color> after = pixelsOf(g->canvas);
        const std::size_t skyPixels = static_cast<std::size_t>(g->canvas.Width()) * game.stackTop;
        EXPECT_EQ(std::equal(after.begin(), after.begin() + skyPixels, picture.begin()), !c.newSky);
        EXPECT_EQ(game.counts[3], game.dan);
    }
}

// A recorder of the solve's moves that, at its chosen move, has the player
// ask to close the window, as a desktop passes the request on during a
// repaint of the solve.
class CloseAtMove : public MoveRecorder {
  public:
    CloseAtMove(NullWindow& window, std::size_t move) : window_(window), move_(move) {}
    void Play(unsigned kind) override {
        MoveRecorder::Play(kind);
        if (positions.size() == move_)
            window_.AskToClose();
    }

  private:
    NullWindow& window_;
    std::size_t move_;
};

struct CloseCase {
    const char* name;
    int dan;
    std::size_t closeAt;
};

// A close asked for during a solve stops it before its next move: the moves
// made so far are legal and stay, nothing is due to be redrawn, and the
// window closes once the solve has returned. Asked for at the last move, the
// solve is whole.
TEST(Solver, CloseDuringSolveStopsIt) {
    const CloseCase cases[] = {
        {"13 disks, at the first move", 13, 1},
        {"13 disks, halfway", 13, 4096},
        {"3 disks, at the last move", 3, 7},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        NullGame g(Start::created);
        g.startGame(std::to_string(c.dan), "0");
        CloseAtMove recorder(g.nullWindow(), c.closeAt);
        BeepSink* const previous = SetBeepSink(&recorder);

        solve(g);

        SetBeepSink(previous);
        EXPECT_EQ(recorder.positions.size(), c.closeAt);
        EXPECT_EQ(recorder.fault, "");
        EXPECT_EQ(towerFault(), "");
        EXPECT_EQ(game.counts[1] + game.counts[2] + game.counts[3], c.dan);
        EXPECT_FALSE(game.redrawDue);
        EXPECT_TRUE(g.nullWindow().closed);
    }
}

} // namespace
