#include "support/tower_check.h"

#include "game/state.h"

namespace {

constexpr Color silver = 0xC0C0C0;
constexpr Color red = 0x0000FF;
constexpr int baseLine = 290;

} // namespace

QString towerFault() {
    const int dan = game.dan;
    int total = 0;
    for (int t = 1; t <= 3; ++t) {
        const int n = game.counts[t];
        if (n < 0 || n > dan)
            return QString("tower %1 holds %2 disks").arg(t).arg(n);
        total += n;
        if (game.stacks[0][t] != dan + 1)
            return QString("tower %1's floor is %2").arg(t).arg(game.stacks[0][t]);
        if (game.tops[t].size != game.stacks[n][t])
            return QString("tower %1's top size %2, stack says %3")
                .arg(t)
                .arg(game.tops[t].size)
                .arg(game.stacks[n][t]);
        if (game.tops[t].y != baseLine - n * game.diskHeight)
            return QString("tower %1's top at y %2 with %3 disks")
                .arg(t)
                .arg(game.tops[t].y)
                .arg(n);
        for (int level = 1; level <= n; ++level) {
            const int size = game.stacks[level][t];
            if (size < 1 || size >= game.stacks[level - 1][t])
                return QString("tower %1, level %2: disk %3 on %4")
                    .arg(t)
                    .arg(level)
                    .arg(size)
                    .arg(game.stacks[level - 1][t]);
        }
    }
    if (total != dan)
        return QString("%1 disks on the towers, %2 in play").arg(total).arg(dan);
    return {};
}

QString pictureFault(const Canvas& canvas) {
    for (int t = 1; t <= 3; ++t) {
        const int cx = game.colWidth / 2 + (t - 1) * game.colWidth;
        const int n = game.counts[t];
        for (int level = 1; level <= n; ++level) {
            const int half = game.diskUnit * game.stacks[level][t];
            const int y = baseLine - level * game.diskHeight + game.diskHeight / 2;
            const bool held = !game.readyToPick && t == game.srcCol && level == n;
            // A full redraw after the pick shows the held disk in silver.
            const Color want = held ? red : silver;
            for (int x : {cx - half + 1, cx, cx + half - 2}) {
                const Color c = canvas.Pixel(x, y);
                if (c != want && !(held && c == silver))
                    return QString("tower %1, level %2: pixel (%3, %4) is %5, not %6")
                        .arg(t)
                        .arg(level)
                        .arg(x)
                        .arg(y)
                        .arg(canvas.Pixel(x, y), 6, 16, QChar('0'))
                        .arg(want, 6, 16, QChar('0'));
            }
            for (int x : {cx - half - 2, cx + half + 1}) {
                const Color c = canvas.Pixel(x, y);
                if (c == silver || c == red)
                    return QString("tower %1, level %2: disk colour beside it at (%3, %4)")
                        .arg(t)
                        .arg(level)
                        .arg(x)
                        .arg(y);
            }
        }
        const int above = baseLine - (n + 1) * game.diskHeight + game.diskHeight / 2;
        const Color c = canvas.Pixel(cx, above);
        if (above > 0 && (c == silver || c == red))
            return QString("tower %1: a disk drawn above its top, at (%2, %3)")
                .arg(t)
                .arg(cx)
                .arg(above);
    }
    return {};
}
