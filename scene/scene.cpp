// The full picture of the playfield: the night sky with its stars, the
// notched ground and the start position, drawn at the animation tick that
// follows a set-up.

#include "core/platform.h"
#include "game/columns.h"
#include "game/state.h"
#include "game/thanoi.h"

void Thanoi::gcls() {
    canvas.SetBrushColor(game.bgColor);
    canvas.Rectangle(0, 0, ClientWidth(), ClientHeight());
}

void Thanoi::hosi() {
    for (int star = 0; star < 1000; ++star) {
        // Seven draws per star, always in this order.
        const int x = RandomBelow(game.fieldWidth);
        const int y = RandomBelow(game.fieldHeight - game.bandHeight);
        const int kind = RandomBelow(4);
        const int r = RandomBelow(255);
        const int g = RandomBelow(255);
        const int b = RandomBelow(255);
        const int size = RandomBelow(6);
        const Color colour = static_cast<Color>(r + 256 * g + 65536 * b);
        if (kind == 1) {
            canvas.SetBrushColor(colour);
            canvas.Ellipse(x, y, x + size, y + size);
        } else {
            canvas.SetPixel(x, y, colour);
        }
    }
}

void Thanoi::gamen() {
    gcls();
    hosi();
    canvas.SetPenColor(clNavy);
    canvas.SetBrushColor(clGray);
    const int base = game.fieldHeight - game.bandHeight;
    canvas.Rectangle(0, base, game.fieldWidth, game.fieldHeight - game.bandHeight / 2 + 2);
    // Notches at the column borders.
    canvas.SetBrushColor(clNavy);
    for (int i = 0; i <= 3; ++i)
        canvas.Ellipse(i * game.colWidth - 20, base - 20, i * game.colWidth + 20, base + 20);
    // The start position: every disk on tower 1.
    const int c = ColumnCentre(game, 1);
    for (int i = 1; i <= game.dan; ++i) {
        canvas.SetPenColor(clNavy);
        canvas.SetBrushColor(clSilver);
        canvas.Rectangle(c - game.diskUnit * i, game.stackTop + (i - 1) * game.diskHeight,
                         c + game.diskUnit * i, game.stackTop + i * game.diskHeight);
    }
    game.startShown = true;
}

void Thanoi::MTimerTimer() {
    if (game.redrawDue) {
        gamen();
        game.redrawDue = false;
    }
    moon();
}
