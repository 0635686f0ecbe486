#include "support/tower_check.h"

#include "game/state.h"

#include <algorithm>
#include <iterator>

namespace {

int centre(int t) {
    return game.colWidth / 2 + (t - 1) * game.colWidth;
}

} // namespace

bool isDiskColour(Color c) {
    return c == clSilver || c == clRed;
}

bool slotPixelFits(Color c, int dx, int half, bool present, bool edgeRow, Color inside,
                   bool alsoSilver) {
    if (!present || dx < -half || dx >= half)
        return !isDiskColour(c);
    if (edgeRow || dx == -half || dx == half - 1)
        return c == clNavy;
    return c == inside || (alsoSilver && c == clSilver);
}

// The towers' own bookkeeping: tops, counts and stacks agree, every tower is
// narrower upwards from its floor, every disk is on exactly one tower, and a
// held disk is the top of its tower. Empty when all of it holds.
QString towerFault() {
    int seen[maxDisks + 2] = {};
    int total = 0;
    for (int t = 1; t <= 3; ++t) {
        const int n = game.counts[t];
        if (n < 0 || n > game.dan)
            return QString("tower %1 counts %2").arg(t).arg(n);
        total += n;
        if (game.stacks[0][t] != game.dan + 1)
            return QString("tower %1 has floor %2").arg(t).arg(game.stacks[0][t]);
        if (game.tops[t].size != game.stacks[n][t])
            return QString("tower %1 top size %2, stack top %3")
                .arg(t)
                .arg(game.tops[t].size)
                .arg(game.stacks[n][t]);
        if (game.tops[t].y != 290 - n * game.diskHeight)
            return QString("tower %1 top y %2 with %3 disks").arg(t).arg(game.tops[t].y).arg(n);
        for (int level = 1; level <= n; ++level) {
            const int size = game.stacks[level][t];
            if (size < 1 || size >= game.stacks[level - 1][t])
                return QString("tower %1: disk %2 on %3 at level %4")
                    .arg(t)
                    .arg(size)
                    .arg(game.stacks[level - 1][t])
                    .arg(level);
            ++seen[size];
        }
    }
    if (total != game.dan)
        return QString("the counts sum to %1, not %2").arg(total).arg(game.dan);
    for (int size = 1; size <= game.dan; ++size)
        if (seen[size] != 1)
            return QString("disk %1 is on %2 towers").arg(size).arg(seen[size]);
    if (!game.readyToPick) {
        if (game.srcCol < 1 || game.srcCol > 3 || game.counts[game.srcCol] == 0)
            return QString("a disk is held from tower %1").arg(game.srcCol);
        if (game.curDisk != game.tops[game.srcCol].size)
            return QString("disk %1 held, tower %2's top is %3")
                .arg(game.curDisk)
                .arg(game.srcCol)
                .arg(game.tops[game.srcCol].size);
    }
    return {};
}

// The picture against the towers, slot by slot: where a tower has a disk,
// the slot's top and bottom rows are navy and its inside rows show the disk,
// silver or (the held one) red, edged in navy, with no disk colour beside it;
// where it has none, no disk colour at all. Empty when it all agrees.
QString pictureFault(const Canvas& canvas, HeldDisk held) {
    for (int t = 1; t <= 3; ++t) {
        const int left = (t - 1) * game.colWidth;
        for (int level = 1; level <= game.dan; ++level) {
            const int y = 290 - level * game.diskHeight;
            const bool present = level <= game.counts[t];
            const int size = present ? game.stacks[level][t] : 0;
            const int half = game.diskUnit * size;
            const bool isHeld =
                present && !game.readyToPick && t == game.srcCol && level == game.counts[t];
            const Color inside = isHeld ? clRed : clSilver;
            for (int row : {y, y + 1, y + game.diskHeight - 2, y + game.diskHeight - 1}) {
                const bool edgeRow = row == y || row == y + game.diskHeight - 1;
                for (int x = left; x < left + game.colWidth; ++x) {
                    const Color c = canvas.Pixel(x, row);
                    if (!slotPixelFits(c, x - centre(t), half, present, edgeRow, inside,
                                       isHeld && held == HeldDisk::RedOrSilver))
                        return QString("tower %1 level %2 (disk %3): (%4, %5) is %6")
                            .arg(t)
                            .arg(level)
                            .arg(size)
                            .arg(x)
                            .arg(row)
                            .arg(c, 6, 16, QChar('0'));
                }
            }
        }
    }
    return {};
}

bool sameTowers(const GameState& a, const GameState& b) {
    return std::equal(std::begin(a.tops), std::end(a.tops), std::begin(b.tops)) &&
           std::equal(std::begin(a.counts), std::end(a.counts), std::begin(b.counts)) &&
           std::equal(&a.stacks[0][0], &a.stacks[0][0] + sizeof a.stacks / sizeof(int),
                      &b.stacks[0][0]);
}
