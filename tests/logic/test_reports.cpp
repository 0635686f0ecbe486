// What the game reports to its front end, as it decides it: each press's
// outcome, and the new games and solves, with the playfield's words that
// the desktop reads from a press's outcome.

#include "checks/tower_check.h"
#include "game/playfield_text.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = PressOutcome::Kind;
using Reason = PressOutcome::Reason;

struct Press {
    TMouseButton button;
    int x;
    int y;
};

// On 7 disks, the rows of tower 1's top disks: disk 1 at y 178, disk 2 at
// 194, the bottom disk 7 at 274.
struct PressCase {
    const char* name;
    std::vector<Press> before;
    Press press;
    PressOutcome outcome;
    const char* text;
};

class PressReports : public testing::TestWithParam<PressCase> {};

const char* const startText =
    "塔1: 7 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: なし、円盤の数: 7";

const PressCase pressCases[] = {
    {"pick the top disk",
     {},
     {mbLeft, columnCentre[1], 178},
     {Kind::picked, 1, 1, 0, 0},
     "塔1: 7 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: 1（塔1）、円盤の数: 7"},
    {"pick at the column's left edge, x 0",
     {},
     {mbLeft, 0, 178},
     {Kind::picked, 1, 1, 0, 0},
     "塔1: 7 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: 1（塔1）、円盤の数: 7"},
    {"a middle press picks as a left one",
     {},
     {mbMiddle, columnCentre[1], 178},
     {Kind::picked, 1, 1, 0, 0},
     "塔1: 7 6 5 4 3 2 1、塔2: なし、塔3: なし、持っている円盤: 1（塔1）、円盤の数: 7"},
    {"pick a disk under the top",
     {},
     {mbLeft, columnCentre[1], 274},
     {.reason = Reason::offTopRow},
     ""},
    {"pick on an empty tower",
     {},
     {mbLeft, columnCentre[2], 274},
     {.reason = Reason::offTopRow},
     ""},
    {"pick on an empty tower's base line",
     {},
     {mbLeft, columnCentre[2], 290},
     {.from = 2, .reason = Reason::emptyTower},
     ""},
    {"place with nothing held",
     {},
     {mbRight, columnCentre[3], 100},
     {.reason = Reason::nothingHeld},
     ""},
    {"press right of the towers",
     {},
     {mbLeft, 3 * columnWidth, 178},
     {.reason = Reason::offTowers},
     ""},
    {"place on an empty tower",
     {{mbLeft, columnCentre[1], 178}},
     {mbRight, columnCentre[3], 100},
     {Kind::placed, 1, 1, 3, 0},
     "塔1: 7 6 5 4 3 2、塔2: なし、塔3: 1、持っている円盤: なし、円盤の数: 7"},
    {"put back on its own tower",
     {{mbLeft, columnCentre[1], 178}},
     {mbRight, columnCentre[1], 100},
     {Kind::placed, 1, 1, 1, 0},
     startText},
    {"pick while a disk is held",
     {{mbLeft, columnCentre[1], 178}},
     {mbLeft, columnCentre[1], 178},
     {.reason = Reason::holding},
     ""},
    {"place on a smaller disk",
     {{mbLeft, columnCentre[1], 178},
      {mbRight, columnCentre[3], 100},
      {mbLeft, columnCentre[1], 194}},
     {mbRight, columnCentre[3], 100},
     {Kind::refused, 2, 1, 3, 1},
     "円盤2は塔3の円盤1より大きいので置けません。"
     "塔1: 7 6 5 4 3 2、塔2: なし、塔3: 1、持っている円盤: 2（塔1）、円盤の数: 7"},
    {"place on a larger disk",
     {{mbLeft, columnCentre[1], 178},
      {mbRight, columnCentre[3], 100},
      {mbLeft, columnCentre[1], 194},
      {mbRight, columnCentre[2], 100},
      {mbLeft, columnCentre[3], 274}},
     {mbRight, columnCentre[2], 100},
     {Kind::placed, 1, 3, 2, 0},
     "塔1: 7 6 5 4 3、塔2: 2 1、塔3: なし、持っている円盤: なし、円盤の数: 7"},
};

// A press reports what it did once, from where it was decided, and the
// playfield's words follow from that report alone.
TEST_P(PressReports, OutcomeAndWords) {
    const PressCase& c = GetParam();
    NullGame g;
    g.startGame("7");
    for (const Press& p : c.before)
        g->FieldPressed({p.button, p.x, p.y});
    NullWindow& w = g.nullWindow();
    w.reports.clear();

    g->FieldPressed({c.press.button, c.press.x, c.press.y});

    ASSERT_EQ(w.reports.size(), 1u);
    EXPECT_EQ(w.reports[0].kind, GameReport::Kind::press);
    EXPECT_EQ(w.reports[0].press, c.outcome);
    EXPECT_EQ(PressText(w.reports[0].press, game), c.text);
    EXPECT_EQ(towerFault(), "");
}

INSTANTIATE_TEST_SUITE_P(Presses, PressReports, testing::ValuesIn(pressCases),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A key that stands for no press (Escape with nothing held) runs nothing and
// reports nothing.
TEST(Reports, NoPressReportsNothing) {
    NullGame g;
    g.startGame("7");
    g.nullWindow().reports.clear();
    g->TowerPressed([] { return std::optional<TowerPress>(); });
    EXPECT_TRUE(g.nullWindow().reports.empty());
}

// Every set-up that runs to its end reports a new game with its count; one
// refused at a bad text reports nothing. A solve reports its start and its
// end, and nothing per move.
TEST(Reports, NewGamesAndSolves) {
    using R = GameReport::Kind;
    NullGame g(Start::created);
    NullWindow& w = g.nullWindow();
    EXPECT_EQ(w.reports, (std::vector<GameReport>{{R::newGame, 7, {}}})) << "the create event";
    g->WindowActivated();
    g->WindowActivated();
    EXPECT_EQ(w.reports.size(), 2u) << "the first activation only";

    w.reports.clear();
    g->Handle([&] { g->SpnBtnDanUpClick(); });
    g->Handle([&] { g->BBResetClick(); });
    g->edtDelay.SetText("x");
    g->Handle([&] { g->BBResetClick(); });
    g->Handle([&] { g->btnAutoClick(); });
    EXPECT_EQ(w.reports, (std::vector<GameReport>{{R::newGame, 8, {}}, {R::newGame, 8, {}}}));
    EXPECT_EQ(w.errorBoxes, (std::vector<std::string>{"x", "x"}));

    w.reports.clear();
    g->edtDelay.SetText("0");
    g->Handle([&] { g->btnAutoClick(); });
    EXPECT_EQ(w.reports,
              (std::vector<GameReport>{{R::solveStarted, 8, {}}, {R::solveEnded, 8, {}}}));
}

// A solve cut short by a close reports its start only: the window goes.
TEST(Reports, ClosedSolveReportsNoEnd) {
    NullGame g;
    g.setUp("3", "0");
    NullWindow& w = g.nullWindow();
    w.desktopAsks = [&w] { w.AskToClose(); };
    w.reports.clear();
    g->Handle([&] { g->btnAutoClick(); });
    EXPECT_TRUE(w.closed);
    ASSERT_EQ(w.reports.size(), 1u);
    EXPECT_EQ(w.reports[0].kind, GameReport::Kind::solveStarted);
}

} // namespace
