// Times of the scene on the window's canvas: the full redraw and a moon step,
// against a floor that writes a like picture straight into plain memory (a
// fill of the playfield, 1000 pixel stores, 250 small filled discs). At the
// end it prints how many floors a full redraw takes.

#include "core/platform.h"
#include "game/state.h"
#include "game/thanoi.h"
#include "shell/window/desktop_window.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

Thanoi* window = nullptr;

void fullRedraw(benchmark::State& state) {
    for (auto _ : state) {
        window->gamen();
        benchmark::DoNotOptimize(window->canvas.Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fullRedraw)->Unit(benchmark::kMicrosecond);

// A tick with no redraw due: the moon step alone, wrap ticks included.
void moonTick(benchmark::State& state) {
    window->gamen();
    game.redrawDue = false;
    for (auto _ : state) {
        window->MTimerTimer();
        benchmark::DoNotOptimize(window->canvas.Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(moonTick)->Unit(benchmark::kMicrosecond);

constexpr int floorWidth = 510;
constexpr int floorHeight = 410;

struct Star {
    int x, y;
    std::uint32_t word;
};

// The first star field's places and colours, drawn once before timing.
std::vector<Star> starPlaces() {
    SetRandomSeed(0);
    std::vector<Star> stars;
    for (int i = 0; i < 1000; ++i) {
        const int x = RandomBelow(floorWidth);
        const int y = RandomBelow(floorHeight - 120);
        const auto word = static_cast<std::uint32_t>(RandomBelow(1 << 24)) | 0xFF000000u;
        stars.push_back({x, y, word});
    }
    return stars;
}

void floorPicture(benchmark::State& state) {
    const std::vector<Star> stars = starPlaces();
    std::vector<std::uint32_t> pixels(floorWidth * floorHeight);
    // The rows of a disc in a 5 x 5 box, as [left, right) columns.
    constexpr std::array<std::array<int, 2>, 5> disc{{{1, 4}, {0, 5}, {0, 5}, {0, 5}, {1, 4}}};
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), 0xFF000080u);
        for (const Star& s : stars)
            pixels[static_cast<std::size_t>(s.y) * floorWidth + s.x] = s.word;
        for (int i = 0; i < 250; ++i) {
            const Star& s = stars[static_cast<std::size_t>(i) * 4];
            for (int row = 0; row < 5; ++row) {
                const int y = s.y + row;
                const int left = s.x + disc[row][0];
                const int right = std::min(s.x + disc[row][1], floorWidth);
                if (left < right)
                    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * floorWidth + left,
                                right - left, s.word);
            }
        }
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(floorPicture)->Unit(benchmark::kMicrosecond);

// The console report, keeping each benchmark's CPU time per iteration, which
// other load on the machine disturbs less than the real time; with
// repetitions, the median of them.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (single || median))
                microseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }
    std::map<std::string, double> microseconds;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Thanoi playfield(DesktopWindow::Make);
    window = &playfield;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.microseconds;
    std::cout << std::fixed << std::setprecision(2);
    if (t.count("fullRedraw") && t.count("floorPicture"))
        std::cout << "full redraw / floor, CPU time: " << t.at("fullRedraw") / t.at("floorPicture")
                  << " (goal: at most 5)\n";
    if (t.count("moonTick"))
        std::cout << "moon tick, CPU time: " << t.at("moonTick") << " us (goal: under 20)\n";
    benchmark::Shutdown();
    return 0;
}
