// The cost of play: one Move on the picture; a whole 13-disk solve without
// delay, first on a window that is never shown (the model: every move drawn
// into the picture, nothing sent to the screen, no sound), then on a shown
// window with the desktop sounds; a 7-disk solve at the start delay shown;
// and the solver's busy wait at its start value against a plain counting
// loop of the same passes.
//
// The shown solves report their goals as counters: "ratio" is the figure
// against its yardstick and "goal" the most it may be.
//
// Without a display the window is drawn offscreen; run under a real or
// virtual X server to time the shown solves against the screen.

#include "core/platform.h"
#include "game/state.h"
#include "game/thanoi.h"
#include "harness/game_start.h"
#include "shell/desktop/desktop_sounds.h"
#include "shell/start/application.h"
#include "shell/window/desktop_window.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Never shown, so a flush repaints nothing.
Thanoi* hidden = nullptr;

// Milliseconds that work takes.
double msOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// 自動 as the window runs it, through its dispatcher, which holds the timers'
// ticks that come due meanwhile.
void solve(Thanoi& win) {
    win.dispatcher.Deliver([&win] { win.btnAutoClick(); });
}

// The model of a 13-disk solve: the same solve on the window never shown,
// silent (with no sink, a beep plays nothing).
double modelSolve13Ms() {
    SetBeepSink(nullptr);
    startGame(*hidden, "13", "0");
    const double ms = msOf([] { solve(*hidden); });
    SetBeepSink(&DesktopSounds());
    return ms;
}

// A shown window, once the window system has put it on the screen.
class ShownWindow {
  public:
    ShownWindow() {
        DesktopWindow& window = desktopWindowOf(win);
        window.show();
        window.activateWindow();
        while (!window.windowHandle()->isExposed())
            QApplication::processEvents();
        QApplication::processEvents();
    }
    Thanoi win{DesktopWindow::Make};
};

// Shown solves are timed in real time, each one ended by its own last
// picture; between them the events they leave are handled and the yardstick
// is timed, so that both see the machine as it is at the time. Reports the
// median solve against the median yardstick.
void timeShownSolves(benchmark::State& state, Thanoi& win,
                     const std::function<double()>& yardstickMs, double goal) {
    std::vector<double> solves, yardsticks;
    for (auto _ : state) {
        solves.push_back(msOf([&win] { solve(win); }));
        state.PauseTiming();
        QApplication::processEvents();
        yardsticks.push_back(yardstickMs());
        state.ResumeTiming();
    }
    state.counters["yardstick_ms"] = median(yardsticks);
    state.counters["ratio"] = median(solves) / median(yardsticks);
    state.counters["goal"] = goal;
}

void BM_Move(benchmark::State& state) {
    SetBeepSink(nullptr);
    startGame(*hidden, "7", "0");
    int to = 3;
    for (auto _ : state) {
        hidden->Move(4 - to, to);
        to = 4 - to;
    }
    SetBeepSink(&DesktopSounds());
}
BENCHMARK(BM_Move);

void BM_Solve13_Model(benchmark::State& state) {
    SetBeepSink(nullptr);
    startGame(*hidden, "13", "0");
    for (auto _ : state)
        solve(*hidden);
    SetBeepSink(&DesktopSounds());
    state.SetItemsProcessed(state.iterations() * 8191);
}
BENCHMARK(BM_Solve13_Model)->Unit(benchmark::kMillisecond);

// Against the model solve plus one display frame, the least a screen needs
// to show the end: within 3 times that.
void BM_Solve13_Shown(benchmark::State& state) {
    ShownWindow shown;
    startGame(shown.win, "13", "0");
    const double frame = shown.win.canvas.FrameInterval();
    timeShownSolves(
        state, shown.win, [frame] { return modelSolve13Ms() + frame; }, 3);
    state.SetItemsProcessed(state.iterations() * 8191);
}
BENCHMARK(BM_Solve13_Shown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

// Against the 127 busy waits of its moves alone: within 1.1 times that.
void BM_Solve7_Delay800_Shown(benchmark::State& state) {
    ShownWindow shown;
    startGame(shown.win, "7", "800");
    const auto waits = [&win = shown.win] {
        return msOf([&win] {
            for (int move = 0; move < 127; ++move)
                win.delay(800);
        });
    };
    timeShownSolves(state, shown.win, waits, 1.1);
}
BENCHMARK(BM_Solve7_Delay800_Shown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

void BM_Delay800(benchmark::State& state) {
    for (auto _ : state)
        hidden->delay(800);
}
BENCHMARK(BM_Delay800)->Unit(benchmark::kMicrosecond);

// The yardstick: 640 000 passes of a loop whose counter stays in a register.
void BM_PlainLoop640000(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < 640000; ++i)
            asm volatile("" : "+r"(i));
}
BENCHMARK(BM_PlainLoop640000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    SetUpApplication();
    benchmark::Initialize(&argc, argv);
    auto window = std::make_unique<Thanoi>(DesktopWindow::Make);
    hidden = window.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
