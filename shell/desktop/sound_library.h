#pragma once
// The desktop's event-sound library, opened by the first beep rather than at
// start-up, so a game that never beeps never loads it. Each sound is played
// from its file in the freedesktop sound theme, found by the program itself:
// the library's own search keeps what it did not find in a cache that
// outlives the process, so that a theme installed later would stay unheard.
// Where the theme has no file for a sound, the display's bell rings in its
// place, and the first such beep of the process says once, on stderr, which
// Debian package brings the theme.

#include "core/one_sound.h"

#include <canberra.h>

#include <functional>
#include <string>

// The name under which the desktop's volume mixer shows the game's sounds,
// given before the first beep; without one, the sound system names them.
void NameSoundApplication(const std::string& name);

class SoundLibrary final : public SoundOutput {
  public:
    // Opens the library and a context on the desktop's sound system, named
    // for the game so that the desktop's volume mixer shows it; without
    // either, plays nothing. ended hears of the end of every sound that
    // started, from any thread and possibly before Start returns; bell rings
    // the display's bell, from the sound thread.
    SoundLibrary(std::function<void(std::uint32_t)> ended, std::function<void()> bell);
    ~SoundLibrary() override;
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // Whether the library and its context opened; false where the library
    // is missing.
    bool Opened() const { return context_ != nullptr; }

    bool Start(std::uint32_t id, const char* eventId) override;
    void Cancel(std::uint32_t id) override;

  private:
    static void finished(ca_context*, std::uint32_t id, int, void* self);

    std::function<void(std::uint32_t)> ended_;
    std::function<void()> bell_;
    // When the bell last rang in place of a sound, and whether it has.
    std::uint32_t bellRungAt_ = 0;
    bool rungBell_ = false;
    ca_context* context_ = nullptr;
    ca_proplist* event_ = nullptr;
    int (*playFull_)(ca_context*, std::uint32_t, ca_proplist*, ca_finish_callback_t,
                     void*) = nullptr;
    int (*cancel_)(ca_context*, std::uint32_t) = nullptr;
    int (*destroy_)(ca_context*) = nullptr;
    int (*setString_)(ca_proplist*, const char*, const char*) = nullptr;
    int (*destroyList_)(ca_proplist*) = nullptr;
};
