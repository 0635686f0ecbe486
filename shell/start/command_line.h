#pragma once
// The game's own two options, --help and --version, answered before the
// application connects to a display.

#include <cstdio>
#include <optional>

// When the arguments hold --help or --version (the first of them counts),
// writes the answer to out and returns the exit status: 0, or 1 when the
// answer could not be written. Otherwise returns nothing, and every argument
// is left to Qt.
std::optional<int> answerOwnOption(int argc, const char* const* argv, std::FILE* out);
