#pragma once
// The desktop's event-sound library, opened by the first beep rather than at
// start-up, so a game that never beeps never loads it.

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
    // started, from any thread and possibly before Start returns.
    explicit SoundLibrary(std::function<void(std::uint32_t)> ended);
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
    ca_context* context_ = nullptr;
    ca_proplist* event_ = nullptr;
    int (*playFull_)(ca_context*, std::uint32_t, ca_proplist*, ca_finish_callback_t,
                     void*) = nullptr;
    int (*cancel_)(ca_context*, std::uint32_t) = nullptr;
    int (*destroy_)(ca_context*) = nullptr;
    int (*setString_)(ca_proplist*, const char*, const char*) = nullptr;
    int (*destroyList_)(ca_proplist*) = nullptr;
};
