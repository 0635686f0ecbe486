// What comes while a solve runs: the desktop is answered between the moves,
// and whatever the player, a timer or a screen reader starts meanwhile waits
// for the solve's end and then runs in the order it came, on the solved
// towers; a timer that came due more than once ticks once; a close stops the
// solve before its next move, and what waited never runs.

#include "game/key_play.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What happened, in order: each move of the solve, each sound of a pick, the
// solve's return and every event the test delivered, when it ran.
class Journal : public BeepSink {
  public:
    void Play(unsigned kind) override {
        entries.push_back(kind == MB_ICONEXCLAMATION ? "move" : "pick");
    }
    std::vector<std::string> entries;
};

// A press on the playfield as the player makes it: the pixel is where the
// player clicked, whatever stands there when the press runs.
void clickTopOfTowerThree(NullGame& g, Journal& journal) {
    g->Handle([&g, &journal] {
        journal.entries.push_back("click");
        g->FormMouseDown(mbLeft, 425, 290 - 3 * 16);
    });
}

void reset(NullGame& g, Journal& journal) {
    g->Handle([&g, &journal] {
        journal.entries.push_back("リセット");
        g->BBResetClick();
    });
}

// Tower 3's key: the press it stands for is found when it runs.
void towerThreeKey(NullGame& g, Journal& journal) {
    g->Handle([&g, &journal] {
        journal.entries.push_back("Ctrl+3");
        const FieldPress press = TowerKeyPress(game, 3);
        g->FormMouseDown(press.button, press.x, press.y);
    });
}

void moonTicks(NullGame& g, Journal&) {
    g->TimerTicked(g->MTimer);
    g->TimerTicked(g->MTimer);
}

void clockTicks(NullGame& g, Journal&) {
    g->TimerTicked(g->PTimer);
    g->TimerTicked(g->PTimer);
}

void closeWindow(NullGame& g, Journal&) {
    g.nullWindow().AskToClose();
}

using Arrival = void (*)(NullGame&, Journal&);

std::vector<std::string> moves(int n) {
    return std::vector<std::string>(n, "move");
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct DuringSolveCase {
    const char* name;
    // What comes when the solve first answers the desktop, after its first
    // move.
    std::vector<Arrival> arrivals;
    std::vector<std::string> journal;
    // The moon's step and the clock box's text after all has run (the start
    // picture's tick took the moon's first step).
    int moonStep;
    const char* clock;
    // Tower 3's count, and the tower whose disk is held (0: none).
    int onTowerThree;
    int held;
    bool closed;
};

void PrintTo(const DuringSolveCase& c, std::ostream* os) {
    *os << c.name;
}

class EventsDuringSolve : public testing::TestWithParam<DuringSolveCase> {};

TEST_P(EventsDuringSolve, WaitForTheSolveAndRunInOrder) {
    const DuringSolveCase& c = GetParam();
    NullGame g;
    g.startGame("3", "0");
    g.nullWindow().editBox("edtNT").text = "";
    Journal journal;
    BeepSink* const previous = SetBeepSink(&journal);
    bool arrived = false;
    g.nullWindow().desktopAsks = [&] {
        if (arrived)
            return;
        arrived = true;
        for (Arrival arrive : c.arrivals)
            arrive(g, journal);
    };
    const int moonStepBefore = game.moonStep;
    int moonStepAtEnd = -1;
    std::string clockAtEnd;

    g->Handle([&] {
        g->btnAutoClick();
        journal.entries.push_back("solve returned");
        moonStepAtEnd = game.moonStep;
        clockAtEnd = g.nullWindow().editBox("edtNT").text;
    });

    SetBeepSink(previous);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(journal.entries, c.journal);
    // The moon and the clocks stand still during the solve.
    EXPECT_EQ(moonStepAtEnd, moonStepBefore);
    EXPECT_EQ(clockAtEnd, "");
    EXPECT_EQ(game.moonStep, c.moonStep);
    EXPECT_EQ(g.nullWindow().editBox("edtNT").text, c.clock);
    EXPECT_EQ(game.counts[3], c.onTowerThree);
    EXPECT_EQ(game.readyToPick ? 0 : game.srcCol, c.held);
    EXPECT_EQ(g.nullWindow().closed, c.closed);
}

const std::vector<std::string> solved = moves(7) + std::vector<std::string>{"solve returned"};
const std::vector<std::string> stopped = moves(1) + std::vector<std::string>{"solve returned"};
using After = std::vector<std::string>;

// clang-format off
const DuringSolveCase duringSolveCases[] = {
    {"nothing", {}, solved, 1, "", 3, 0, false},
    {"two ticks of the moon, one step after", {moonTicks}, solved, 2, "", 3, 0, false},
    {"two ticks of the clocks, shown once after", {clockTicks}, solved, 1, nullTimeOfDay, 3, 0,
     false},
    {"a click on tower 3's top, which picks disk 1 of the solved tower", {clickTopOfTowerThree},
     solved + After{"click", "pick"}, 1, "", 3, 3, false},
    {"tower 3's key, which picks its top disk after the solve", {towerThreeKey},
     solved + After{"Ctrl+3", "pick"}, 1, "", 3, 3, false},
    {"リセット pressed by a screen reader", {reset}, solved + After{"リセット"}, 0, "", 0, 0, false},
    {"a click, then リセット: the pick is dropped by the set-up", {clickTopOfTowerThree, reset},
     solved + After{"click", "pick", "リセット"}, 0, "", 0, 0, false},
    {"リセット, then a click on the now empty tower 3", {reset, clickTopOfTowerThree},
     solved + After{"リセット", "click"}, 0, "", 0, 0, false},
    {"a close, which stops the solve", {closeWindow}, stopped, 1, "", 1, 0, true},
    {"a click and a tick, then a close: neither runs",
     {clickTopOfTowerThree, moonTicks, closeWindow}, stopped, 1, "", 1, 0, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NullFrontEnd, EventsDuringSolve, testing::ValuesIn(duringSolveCases));

} // namespace
