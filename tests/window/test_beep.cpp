// The desktop sounds: a beep returns at once, also while the sound system
// holds the sound thread, and the beeps that came meanwhile give way to the
// newest; the sounds' end leaves a sound thread held inside the sound system
// behind instead of waiting for it; through the real sound library, with no
// sound device or server, the game stays silent on the terminal.

#include "core/one_sound.h"
#include "core/platform.h"
#include "shell/desktop/desktop_sounds.h"
#include "shell/desktop/sound_library.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// A sound system as the test sees it: the calls made to it, and a first start
// that does not return until the test lets it, holding the sound thread.
class HeldSoundSystem {
  public:
    void note(const std::string& call) {
        std::lock_guard lock(mutex_);
        calls_ << QString::fromStdString(call);
    }
    QStringList calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

    // Released when the first start is entered, and by every later start.
    std::counting_semaphore<64> started{0};
    std::binary_semaphore letGo{0};
    bool heldOnce = false;
    // Released when the output closes, on the sound thread.
    std::binary_semaphore closed{0};

  private:
    std::mutex mutex_;
    QStringList calls_;
};

// The sound thread's output into that system.
class HeldOutput : public SoundOutput {
  public:
    explicit HeldOutput(HeldSoundSystem& system) : system_(system) {}
    ~HeldOutput() override { system_.closed.release(); }

    bool Start(std::uint32_t id, const char* eventId) override {
        system_.note("start " + std::to_string(id) + " " + eventId);
        system_.started.release();
        if (!system_.heldOnce) {
            system_.heldOnce = true;
            // Only a test whose beep waited for the sound system waits this
            // long, and fails.
            if (!system_.letGo.try_acquire_for(std::chrono::seconds(20)))
                system_.note("never let go");
        }
        return true;
    }
    void Cancel(std::uint32_t id) override { system_.note("cancel " + std::to_string(id)); }

  private:
    HeldSoundSystem& system_;
};

} // namespace

class BeepTest : public QObject {
    Q_OBJECT

  private slots:
    void beepsReturnWhileTheSoundSystemHolds();
    void endLeavesAHeldSoundThreadBehind();
    void desktopSoundsPrintNothing();
    void missingThemeRingsTheBell();
};

// The first beep's start is held inside the sound system; twenty more beeps
// return all the same, and when the start returns, only the newest of them
// plays, cutting the first sound off.
void BeepTest::beepsReturnWhileTheSoundSystemHolds() {
    HeldSoundSystem system;
    std::unique_ptr<BeepSink> sounds = MakeSoundThread(
        [&system](auto) { return std::make_unique<HeldOutput>(system); }, std::chrono::seconds(20));
    sounds->Play(MB_ICONEXCLAMATION);
    QVERIFY2(system.started.try_acquire_for(std::chrono::seconds(20)), "the beep never played");
    for (int i = 0; i < 20; ++i)
        sounds->Play(i % 2 ? MB_ICONASTERISK : MB_ICONEXCLAMATION);
    system.letGo.release();
    QVERIFY2(system.started.try_acquire_for(std::chrono::seconds(20)),
             "the newest beep never played");
    sounds.reset();
    QCOMPARE(system.calls(),
             (QStringList{"start 1 dialog-warning", "cancel 1", "start 2 dialog-information"}));
}

// The sound system holds the first beep's start, as a sound server that no
// longer finishes its streams holds libcanberra's play, when the game ends:
// the sounds' end returns with the start still held, and the thread left
// behind closes its output once the sound system lets it go.
void BeepTest::endLeavesAHeldSoundThreadBehind() {
    HeldSoundSystem system;
    std::unique_ptr<BeepSink> sounds =
        MakeSoundThread([&system](auto) { return std::make_unique<HeldOutput>(system); },
                        std::chrono::milliseconds(0));
    sounds->Play(MB_ICONEXCLAMATION);
    QVERIFY2(system.started.try_acquire_for(std::chrono::seconds(20)), "the beep never played");
    sounds.reset();
    const QStringList atEnd = system.calls();
    system.letGo.release();
    QVERIFY2(system.closed.try_acquire_for(std::chrono::seconds(20)),
             "the thread left behind never closed its output");
    QCOMPARE(atEnd, QStringList{"start 1 dialog-warning"});
}

// The desktop's sound library with a count of the plays it has been asked
// for, each counted once the library has tried it.
class CountedLibrary final : public SoundOutput {
  public:
    CountedLibrary(std::function<void(std::uint32_t)> ended, std::counting_semaphore<64>& tried)
        : library_(std::move(ended), [] {}), tried_(tried) {}

    bool Start(std::uint32_t id, const char* eventId) override {
        const bool started = library_.Start(id, eventId);
        tried_.release();
        return started;
    }
    void Cancel(std::uint32_t id) override { library_.Cancel(id); }

  private:
    SoundLibrary library_;
    std::counting_semaphore<64>& tried_;
};

// The sound library opens, so that the beeps really go through it and to
// ALSA, which would print its complaints of a missing device. What is read
// from the terminal is what the library printed while it opened, played and
// closed: the sound thread has ended before.
void BeepTest::desktopSoundsPrintNothing() {
    QVERIFY2(SoundLibrary([](std::uint32_t) {}, [] {}).Opened(),
             "the sound library did not open: the beeps would reach no sound system");
    QTemporaryFile capture;
    QVERIFY(capture.open());
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    std::counting_semaphore<64> tried{0};
    std::unique_ptr<BeepSink> sounds = MakeSoundThread(
        [&tried](auto ended) { return std::make_unique<CountedLibrary>(std::move(ended), tried); },
        std::chrono::seconds(20));
    for (int i = 0; i < 20; ++i)
        sounds->Play(i % 2 ? MB_ICONASTERISK : MB_ICONEXCLAMATION);
    const bool reached = tried.try_acquire_for(std::chrono::seconds(20));
    sounds.reset();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QVERIFY2(reached, "the sound library was never asked to play");
    QCOMPARE(capture.readAll(), QByteArray());
}

namespace {

// What stderr receives while it lives, where a file to hold it could be
// opened (capturing).
class StderrCapture {
  public:
    StderrCapture() : saved_(-1) {
        if (!file_.open())
            return;
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    bool capturing() const { return saved_ >= 0; }
    QByteArray text() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

  private:
    void restore() {
        if (saved_ < 0)
            return;
        fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_;
};

} // namespace

// With the freedesktop theme's file for a sound in a data folder, the sound
// is played from it and the bell stays still; where no data folder has the
// theme, the bell rings in its place, the sound ends at once so that the next
// beep may ring again, and one line says which package brings the theme,
// once for the process.
void BeepTest::missingThemeRingsTheBell() {
    QTemporaryDir withTheme, withoutTheme;
    QVERIFY(QDir(withTheme.path()).mkpath("sounds/freedesktop/stereo"));
    QFile warning(withTheme.path() + "/sounds/freedesktop/stereo/dialog-warning.oga");
    QVERIFY(warning.open(QIODevice::WriteOnly));
    warning.close();
    StderrCapture capture;
    QVERIFY2(capture.capturing(), "no file to hold stderr in");
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME"), savedDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", withoutTheme.path().toUtf8());
    std::vector<std::uint32_t> ended;
    int bells = 0;
    {
        SoundLibrary library([&ended](std::uint32_t id) { ended.push_back(id); },
                             [&bells] { ++bells; });
        qputenv("XDG_DATA_DIRS", withTheme.path().toUtf8());
        library.Start(1, "dialog-warning");
        const int bellsWithTheme = bells;
        qputenv("XDG_DATA_DIRS", withoutTheme.path().toUtf8());
        QVERIFY(library.Start(2, "dialog-warning"));
        QVERIFY(library.Start(3, "dialog-information"));
        QCOMPARE(bellsWithTheme, 0);
        QVERIFY(bells >= 1);
    }
    const QByteArray said = capture.text();
    qputenv("XDG_DATA_HOME", savedHome);
    qputenv("XDG_DATA_DIRS", savedDirs);
    QVERIFY(std::find(ended.begin(), ended.end(), 2u) != ended.end());
    QVERIFY(std::find(ended.begin(), ended.end(), 3u) != ended.end());
    QCOMPARE(said, QByteArray("tavik: the freedesktop sound theme is missing, so the display's "
                              "bell rings in place of its sounds: install the Debian package "
                              "sound-theme-freedesktop\n"));
}

TAVIK_TEST_MAIN(BeepTest)
#include "test_beep.moc"
