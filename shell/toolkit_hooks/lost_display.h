#pragma once
// The display lost while the game runs: the X server or the Wayland
// compositor gone, or a remote session dropped. Qt says so in a line and
// calls exit(1); the exit's clean-up then runs with the connection gone, and
// the X library, meeting it there, adds lines of its own. And where Qt's
// GNOME theme has loaded GTK into the game, GTK's own connection to an X
// display meets the loss too, often first, and Xlib's handler of a lost
// connection, which GTK installs, ends the process with code 1 and no word.
// The game instead says in its own one line which display it lost, once,
// whichever of them meets the loss first, and ends with code 1.
//
// This leans on the text of Qt's line ("The X11 connection broke",
// "The Wayland connection broke"), checked on Qt 6.4 and 6.8, and on Xlib's
// XSetIOErrorHandler, which is asked for only where the process has loaded
// Xlib already; the X11 and Wayland checks (x11_close_check.sh,
// play_check.sh), which lose the display during a solve, in GNOME's session
// too, and want the game's line and code 1, fail where it stops holding.

#include <string>

// Installs the watch on Qt's messages, in front of the handler there is, and
// the handler of Xlib's lost connection where Xlib is loaded. Call once the
// application object exists.
void EndAtLostDisplay();

// The one line, with its newline, for the display of the platform (xcb or
// wayland) named by DISPLAY or WAYLAND_DISPLAY.
std::string lostDisplayLine(const std::string& platform, const char* x11Display,
                            const char* waylandDisplay);
