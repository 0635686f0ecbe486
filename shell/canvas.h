#pragma once
// The window's canvas: a retained picture of the client area that the game
// draws on with a pen (one-pixel outline) and a brush (fill). The window
// shows the parts that changed; Flush shows them at once, for a handler that
// holds up the event loop.

#include "shell/colors.h"

#include <cstdint>
#include <functional>
#include <vector>

class Canvas {
  public:
    // The area changed since the last TakeDamage; x2 and y2 are exclusive.
    struct Box {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool empty() const { return x2 <= x1 || y2 <= y1; }
    };

    // Keeps the picture where old and new sizes overlap; new area is navy.
    // Until the first drawing the picture is all navy and takes no memory, so
    // a window that is made and sized at start-up fills nothing.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    void SetPenColor(Color color);
    void SetBrushColor(Color color);
    Color PenColor() const { return pen_; }
    Color BrushColor() const { return brush_; }

    // Covers columns x1 .. x2 - 1 and rows y1 .. y2 - 1: the border in the pen
    // colour, the inside in the brush colour.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the same box, drawn the same way.
    void Ellipse(int x1, int y1, int x2, int y2);
    // One pixel; nothing outside the picture.
    void SetPixel(int x, int y, Color color);
    // The colour at a pixel (navy outside the picture).
    Color Pixel(int x, int y) const;

    // Shows what changed now, without waiting for the event loop.
    void Flush();

    // True until the first drawing: the whole picture is navy.
    bool Blank() const { return pixels_.empty(); }
    // For the window: the picture as 0xFFRRGGBB words, row by row; null while
    // it is blank.
    const std::uint32_t* Bits() const { return pixels_.data(); }
    Box TakeDamage();
    // onDamage runs when the first change after a TakeDamage is drawn;
    // onFlush runs for Flush.
    void SetListeners(std::function<void()> onDamage, std::function<void()> onFlush);

  private:
    // Gives a blank picture its navy pixels, before the first drawing.
    void materialize();
    void fillSpan(int y, int x1, int x2, std::uint32_t word);
    void damage(int x1, int y1, int x2, int y2);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    Color pen_ = clBlack;
    Color brush_ = clWhite;
    std::uint32_t penWord_ = 0xFF000000;
    std::uint32_t brushWord_ = 0xFFFFFFFF;
    Box damage_;
    std::function<void()> onDamage_;
    std::function<void()> onFlush_;
};
