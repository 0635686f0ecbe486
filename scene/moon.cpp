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
    const int d = game.moonSize / 2;
    canvas.SetBrushColor(clNavy);
    canvas.Ellipse(game.moonPrevX, game.moonPrevY, game.moonPrevX + game.moonSize,
                   game.moonPrevY + game.moonSize);
    canvas.SetBrushColor(game.moonColor);
    canvas.Ellipse(game.moonX, game.moonY, game.moonX + game.moonSize, game.moonY + game.moonSize);
    canvas.SetBrushColor(clNavy);
    canvas.Ellipse(game.moonX - d, game.moonY, game.moonX - d + game.moonSize,
                   game.moonY + game.moonSize);
    game.moonPrevX = game.moonX;
    game.moonPrevY = game.moonY;
}
