// MessageBeep: desktop event sounds played on a worker thread, so the
// caller never waits for the sound system. A beep that is still waiting when
// the next one comes is replaced by it.

#include "shell/platform.h"
#include "shell/sound_library.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

class DesktopSounds final : public BeepSink {
  public:
    ~DesktopSounds() override {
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
    void run() {
        SoundLibrary sounds;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || pending_ != 0; });
            if (stopping_)
                break;
            const unsigned kind = pending_;
            pending_ = 0;
            lock.unlock();
            sounds.Play(kind == MB_ICONEXCLAMATION ? "dialog-warning" : "dialog-information");
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    unsigned pending_ = 0;
    bool stopping_ = false;
};

DesktopSounds& desktopSounds() {
    static DesktopSounds sounds;
    return sounds;
}

BeepSink* sink = nullptr;

} // namespace

void MessageBeep(unsigned kind) {
    if (sink)
        sink->Play(kind);
    else
        desktopSounds().Play(kind);
}

BeepSink* SetBeepSink(BeepSink* replacement) {
    BeepSink* previous = sink;
    sink = replacement;
    return previous;
}
