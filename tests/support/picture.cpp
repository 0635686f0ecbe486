/*
 * Flattens a canvas row by row, so pixel (x, y) lands at index y * Width() + x.
 */
#include "support/picture.h"

std::vector<Color> pixelsOf(const Canvas& canvas) {
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(canvas.Width()) * canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}
