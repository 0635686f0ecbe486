// tavik: the Tower of Hanoi under a night sky.

#include "shell/start/application.h"
#include "shell/start/command_line.h"

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    // --help and --version answer without a window, and so without a display.
    if (const std::optional<int> answered = answerOwnOption(argc, argv, stdout))
        return *answered;
    return RunGame(argc, argv);
}
