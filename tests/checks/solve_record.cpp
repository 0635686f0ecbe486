/*
 * Follows a solve through its beeps and checks its final picture. Play takes each exclamation beep
 * as a finished move, stores the three tower counts and checks the shared game's stacks; moves
 * later works out the moves from those counts. notAllOnTowerThree reads only the canvas and the
 * game's disk sizes.
 */
#include "checks/solve_record.h"

#include "checks/tower_check.h"
#include "game/state.h"

#include <cstdio>

void MoveRecorder::Play(unsigned kind) {
    kinds.push_back(kind);
    if (kind != MB_ICONEXCLAMATION)
        return;
    // Stored even after a fault, so that moves still lists the whole solve; only the first fault
    // is kept.
    positions.push_back({game.counts[1], game.counts[2], game.counts[3]});
    if (!fault.empty())
        return;
    char text[80];
    int total = 0;
    for (int t = 1; t <= 3; ++t) {
        total += game.counts[t];
        // Level 1 is compared with level 0, so stacks[0][t] has to hold a value larger than any
        // disk.
        for (int level = 1; level <= game.counts[t] && fault.empty(); ++level)
            if (game.stacks[level][t] >= game.stacks[level - 1][t]) {
                std::snprintf(text, sizeof text, "move %zu: disk %d on %d on tower %d",
                              positions.size(), game.stacks[level][t], game.stacks[level - 1][t],
                              t);
                fault = text;
            }
    }
    if (fault.empty() && total != game.dan) {
        std::snprintf(text, sizeof text, "move %zu: %d disks on the towers", positions.size(),
                      total);
        fault = text;
    }
}

// The tower that lost a disk is the source and the one that gained it the target: from 3, 0, 0 to
// 2, 0, 1 gives "1>3". Counts that did not change give "0>0".
std::vector<std::string> MoveRecorder::moves(int dan) const {
    std::vector<std::string> list;
    std::array<int, 3> before{dan, 0, 0};
    for (const auto& after : positions) {
        int from = 0, to = 0;
        for (int t = 0; t < 3; ++t) {
            if (after[t] < before[t])
                from = t + 1;
            if (after[t] > before[t])
                to = t + 1;
        }
        list.push_back(std::to_string(from) + ">" + std::to_string(to));
        before = after;
    }
    return list;
}

std::string notAllOnTowerThree(const Canvas& canvas) {
    const int cx = columnCentre[3];
    for (int y = 0; y < 290; ++y) {
        // Rounds up, counting levels from 1 at the bottom. With a disk height of 20, rows 289 to
        // 270 are level 1 and row 269 begins level 2.
        const int level = (290 - y + game.diskHeight - 1) / game.diskHeight;
        const bool slotRow = level <= game.dan;
        // The lowest slot is the widest: with 3 disks the half widths are 3, 2 and 1 units going
        // up.
        const int half = slotRow ? game.diskUnit * (game.dan - level + 1) : 0;
        const int top = 290 - level * game.diskHeight;
        const bool edgeRow = y == top || y == top + game.diskHeight - 1;
        for (int x = 0; x < 510; ++x) {
            const Color c = canvas.Pixel(x, y);
            if (!slotPixelFits(c, x - cx, half, slotRow, edgeRow, clSilver)) {
                char text[40];
                std::snprintf(text, sizeof text, "(%d, %d) is %06x", x, y,
                              static_cast<unsigned>(c));
                return text;
            }
        }
    }
    return {};
}
