// --help and --version: a short usage, and the name and version.

#include "shell/start/command_line.h"

#include "shell/start/version.h"

#include <cstring>

namespace {

const char* const usage =
    "Usage: tavik [--help | --version]\n"
    "The Tower of Hanoi puzzle under a night sky, with a Japanese interface:\n"
    "move every disk from the left tower to the right one, one at a time and\n"
    "never a larger disk on a smaller one, or let the game solve it.\n"
    "\n"
    "  --help     print this usage and exit\n"
    "  --version  print the name and version of the game and exit\n"
    "\n"
    "Any other argument is left to Qt, such as -platform NAME.\n";

int written(std::FILE* out, int printed) {
    return printed >= 0 && std::fflush(out) == 0 ? 0 : 1;
}

} // namespace

std::optional<int> answerOwnOption(int argc, const char* const* argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return written(out, std::fputs(usage, out));
        if (std::strcmp(argv[i], "--version") == 0)
            return written(out, std::fprintf(out, "tavik %s\n", TAVIK_VERSION));
    }
    return std::nullopt;
}
