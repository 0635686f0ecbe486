#pragma once
// The window and its panel as its layout stores them, before the set-up
// gives them their places, the smallest client area, in which the panel
// always fits below the playfield, and the edit boxes' first texts. Each
// front end makes its window from these.

// A place and size in pixels.
struct StoredBox {
    int left, top, width, height;
};

// The window's stored place on the screen and outer size.
inline constexpr StoredBox storedWindow{278, 231, 517, 410};
// The panel's stored place and size in the client area.
inline constexpr StoredBox storedPanel{0, 292, 505, 87};
// The playfield: the client area that the set-up gives the window, with the
// panel across its bottom, panelHeight high.
inline constexpr int playfieldWidth = 510;
inline constexpr int playfieldHeight = 410;
inline constexpr int panelHeight = 87;
// The part of the playfield above the panel.
inline constexpr int panelTop = playfieldHeight - panelHeight;
// The smallest client area the window may be given: the playfield.
inline constexpr int minimumClientWidth = playfieldWidth;
inline constexpr int minimumClientHeight = playfieldHeight;
// The window's place on the screen after the set-up.
inline constexpr int windowLeft = 80;
inline constexpr int windowTop = 36;

// The interval of both timers, the animation's and the clocks', in ms.
inline constexpr int timerInterval = 1000;

// The texts the delay and disk-count boxes hold before the set-up reads
// them.
inline constexpr const char* storedDelayText = "800";
inline constexpr const char* storedTowerText = "7";
