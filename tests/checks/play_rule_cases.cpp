/*
 * Holds the cases of the rule of play and turns a row into a game position and into input. A test
 * first lays out the position with arrangeCase, then asks mousePressFor or keysFor how a player
 * would make the row's press. Both read the shared game, so they have to be called after the
 * position stands and before the press changes it.
 */
#include "checks/play_rule_cases.h"

#include "checks/tower_check.h"
#include "game/key_play.h"
#include "game/state.h"

#include <cctype>

namespace {

using Kind = PressOutcome::Kind;
using Reason = PressOutcome::Reason;
constexpr TowerPress::Kind pick = TowerPress::Kind::pick;
constexpr TowerPress::Kind place = TowerPress::Kind::place;

} // namespace

// On 7 disks unless a row says else.
const std::vector<PlayRuleCase> playRuleCases = {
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

// A blank or comma becomes an underscore, so "pick on 13 disks" gives pick_on_13_disks. Names that
// differ only in such characters would come out the same. The cast is needed because isalnum takes
// no negative values other than EOF.
std::string caseName(const char* name) {
    std::string s;
    for (const char* p = name; *p; ++p)
        s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

// The moves come before the pick, which takes the top disk they leave. With moves 1 to 3 and 1 to
// 2 and held 3, disk 2 ends on tower 2 and disk 1 is picked from tower 3.
void arrangeCase(Thanoi& window, const PlayRuleCase& c) {
    for (const auto& [from, to] : c.moves)
        window.Move(from, to);
    if (c.held != 0)
        window.PressTower({pick, c.held});
}

FieldPress mousePressFor(const TowerPress& press) {
    const int t = press.tower;
    // Towers 0 and 4 in the table stand for presses beside the towers. They get a fixed x, so
    // columnCentre is read only for 1 to 3.
    const int x = t < 1 ? -200 : t > 3 ? 600 : columnCentre[t];
    if (press.kind == place)
        return {mbRight, x, 100};
    // The top moves with the disks, so the height comes from the current position; the range check
    // keeps tops from being read for a tower that does not exist.
    return {mbLeft, x, t >= 1 && t <= 3 ? game.tops[t].y : game.stackTop};
}

// Asks the game what each key would do now and keeps those that match. If PutBackPress equals a
// tower key's press, both are listed, the tower first and 0 last; a press that no key makes gives
// an empty list.
std::vector<int> keysFor(const TowerPress& press) {
    std::vector<int> keys;
    for (int t = 1; t <= 3; ++t)
        if (TowerKeyPress(game, t) == press)
            keys.push_back(t);
    if (PutBackPress(game) == press)
        keys.push_back(0);
    return keys;
}
