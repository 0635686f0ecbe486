/*
 * Draws rectangles, ellipses and pixels into a vector of 32-bit words and tracks what changed.
 * Each drawing method gives a blank picture its memory, stores clipped pixels, then widens a
 * single damage box. The first damage calls onDamage_, and a flush calls onFlush_. Neither empties
 * the box; only TakeDamage does, so a listener that never takes it gets no further onDamage_.
 */
#include "canvas.h"

#include "platform.h"

#include <algorithm>
#include <cmath>

namespace {

// 0x00BBGGRR to the picture's 0xFFRRGGBB.
std::uint32_t toWord(Color c) {
    // clNavy, 0x800000, becomes 0xFF000080: red and blue swap ends and green stays.
    return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

Color fromWord(std::uint32_t w) {
    return (w & 0xFFu) << 16 | (w & 0xFF00u) | (w >> 16 & 0xFFu);
}

// The pixels of row j of an ellipse inscribed in a w x h box are those whose
// centres lie inside it; the row holds columns [left, right), empty when
// left >= right.
struct Span {
    int left, right;
};

// Estimates the rightmost inside column with a square root, corrects it with the exact integer
// test and mirrors it for the left end. In a 5 x 5 box, row 0 has y = -4 and room = 625 - 400 =
// 225, so reach is 3, i is 3 and the span is {1, 4}.
Span ellipseRow(int w, int h, int j) {
    // With X = 2i + 1 - w and Y = 2j + 1 - h (doubled offsets from the
    // centre), pixel i is inside when X^2 h^2 + Y^2 w^2 <= w^2 h^2.
    const std::int64_t ww = std::int64_t{w} * w;
    const std::int64_t hh = std::int64_t{h} * h;
    const std::int64_t y = 2 * j + 1 - h;
    const std::int64_t room = ww * hh - y * y * ww;
    auto inside = [&](int i) {
        const std::int64_t x = 2 * i + 1 - w;
        return x * x * hh <= room;
    };
    const double reach = std::sqrt(static_cast<double>(room) / static_cast<double>(hh));
    int i = static_cast<int>(std::floor((reach + w - 1) / 2.0));
    i = std::min(i, w - 1);
    // Rounding can put the estimate a column off either way, so step in while outside, then out
    // while the next column is inside.
    while (i >= (w - 1) / 2 && !inside(i))
        --i;
    while (i + 1 < w && inside(i + 1))
        ++i;
    // Narrow boxes can have empty end rows: at 2 x 8, row 0 has room 60, but x * x * hh is already
    // 64.
    if (i < (w - 1) / 2 || !inside(i))
        return {0, 0};
    return {w - 1 - i, i + 1};
}

} // namespace

void Canvas::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
        return;
    // Only the size matters while blank; materialize fills the final size later.
    if (Blank()) {
        width_ = width;
        height_ = height;
        return;
    }
    std::vector<std::uint32_t> grown(static_cast<std::size_t>(width) * height, toWord(clNavy));
    const int keepW = std::min(width, width_);
    const int keepH = std::min(height, height_);
    // Rows are copied one by one because a new width moves the start of each row after the first.
    for (int y = 0; y < keepH; ++y)
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, keepW,
                    grown.begin() + static_cast<std::ptrdiff_t>(y) * width);
    // A zero width or height leaves the vector empty, which makes the canvas blank again.
    pixels_ = std::move(grown);
    width_ = width;
    height_ = height;
}

// Must run before any store, since fillSpan and SetPixel index pixels_ without checking that it
// has memory.
void Canvas::materialize() {
    if (Blank())
        pixels_.assign(static_cast<std::size_t>(width_) * height_, toWord(clNavy));
}

void Canvas::SetPenColor(Color color) {
    pen_ = color;
    penWord_ = toWord(color);
}

void Canvas::SetBrushColor(Color color) {
    brushWord_ = toWord(color);
}

// Fills columns x1 to x2 - 1 of one row. Clipping comes before the pointer is formed, so callers
// may pass spans partly or wholly outside.
void Canvas::fillSpan(int y, int x1, int x2, std::uint32_t word) {
    if (y < 0 || y >= height_)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width_);
    if (x2 <= x1)
        return;
    std::uint32_t* p = pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_ + x1;
    std::uint32_t* const end = p + (x2 - x1);
    // Eight words at a time, which the compiler turns into vector stores.
    for (; end - p >= 8; p += 8)
        for (int k = 0; k < 8; ++k)
            p[k] = word;
    for (; p < end; ++p)
        *p = word;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    materialize();
    fillSpan(y1, x1, x2, penWord_);
    fillSpan(y2 - 1, x1, x2, penWord_);
    // Clamping the rows spares a loop over those outside the picture. In a box one column wide the
    // brush span is empty and both borders hit the same column.
    for (int y = std::max(y1 + 1, 0), end = std::min(y2 - 1, height_); y < end; ++y) {
        fillSpan(y, x1, x1 + 1, penWord_);
        fillSpan(y, x1 + 1, x2 - 1, brushWord_);
        fillSpan(y, x2 - 1, x2, penWord_);
    }
    damage(x1, y1, x2, y2);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    materialize();
    const int w = x2 - x1;
    const int h = y2 - y1;
    // A pixel is outline when a neighbour above, below or beside it lies
    // outside the ellipse; the rest is inside.
    Span above{0, 0};
    Span row = ellipseRow(w, h, 0);
    for (int j = 0; j < h; ++j) {
        const Span below = j + 1 < h ? ellipseRow(w, h, j + 1) : Span{0, 0};
        if (row.right > row.left) {
            // The whole row goes down in the pen colour, then the brush covers the part with
            // inside neighbours. In a 5 x 5 box, row 1 is {0, 5} under {1, 4}, so the brush gets
            // columns 1 to 3.
            fillSpan(y1 + j, x1 + row.left, x1 + row.right, penWord_);
            const int innerLeft = std::max({row.left + 1, above.left, below.left});
            const int innerRight = std::min({row.right - 1, above.right, below.right});
            if (innerRight > innerLeft)
                fillSpan(y1 + j, x1 + innerLeft, x1 + innerRight, brushWord_);
        }
        above = row;
        row = below;
    }
    damage(x1, y1, x2, y2);
}

void Canvas::SetPixel(int x, int y, Color color) {
    // Testing first keeps a pixel outside from allocating a blank picture.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    materialize();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = toWord(color);
    damage(x, y, x + 1, y + 1);
}

Color Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || Blank())
        return clNavy;
    return fromWord(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Canvas::damage(int x1, int y1, int x2, int y2) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    if (x2 <= x1 || y2 <= y1)
        return;
    // The new box is stored before the listener runs, so a TakeDamage from there sees it.
    if (damage_.empty()) {
        damage_ = {x1, y1, x2, y2};
        if (onDamage_)
            onDamage_();
        return;
    }
    // One box covers all changes: {0, 0, 10, 10} and {50, 50, 60, 60} merge into {0, 0, 60, 60}.
    damage_ = {std::min(damage_.x1, x1), std::min(damage_.y1, y1), std::max(damage_.x2, x2),
               std::max(damage_.y2, y2)};
}

Canvas::Box Canvas::TakeDamage() {
    const Box taken = damage_;
    damage_ = {};
    return taken;
}

void Canvas::Flush() {
    // A skipped flush keeps its damage for a later one. At an interval of 17, a flush 10 ms after
    // the last showing returns here. shown_ lets the first one through whatever the tick count.
    if (shown_ && GetTickCount() - lastShown_ < frameInterval_)
        return;
    show();
}

void Canvas::FlushAll() {
    show();
}

void Canvas::show() {
    // A flush with nothing to show takes no frame.
    if (damage_.empty())
        return;
    // Noted before the listener runs, so the time it spends painting counts towards the frame
    // interval.
    lastShown_ = GetTickCount();
    shown_ = true;
    if (onFlush_)
        onFlush_();
}

// Zero turns the pacing off, as no elapsed time is below it.
void Canvas::SetFrameInterval(std::uint32_t milliseconds) {
    frameInterval_ = milliseconds;
}

// Replaces both listeners; an empty function is allowed and is skipped when its turn comes.
void Canvas::SetListeners(std::function<void()> onDamage, std::function<void()> onFlush) {
    onDamage_ = std::move(onDamage);
    onFlush_ = std::move(onFlush);
}
