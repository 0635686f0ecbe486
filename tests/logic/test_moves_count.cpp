// The player's moves, counted since the set-up, and the puzzle solved by the
// player's own move: said once, with the count against the fewest, and
// never for towers that the solver played.

#include "game/playfield_text.h"
#include "game/spoken_messages.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = TowerPress::Kind;

// What the player does, in order: presses on the towers, a solve, a Reset.
struct Step {
    enum { press, solve, reset } what = press;
    TowerPress on;
};
using Steps = std::vector<Step>;

Steps move(int from, int to) {
    return {{Step::press, {Kind::pick, from}}, {Step::press, {Kind::place, to}}};
}
Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fewest moves of three disks, tower 1 to tower 3.
const Steps fewestOfThree =
    move(1, 3) + move(1, 2) + move(3, 2) + move(1, 3) + move(2, 1) + move(2, 3) + move(1, 3);

struct CountCase {
    const char* name;
    const char* count;
    Steps steps;
    int moves;
    // The moves that the one message of a solved puzzle says; 0: none said.
    int solvedIn;
};

const CountCase countCases[] = {
    {"three disks in the fewest moves", "3", fewestOfThree, 7, 7},
    {"a refused place and a put-back count for nothing", "3",
     move(1, 3) + move(1, 3) + Steps{{Step::press, {Kind::place, 1}}} + move(1, 2) + move(3, 2) +
         move(1, 3) + move(2, 1) + move(2, 3) + move(1, 3),
     7, 7},
    {"a detour of two moves", "3", move(1, 2) + move(2, 1) + fewestOfThree, 9, 9},
    {"one disk, one move", "1", move(1, 3), 1, 1},
    {"on tower 2, not solved", "1", move(1, 2), 1, 0},
    {"a Reset starts the count again", "3",
     move(1, 2) + move(2, 3) + Steps{{Step::reset, {}}} + fewestOfThree, 7, 7},
    {"after a solve: counted, never solved by the player", "3",
     Steps{{Step::solve, {}}} + move(3, 2) + move(2, 3), 2, 0},
    {"a solve after moves starts the count again", "3", move(1, 2) + Steps{{Step::solve, {}}}, 0,
     0},
};

class MovesCount : public testing::TestWithParam<CountCase> {};

// After the steps: the count; the one message of the solved puzzle, right
// after the report of the move that solved it, or none; F2's words.
TEST_P(MovesCount, CountAndTheEnd) {
    const CountCase& c = GetParam();
    NullGame g;
    g.startGame(c.count, "0");
    NullWindow& w = g.nullWindow();
    w.reports.clear();
    for (const Step& s : c.steps) {
        switch (s.what) {
        case Step::press:
            g->TowerPressed([on = s.on] { return std::optional(on); });
            break;
        case Step::solve:
            g->Handle([&] { g->btnAutoClick(); });
            break;
        case Step::reset:
            g->Handle([&] { g->BBResetClick(); });
            break;
        }
    }
    EXPECT_EQ(game.moves, c.moves);
    const auto solved = std::count_if(w.reports.begin(), w.reports.end(), [](const GameReport& r) {
        return r.kind == GameReport::Kind::solvedByPlayer;
    });
    if (c.solvedIn == 0) {
        EXPECT_EQ(solved, 0);
    } else {
        ASSERT_EQ(solved, 1);
        ASSERT_GE(w.reports.size(), 2u);
        const GameReport& last = w.reports.back();
        EXPECT_EQ(last.kind, GameReport::Kind::solvedByPlayer);
        EXPECT_EQ(last.moves, c.solvedIn);
        EXPECT_EQ(last.disks, game.dan);
        EXPECT_EQ(w.reports[w.reports.size() - 2].press.kind, PressOutcome::Kind::placed);
    }
    const std::string fewest = std::to_string(FewestMoves(game.dan));
    EXPECT_EQ(BoardText(game), PlayfieldText(game) + "、手数: " + std::to_string(c.moves) +
                                   "（最少 " + fewest + "）");
}

INSTANTIATE_TEST_SUITE_P(Moves, MovesCount, testing::ValuesIn(countCases),
                         [](const testing::TestParamInfo<CountCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// What the player hears at the end, and at a pick from an empty tower.
TEST(MovesCount, Messages) {
    EXPECT_EQ(SolvedByPlayerMessage(3, 9), "円盤3枚のパズルが解けました。9手でした（最少は7手）。");
    EXPECT_EQ(SolvedByPlayerMessage(13, 8191),
              "円盤13枚のパズルが解けました。8191手でした（最少は8191手）。");
    EXPECT_EQ(PressMessage({.from = 2, .reason = PressOutcome::Reason::emptyTower}),
              "塔2には円盤がありません。");
    EXPECT_EQ(PressMessage({.reason = PressOutcome::Reason::holding}), "");
}

} // namespace
