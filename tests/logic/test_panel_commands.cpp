// The panel's commands: the disk-count and delay spinners, Reset, and what
// each leaves of the game, the boxes, the clock and the picture.

#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Moves the game away from a fresh set-up: the picture drawn, the moon on
// its way, the clock running, the window elsewhere.
void playAWhile(NullGame& g) {
    for (std::uint32_t second = 1; second <= 3; ++second) {
        setTicks(1000 + second * 1000);
        g->MTimerTimer();
        g->PTimerTimer();
    }
    g.nullWindow().SetWindowPos(200, 150);
}

enum Spinner { count, delay };

// The boxes applied by Reset, texts typed afterwards and not applied (empty:
// none), clicks on one spinner half, and what the game and boxes hold then.
struct SpinCase {
    const char* name;
    const char* countApplied;
    const char* delayApplied;
    const char* countTyped;
    const char* delayTyped;
    Spinner spinner;
    bool up;
    int clicks;
    int dan;
    const char* countBox;
    int delayCount;
    const char* delayBox;
};

const SpinCase spins[] = {
    {"count up from 7", "7", "800", "", "", count, true, 1, 8, "8", 800, "800"},
    {"count down from 7", "7", "800", "", "", count, false, 1, 6, "6", 800, "800"},
    {"count up past one digit", "9", "800", "", "", count, true, 1, 10, "10", 800, "800"},
    {"count up from 7 to 13 and on", "7", "800", "", "", count, true, 7, 13, "13", 800, "800"},
    {"count up at 13", "13", "800", "", "", count, true, 1, 13, "13", 800, "800"},
    {"count down from 13", "13", "800", "", "", count, false, 1, 12, "12", 800, "800"},
    {"count down at 1", "1", "800", "", "", count, false, 1, 1, "1", 800, "800"},
    {"count 0 down", "0", "800", "", "", count, false, 1, 0, "0", 800, "800"},
    {"count 0 up", "0", "800", "", "", count, true, 1, 1, "1", 800, "800"},
    {"count click replaces a typed digit", "7", "800", "3", "", count, true, 1, 8, "8", 800, "800"},
    {"count click applies a typed delay", "7", "800", "", "350", count, false, 1, 6, "6", 350,
     "350"},
    {"delay up from 800", "7", "800", "", "", delay, true, 1, 7, "7", 900, "900"},
    {"delay down from 800", "7", "800", "", "", delay, false, 1, 7, "7", 700, "700"},
    {"delay up to 1000 and stop", "7", "800", "", "", delay, true, 3, 7, "7", 1000, "1000"},
    {"delay down to 100 and stop", "7", "800", "", "", delay, false, 8, 7, "7", 100, "100"},
    {"delay 950 up, then stop", "7", "950", "", "", delay, true, 2, 7, "7", 1050, "1050"},
    {"delay 30 down", "7", "30", "", "", delay, false, 1, 7, "7", 30, "30"},
    {"delay 30 up", "7", "30", "", "", delay, true, 1, 7, "7", 130, "130"},
    {"delay 0 down", "7", "0", "", "", delay, false, 1, 7, "7", 0, "0"},
    {"delay 0 up", "7", "0", "", "", delay, true, 1, 7, "7", 100, "100"},
    {"delay typed, not applied, replaced", "7", "800", "", "350", delay, false, 1, 7, "7", 700,
     "700"},
    {"delay at its bound replaces typed text", "7", "1000", "", "fast", delay, true, 1, 7, "7",
     1000, "1000"},
    {"delay click leaves a typed digit", "7", "800", "3", "", delay, true, 1, 7, "3", 900, "900"},
};

class Spinners : public testing::TestWithParam<SpinCase> {};

// A count click runs the whole set-up: clock, moon, window and redraw start
// over; a delay click touches nothing but the delay.
TEST_P(Spinners, Click) {
    const SpinCase& c = GetParam();
    NullGame g(Start::activated, 1000);
    g->edtTower.SetText(c.countApplied);
    g->edtDelay.SetText(c.delayApplied);
    g->BBResetClick();
    if (*c.countTyped)
        g->edtTower.SetText(c.countTyped);
    if (*c.delayTyped)
        g->edtDelay.SetText(c.delayTyped);
    playAWhile(g);
    const int moonX = game.moonX;
    ASSERT_GT(moonX, 10);
    ASSERT_FALSE(game.redrawDue);

    setTicks(90000);
    void (Thanoi::*const click)() =
        c.spinner == count ? (c.up ? &Thanoi::SpnBtnDanUpClick : &Thanoi::SpnBtnDanDownClick)
                           : (c.up ? &Thanoi::SpnBtnDelayUpClick : &Thanoi::SpnBtnDelayDownClick);
    for (int i = 0; i < c.clicks; ++i)
        g->Handle([&] { (g.thanoi().*click)(); });

    EXPECT_TRUE(g.nullWindow().errorBoxes.empty());
    EXPECT_EQ(game.dan, c.dan);
    EXPECT_EQ(g->edtTower.Text(), c.countBox);
    EXPECT_EQ(game.delayCount, c.delayCount);
    EXPECT_EQ(g->edtDelay.Text(), c.delayBox);
    const NullWindow& w = g.nullWindow();
    if (c.spinner == count) {
        EXPECT_EQ(game.startTick, 90000u);
        EXPECT_TRUE(game.redrawDue);
        EXPECT_EQ(game.moonX, 10);
        EXPECT_EQ(game.moonStep, 0);
        EXPECT_EQ(game.counts[1], c.dan);
        EXPECT_EQ(game.stackTop, 290 - 16 * c.dan);
        EXPECT_EQ(w.left, 80);
        EXPECT_EQ(w.top, 36);
        g->PTimerTimer();
        EXPECT_EQ(g->edtPT.Text(), "00:00:00");
    } else {
        EXPECT_EQ(game.startTick, 1000u);
        EXPECT_FALSE(game.redrawDue);
        EXPECT_EQ(game.moonX, moonX);
        EXPECT_EQ(w.left, 200);
        EXPECT_EQ(w.top, 150);
        g->PTimerTimer();
        EXPECT_EQ(g->edtPT.Text(), "00:01:29");
    }
}

INSTANTIATE_TEST_SUITE_P(PanelCommands, Spinners, testing::ValuesIn(spins));

// A count click while the delay box holds no integer: the error box, and
// nothing changes: the game goes on with its count and the count box keeps
// its text, the applied count or a digit typed and not yet applied, which
// Reset applies once the delay is mended.
TEST(PanelCommands, RefusedCountClickKeepsGame) {
    NullGame g;
    g->MTimerTimer();
    g->edtDelay.SetText("fast");
    const char* const boxTexts[] = {"7", "3"};
    for (const char* boxText : boxTexts) {
        g->edtTower.SetText(boxText);
        for (auto click : {&Thanoi::SpnBtnDanUpClick, &Thanoi::SpnBtnDanDownClick}) {
            const std::size_t boxes = g.nullWindow().errorBoxes.size();
            g->Handle([&] { (g.thanoi().*click)(); });
            EXPECT_EQ(g.nullWindow().errorBoxes.size(), boxes + 1);
            EXPECT_EQ(g.nullWindow().errorBoxes.back(), "fast");
            EXPECT_EQ(game.dan, 7);
            EXPECT_EQ(game.stackTop, 178);
            EXPECT_EQ(game.diskUnit, 8);
            EXPECT_EQ(game.counts[1], 7);
            EXPECT_FALSE(game.redrawDue);
            EXPECT_EQ(g->edtTower.Text(), boxText);
        }
    }
    g->edtDelay.SetText("800");
    g->Handle([&] { g->BBResetClick(); });
    EXPECT_EQ(game.dan, 3);
    EXPECT_EQ(game.stackTop, 242);
}

// Reset after some play: a typed count applied, the window back in place,
// the held disk dropped, the clock restarted, and the start position drawn
// at the next animation tick.
TEST(PanelCommands, ResetRestoresStartPosition) {
    NullGame g;
    g->MTimerTimer();
    g->FormMouseDown(mbLeft, 85, 178);
    g->FormMouseDown(mbRight, 425, 200);
    g->FormMouseDown(mbLeft, 85, 194);
    ASSERT_FALSE(game.readyToPick);
    EXPECT_EQ(g->canvas.Pixel(425, 282), clSilver);
    g->edtTower.SetText("9");
    NullWindow& w = g.nullWindow();
    w.SetWindowPos(200, 150);
    w.Resize(600, 450);
    setTicks(500000);
    g->PTimerTimer();

    g->BBResetClick();
    EXPECT_EQ(game.dan, 9);
    EXPECT_EQ(w.left, 80);
    EXPECT_EQ(w.top, 36);
    EXPECT_EQ(w.width, 510);
    EXPECT_EQ(w.height, 410);
    EXPECT_TRUE(game.readyToPick);
    EXPECT_EQ(game.counts[1], 9);
    EXPECT_EQ(game.counts[3], 0);
    EXPECT_EQ(game.startTick, 500000u);
    EXPECT_TRUE(game.redrawDue);

    g->MTimerTimer();
    EXPECT_FALSE(game.redrawDue);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(g->canvas.Pixel(85, game.stackTop + (i - 1) * 16 + 8), clSilver);
    EXPECT_NE(g->canvas.Pixel(425, 282), clSilver);
    g->PTimerTimer();
    EXPECT_EQ(g->edtPT.Text(), "00:00:00");
}

// Exit closes the window.
TEST(PanelCommands, ExitCloses) {
    NullGame g;
    g->btnExitClick();
    EXPECT_TRUE(g.nullWindow().closed);
}

} // namespace
