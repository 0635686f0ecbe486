#pragma once
// The desktop program's start, the same for the program, its window tests
// and its benchmarks.

#include <functional>

class Thanoi;

// Names the application (the task bar and the error box show it), gives it
// its icon and desktop entry, maps the designed fonts to the installed ones,
// and installs the desktop's sounds and time of day. Call once, after the
// application object exists and before any window is made.
void SetUpApplication();

// The program: the application object and its set-up, the main window
// `hanoi` shown and activated, and the event loop until the window closes;
// returns the loop's exit code. started, when given, runs once the window is
// shown, before the loop starts.
int RunGame(int argc, char** argv, const std::function<void(Thanoi&)>& started = {});
