// The desktop sounds: event sounds played on a worker thread, so the
// caller never waits for the sound system. The worker keeps one sound
// playing at a time; a beep that is still waiting when the next one comes
// is replaced by it.

#include "shell/desktop/desktop_sounds.h"

#include "shell/desktop/sound_library.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

class SoundWorker final : public BeepSink {
  public:
    explicit SoundWorker(SoundOutputMaker makeOutput) : makeOutput_(std::move(makeOutput)) {}

    ~SoundWorker() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (worker_.joinable())
            worker_.join();
    }

    void Play(unsigned kind) override {
        {
            std::lock_guard lock(mutex_);
            pending_ = kind;
            if (!worker_.joinable())
                worker_ = std::thread([this] { run(); });
        }
        wake_.notify_one();
    }

  private:
    // Called by the sound library, on its own thread or inside a play call.
    void ended(std::uint32_t id) {
        {
            std::lock_guard lock(mutex_);
            ended_.push_back(id);
        }
        wake_.notify_one();
    }

    void run() {
        // Made first, so it closes last, once the lock is free: closing
        // reports the ends of the sounds it cuts off.
        const std::unique_ptr<SoundOutput> output =
            makeOutput_([this](std::uint32_t id) { ended(id); });
        OneSound sound(*output);
        std::vector<std::uint32_t> done;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || pending_ != 0 || !ended_.empty(); });
            if (stopping_)
                break;
            const unsigned kind = pending_;
            pending_ = 0;
            done.swap(ended_);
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

    const SoundOutputMaker makeOutput_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    unsigned pending_ = 0;
    std::vector<std::uint32_t> ended_;
    bool stopping_ = false;
};

} // namespace

std::unique_ptr<BeepSink> MakeSoundThread(SoundOutputMaker makeOutput) {
    return std::make_unique<SoundWorker>(std::move(makeOutput));
}

BeepSink& DesktopSounds() {
    static SoundWorker sounds([](std::function<void(std::uint32_t)> ended) {
        return std::make_unique<SoundLibrary>(std::move(ended));
    });
    return sounds;
}
