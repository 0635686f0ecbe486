#include "game/play_rule.h"

PressOutcome PlayRule(const GameState& g, TowerPress press) {
    using Kind = PressOutcome::Kind;
    using Reason = PressOutcome::Reason;
    const int t = press.tower;
    if (t < 1 || t > 3)
        return {.reason = Reason::offTowers};
    if (press.kind == TowerPress::Kind::pick) {
        if (!g.readyToPick)
            return {.reason = Reason::holding};
        // A tower has a disk when its top's row is above the base line, the
        // row of an empty tower's top.
        if (g.tops[t].y >= g.stackTop + g.dan * g.diskHeight)
            return {.from = t, .reason = Reason::emptyTower};
        return {Kind::picked, g.tops[t].size, t};
    }
    if (g.readyToPick)
        return {.reason = Reason::nothingHeld};
    // One comparison for an empty tower too, whose top size is the floor's.
    const int from = g.srcCol;
    if (g.tops[from].size > g.tops[t].size)
        return {Kind::refused, g.tops[from].size, from, t, g.tops[t].size};
    return {Kind::placed, g.tops[from].size, from, t};
}
