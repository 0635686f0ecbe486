#pragma once
// GLib's log, which the GTK parts that Qt's GNOME theme loads into the game
// write to. The program sets its writer, once for the life of the process
// (GLib's g_log_set_writer_func leaves that to the program), so that the
// game's rules about the display and the session bus apply to what GTK and
// GLib say of them; every other message is written as GLib writes it.

// Sets the program's writer of GLib's log, the first time it is called.
void WriteGlibLogByGameRules();
