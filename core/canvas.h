#pragma once
// The window's canvas: a retained picture of the client area that the game
// draws on with a pen (one-pixel outline) and a brush (fill). The window
// shows the parts that changed; Flush shows them at once, at the display's
// pace, for a handler that holds up the event loop.

#include "colors.h"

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

    // Covers columns x1 .. x2 - 1 and rows y1 .. y2 - 1: the border in the pen
    // colour, the inside in the brush colour.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the same box, drawn the same way.
    void Ellipse(int x1, int y1, int x2, int y2);
    // One pixel; nothing outside the picture.
    void SetPixel(int x, int y, Color color);
    // The colour at a pixel (navy outside the picture).
    Color Pixel(int x, int y) const;

    // Shows what changed now, without waiting for the event loop, unless the
    // last showing was less than a display frame ago: no screen would show
    // it, so it waits for a later Flush or for FlushAll.
    void Flush();
    // Shows what changed now, whenever the last showing was.
    void FlushAll();
    // The display's refresh interval in milliseconds (17 at 60 Hz).
    void SetFrameInterval(std::uint32_t milliseconds);
    std::uint32_t FrameInterval() const { return frameInterval_; }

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
    void show();

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    Color pen_ = clBlack;
    std::uint32_t penWord_ = 0xFF000000;
    std::uint32_t brushWord_ = 0xFFFFFFFF;
    Box damage_;
    std::uint32_t frameInterval_ = 17;
    // The tick count of the last showing, when there has been one.
    std::uint32_t lastShown_ = 0;
    bool shown_ = false;
    std::function<void()> onDamage_;
    std::function<void()> onFlush_;
};
