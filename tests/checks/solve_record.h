#pragma once
// What a solve did, read from its sounds: Move beeps once, at its very end,
// so at each exclamation the towers stand just after one move.

#include "core/canvas.h"
#include "core/platform.h"

#include <array>
#include <string>
#include <vector>

// At each beep notes the kind; at each move's beep notes the towers' counts
// and checks that no disk stands on a smaller one and that every disk is on
// some tower.
class MoveRecorder : public BeepSink {
  public:
    void Play(unsigned kind) override;

    // The moves as "from>to", read from the counts before and after each,
    // for a solve that started with all dan disks on tower 1.
    std::vector<std::string> moves(int dan) const;

    std::vector<unsigned> kinds;
    std::vector<std::array<int, 3>> positions;
    // The first broken rule seen after a move; empty while there is none.
    std::string fault;
};

// Installs a recorder while it lives and puts the previous sink back after.
class Recording {
  public:
    Recording() : previous_(SetBeepSink(&recorder)) {}
    ~Recording() { SetBeepSink(previous_); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    MoveRecorder recorder;

  private:
    BeepSink* previous_;
};

// Where the picture is not all disks on tower 3, as a solve ends: each slot of
// tower 3 a silver disk of the right width edged in navy, and no disk colour
// anywhere else above the ground. Empty when it agrees.
std::string notAllOnTowerThree(const Canvas& canvas);
