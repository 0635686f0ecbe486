// The playfield's description and the notice of a refused place.

#include "game/playfield_text.h"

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

std::string PressText(const GameState& before, const GameState& after, const FieldPress& press) {
    const std::string text = PlayfieldText(after);
    // A right press on a tower's column that leaves the disk held was
    // refused: the disk is larger than that tower's top.
    const int col = press.x / after.colWidth + 1;
    if (press.button == mbRight && col >= 1 && col <= 3 && !before.readyToPick &&
        !after.readyToPick)
        return "円盤" + number(after.curDisk) + "は塔" + number(col) + "の円盤" +
               number(after.tops[col].size) + "より大きいので置けません。" + text;
    return text == PlayfieldText(before) ? std::string() : text;
}
