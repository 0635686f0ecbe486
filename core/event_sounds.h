#pragma once
// Which sound each of the game's events plays: the one place that says it.
//
// The game sounds two kinds of MessageBeep (platform.h):
// - MB_ICONASTERISK, the sound theme's "dialog-information": a disk picked
//   up, and a place that moves the held disk, before the move
//   (Thanoi::PressTower, game/manual_play.cpp);
// - MB_ICONEXCLAMATION, the sound theme's "dialog-warning": every move, the
//   solver's too (Thanoi::Move, game/towers.cpp), a place refused or made
//   with nothing held (Thanoi::PressTower), and a key more into the full
//   delay box (shell/window/layout.cpp).
// The desktop plays each kind as the theme's event sound named here, one
// at a time (one_sound.h).

#include "platform.h"

// The sound theme's event sound (a freedesktop event id) of a kind of
// MessageBeep.
inline const char* ThemeSoundOf(unsigned kind) {
    return kind == MB_ICONEXCLAMATION ? "dialog-warning" : "dialog-information";
}
