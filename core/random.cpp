// The star field's pseudo-random generator: a 32-bit linear congruential
// sequence, seeded with 0 at process start so every run draws the same sky.

#include "platform.h"

namespace {
std::uint32_t seed = 0;
}

std::int32_t RandomBelow(std::int32_t range) {
    seed = seed * 134775813u + 1u;
    if (range <= 0)
        return 0;
    const std::uint64_t product = std::uint64_t{seed} * static_cast<std::uint32_t>(range);
    return static_cast<std::int32_t>(product >> 32);
}

std::uint32_t RandomSeed() {
    return seed;
}

void SetRandomSeed(std::uint32_t value) {
    seed = value;
}
