// The canvas's pixel rules: which pixels a rectangle, an ellipse and a
// pixel cover and in which colour, clipping, growing, and what it reports
// as changed.

#include "checks/picture.h"
#include "core/canvas.h"
#include "core/platform.h"
#include "harness/fake_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr Color pen = 0x0000FF;   // red
constexpr Color brush = 0x00FF00; // lime
constexpr Color ground = 0x123456;

// A canvas, 40 x 30 unless asked otherwise, cleared to one colour, with the
// test's pen and brush.
Canvas freshCanvas(int width = 40, int height = 30) {
    Canvas c;
    c.Resize(width, height);
    c.SetPenColor(ground);
    c.SetBrushColor(ground);
    c.Rectangle(0, 0, width, height);
    c.SetPenColor(pen);
    c.SetBrushColor(brush);
    c.TakeDamage();
    return c;
}

int width(const Box& b) {
    return b.x2 - b.x1;
}

int height(const Box& b) {
    return b.y2 - b.y1;
}

Box moved(const Box& b, int dx, int dy) {
    return {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
}

struct RectangleCase {
    const char* name;
    Box box;
};

const RectangleCase rectangles[] = {
    {"ordinary", {3, 4, 13, 11}},
    {"one pixel", {5, 5, 6, 6}},
    {"one wide", {5, 2, 6, 21}},
    {"two high", {1, 7, 31, 9}},
    {"over the left and top edges", {-5, -3, 7, 5}},
    {"over the right and bottom edges", {35, 25, 50, 40}},
    {"all outside", {50, 50, 61, 61}},
};

// Border pixels in the pen colour, the inside in the brush colour, nothing
// outside the box; x2 and y2 exclusive.
TEST(Canvas, Rectangle) {
    for (const RectangleCase& r : rectangles) {
        SCOPED_TRACE(r.name);
        Canvas c = freshCanvas();
        const auto [x1, y1, x2, y2] = r.box;
        c.Rectangle(x1, y1, x2, y2);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inBox = x >= x1 && x < x2 && y >= y1 && y < y2;
                const bool border = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
                const Color expected = !inBox ? ground : border ? pen : brush;
                ASSERT_EQ(c.Pixel(x, y), expected) << x << ", " << y;
            }
        }
    }
}

const RectangleCase ellipses[] = {
    {"moon, 32 across", {4, -2, 36, 30}},
    {"odd, 11 x 7", {10, 10, 21, 17}},
    {"wide, 30 x 6", {5, 20, 35, 26}},
    {"clipped at the left", {-16, 5, 16, 25}},
};

// Everything drawn lies in the box; it is symmetric, touches the middle of
// every side, covers about pi/4 of the box, and its outline is pen-coloured
// and closed around the brush-coloured inside.
TEST(Canvas, EllipseIsInscribedAndOutlined) {
    for (const RectangleCase& e : ellipses) {
        SCOPED_TRACE(e.name);
        Canvas big = freshCanvas(200, 200);
        const int ox = 50, oy = 50; // draw away from the edges, then compare
        const Box b = moved(e.box, ox, oy);
        big.Ellipse(b.x1, b.y1, b.x2, b.y2);
        int covered = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Color p = big.Pixel(x, y);
                if (!contains(b, x, y)) {
                    ASSERT_EQ(p, ground);
                    continue;
                }
                const int mx = b.x1 + b.x2 - 1 - x, my = b.y1 + b.y2 - 1 - y;
                ASSERT_EQ(big.Pixel(mx, y), p);
                ASSERT_EQ(big.Pixel(x, my), p);
                if (p == ground)
                    continue;
                ++covered;
                if (p == brush) {
                    // Inside pixels have drawn neighbours all round.
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        ASSERT_NE(big.Pixel(x + dx, y + dy), ground);
                } else {
                    ASSERT_EQ(p, pen);
                }
            }
        }
        const int cx = b.x1 + width(b) / 2, cy = b.y1 + height(b) / 2;
        EXPECT_EQ(big.Pixel(cx, b.y1), pen);
        EXPECT_EQ(big.Pixel(cx, b.y2 - 1), pen);
        EXPECT_EQ(big.Pixel(b.x1, cy), pen);
        EXPECT_EQ(big.Pixel(b.x2 - 1, cy), pen);
        EXPECT_EQ(big.Pixel(cx, cy), brush);
        const double area = 3.14159265 * width(b) * height(b) / 4;
        EXPECT_TRUE(covered > area * 0.9 && covered < area * 1.1) << covered;

        // Clipping at the picture's edge draws the visible part only.
        Canvas c = freshCanvas();
        c.Ellipse(e.box.x1, e.box.y1, e.box.x2, e.box.y2);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(c.Pixel(x, y), big.Pixel(x + ox, y + oy));
    }
}

// The stars' discs, 0 to 5 pixels across: an empty box draws nothing, a
// tiny one is all outline, a 5 x 5 one has a 3 x 3 inside.
TEST(Canvas, SmallDiscs) {
    Canvas c = freshCanvas();
    c.Ellipse(10, 10, 10, 10);
    c.Ellipse(12, 12, 11, 15);
    EXPECT_EQ(c.Pixel(10, 10), ground);
    EXPECT_EQ(c.Pixel(11, 12), ground);
    c.Ellipse(2, 2, 3, 3);
    EXPECT_EQ(c.Pixel(2, 2), pen);
    EXPECT_EQ(c.Pixel(3, 2), ground);
    c.Ellipse(20, 20, 25, 25);
    for (int y = 21; y <= 23; ++y)
        for (int x = 21; x <= 23; ++x)
            EXPECT_EQ(c.Pixel(x, y), brush);
    EXPECT_EQ(c.Pixel(22, 20), pen);
    EXPECT_EQ(c.Pixel(20, 22), pen);
    EXPECT_EQ(c.Pixel(20, 20), ground);
    EXPECT_EQ(c.Pixel(24, 24), ground);
}

TEST(Canvas, PixelsAndColours) {
    Canvas c = freshCanvas();
    c.SetPixel(0, 9, 0xAB4533);
    EXPECT_EQ(c.Pixel(0, 9), Color(0xAB4533));
    // Stored for the screen as 0xFFRRGGBB: red 0x33, green 0x45, blue 0xAB.
    EXPECT_EQ(c.Bits()[9 * 40], 0xFF3345ABu);
    c.SetPixel(-1, 0, pen);
    c.SetPixel(40, 0, pen);
    c.SetPixel(0, 30, pen);
    c.SetPixel(0, -1, pen);
    EXPECT_EQ(c.Pixel(39, 0), ground);
    EXPECT_EQ(c.Pixel(0, 29), ground);
    EXPECT_EQ(c.Pixel(0, 0), ground);
}

TEST(Canvas, GrowingKeepsThePicture) {
    Canvas c = freshCanvas();
    c.SetPixel(39, 29, pen);
    c.Resize(60, 50);
    EXPECT_EQ(c.Width(), 60);
    EXPECT_EQ(c.Height(), 50);
    EXPECT_EQ(c.Pixel(39, 29), pen);
    EXPECT_EQ(c.Pixel(0, 0), ground);
    EXPECT_EQ(c.Pixel(40, 0), Color(0x800000));
    EXPECT_EQ(c.Pixel(59, 49), Color(0x800000));
    c.Resize(20, 10);
    EXPECT_EQ(c.Pixel(19, 9), ground);
}

struct BlankCase {
    const char* name;
    const char* drawing;
    int width, height;
};

const BlankCase blanks[] = {
    {"a pixel, grown", "pixel", 60, 50},
    {"a rectangle, shrunk", "rectangle", 20, 10},
    {"an ellipse, same size", "ellipse", 40, 30},
};

// A new canvas is navy, through any resizing, until the first drawing; then
// it has the drawing on navy at its last size.
TEST(Canvas, BlankUntilTheFirstDrawing) {
    for (const BlankCase& b : blanks) {
        SCOPED_TRACE(b.name);
        const std::string drawing = b.drawing;
        const int w = b.width;
        const int h = b.height;
        Canvas c;
        c.Resize(40, 30);
        c.Resize(w, h);
        EXPECT_TRUE(c.Blank());
        EXPECT_EQ(c.Pixel(w - 1, h - 1), clNavy);
        c.SetPenColor(pen);
        c.SetBrushColor(pen);
        if (drawing == "pixel")
            c.SetPixel(w - 1, h - 1, pen);
        else if (drawing == "rectangle")
            c.Rectangle(w - 1, h - 1, w + 5, h + 5);
        else
            c.Ellipse(w - 1, h - 1, w, h);
        EXPECT_FALSE(c.Blank());
        EXPECT_EQ(c.Width(), w);
        EXPECT_EQ(c.Height(), h);
        EXPECT_EQ(c.Pixel(w - 1, h - 1), pen);
        EXPECT_EQ(c.Bits()[static_cast<std::size_t>(w) * h - 1], 0xFFFF0000u);
        EXPECT_EQ(c.Pixel(0, 0), clNavy);
        EXPECT_EQ(c.Pixel(w - 2, h - 1), clNavy);
    }
}

// The window learns once that something changed, and then takes the union
// of all that changed; Flush asks it to show that at once.
TEST(Canvas, DamageAndFlush) {
    Canvas c = freshCanvas();
    int told = 0, flushed = 0;
    c.SetListeners([&] { ++told; }, [&] { ++flushed; });
    c.SetPixel(5, 6, pen);
    c.Rectangle(20, 2, 25, 4);
    c.Ellipse(-3, 25, 3, 31);
    c.Rectangle(50, 50, 60, 60);
    EXPECT_EQ(told, 1);
    const Canvas::Box box = c.TakeDamage();
    EXPECT_EQ(box.x1, 0);
    EXPECT_EQ(box.y1, 2);
    EXPECT_EQ(box.x2, 25);
    EXPECT_EQ(box.y2, 30);
    EXPECT_TRUE(c.TakeDamage().empty());
    c.SetPixel(1, 1, pen);
    EXPECT_EQ(told, 2);
    c.Flush();
    EXPECT_EQ(flushed, 1);
}

// "draw" changes a pixel, "flush" and "all" call Flush and FlushAll, "+n"
// lets n milliseconds pass; a move is a draw and a flush.
struct PaceCase {
    const char* name;
    std::uint32_t start;
    int interval;
    std::vector<std::string> steps;
    int shown;
    bool allShown;
};

const std::string M = "move";

const PaceCase paces[] = {
    {"changes faster than frames show once a frame",
     5000u,
     17,
     {M, "+5", M, "+5", M, "+7", M},
     2,
     true},
    {"changes slower than frames all show", 5000u, 17, {M, "+20", M, "+20", M}, 3, true},
    {"a change held back waits for a later flush",
     5000u,
     17,
     {M, "+1", M, "+16", "flush"},
     2,
     true},
    {"a change held back is shown by FlushAll", 5000u, 17, {M, "+1", M, "all"}, 2, true},
    {"until a frame has passed the change stays unshown", 5000u, 17, {M, "+16", M}, 1, false},
    {"a flush with nothing changed takes no frame", 5000u, 17, {"flush", "all", "+1", M}, 1, true},
    {"a 120 Hz screen", 5000u, 9, {M, "+9", M}, 2, true},
    {"the tick count wraps between two frames", 0xFFFFFFF8u, 17, {M, "+17", M}, 2, true},
    {"the tick count wraps within a frame", 0xFFFFFFF8u, 17, {M, "+10", M}, 1, false},
};

// A handler that holds up the event loop flushes after every change; the
// canvas shows at most one picture per display frame, and what it held back
// is shown by the next flush a frame later or by FlushAll.
TEST(Canvas, FlushAtTheDisplaysPace) {
    for (const PaceCase& p : paces) {
        SCOPED_TRACE(p.name);
        FakeClock clock(p.start);
        Canvas c = freshCanvas();
        c.SetFrameInterval(static_cast<std::uint32_t>(p.interval));
        int flushed = 0;
        c.SetListeners([] {},
                       [&] {
                           ++flushed;
                           c.TakeDamage();
                       });
        int x = 0;
        for (const std::string& step : p.steps) {
            if (step == M || step == "draw")
                c.SetPixel(x++, 0, pen);
            if (step == M || step == "flush")
                c.Flush();
            else if (step == "all")
                c.FlushAll();
            else if (step[0] == '+')
                setTicks(ticks() + static_cast<std::uint32_t>(std::stoul(step.substr(1))));
        }
        EXPECT_EQ(flushed, p.shown);
        EXPECT_EQ(c.TakeDamage().empty(), p.allShown);
    }
}

} // namespace
