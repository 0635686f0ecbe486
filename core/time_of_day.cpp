// The time of day of the clock box, from the front end's source.

#include "platform.h"

namespace {
TimeOfDaySource source = nullptr;
}

std::string TimeOfDayText() {
    return source ? source() : std::string();
}

void SetTimeOfDaySource(TimeOfDaySource replacement) {
    source = replacement;
}
