#pragma once
// Where the desktop puts a modal box of the main window.

class QWidget;

// Tells the desktop that a modal box just shown belongs over its parent.
// X11 window managers and KWin read that from the box's transient parent;
// GNOME's compositor on Wayland (mutter) places a transient window as any
// other, below the main window, unless the box is marked modal through its
// gtk_shell1 interface, which this does before the box's first picture.
// Elsewhere it does nothing.
//
// The box's Wayland surface and the toolkit's display connection come from
// Qt's platform native interface ("wl_display", "surface"), which is no
// public API; checked on Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13). Where
// either is missing on Wayland, it warns once (logging category
// tavik.modal), and the Wayland play check (play_check.sh), which wants the
// game silent on stderr around its error box, fails there.
void PlaceOverParent(QWidget* box);
