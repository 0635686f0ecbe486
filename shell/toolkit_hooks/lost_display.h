#pragma once
// The display lost while the game runs: the X server or the Wayland
// compositor gone, or a remote session dropped. Qt says so in a line and
// calls exit(1); the exit's clean-up then runs with the connection gone, and
// the X library, meeting it there, adds lines of its own. And where Qt's
// GNOME theme has loaded GTK into the game, GTK's own connection to an X
// display meets the loss too, often first, and Xlib's handler of a lost
// connection, which GTK installs, ends the process with code 1 and no word.
// On Wayland, GTK's own connection to the compositor meets the loss as well,
// and GDK says so in a message through GLib's log and ends the process with
// _exit(1), often before Qt has said anything.
// On Wayland, KDE's compositor removes its outputs as it ends, and Qt notes
// that it makes a stand-in screen, a line of its own, just before it meets
// the loss.
// The game instead says in its own one line which display it lost, once,
// whichever of them meets the loss first, and ends with code 1.
//
// This leans on the text of Qt's line ("The X11 connection broke",
// "The Wayland connection broke") and on Qt's note of the stand-in screen
// being an informational message of its logging category qt.qpa.wayland,
// both checked on Qt 6.4 and 6.8; on Xlib's XSetIOErrorHandler, which is
// asked for only where the process has loaded Xlib already; and on the words
// of GDK's messages of a lost compositor and GTK's of a display it cannot
// open (GTK 3.24.38 and 3.24.49), which the program's writer of GLib's log
// asks about (SaysCompositorLost).
// The X11 and Wayland checks (x11_close_check.sh and play_check.sh, which
// lose the display during a solve, and lost_compositor_check.sh, which loses
// GNOME's and KDE's own compositors six times over), which want the game's
// line alone and code 1, fail where it stops holding; test_lost_display
// fails where the informational messages are said.

#include "shell/toolkit_hooks/glib_message.h"

#include <QString>
#include <QtGlobal>

#include <string>

// Installs the watch on Qt's messages, in front of the handler there is, and
// leaves Qt's informational messages of its Wayland platform unsaid.
// Call before the application object is made, so that a display lost while
// it connects is met too.
void EndAtLostDisplay();

// Says the game's one line for the display of the platform (xcb or wayland)
// and ends the process with code 1, once: a second thread that meets the
// loss meanwhile waits for that end.
[[noreturn]] void EndForLostDisplay(const char* platform);

// Whether GDK's or GTK's message in GLib's log says that the Wayland
// compositor is lost; GTK ends the process right after it.
bool SaysCompositorLost(const GlibMessage& message);

// Installs the handler of Xlib's lost connection, where Xlib is loaded: call
// once the application object exists.
void EndAtLostXlibConnection();

// Whether Qt's message says that the display is lost; the process ends right
// after it.
bool SaysDisplayLost(QtMsgType type, const QString& text);

// The one line, with its newline, for the display of the platform (xcb or
// wayland) named by DISPLAY or WAYLAND_DISPLAY.
std::string lostDisplayLine(const std::string& platform, const char* x11Display,
                            const char* waylandDisplay);
