// MessageBeep: each beep goes to the sink that the front end installed.

#include "platform.h"

namespace {
BeepSink* sink = nullptr;
}

void MessageBeep(unsigned kind) {
    if (sink)
        sink->Play(kind);
}

BeepSink* SetBeepSink(BeepSink* replacement) {
    BeepSink* previous = sink;
    sink = replacement;
    return previous;
}
