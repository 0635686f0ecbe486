// The rule of play as one table: from the towers and the held disk, what a
// pick from or a place on a tower does, and why not. Each row is asked of
// the rule itself, then played by the mouse on that tower's column and,
// where a key stands for the press, by the key (a screen reader's player
// plays by the keys): both front ends must reach the row's outcome, with the
// same sounds, towers and picture.

#include "checks/picture.h"
#include "checks/tower_check.h"
#include "game/key_play.h"
#include "game/play_rule.h"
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
constexpr TowerPress::Kind pick = TowerPress::Kind::pick;
constexpr TowerPress::Kind place = TowerPress::Kind::place;

struct Moved {
    int from, to;
};

struct RuleCase {
    const char* name;
    const char* count;
    // Moves from the start position, then the tower a disk is picked from
    // (0: none is held).
    std::vector<Moved> moves;
    int held;
    TowerPress press;
    PressOutcome outcome;
    // Whether a key stands for the press: a pick with nothing held, a place
    // with a disk held, on one of the three towers.
    bool key;
};

// On 7 disks unless a row says else.
const RuleCase ruleCases[] = {
    {"pick the top of a full tower", "7", {}, 0, {pick, 1}, {Kind::picked, 1, 1}, true},
    {"pick the only disk of tower 3", "7", {{1, 3}}, 0, {pick, 3}, {Kind::picked, 1, 3}, true},
    {"pick disk 2, under which disk 3 stands",
     "7",
     {{1, 3}},
     0,
     {pick, 1},
     {Kind::picked, 2, 1},
     true},
    {"pick on 13 disks", "13", {}, 0, {pick, 1}, {Kind::picked, 1, 1}, true},
    {"pick on an empty tower",
     "7",
     {},
     0,
     {pick, 2},
     {.from = 2, .reason = Reason::emptyTower},
     true},
    {"pick on a tower emptied by a move",
     "1",
     {{1, 2}},
     0,
     {pick, 1},
     {.from = 1, .reason = Reason::emptyTower},
     true},
    {"pick with no disks at all",
     "0",
     {},
     0,
     {pick, 1},
     {.from = 1, .reason = Reason::emptyTower},
     true},
    {"pick while a disk is held", "7", {}, 1, {pick, 1}, {.reason = Reason::holding}, false},
    {"place with nothing held", "7", {}, 0, {place, 3}, {.reason = Reason::nothingHeld}, false},
    {"place on an empty tower", "7", {}, 1, {place, 3}, {Kind::placed, 1, 1, 3}, true},
    {"put back on its own tower", "7", {}, 1, {place, 1}, {Kind::placed, 1, 1, 1}, true},
    {"put back on its own tower, alone there",
     "7",
     {{1, 3}},
     3,
     {place, 3},
     {Kind::placed, 1, 3, 3},
     true},
    {"place on a smaller disk", "7", {{1, 3}}, 1, {place, 3}, {Kind::refused, 2, 1, 3, 1}, true},
    {"place on a larger disk", "7", {{1, 3}, {1, 2}}, 3, {place, 2}, {Kind::placed, 1, 3, 2}, true},
    {"the largest disk onto an empty tower",
     "2",
     {{1, 2}},
     1,
     {place, 3},
     {Kind::placed, 2, 1, 3},
     true},
    {"the largest disk onto a smaller one",
     "3",
     {{1, 3}, {1, 2}},
     1,
     {place, 2},
     {Kind::refused, 3, 1, 2, 2},
     true},
    {"a pick left of tower 1", "7", {}, 0, {pick, 0}, {.reason = Reason::offTowers}, false},
    {"a place right of tower 3", "7", {}, 1, {place, 4}, {.reason = Reason::offTowers}, false},
};

// A fresh game at the row's towers, with its disk held.
void arrange(NullGame& g, const RuleCase& c) {
    g.startGame(c.count);
    for (const Moved& m : c.moves)
        g->Move(m.from, m.to);
    if (c.held != 0)
        g->PressTower({pick, c.held});
    g.beeps.kinds.clear();
    g.nullWindow().reports.clear();
}

// The mouse's press on the row's tower, where the player would make it: a
// left press on the tower's top row (the base line of an empty tower), a
// right press anywhere in its column; beside the towers, left of the window
// or right of the playfield.
FieldPress mousePress(const TowerPress& press) {
    const int t = press.tower;
    const int x = t < 1 ? -200 : t > 3 ? 600 : columnCentre[t];
    if (press.kind == place)
        return {mbRight, x, 100};
    return {mbLeft, x, t >= 1 && t <= 3 ? game.tops[t].y : game.stackTop};
}

// The key that stands for the press, if any: a tower's key, or Escape.
std::optional<TowerPress> keyPress(const TowerPress& press) {
    for (int t = 1; t <= 3; ++t)
        if (TowerKeyPress(game, t) == press)
            return press;
    if (PutBackPress(game) == press)
        return press;
    return std::nullopt;
}

// What a front end's press reported and left behind.
struct Played {
    std::vector<GameReport> reports;
    std::vector<unsigned> beeps;
    GameState game;
    std::vector<Color> picture;
};

Played played(NullGame& g) {
    return {g.nullWindow().reports, g.beeps.kinds, game, pixelsOf(g->canvas)};
}

class PlayRuleTable : public testing::TestWithParam<RuleCase> {};

TEST_P(PlayRuleTable, EveryFrontEndReachesTheRow) {
    const RuleCase& c = GetParam();
    Played byMouse;
    {
        NullGame g(Start::created);
        arrange(g, c);
        const GameState before = game;
        EXPECT_EQ(PlayRule(game, c.press), c.outcome) << "the rule";
        EXPECT_TRUE(game == before) << "the rule changes nothing";
        g->FieldPressed(mousePress(c.press));
        byMouse = played(g);
        const GameReport report{GameReport::Kind::press, game.dan, c.outcome};
        EXPECT_EQ(byMouse.reports, std::vector<GameReport>{report}) << "the mouse";
        EXPECT_EQ(towerFault(), "");
        EXPECT_EQ(pictureFault(g->canvas), "");
    }
    NullGame g(Start::created);
    arrange(g, c);
    const std::optional<TowerPress> key = keyPress(c.press);
    ASSERT_EQ(key.has_value(), c.key) << "a key for the press";
    if (!key)
        return;
    g->TowerPressed([&key] { return key; });
    const Played byKey = played(g);
    EXPECT_EQ(byKey.reports, byMouse.reports) << "the key";
    EXPECT_EQ(byKey.beeps, byMouse.beeps);
    EXPECT_TRUE(sameTowers(byKey.game, byMouse.game));
    EXPECT_EQ(byKey.game.readyToPick, byMouse.game.readyToPick);
    if (!byKey.game.readyToPick) {
        EXPECT_EQ(byKey.game.srcCol, byMouse.game.srcCol) << "the held disk's tower";
    }
    EXPECT_TRUE(byKey.picture == byMouse.picture);
}

INSTANTIATE_TEST_SUITE_P(Rule, PlayRuleTable, testing::ValuesIn(ruleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
