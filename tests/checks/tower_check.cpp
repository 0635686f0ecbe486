#include "checks/tower_check.h"

#include "game/state.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// printf-style text of a fault.
template <class... Args> std::string says(const char* format, Args... args) {
    char text[160];
    std::snprintf(text, sizeof text, format, args...);
    return text;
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
std::string towerFault() {
    int seen[maxDisks + 2] = {};
    int total = 0;
    for (int t = 1; t <= 3; ++t) {
        const int n = game.counts[t];
        if (n < 0 || n > game.dan)
            return says("tower %d counts %d", t, n);
        total += n;
        if (game.stacks[0][t] != game.dan + 1)
            return says("tower %d has floor %d", t, game.stacks[0][t]);
        if (game.tops[t].size != game.stacks[n][t])
            return says("tower %d top size %d, stack top %d", t, game.tops[t].size,
                        game.stacks[n][t]);
        if (game.tops[t].y != 290 - n * game.diskHeight)
            return says("tower %d top y %d with %d disks", t, game.tops[t].y, n);
        for (int level = 1; level <= n; ++level) {
            const int size = game.stacks[level][t];
            if (size < 1 || size >= game.stacks[level - 1][t])
                return says("tower %d: disk %d on %d at level %d", t, size,
                            game.stacks[level - 1][t], level);
            ++seen[size];
        }
    }
    if (total != game.dan)
        return says("the counts sum to %d, not %d", total, game.dan);
    for (int size = 1; size <= game.dan; ++size)
        if (seen[size] != 1)
            return says("disk %d is on %d towers", size, seen[size]);
    if (!game.readyToPick) {
        if (game.srcCol < 1 || game.srcCol > 3 || game.counts[game.srcCol] == 0)
            return says("a disk is held from tower %d", game.srcCol);
        if (game.curDisk != game.tops[game.srcCol].size)
            return says("disk %d held, tower %d's top is %d", game.curDisk, game.srcCol,
                        game.tops[game.srcCol].size);
    }
    return {};
}

// The picture against the towers, slot by slot: where a tower has a disk,
// the slot's top and bottom rows are navy and its inside rows show the disk,
// silver or (the held one) red, edged in navy, with no disk colour beside it;
// where it has none, no disk colour at all. Empty when it all agrees.
std::string pictureFault(const Canvas& canvas, HeldDisk held, const MoonTrail& moon) {
    const bool moonPassed = !moon.empty();
    for (int t = 1; t <= 3; ++t) {
        const int left = columnLeft[t];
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
                for (int x = left; x < left + columnWidth; ++x) {
                    if (moonPassed && moon.contains(x, row))
                        continue;
                    const Color c = canvas.Pixel(x, row);
                    if (!slotPixelFits(c, x - columnCentre[t], half, present, edgeRow, inside,
                                       isHeld && held == HeldDisk::RedOrSilver))
                        return says("tower %d level %d (disk %d): (%d, %d) is %06x", t, level, size,
                                    x, row, static_cast<unsigned>(c));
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
