#pragma once
// The panel floor's panel: the game's panel texts, in the game's fonts, on
// the plain widgets Qt has for them, with none of the game's own savings.

class QLineEdit;
class QWidget;

// Builds the panel along the bottom of a window of the game's size, after
// the game's fonts are installed (installFontSubstitutes), and returns its
// clock box, the edit box to rewrite every second.
QLineEdit* addFloorPanel(QWidget* window);
