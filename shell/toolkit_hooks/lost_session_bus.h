#pragma once
// The session bus lost while the game runs (the desktop's bus daemon ended
// or killed). Qt's own bus connection only goes quiet, but GLib's, which the
// GTK parts that Qt's GNOME theme loads into the game open, ends the process
// when its connection closes: it raises SIGTERM in the process itself, and
// the game would end with code 143 and no word. The game's rule is to play
// on: the bus brings the desktop's settings and a screen reader, neither of
// which the game needs to play, and the display is still there. So a SIGTERM
// that the process raised itself is ignored; one sent by another process (a
// player's kill, the session's end) ends the game as before. And where the
// bus goes while GTK still sets up its watches on it, within about a second
// of the start, GLib's D-Bus code complains in GLib's log of each message it
// can no longer send; the game, playing on, leaves those unsaid. Qt's own
// D-Bus code (Qt 6.8), gone that early while the GNOME theme sets up its
// watch of the desktop's settings, waits for the reply to a call that the
// closed bus never sent, and libdbus takes that for a programming error,
// which by default ends the process with abort(): the game makes libdbus's
// check failures warnings instead (DBUS_FATAL_WARNINGS=0, libdbus's own
// switch, unless the player's environment sets it), so libdbus says so in
// its own words and the game plays on.
//
// This leans on GLib raising the signal in the process (raise(), which
// Linux reports as SI_TKILL from the process's own id), checked with GLib
// 2.74 and 2.84; the exit test, which closes a GLib connection's bus under
// it, fails where it stops holding. And on the words of GLib's complaint
// ("Error while sending AddMatch() message: …", GLib 2.74 and 2.84), which
// lost_compositor_check.sh, losing the bus early in the game's start, wants
// unsaid, and which wants the game still playing there (libdbus 1.14 and
// 1.16).

#include "shell/toolkit_hooks/glib_message.h"

// Installs the rule. Call once, before any thread starts.
void PlayOnAtLostSessionBus();

// Whether GLib's message in its log is its D-Bus code's complaint that it
// could not send a message on the session bus's connection, closed.
bool SaysSessionBusClosed(const GlibMessage& message);
