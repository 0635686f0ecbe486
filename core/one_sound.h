#pragma once
// At most one event sound at a time. A beep of the other kind than the one
// playing cuts it off, as a new system beep cuts the old one; a beep of the
// same kind is dropped, so a solve's moves sound their warning again only
// once the last one has ended. Where no sound can start (no sound server or
// device), the next try waits half a second, so that a solve's beeps do not
// keep the sound thread busy failing. Runs on the sound thread only.

#include <cstdint>

// Where the sounds play: the desktop's sound library, or a fake in tests.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Starts the theme's sound for a freedesktop event id, such as
    // "dialog-warning", under a play id, without waiting for it to end; false
    // when it did not start. The end of a sound that started, played out or
    // cut off, is reported to OneSound::Ended with its play id.
    virtual bool Start(std::uint32_t id, const char* eventId) = 0;
    virtual void Cancel(std::uint32_t id) = 0;
};

class OneSound {
  public:
    explicit OneSound(SoundOutput& output) : output_(output) {}

    // A beep of MessageBeep's kind at a time in milliseconds.
    void Beep(unsigned kind, std::uint32_t now);
    // A sound has ended; an id other than the playing one is an old sound
    // that was cut off.
    void Ended(std::uint32_t id);

  private:
    SoundOutput& output_;
    std::uint32_t lastId_ = 0;
    // The sound playing now, 0 when none is.
    std::uint32_t playingId_ = 0;
    unsigned playingKind_ = 0;
    // When the last sound failed to start, and whether it did.
    std::uint32_t failedAt_ = 0;
    bool failed_ = false;
};
