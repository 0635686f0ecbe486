// MessageBeep: desktop event sounds played on a worker thread, so the
// caller never waits for the sound system. A beep that is still waiting when
// the next one comes is replaced by it.

#include "shell/platform.h"

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// ALSA reports a missing sound device on stderr; the game stays quiet.
void silentAlsa(const char*, int, const char*, int, const char*, ...) {}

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
        snd_lib_error_set_handler(silentAlsa);
        ca_context* context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS)
            context = nullptr;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || pending_ != 0; });
            if (stopping_)
                break;
            const unsigned kind = pending_;
            pending_ = 0;
            lock.unlock();
            if (context) {
                const char* id =
                    kind == MB_ICONEXCLAMATION ? "dialog-warning" : "dialog-information";
                ca_context_play(context, 0, CA_PROP_EVENT_ID, id, nullptr);
            }
            lock.lock();
        }
        if (context)
            ca_context_destroy(context);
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
