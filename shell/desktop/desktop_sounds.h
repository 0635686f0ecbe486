#pragma once
// The desktop's event sounds as the beeps' sink: each played on a worker
// thread, so the caller never waits for the sound system.

#include "core/one_sound.h"
#include "core/platform.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// Makes, on the worker thread, what the sounds play through; ended is to
// hear of the end of every sound that started.
using SoundOutputMaker =
    std::function<std::unique_ptr<SoundOutput>(std::function<void(std::uint32_t)> ended)>;

// A sink whose beeps play on a worker thread of its own, one sound at a time
// (OneSound), through the output that makeOutput gives there. The worker
// starts with the first beep; a beep that is still waiting when the next one
// comes is replaced by it. The sink's end waits up to closeWithin for the
// worker to close its output; a worker still held inside the sound system
// then is left running, its output never closed, and ends with the process.
std::unique_ptr<BeepSink> MakeSoundThread(SoundOutputMaker makeOutput,
                                          std::chrono::milliseconds closeWithin);

// The one set of desktop sounds of the process, played through the desktop's
// sound library while the desktop has event sounds on
// (shell/desktop/event_sound_switch.h); its worker starts with the first beep
// that plays and ends with the process, which it never holds up for more
// than a quarter of a second.
BeepSink& DesktopSounds();
