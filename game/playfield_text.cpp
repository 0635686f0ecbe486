// The playfield's description and the notice of a refused place, in the
// game's Japanese, each text through Translate, so that it is read in the
// player's language where the front end has a translation. Each is written
// out in its call, where lupdate finds it.

#include "game/playfield_text.h"

#include "core/platform.h"

namespace {

std::string number(int n) {
    return std::to_string(n);
}

} // namespace

std::string PlayfieldText(const GameState& g) {
    const std::string separator = Translate("Playfield", "、");
    const std::string none = Translate("Playfield", "なし");
    std::string description;
    for (int t = 1; t <= 3; ++t) {
        std::string disks;
        for (int level = 1; level <= g.counts[t]; ++level)
            disks += (level > 1 ? " " : "") + number(g.stacks[level][t]);
        description += FillIn(Translate("Playfield", "塔%1: %2"),
                              {number(t), g.counts[t] == 0 ? none : disks});
        description += separator;
    }
    const std::string held = g.readyToPick ? none
                                           : FillIn(Translate("Playfield", "%1（塔%2）"),
                                                    {number(g.curDisk), number(g.srcCol)});
    description += FillIn(Translate("Playfield", "持っている円盤: %1"), {held}) + separator;
    return description + FillIn(Translate("Playfield", "円盤の数: %1"), {number(g.dan)});
}

std::string BoardText(const GameState& g) {
    return PlayfieldText(g) + Translate("Playfield", "、") +
           FillIn(Translate("Playfield", "手数: %1（最少 %2）"),
                  {number(g.moves), number(FewestMoves(g.dan))});
}

std::string RefusalText(int held, int to, int blocker) {
    return FillIn(Translate("Playfield", "円盤%1は塔%2の円盤%3より大きいので置けません。"),
                  {number(held), number(to), number(blocker)});
}

std::string PressText(const PressOutcome& outcome, const GameState& after) {
    switch (outcome.kind) {
    case PressOutcome::Kind::nothing:
        return {};
    case PressOutcome::Kind::refused:
        // The reason, then the playfield: in Japanese side by side, after
        // the reason's full stop; a translation may put a space between.
        return FillIn(
            Translate("Playfield", "%1%2"),
            {RefusalText(outcome.disk, outcome.to, outcome.blocker), PlayfieldText(after)});
    case PressOutcome::Kind::picked:
    case PressOutcome::Kind::placed:
        break;
    }
    return PlayfieldText(after);
}
