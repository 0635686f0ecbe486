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

// What the environment says of the displays: DISPLAY, WAYLAND_DISPLAY,
// XDG_RUNTIME_DIR (each null or empty when unset), whether that folder
// exists, and the platform that QT_QPA_PLATFORM asks for.
struct DisplayEnvironment {
    const char* x11Display;
    const char* waylandDisplay;
    const char* runtimeFolder;
    bool runtimeFolderExists;
    const char* platform;
};

// The one line, with its newline, for the displays that Qt tried: the
// platform named alone in QT_QPA_PLATFORM (Wayland's display wayland-0 where
// WAYLAND_DISPLAY names none), or else those that are set. A Wayland display
// named without a path has its socket in the runtime folder, so without that
// folder the line names it as the cause.
std::string noDisplayLine(const DisplayEnvironment& environment);
