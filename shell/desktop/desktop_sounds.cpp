// The desktop sounds: event sounds played on a worker thread, so the
// caller never waits for the sound system. The worker keeps one sound
// playing at a time; a beep that is still waiting when the next one comes
// is replaced by it. At the end the worker is given a short time to close
// its sounds; a worker held inside the sound system (a server that no
// longer finishes its streams) is left to the end of the process instead,
// so that it never holds up the exit.

#include "shell/desktop/desktop_sounds.h"

#include "shell/desktop/event_sound_switch.h"
#include "shell/desktop/sound_library.h"

#include <QApplication>
#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What the worker thread and the sink share. The thread holds it for as long
// as it runs, so a thread left behind by the sink never outlives it.
struct Shared {
    explicit Shared(SoundOutputMaker makeOutput) : makeOutput(std::move(makeOutput)) {}

    const SoundOutputMaker makeOutput;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable closed;
    unsigned pending = 0;
    std::vector<std::uint32_t> ended;
    bool stopping = false;
    bool done = false;
};

// Called by the sound library, on its own thread or inside a play call.
void soundEnded(Shared& shared, std::uint32_t id) {
    {
        std::lock_guard lock(shared.mutex);
        shared.ended.push_back(id);
    }
    shared.wake.notify_one();
}

void runWorker(const std::shared_ptr<Shared>& shared) {
    {
        // Made first, so it closes last, once the lock is free: closing
        // reports the ends of the sounds it cuts off.
        Shared* const s = shared.get();
        const std::unique_ptr<SoundOutput> output =
            s->makeOutput([s](std::uint32_t id) { soundEnded(*s, id); });
        OneSound sound(*output);
        std::vector<std::uint32_t> done;
        std::unique_lock lock(s->mutex);
        for (;;) {
            s->wake.wait(lock, [s] { return s->stopping || s->pending != 0 || !s->ended.empty(); });
            if (s->stopping)
                break;
            const unsigned kind = s->pending;
            s->pending = 0;
            done.swap(s->ended);
            lock.unlock();
            // Ends first: a sound that has just ended no longer holds back a
            // beep of its kind.
            for (std::uint32_t id : done)
                sound.Ended(id);
            done.clear();
            if (kind != 0)
                sound.Beep(kind, SteadyMilliseconds());
            lock.lock();
        }
    }
    {
        std::lock_guard lock(shared->mutex);
        shared->done = true;
    }
    shared->closed.notify_all();
}

class SoundWorker final : public BeepSink {
  public:
    SoundWorker(SoundOutputMaker makeOutput, std::chrono::milliseconds closeWithin)
        : shared_(std::make_shared<Shared>(std::move(makeOutput))), closeWithin_(closeWithin) {}

    ~SoundWorker() override {
        std::unique_lock lock(shared_->mutex);
        shared_->stopping = true;
        shared_->wake.notify_one();
        if (!worker_.joinable())
            return;
        if (shared_->closed.wait_for(lock, closeWithin_, [this] { return shared_->done; })) {
            lock.unlock();
            worker_.join();
        } else {
            // Held inside the sound system: it ends with the process.
            worker_.detach();
        }
    }

    void Play(unsigned kind) override {
        {
            std::lock_guard lock(shared_->mutex);
            shared_->pending = kind;
            if (!worker_.joinable())
                worker_ = std::thread(runWorker, shared_);
        }
        shared_->wake.notify_one();
    }

  private:
    const std::shared_ptr<Shared> shared_;
    const std::chrono::milliseconds closeWithin_;
    std::thread worker_;
};

// The sounds as the desktop's switch for event sounds has them: off, a beep
// plays nothing, and the worker, its sound library and its streams never
// start for it.
class SwitchedSounds final : public BeepSink {
  public:
    explicit SwitchedSounds(BeepSink& sounds) : sounds_(sounds) {}
    void Play(unsigned kind) override {
        if (EventSoundsOn())
            sounds_.Play(kind);
    }

  private:
    BeepSink& sounds_;
};

} // namespace

std::unique_ptr<BeepSink> MakeSoundThread(SoundOutputMaker makeOutput,
                                          std::chrono::milliseconds closeWithin) {
    return std::make_unique<SoundWorker>(std::move(makeOutput), closeWithin);
}

BeepSink& DesktopSounds() {
    // A quit takes the window down at once; the sounds' end is to fit in
    // well under a second after it.
    static SoundWorker sounds(
        [](std::function<void(std::uint32_t)> ended) {
            // The bell is the display's, rung on the main thread while the
            // application is there.
            return std::make_unique<SoundLibrary>(std::move(ended), [] {
                if (QCoreApplication* app = QCoreApplication::instance())
                    QMetaObject::invokeMethod(
                        app, [] { QApplication::beep(); }, Qt::QueuedConnection);
            });
        },
        std::chrono::milliseconds(250));
    static SwitchedSounds switched(sounds);
    return switched;
}
