// The full redraw: the star field drawn from the process's generator, the
// notched ground and the start position of the disks; and the animation tick
// that draws it only when a set-up asked for it. (What the window shows before
// the first tick is a window test.)

#include "checks/picture.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The seed after n draws, stepped here on its own so that a wrong number of
// draws per star shows.
std::uint32_t seedAfter(std::uint32_t seed, int draws) {
    for (int i = 0; i < draws; ++i)
        seed = seed * 134775813u + 1u;
    return seed;
}

int count(const Canvas& canvas, const Box& area, Color colour) {
    int n = 0;
    for (int y = area.y1; y < area.y2; ++y)
        for (int x = area.x1; x < area.x2; ++x)
            n += canvas.Pixel(x, y) == colour;
    return n;
}

// Every run must show the same first sky, so nothing may seed or draw from
// the generator before the first full redraw, the window's creation and
// activation included. Looked at in a process of its own, started afresh
// whatever else this program has run before.
TEST(Scene, SeedIsZeroAtProcessStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (RandomSeed() != 0) {
                std::fputs("the seed was not 0 at process start\n", stderr);
                std::_Exit(1);
            }
            Thanoi window(NullWindow::Make);
            window.WindowActivated();
            if (RandomSeed() != 0) {
                std::fputs("making the window drew from the generator\n", stderr);
                std::_Exit(1);
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Scene, StarSequence) {
    NullGame f(Start::created);
    const Canvas& canvas = f->canvas;
    f->gamen();
    // The first three stars: a pixel, a disc of size 5 (a 3 x 3 inside within
    // a navy outline), a pixel.
    EXPECT_EQ(canvas.Pixel(0, 9), Color{0xAB4533});
    EXPECT_EQ(count(canvas, {81, 106, 88, 113}, 0x117914), 9);
    for (int y = 108; y <= 110; ++y)
        for (int x = 83; x <= 85; ++x)
            EXPECT_EQ(canvas.Pixel(x, y), Color{0x117914});
    for (auto [x, y] : {std::pair{82, 109}, {86, 109}, {84, 107}, {84, 111}})
        EXPECT_EQ(canvas.Pixel(x, y), clNavy);
    EXPECT_EQ(canvas.Pixel(30, 85), Color{0x53C55D});
    EXPECT_EQ(RandomSeed(), seedAfter(0, 7000));

    // The next redraw goes on with the sequence: another sky.
    const std::vector<Color> first = pixelsOf(canvas);
    f->gamen();
    EXPECT_EQ(RandomSeed(), seedAfter(0, 14000));
    EXPECT_TRUE(canvas.Pixel(0, 9) != Color{0xAB4533});
    EXPECT_TRUE(pixelsOf(canvas) != first);
}

struct PictureCase {
    const char* diskCount;
    // The top and the bottom disk; the silver count covers every disk's
    // inside.
    std::vector<Box> disks;
    int silverPixels;
};

const PictureCase pictures[] = {
    {"7", {{77, 178, 93, 194}, {29, 274, 141, 290}}, 6076},
    {"13", {{79, 82, 91, 98}, {7, 274, 163, 290}}, 14924},
    {"0", {}, 0},
};

TEST(Scene, Picture) {
    for (const PictureCase& c : pictures) {
        SCOPED_TRACE(c.diskCount);
        NullGame f(Start::created);
        f.setUp(c.diskCount);
        f->gamen();
        const Canvas& canvas = f->canvas;

        for (const Box& b : c.disks) {
            EXPECT_EQ(boxMismatch(canvas, b, clSilver), "");
            EXPECT_TRUE(canvas.Pixel(b.x1 - 1, b.y1 + 8) != clSilver);
            EXPECT_TRUE(canvas.Pixel(b.x2, b.y1 + 8) != clSilver);
        }
        EXPECT_EQ(count(canvas, {0, 0, 510, 410}, clSilver), c.silverPixels);

        // The ground: a navy outline round a grey band, with navy notches of
        // radius 20 centred on the base line at x 0, 170, 340 and 510.
        struct Point {
            int x, y;
            Color colour;
        };
        const Point ground[] = {
            {85, 290, clNavy},  {0, 300, clNavy},   {509, 300, clNavy}, {1, 310, clGray},
            {508, 315, clGray}, {85, 291, clGray},  {255, 322, clGray}, {425, 300, clGray},
            {19, 291, clNavy},  {20, 291, clGray},  {149, 291, clGray}, {150, 291, clNavy},
            {189, 291, clNavy}, {190, 291, clGray}, {319, 291, clGray}, {320, 291, clNavy},
            {359, 291, clNavy}, {360, 291, clGray}, {489, 291, clGray}, {490, 291, clNavy},
            {170, 309, clNavy}, {170, 310, clGray}, {340, 309, clNavy}, {340, 310, clGray},
            {0, 309, clNavy},   {170, 280, clNavy}, {340, 275, clNavy}, {505, 285, clNavy},
        };
        for (const Point& p : ground) {
            EXPECT_EQ(canvas.Pixel(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
        }
        // No star shows on the ground, whatever reached below the base line.
        const Box band{0, 290, 510, 323};
        EXPECT_EQ(count(canvas, band, clGray) + count(canvas, band, clNavy), 510 * 33);
    }
}

// Enlarged, the whole client area is cleared, while stars, ground and disks
// keep to the playfield.
TEST(Scene, EnlargedWindowIsClearedWhole) {
    NullGame f(Start::created);
    f->SetClientWidth(600);
    f->SetClientHeight(480);
    Canvas& canvas = f->canvas;
    EXPECT_EQ(canvas.Width(), 600);
    EXPECT_EQ(canvas.Height(), 480);
    paintWhite(canvas, {0, 0, canvas.Width(), canvas.Height()});
    f->gamen();
    EXPECT_EQ(count(canvas, {0, 0, 600, 480}, clWhite), 0);
    EXPECT_EQ(count(canvas, {510, 0, 600, 480}, clNavy), 90 * 480);
    EXPECT_EQ(count(canvas, {0, 352, 510, 480}, clNavy), 510 * 128);
}

// A manual move changes the picture; only a tick with a redraw due paints the
// start position back over it, and that tick withdraws the request.
TEST(Scene, TickRedrawsOnlyWhenDue) {
    for (bool due : {true, false}) {
        SCOPED_TRACE(due ? "due" : "not due");
        NullGame f(Start::created);
        f->MTimerTimer();
        EXPECT_FALSE(game.redrawDue);
        f->Move(1, 3);
        game.redrawDue = due;
        const std::uint32_t seed = RandomSeed();

        f->MTimerTimer();
        EXPECT_FALSE(game.redrawDue);
        EXPECT_EQ(RandomSeed(), due ? seedAfter(seed, 7000) : seed);
        // The smallest disk: back on top of tower 1, or still on tower 3.
        EXPECT_EQ(f->canvas.Pixel(85, 186) == clSilver, due);
        EXPECT_EQ(f->canvas.Pixel(425, 282) == clSilver, !due);
        EXPECT_EQ(game.moonStep, 2);
    }
}

} // namespace
