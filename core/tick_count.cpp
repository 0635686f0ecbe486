// The millisecond tick counter behind the elapsed-time clock.

#include "platform.h"

#include <chrono>

std::uint32_t SteadyMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, which makes the count wrap.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

namespace {

// Never null, as SetTickSource replaces a null by SteadyMilliseconds, so GetTickCount calls it
// unchecked.
TickSource source = SteadyMilliseconds;

} // namespace

std::uint32_t GetTickCount() {
    return source();
}

void SetTickSource(TickSource replacement) {
    source = replacement ? replacement : SteadyMilliseconds;
}
