// What comes while a solve runs: the desktop is answered between the moves,
// and whatever the player, a timer or a screen reader starts meanwhile waits
// for the solve's end and then runs in the order it came, on the solved
// towers; a timer that came due more than once ticks once; a close stops the
// solve before its next move, and what waited never runs. The player's input
// is held as the desktop holds it, as events handed on after the solve, each
// delivered whole (the handler it starts, then what its control itself does
// with it, such as a key typed into the delay box) before the next.

#include "game/key_play.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// What happened, in order: each move of the solve, each sound of a pick, the
// solve's return and every event the test delivered, when it ran.
class Journal : public BeepSink {
  public:
    void Play(unsigned kind) override {
        entries.push_back(kind == MB_ICONEXCLAMATION ? "move" : "pick");
    }
    std::vector<std::string> entries;
};

// A press on the playfield as the player makes it: the pixel is where the
// player clicked, whatever stands there when the press runs.
void clickTopOfTowerThree(NullGame& g, Journal& journal) {
    g->Handle([&g, &journal] {
        journal.entries.push_back("click");
        g->FormMouseDown(mbLeft, 425, 290 - 3 * 16);
    });
}

void reset(NullGame& g, Journal& journal) {
    g->Handle([&g, &journal] {
        journal.entries.push_back("リセット");
        g->BBResetClick();
    });
}

// Tower 3's key: the press it stands for is found when it runs.
void towerThreeKey(NullGame& g, Journal& journal) {
    g->TowerPressed([&journal] {
        journal.entries.push_back("Ctrl+3");
        return std::optional(TowerKeyPress(game, 3));
    });
}

void moonTicks(NullGame& g, Journal&) {
    g->TimerTicked(g->MTimer);
    g->TimerTicked(g->MTimer);
}

void clockTicks(NullGame& g, Journal&) {
    g->TimerTicked(g->PTimer);
    g->TimerTicked(g->PTimer);
}

void closeWindow(NullGame& g, Journal&) {
    g.nullWindow().AskToClose();
}

// An event of the player's input as the desktop holds it during a handler and
// hands it on after: its delivery runs the handler that the event starts
// through the dispatcher, as the window's event filter or a widget's signal
// does, and then what the control itself does with the event.
void inputEvent(NullGame& g, std::function<void()> handler, std::function<void()> controlsOwn) {
    g->dispatcher.PassOn([&g, handler = std::move(handler), controlsOwn = std::move(controlsOwn)] {
        g->Handle(handler);
        controlsOwn();
    });
}

// A key typed into the delay box, which has the focus: the key press handler
// sees it first and may take it (Enter, which starts a solve); the box types
// what it leaves, and Backspace (8) removes the last character.
void typeIntoDelayBox(NullGame& g, Journal& journal, char32_t key) {
    auto typed = std::make_shared<char32_t>(key);
    inputEvent(
        g,
        [&g, &journal, typed] {
            journal.entries.push_back(*typed == 13 ? "key Enter"
                                      : *typed == 8
                                          ? "key Backspace"
                                          : "key " + std::string(1, static_cast<char>(*typed)));
            g->edtDelayKeyPress(*typed);
        },
        [&g, typed] {
            std::string& text = g.nullWindow().editBox("edtDelay").text;
            if (*typed == 8) {
                if (!text.empty())
                    text.pop_back();
            } else if (*typed != 0) {
                text += static_cast<char>(*typed);
            }
        });
}

template <char32_t... keys> void typed(NullGame& g, Journal& journal) {
    (typeIntoDelayBox(g, journal, keys), ...);
}

// A press of the mouse on the playfield, as the desktop hands it on: a pick
// of tower 3's top, whatever stands there when it runs.
void pressOnTowerThree(NullGame& g, Journal& journal) {
    inputEvent(
        g,
        [&g, &journal] {
            journal.entries.push_back("press");
            g->FormMouseDown(mbLeft, 425, 290 - 3 * 16);
        },
        [] {});
}

// A double click: its second press comes as a double-click event, which the
// playfield takes as a press.
void doubleClickOnTowerThree(NullGame& g, Journal& journal) {
    pressOnTowerThree(g, journal);
    pressOnTowerThree(g, journal);
}

// The wheel turned up over the delay spinner, or its up half pressed and held
// down and let go: one click of the up half each.
void delaySpinnerUp(NullGame& g, Journal& journal) {
    inputEvent(
        g,
        [&g, &journal] {
            journal.entries.push_back("delay up");
            g->SpnBtnDelayUpClick();
        },
        [] {});
}

using Arrival = void (*)(NullGame&, Journal&);

std::vector<std::string> moves(int n) {
    return std::vector<std::string>(n, "move");
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct DuringSolveCase {
    const char* name;
    // What comes when the solve first answers the desktop, after its first
    // move.
    std::vector<Arrival> arrivals;
    std::vector<std::string> journal;
    // The moon's step and the clock box's text after all has run (the start
    // picture's tick took the moon's first step).
    int moonStep;
    const char* clock;
    // Tower 3's count, and the tower whose disk is held (0: none).
    int onTowerThree;
    int held;
    bool closed;
    // The delay box's text after all has run (the solve's delay, 0, before).
    const char* delayBox = "0";
};

void PrintTo(const DuringSolveCase& c, std::ostream* os) {
    *os << c.name;
}

class EventsDuringSolve : public testing::TestWithParam<DuringSolveCase> {};

TEST_P(EventsDuringSolve, WaitForTheSolveAndRunInOrder) {
    const DuringSolveCase& c = GetParam();
    NullGame g;
    g.startGame("3", "0");
    g.nullWindow().editBox("edtNT").text = "";
    Journal journal;
    BeepSink* const previous = SetBeepSink(&journal);
    bool arrived = false;
    g.nullWindow().desktopAsks = [&] {
        if (arrived)
            return;
        arrived = true;
        for (Arrival arrive : c.arrivals)
            arrive(g, journal);
    };
    const int moonStepBefore = game.moonStep;
    int moonStepAtEnd = -1;
    std::string clockAtEnd;

    g->Handle([&] {
        g->btnAutoClick();
        journal.entries.push_back("solve returned");
        moonStepAtEnd = game.moonStep;
        clockAtEnd = g.nullWindow().editBox("edtNT").text;
    });

    SetBeepSink(previous);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(journal.entries, c.journal);
    // The moon and the clocks stand still during the solve.
    EXPECT_EQ(moonStepAtEnd, moonStepBefore);
    EXPECT_EQ(clockAtEnd, "");
    EXPECT_EQ(game.moonStep, c.moonStep);
    EXPECT_EQ(g.nullWindow().editBox("edtNT").text, c.clock);
    EXPECT_EQ(game.counts[3], c.onTowerThree);
    EXPECT_EQ(game.readyToPick ? 0 : game.srcCol, c.held);
    EXPECT_EQ(g.nullWindow().closed, c.closed);
    EXPECT_EQ(g.nullWindow().editBox("edtDelay").text, c.delayBox);
}

const std::vector<std::string> solved = moves(7) + std::vector<std::string>{"solve returned"};
const std::vector<std::string> stopped = moves(1) + std::vector<std::string>{"solve returned"};
using After = std::vector<std::string>;

// clang-format off
const DuringSolveCase duringSolveCases[] = {
    {"nothing", {}, solved, 1, "", 3, 0, false},
    {"two ticks of the moon, one step after", {moonTicks}, solved, 2, "", 3, 0, false},
    {"two ticks of the clocks, shown once after", {clockTicks}, solved, 1, nullTimeOfDay, 3, 0,
     false},
    {"a click on tower 3's top, which picks disk 1 of the solved tower", {clickTopOfTowerThree},
     solved + After{"click", "pick"}, 1, "", 3, 3, false},
    {"tower 3's key, which picks its top disk after the solve", {towerThreeKey},
     solved + After{"Ctrl+3", "pick"}, 1, "", 3, 3, false},
    {"リセット pressed by a screen reader", {reset}, solved + After{"リセット"}, 0, "", 0, 0, false},
    {"a click, then リセット: the pick is dropped by the set-up", {clickTopOfTowerThree, reset},
     solved + After{"click", "pick", "リセット"}, 0, "", 0, 0, false},
    {"リセット, then a click on the now empty tower 3", {reset, clickTopOfTowerThree},
     solved + After{"リセット", "click"}, 0, "", 0, 0, false},
    {"a close, which stops the solve", {closeWindow}, stopped, 1, "", 1, 0, true},
    {"a click and a tick, then a close: neither runs",
     {clickTopOfTowerThree, moonTicks, closeWindow}, stopped, 1, "", 1, 0, true},
    {"1234 typed into the delay box", {typed<'1', '2', '3', '4'>},
     solved + After{"key 1", "key 2", "key 3", "key 4"}, 1, "", 3, 0, false, "01234"},
    {"12 typed, then Backspace, which removes the 2", {typed<'1', '2', 8>},
     solved + After{"key 1", "key 2", "key Backspace"}, 1, "", 3, 0, false, "01"},
    {"Enter, then 5: a second solve, then the 5 typed after it", {typed<13, '5'>},
     solved + After{"key Enter"} + moves(7) + After{"key 5"}, 1, "", 3, 0, false, "05"},
    {"a press on tower 3, which picks its top", {pressOnTowerThree},
     solved + After{"press", "pick"}, 1, "", 3, 3, false},
    {"a double click on tower 3: the second press finds the disk held", {doubleClickOnTowerThree},
     solved + After{"press", "pick", "press"}, 1, "", 3, 3, false},
    {"the delay spinner's wheel, then 5 typed after its 100", {delaySpinnerUp, typed<'5'>},
     solved + After{"delay up", "key 5"}, 1, "", 3, 0, false, "1005"},
    {"keys, ticks, a screen reader's リセット and a press, mixed",
     {typed<'1'>, moonTicks, typed<'2'>, reset, clockTicks, pressOnTowerThree, typed<'3'>},
     solved + After{"key 1", "key 2", "リセット", "press", "key 3"}, 0, nullTimeOfDay, 0, 0,
     false, "0123"},
    {"typed keys, then a close: the box keeps its text", {typed<'1', '2'>, closeWindow}, stopped,
     1, "", 1, 0, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NullFrontEnd, EventsDuringSolve, testing::ValuesIn(duringSolveCases));

// At most Dispatcher::heldBound handlers wait for a solve, as a full queue
// refuses a new message: of a screen reader's presses during a solve, more
// than that, the first run after it, in order, and the rest are dropped.
TEST(HeldHandlers, BoundedNewestDropped) {
    NullGame g;
    g.startGame("3", "0");
    std::vector<int> ran;
    bool arrived = false;
    g.nullWindow().desktopAsks = [&] {
        if (std::exchange(arrived, true))
            return;
        for (int i = 0; i < Dispatcher::heldBound + 5; ++i)
            g->Handle([&ran, i] { ran.push_back(i); });
    };
    g->Handle([&] { g->btnAutoClick(); });
    ASSERT_EQ(ran.size(), std::size_t{Dispatcher::heldBound});
    for (int i = 0; i < Dispatcher::heldBound; ++i)
        ASSERT_EQ(ran[i], i);
    // The queue takes new handlers again once it has run.
    g->Handle([&ran] { ran.push_back(-1); });
    EXPECT_EQ(ran.back(), -1);
}

} // namespace
