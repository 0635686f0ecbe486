#pragma once
// The beeps' recorder: a sink that plays nothing and notes every beep.

#include "core/platform.h"

#include <vector>

// Collects the kinds of every beep, in order.
class RecordingBeeps : public BeepSink {
  public:
    void Play(unsigned kind) override { kinds.push_back(kind); }
    std::vector<unsigned> kinds;
};
