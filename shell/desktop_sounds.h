#pragma once
// The desktop's event sounds as the beeps' sink: each played on a worker
// thread, so the caller never waits for the sound system.

#include "core/platform.h"

// The one set of desktop sounds of the process; its worker starts with the
// first beep and ends with the process.
BeepSink& DesktopSounds();
