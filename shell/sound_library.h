#pragma once
// The desktop's event-sound library, opened by the first beep rather than at
// start-up, so a game that never beeps never loads it.

#include <canberra.h>

class SoundLibrary {
  public:
    // Opens the library and a context on the desktop's sound system; without
    // either, plays nothing.
    SoundLibrary();
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // Plays the theme's sound for a freedesktop event id, such as
    // "dialog-warning", without waiting for it to end.
    void Play(const char* eventId);

  private:
    using PlayFunction = int (*)(ca_context*, uint32_t, ...);
    using DestroyFunction = int (*)(ca_context*);

    ca_context* context_ = nullptr;
    PlayFunction play_ = nullptr;
    DestroyFunction destroy_ = nullptr;
};
