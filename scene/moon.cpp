// The crescent moon: one pixel to the right per animation tick along a sine
// arc, starting over at the left edge once it has left the playfield.

#include "game/state.h"
#include "game/thanoi.h"

#include <cmath>

void Thanoi::moon() {
    if (game.moonPrevX >= game.moonLimit) {
        game.moonPrevX = 0;
        game.moonX = 0;
        game.moonStep = 0;
        return;
    }
    game.moonX += 1;
    game.moonStep += 1;
    // Rounded half to even in the default rounding mode.
    const double rise = std::sin(game.moonStep / static_cast<double>(game.fieldWidth) * 4.0) * 70.0;
    game.moonY = game.fieldHeight / game.moonDiv - static_cast<int>(std::nearbyint(rise));
    canvas.SetBrushColor(clNavy);
    canvas.Ellipse(game.moonPrevX, game.moonPrevY, game.moonPrevX + game.moonSize,
                   game.moonPrevY + game.moonSize);
    crescent(game.moonX, game.moonY);
    game.moonPrevX = game.moonX;
    game.moonPrevY = game.moonY;
}

void Thanoi::crescent(int x, int y) {
    // The full disc, then a navy disc half a diameter to its left, which
    // leaves it lit on its right side.
    const int d = game.moonSize / 2;
    canvas.SetBrushColor(game.moonColor);
    canvas.Ellipse(x, y, x + game.moonSize, y + game.moonSize);
    canvas.SetBrushColor(clNavy);
    canvas.Ellipse(x - d, y, x - d + game.moonSize, y + game.moonSize);
}

void Thanoi::keepMoon() {
    // Since the last set-up or the start over at the left edge, the moon
    // stands where its last step drew it; before its first step it stands
    // nowhere yet.
    if (game.moonStep > 0)
        crescent(game.moonPrevX, game.moonPrevY);
}
