// Fuzzes the game with sequences of events on the null front end: presses of
// any button anywhere (also while the left button is held, when they reach
// the handler from outside the window), the spinners' halves, Reset, 自動 and
// Enter in the delay box with a small disk count, texts in both boxes, the
// two timers' ticks with the clock moving on, resizes and the activation.
// After every event the towers must keep their rules; a press outside the
// three columns and an event refused for its text must change nothing and
// paint nothing; and after every full redraw the picture must agree with the
// towers.

#include "checks/moon_trail.h"
#include "checks/picture.h"
#include "checks/tower_check.h"
#include "core/platform.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The fuzzer's bytes, read in order; past the end every read is 0.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return next_ < size_; }
    unsigned byte() { return next_ < size_ ? data_[next_++] : 0; }
    int word() {
        const unsigned low = byte();
        return static_cast<std::int16_t>(low | byte() << 8);
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

[[noreturn]] void fail(int event, const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "fuzz_events: event %d (%s): %s\n", event, what, detail.c_str());
    std::abort();
}

// Everything an event may change, apart from the boxes' texts and the
// picture; the canvas's damage tells whether anything was painted.
struct Snapshot {
    GameState game;
    int left, top, width, height;
    int panelTop, panelWidth, panelHeight;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(NullGame& g) {
    const NullWindow& w = g.nullWindow();
    return {game,     w.left,        w.top,           w.width,
            w.height, w.pnlMain.top, w.pnlMain.width, w.pnlMain.height};
}

// Whether the event painted anything on the canvas.
bool painted(NullGame& g) {
    return !g->canvas.TakeDamage().empty();
}

// A solve stays short: a few disks, and a delay box that is refused or asks
// for a short wait.
bool solveIsShort(NullGame& g) {
    if (game.dan > 5)
        return false;
    try {
        const std::int32_t delay = TextToInt(g->edtDelay.Text());
        return delay >= -30 && delay <= 30;
    } catch (const ConversionError&) {
        return true;
    }
}

// A text as the player might type it: mostly the characters of the integer
// grammar, sometimes any byte.
std::string typed(Input& in, unsigned most) {
    static const char keys[] = "0123456789abcdefxX$+- ";
    const unsigned length = in.byte() % (most + 1);
    std::string text;
    for (unsigned i = 0; i < length; ++i) {
        const unsigned b = in.byte();
        text += b < 0xE0 ? keys[b % (sizeof keys - 1)] : static_cast<char>(b);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NullGame g(Start::created);
    MoonTrail moon;
    Input in(data, size);
    for (int event = 0; in.more(); ++event) {
        const std::size_t boxesBefore = g.nullWindow().errorBoxes.size();
        const Snapshot before = snapshot(g);
        g->canvas.TakeDamage();
        const std::size_t beepsBefore = g.beeps.kinds.size();
        const char* what = "";
        bool mayBeRefused = false;
        switch (in.byte() % 10) {
        case 0:
        case 1:
        case 2: {
            what = "press";
            const auto button = static_cast<TMouseButton>(in.byte() % 3);
            const int x = in.word();
            const int y = in.word();
            const int col = x > -columnWidth && x < 0 ? 1 : x < 0 ? 0 : x / columnWidth + 1;
            g->Handle([&] { g->FormMouseDown(button, x, y); });
            if ((col < 1 || col > 3) &&
                (snapshot(g) != before || painted(g) || g.beeps.kinds.size() != beepsBefore))
                fail(event, what, "a press outside the columns changed the game");
            break;
        }
        case 3: {
            what = "spinner";
            void (Thanoi::*const halves[])() = {
                &Thanoi::SpnBtnDanDownClick, &Thanoi::SpnBtnDanUpClick,
                &Thanoi::SpnBtnDelayDownClick, &Thanoi::SpnBtnDelayUpClick};
            const auto half = halves[in.byte() % 4];
            g->Handle([&] { (g.thanoi().*half)(); });
            mayBeRefused = true;
            break;
        }
        case 4:
            what = "Reset";
            g->Handle([&] { g->BBResetClick(); });
            mayBeRefused = true;
            break;
        case 5: {
            what = "solve";
            if (!solveIsShort(g))
                break;
            if (in.byte() % 2) {
                g->Handle([&] { g->btnAutoClick(); });
            } else {
                char32_t key = 13;
                g->Handle([&] { g->edtDelayKeyPress(key); });
            }
            mayBeRefused = true;
            break;
        }
        case 6: {
            what = "text";
            const bool count = in.byte() % 2;
            // The player types at most one character into the count box.
            (count ? g->edtTower : g->edtDelay).SetText(typed(in, count ? 1 : 8));
            break;
        }
        case 7: {
            what = "animation tick";
            const bool redraw = game.redrawDue;
            g->Handle([&] { moon.tick(g.thanoi()); });
            if (redraw && game.counts[1] == game.dan) {
                const std::string fault = pictureFault(g->canvas, HeldDisk::RedOrSilver, moon);
                if (!fault.empty())
                    fail(event, what, fault);
            }
            break;
        }
        case 8:
            what = "clock tick";
            setTicks(ticks() + in.byte() * 250);
            g->Handle([&] { g->PTimerTimer(); });
            break;
        default:
            what = in.byte() % 2 ? "activation" : "resize";
            if (what[0] == 'a') {
                g->WindowActivated();
                mayBeRefused = true;
            } else {
                g.nullWindow().Resize(510 + static_cast<int>(in.byte()),
                                      410 + static_cast<int>(in.byte()));
            }
            break;
        }
        const std::string fault = towerFault();
        if (!fault.empty())
            fail(event, what, fault);
        const bool refused = g.nullWindow().errorBoxes.size() != boxesBefore;
        if (refused && !mayBeRefused)
            fail(event, what, "an error box for an event that reads no box");
        if (refused && (snapshot(g) != before || painted(g)))
            fail(event, what, "a refused text changed the game");
    }
    return 0;
}
