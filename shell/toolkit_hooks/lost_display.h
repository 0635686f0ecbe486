#pragma once
// The display lost while the game runs: the X server or the Wayland
// compositor gone, or a remote session dropped. Qt says so in one line and
// calls exit(1); the exit's clean-up then runs with the connection gone, and
// the X library, meeting it there, adds lines of its own. The game ends at
// Qt's line instead, with code 1 and nothing more.
//
// This leans on the text of Qt's line ("The X11 connection broke",
// "The Wayland connection broke"), checked on Qt 6.4 and 6.8; the X11 and
// Wayland checks (x11_close_check.sh, play_check.sh), which lose the display
// during a solve and want one line and code 1, fail where it stops holding.

// Installs the watch on Qt's messages, in front of the handler there is.
// Call once the application object exists.
void EndAtLostDisplay();
