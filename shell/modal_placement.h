#pragma once
// Where the desktop puts a modal box of the main window.

class QWidget;

// Tells the desktop that a modal box just shown belongs over its parent.
// X11 window managers and KWin read that from the box's transient parent;
// GNOME's compositor on Wayland (mutter) places a transient window as any
// other, below the main window, unless the box is marked modal through its
// gtk_shell1 interface, which this does before the box's first picture.
// Elsewhere it does nothing.
void PlaceOverParent(QWidget* box);
