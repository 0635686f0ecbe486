// The rule of play as one table (checks/play_rule_cases.h): from the towers
// and the held disk, what a pick from or a place on a tower does, and why
// not. Each row is asked of the rule itself, then played on the null front
// end by the mouse on that tower's column and by each key that stands for
// the press (a screen reader's player plays by the keys): every one must
// reach the row's outcome, with the same sounds, towers and picture.

#include "checks/picture.h"
#include "checks/play_rule_cases.h"
#include "checks/tower_check.h"
#include "game/key_play.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What a front end's press reported and left behind.
struct Played {
    std::vector<GameReport> reports;
    std::vector<unsigned> beeps;
    GameState game;
    std::vector<Color> picture;
};

// A fresh game at the row's towers, with the row's disk held.
void arrange(NullGame& g, const PlayRuleCase& c) {
    g.startGame(c.count);
    arrangeCase(g.thanoi(), c);
    g.beeps.kinds.clear();
    g.nullWindow().reports.clear();
}

Played played(NullGame& g) {
    return {g.nullWindow().reports, g.beeps.kinds, game, pixelsOf(g->canvas)};
}

class PlayRuleTable : public testing::TestWithParam<PlayRuleCase> {};

TEST_P(PlayRuleTable, EveryPressReachesTheRow) {
    const PlayRuleCase& c = GetParam();
    Played byMouse;
    std::vector<int> keys;
    {
        NullGame g(Start::created);
        arrange(g, c);
        const GameState before = game;
        EXPECT_EQ(PlayRule(game, c.press), c.outcome) << "the rule";
        EXPECT_TRUE(game == before) << "the rule changes nothing";
        keys = keysFor(c.press);
        g->FieldPressed(mousePressFor(c.press));
        byMouse = played(g);
        const GameReport report{GameReport::Kind::press, game.dan, c.outcome};
        EXPECT_EQ(byMouse.reports, std::vector<GameReport>{report}) << "the mouse";
        EXPECT_EQ(towerFault(), "");
        EXPECT_EQ(pictureFault(g->canvas), "");
    }
    ASSERT_EQ(!keys.empty(), c.key) << "a key for the press";
    for (int key : keys) {
        SCOPED_TRACE(key == 0 ? "Escape" : "the key of tower " + std::to_string(key));
        NullGame g(Start::created);
        arrange(g, c);
        g->TowerPressed([key]() -> std::optional<TowerPress> {
            return key == 0 ? PutBackPress(game) : TowerKeyPress(game, key);
        });
        const Played byKey = played(g);
        EXPECT_EQ(byKey.reports, byMouse.reports);
        EXPECT_EQ(byKey.beeps, byMouse.beeps);
        EXPECT_TRUE(sameTowers(byKey.game, byMouse.game));
        EXPECT_EQ(byKey.game.readyToPick, byMouse.game.readyToPick);
        if (!byKey.game.readyToPick) {
            EXPECT_EQ(byKey.game.srcCol, byMouse.game.srcCol) << "the held disk's tower";
        }
        EXPECT_TRUE(byKey.picture == byMouse.picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, PlayRuleTable, testing::ValuesIn(playRuleCases),
                         [](const testing::TestParamInfo<PlayRuleCase>& info) {
                             return caseName(info.param.name);
                         });

} // namespace
