// One sound at a time: which beeps start a sound, which cut the playing one
// off and which are dropped, played against a fake sound library that
// records starts, ends and cuts.

#include "core/one_sound.h"
#include "core/platform.h"
#include "support/test_main.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A sound library whose sounds play until the test ends them. It notes every
// call and how many sounds ever played at once.
class FakeLibrary : public SoundOutput {
  public:
    bool Start(std::uint32_t id, const char* eventId) override {
        log << QString("start %1 %2").arg(id).arg(eventId);
        if (!working)
            return false;
        playing.push_back(id);
        mostAtOnce = std::max(mostAtOnce, playing.size());
        return true;
    }
    void Cancel(std::uint32_t id) override {
        log << QString("cancel %1").arg(id);
        if (std::erase(playing, id) == 1)
            cut.push_back(id);
    }

    bool working = true;
    std::vector<std::uint32_t> playing;
    // Cut off, their ends not yet reported.
    std::vector<std::uint32_t> cut;
    std::size_t mostAtOnce = 0;
    QStringList log;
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

} // namespace

class OneSoundTest : public QObject {
    Q_OBJECT

  private slots:
    void beeps_data();
    void beeps();
    void neverTwoAtOnce();
};

void OneSoundTest::beeps_data() {
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("working");
    QTest::addColumn<QStringList>("log");
    const QString info = "dialog-information";
    const QString warn = "dialog-warning";
    QTest::newRow("a place: its warning cuts the information off")
        << QStringList{"info", "warn"} << true
        << QStringList{"start 1 " + info, "cancel 1", "start 2 " + warn};
    QTest::newRow("warnings while a warning plays are dropped")
        << QStringList{"warn", "warn", "warn"} << true << QStringList{"start 1 " + warn};
    QTest::newRow("the warning plays again once the last one has ended")
        << QStringList{"warn", "warn", "end", "warn"} << true
        << QStringList{"start 1 " + warn, "start 2 " + warn};
    QTest::newRow("the next pick's information cuts a place's warning off")
        << QStringList{"info", "warn", "info"} << true
        << QStringList{"start 1 " + info, "cancel 1", "start 2 " + warn, "cancel 2",
                       "start 3 " + info};
    QTest::newRow("the late end of a cut-off sound leaves the new one playing")
        << QStringList{"info", "warn", "end cut", "warn"} << true
        << QStringList{"start 1 " + info, "cancel 1", "start 2 " + warn};
    QTest::newRow("after an end, the other kind starts without a cut")
        << QStringList{"warn", "end", "info"} << true
        << QStringList{"start 1 " + warn, "start 2 " + info};
    QTest::newRow("without a sound system nothing holds a beep back")
        << QStringList{"warn", "warn", "info"} << false
        << QStringList{"start 1 " + warn, "start 2 " + warn, "start 3 " + info};
}

void OneSoundTest::beeps() {
    QFETCH(QStringList, events);
    QFETCH(bool, working);
    QFETCH(QStringList, log);
    FakeLibrary library;
    library.working = working;
    OneSound sound(library);

    for (const QString& event : events) {
        if (event == "info")
            sound.Beep(MB_ICONASTERISK);
        else if (event == "warn")
            sound.Beep(MB_ICONEXCLAMATION);
        else if (event == "end")
            endPlaying(library, sound);
        else
            endCut(library, sound);
    }

    QCOMPARE(library.log, log);
}

// A long mixed run of beeps and ends, as play and solves make them: never two
// sounds at once, and a beep that finds nothing playing always starts one.
void OneSoundTest::neverTwoAtOnce() {
    FakeLibrary library;
    OneSound sound(library);
    std::uint32_t seed = 1;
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
            const qsizetype before = library.log.size();
            sound.Beep(next(2) ? MB_ICONASTERISK : MB_ICONEXCLAMATION);
            if (silent)
                QVERIFY(library.log.size() == before + 1 && library.log.back().startsWith("start"));
        }
        }
    }
    QCOMPARE(library.mostAtOnce, std::size_t{1});
}

TAVIK_TEST_MAIN(OneSoundTest)
#include "test_one_sound.moc"
