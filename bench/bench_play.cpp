// The cost of play: one Move on the picture, a whole 13-disk solve without
// delay (first with the screen flush and the sounds switched off, then with a
// shown window, every flush and the desktop sounds), and the solver's busy
// wait at its start value against a plain counting loop of the same passes.
//
// Without a display the window is drawn offscreen; run under a real or
// virtual X server to time the shown solve against the screen.

#include "game/state.h"
#include "shell/platform.h"
#include "shell/thanoi.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

class Silence : public BeepSink {
  public:
    void Play(unsigned) override {}
};

Silence silence;

// Never shown, so a flush repaints nothing.
Thanoi* hidden = nullptr;

void setUp(Thanoi& win, const char* count, const char* delay) {
    win.edtTower.SetText(count);
    win.edtDelay.SetText(delay);
    win.FormCreate();
    win.MTimerTimer();
}

void BM_Move(benchmark::State& state) {
    SetBeepSink(&silence);
    setUp(*hidden, "7", "0");
    int to = 3;
    for (auto _ : state) {
        hidden->Move(4 - to, to);
        to = 4 - to;
    }
    SetBeepSink(nullptr);
}
BENCHMARK(BM_Move);

void BM_Solve13_NoFlushNoSound(benchmark::State& state) {
    SetBeepSink(&silence);
    setUp(*hidden, "13", "0");
    for (auto _ : state)
        hidden->btnAutoClick();
    SetBeepSink(nullptr);
    state.SetItemsProcessed(state.iterations() * 8191);
}
BENCHMARK(BM_Solve13_NoFlushNoSound)->Unit(benchmark::kMillisecond);

void BM_Solve13_ShownFlushAndSound(benchmark::State& state) {
    Thanoi win;
    win.show();
    win.activateWindow();
    while (!win.windowHandle()->isExposed())
        QApplication::processEvents();
    QApplication::processEvents();
    setUp(win, "13", "0");
    for (auto _ : state)
        win.btnAutoClick();
    state.SetItemsProcessed(state.iterations() * 8191);
}
BENCHMARK(BM_Solve13_ShownFlushAndSound)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_Delay800(benchmark::State& state) {
    for (auto _ : state)
        Thanoi::delay(800);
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
    QApplication::setApplicationName("tavik");
    benchmark::Initialize(&argc, argv);
    auto window = std::make_unique<Thanoi>();
    hidden = window.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
