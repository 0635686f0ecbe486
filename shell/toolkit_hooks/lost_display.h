#pragma once
// The display lost while the game runs: the X server or the Wayland
// compositor gone, or a remote session dropped. Qt says so in a warning and
// calls exit(1); the exit's clean-up then runs with the connection gone, and
// the X library, meeting it there, adds lines of its own. On Wayland, KDE's
// compositor removes its outputs as it ends, and Qt notes that it makes a
// stand-in screen, a line of its own, just before it meets the loss.
// The game instead says in its own one line which display it lost, once, and
// ends with code 1.
//
// Whether the display is lost is asked of Qt's own connection to it, not
// read from Qt's words: at each warning or fatal message, the watch asks the
// connection that Qt's platform native interface gives ("connection", the
// xcb connection, or "wl_display") whether it has broken
// (xcb_connection_has_error, wl_display_get_error, or, for a Wayland
// connection that the compositor closed before Qt read from it, its socket
// hung up). While the platform still sets itself up and gives no connection
// yet, a display that takes no new connection is gone. Qt's note of the
// stand-in screen is an informational message of its logging category
// qt.qpa.wayland, left unsaid by that category. Both checked on Qt 6.4, 6.8
// and 6.11. Where the native interface gives no connection, the watch warns
// once, in its own category, and Qt's own end stands. The X11 and Wayland
// checks (x11_close_check.sh and play_check.sh, which lose the display
// during a solve, and lost_compositor_check.sh, which loses GNOME's and
// KDE's own compositors), which want the game's line alone and code 1, fail
// where it stops holding; test_lost_display fails where the informational
// messages are said.

#include <string>

// Installs the watch on Qt's messages, in front of the handler there is, and
// leaves Qt's informational messages of its Wayland platform unsaid.
// Call before the application object is made, so that a display lost while
// it connects is met too.
void EndAtLostDisplay();

// Says the game's one line and ends the process with code 1 where Qt's
// connection to its display has broken; otherwise returns. Once: a second
// thread that meets the loss meanwhile waits for that end.
void EndIfDisplayLost();

// The one line, with its newline, for the display of the platform (xcb or
// wayland) named by DISPLAY or WAYLAND_DISPLAY.
std::string lostDisplayLine(const std::string& platform, const char* x11Display,
                            const char* waylandDisplay);
