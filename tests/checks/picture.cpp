/*
 * Copies, checks and paints areas of a canvas pixel by pixel or box by box, so that tests can
 * compare what was drawn.
 */
#include "checks/picture.h"

#include <cstdio>

// The pixel at x, y lands at index y * Width() + x.
std::vector<Color> pixelsOf(const Canvas& canvas) {
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(canvas.Width()) * canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

bool contains(const Box& b, int x, int y) {
    return x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2;
}

// Stops at the first wrong pixel, going row by row; a box without area has none and gives an empty
// string.
std::string boxMismatch(const Canvas& canvas, const Box& b, Color inside) {
    for (int y = b.y1; y < b.y2; ++y)
        for (int x = b.x1; x < b.x2; ++x) {
            const bool border = x == b.x1 || x == b.x2 - 1 || y == b.y1 || y == b.y2 - 1;
            const Color want = border ? clNavy : inside;
            if (canvas.Pixel(x, y) != want) {
                char text[40];
                std::snprintf(text, sizeof text, "(%d, %d) is %6x", x, y,
                              static_cast<unsigned>(canvas.Pixel(x, y)));
                return text;
            }
        }
    return {};
}

void paintWhite(Canvas& canvas, const Box& b) {
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(b.x1, b.y1, b.x2, b.y2);
    // The pen is set to navy whatever it was before, and the brush stays white.
    canvas.SetPenColor(clNavy);
}
