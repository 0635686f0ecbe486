// tavik: the Tower of Hanoi under a night sky.

#include "shell/start/application.h"
#include "shell/start/command_line.h"

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    // --help, --version and a refused command line answer without a window,
    // and so without a display.
    if (const std::optional<int> answered = answerCommandLine(argc, argv, stdout, stderr))
        return *answered;
    return RunGame(argc, argv);
}
