// One sound at a time: which beeps start a sound, which cut the playing one
// off and which are dropped, played against a fake sound library that
// records starts, ends and cuts.

#include "core/one_sound.h"
#include "core/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A sound library whose sounds play until the test ends them. It notes every
// call and how many sounds ever played at once.
class FakeLibrary : public SoundOutput {
  public:
    bool Start(std::uint32_t id, const char* eventId) override {
        log.push_back("start " + std::to_string(id) + " " + eventId);
        if (!working)
            return false;
        playing.push_back(id);
        mostAtOnce = std::max(mostAtOnce, playing.size());
        return true;
    }
    void Cancel(std::uint32_t id) override {
        log.push_back("cancel " + std::to_string(id));
        if (std::erase(playing, id) == 1)
            cut.push_back(id);
    }

    bool working = true;
    std::vector<std::uint32_t> playing;
    // Cut off, their ends not yet reported.
    std::vector<std::uint32_t> cut;
    std::size_t mostAtOnce = 0;
    std::vector<std::string> log;
};

// Reports the end of the sound playing now.
void endPlaying(FakeLibrary& library, OneSound& sound) {
    if (library.playing.empty())
        return;
    const std::uint32_t id = library.playing.back();
    library.playing.pop_back();
    sound.Ended(id);
}

// Reports the end of the oldest sound cut off whose end has not come yet.
void endCut(FakeLibrary& library, OneSound& sound) {
    if (library.cut.empty())
        return;
    const std::uint32_t id = library.cut.front();
    library.cut.erase(library.cut.begin());
    sound.Ended(id);
}

const std::string info = "dialog-information";
const std::string warn = "dialog-warning";

struct BeepCase {
    const char* name;
    std::vector<std::string> events;
    bool working;
    std::vector<std::string> log;
};

const BeepCase beepCases[] = {
    {"a place: its warning cuts the information off",
     {"info", "warn"},
     true,
     {"start 1 " + info, "cancel 1", "start 2 " + warn}},
    {"warnings while a warning plays are dropped",
     {"warn", "warn", "warn"},
     true,
     {"start 1 " + warn}},
    {"the warning plays again once the last one has ended",
     {"warn", "warn", "end", "warn"},
     true,
     {"start 1 " + warn, "start 2 " + warn}},
    {"the next pick's information cuts a place's warning off",
     {"info", "warn", "info"},
     true,
     {"start 1 " + info, "cancel 1", "start 2 " + warn, "cancel 2", "start 3 " + info}},
    {"the late end of a cut-off sound leaves the new one playing",
     {"info", "warn", "end cut", "warn"},
     true,
     {"start 1 " + info, "cancel 1", "start 2 " + warn}},
    {"after an end, the other kind starts without a cut",
     {"warn", "end", "info"},
     true,
     {"start 1 " + warn, "start 2 " + info}},
    {"without a sound system the next try waits half a second",
     {"warn", "+1", "warn", "+498", "info", "+1", "info", "+1", "warn"},
     false,
     {"start 1 " + warn, "start 2 " + info}},
    {"a sound system that comes back plays at the next try",
     {"warn", "works", "+100", "warn", "+400", "warn", "+1", "warn"},
     false,
     {"start 1 " + warn, "start 2 " + warn}},
    {"the wait after a failure spans a wrap of the clock",
     {"clock end", "warn", "+100", "warn", "+400", "warn"},
     false,
     {"start 1 " + warn, "start 2 " + warn}},
};

TEST(OneSound, Beeps) {
    for (const BeepCase& c : beepCases) {
        FakeLibrary library;
        library.working = c.working;
        OneSound sound(library);
        std::uint32_t now = 1000;
        for (const std::string& event : c.events) {
            if (event == "info")
                sound.Beep(MB_ICONASTERISK, now);
            else if (event == "warn")
                sound.Beep(MB_ICONEXCLAMATION, now);
            else if (event == "end")
                endPlaying(library, sound);
            else if (event == "end cut")
                endCut(library, sound);
            else if (event == "works")
                library.working = true;
            else if (event == "clock end")
                now = 0xFFFFFF00u;
            else
                now += static_cast<std::uint32_t>(std::stoul(event));
        }
        EXPECT_EQ(library.log, c.log) << c.name;
    }
}

// A long mixed run of beeps and ends, as play and solves make them: never two
// sounds at once, and with a working sound system a beep that finds nothing
// playing always starts one.
TEST(OneSound, NeverTwoAtOnce) {
    FakeLibrary library;
    OneSound sound(library);
    std::uint32_t seed = 1;
    std::uint32_t now = 0;
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 134775813u + 1;
        return static_cast<std::uint32_t>((std::uint64_t{seed} * range) >> 32);
    };
    for (int i = 0; i < 20000; ++i) {
        switch (next(5)) {
        case 0:
            endPlaying(library, sound);
            break;
        case 1:
            endCut(library, sound);
            break;
        default: {
            const bool silent = library.playing.empty();
            const std::size_t before = library.log.size();
            sound.Beep(next(2) ? MB_ICONASTERISK : MB_ICONEXCLAMATION, now += next(3));
            if (silent) {
                ASSERT_TRUE(library.log.size() == before + 1 &&
                            library.log.back().starts_with("start"));
            }
        }
        }
    }
    EXPECT_EQ(library.mostAtOnce, std::size_t{1});
}

} // namespace
