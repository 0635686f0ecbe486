// What a screen reader's player hears of each thing the game does: the
// message of each report, as the game's own handlers give them on the null
// front end, for every kind of press outcome, the new games and a solve.

#include "game/key_play.h"
#include "game/playfield_text.h"
#include "game/spoken_messages.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the player does: a tower's key (1 to 3), Escape, リセット, a half of
// the disk-count spinner, or a solve.
enum class Act { tower1, tower2, tower3, escape, reset, countUp, countDown, solve };

struct MessageCase {
    const char* name;
    const char* count;
    std::vector<Act> before;
    Act act;
    // The messages of the reports of act, in order.
    std::vector<std::string> said;
};

void run(NullGame& g, Act act) {
    switch (act) {
    case Act::tower1:
    case Act::tower2:
    case Act::tower3: {
        const int t = static_cast<int>(act) - static_cast<int>(Act::tower1) + 1;
        g->TowerPressed([t] { return std::optional(TowerKeyPress(game, t)); });
        break;
    }
    case Act::escape:
        g->TowerPressed([] { return PutBackPress(game); });
        break;
    case Act::reset:
        g->Handle([&g] { g->BBResetClick(); });
        break;
    case Act::countUp:
        g->Handle([&g] { g->SpnBtnDanUpClick(); });
        break;
    case Act::countDown:
        g->Handle([&g] { g->SpnBtnDanDownClick(); });
        break;
    case Act::solve:
        g->Handle([&g] { g->btnAutoClick(); });
        break;
    }
}

const MessageCase messageCases[] = {
    {"pick from tower 1", "7", {}, Act::tower1, {"円盤1を塔1から取りました。"}},
    {"place on tower 3", "7", {Act::tower1}, Act::tower3, {"円盤1を塔3に置きました。"}},
    {"put back by the own tower's key",
     "7",
     {Act::tower1},
     Act::tower1,
     {"円盤1を塔1に戻しました。"}},
    {"put back by Escape",
     "7",
     {Act::tower1, Act::tower3, Act::tower1},
     Act::escape,
     {"円盤2を塔1に戻しました。"}},
    {"refused on a smaller disk",
     "7",
     {Act::tower1, Act::tower3, Act::tower1},
     Act::tower3,
     {"円盤2は塔3の円盤1より大きいので置けません。"}},
    {"place from tower 3 onto a larger disk",
     "7",
     {Act::tower1, Act::tower3, Act::tower1, Act::tower2, Act::tower3},
     Act::tower2,
     {"円盤1を塔2に置きました。"}},
    {"a pick on an empty tower says it is empty",
     "7",
     {},
     Act::tower2,
     {"塔2には円盤がありません。"}},
    {"disk 3 picked on 13 disks",
     "13",
     {Act::tower1, Act::tower3, Act::tower1, Act::tower2, Act::tower3, Act::tower2},
     Act::tower1,
     {"円盤3を塔1から取りました。"}},
    {"reset", "7", {Act::tower1}, Act::reset, {"円盤7枚で新しいゲームを始めます。"}},
    {"the count's spinner up", "7", {}, Act::countUp, {"円盤8枚で新しいゲームを始めます。"}},
    {"the count's spinner up at 13",
     "13",
     {},
     Act::countUp,
     {"円盤13枚で新しいゲームを始めます。"}},
    {"the count's spinner down at 1",
     "1",
     {},
     Act::countDown,
     {"円盤1枚で新しいゲームを始めます。"}},
    // A solve is said at its start and its end, nothing per move.
    {"a solve",
     "3",
     {Act::tower1},
     Act::solve,
     {"円盤3枚を自動で解きます。", "自動で解き終わりました。"}},
};

class Messages : public testing::TestWithParam<MessageCase> {};

TEST_P(Messages, OfEachReport) {
    const MessageCase& c = GetParam();
    NullGame g;
    g.startGame(c.count, "0");
    for (Act act : c.before)
        run(g, act);
    NullWindow& w = g.nullWindow();
    w.reports.clear();

    run(g, c.act);

    std::vector<std::string> said;
    for (const GameReport& report : w.reports)
        said.push_back(ReportMessage(report));
    EXPECT_EQ(said, c.said);
    // A refused place is worded alike in the message and in the playfield's
    // description, which where-am-I reads.
    for (const GameReport& report : w.reports) {
        if (report.kind == GameReport::Kind::press &&
            report.press.kind == PressOutcome::Kind::refused) {
            EXPECT_EQ(PressText(report.press, game).rfind(ReportMessage(report), 0), 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, Messages, testing::ValuesIn(messageCases),
                         [](const testing::TestParamInfo<MessageCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
