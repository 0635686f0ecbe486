#pragma once
// The colours the window's controls are drawn in on every desktop: Qt's own
// light colours, those of its Fusion style where no theme of a desktop
// colours it. A dark colour scheme or a theme that the player names
// (QT_QPA_PLATFORMTHEME) would give the buttons dark faces, on which the
// game's black arrows and the Reset picture all but vanish.

#include <QPalette>

QPalette lightPalette();
