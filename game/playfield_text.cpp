// The playfield's description and the notice of a refused place.

#include "game/playfield_text.h"

#include "game/spoken_messages.h"

namespace {

std::string number(int n) {
    return std::to_string(n);
}

} // namespace

std::string PlayfieldText(const GameState& g) {
    std::string text;
    for (int t = 1; t <= 3; ++t) {
        text += "塔" + number(t) + ":";
        if (g.counts[t] == 0)
            text += " なし";
        for (int level = 1; level <= g.counts[t]; ++level)
            text += " " + number(g.stacks[level][t]);
        text += "、";
    }
    text += "持っている円盤: ";
    text += g.readyToPick ? "なし" : number(g.curDisk) + "（塔" + number(g.srcCol) + "）";
    text += "、円盤の数: " + number(g.dan);
    return text;
}

std::string PressText(const PressOutcome& outcome, const GameState& after) {
    switch (outcome.kind) {
    case PressOutcome::Kind::nothing:
        return {};
    case PressOutcome::Kind::refused:
        return RefusalText(outcome.disk, outcome.to, outcome.blocker) + PlayfieldText(after);
    case PressOutcome::Kind::picked:
    case PressOutcome::Kind::placed:
        break;
    }
    return PlayfieldText(after);
}
