#pragma once
// The session bus lost while the game runs (the desktop's bus daemon ended
// or killed). Qt's own bus connection only goes quiet, but GLib's, which the
// GTK parts that Qt's GNOME theme loads into the game open, ends the process
// when its connection closes: it raises SIGTERM in the process itself, and
// the game would end with code 143 and no word. The game's rule is to play
// on: the bus brings the desktop's settings and a screen reader, neither of
// which the game needs to play, and the display is still there. So a SIGTERM
// that the process raised itself is ignored; one sent by another process (a
// player's kill, the session's end) ends the game as before.
//
// This leans on GLib raising the signal in the process (raise(), which
// Linux reports as SI_TKILL from the process's own id), checked with GLib
// 2.74 and 2.84; the exit test, which closes a GLib connection's bus under
// it, fails where it stops holding.

// Installs the rule. Call once, before the application object exists.
void PlayOnAtLostSessionBus();
