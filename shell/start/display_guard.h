#pragma once
// Starting without a display. When Qt can connect to no display it ends the
// program with an abort and a core dump, after lines about its platform
// plugins that tell a player nothing; the game instead says in one line which
// display it could not open and what to do, and ends with exit code 1.

#include <string>

// Watches the making of the application object. While it is armed, Qt's
// messages and the Wayland library's are held back, but a display reached and
// lost meanwhile ends the game with its own line at once; when Qt gives up for want of a display,
// the held messages are dropped, noDisplayLine() goes to stderr and the process ends with exit
// code 1. Once the application object exists, connected() (or the destructor) hands the held
// messages, in order, to the handler that was there before (the Wayland library's to stderr, as it
// writes them itself) and disarms the guard. One guard at a time.
class DisplayGuard {
  public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    void connected();

  private:
    bool armed_ = true;
};

// The one line, with its newline, for the displays named by DISPLAY and
// WAYLAND_DISPLAY and the runtime folder named by XDG_RUNTIME_DIR (each null
// or empty when unset). A Wayland display named without a path has its socket
// in the runtime folder, so without that folder the line names it as the
// cause.
std::string noDisplayLine(const char* x11Display, const char* waylandDisplay,
                          const char* runtimeFolder);
