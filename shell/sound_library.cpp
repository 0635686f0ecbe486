#include "shell/sound_library.h"

#include <dlfcn.h>

namespace {

// ALSA reports a missing sound device on stderr; the game stays quiet.
void silentAlsa(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

// The handler must be in place before the sound library opens a device.
void silenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(silentAlsa);
}

} // namespace

SoundLibrary::SoundLibrary() {
    silenceAlsa();
    void* canberra = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!canberra)
        return;
    using CreateFunction = int (*)(ca_context**);
    auto create = reinterpret_cast<CreateFunction>(dlsym(canberra, "ca_context_create"));
    play_ = reinterpret_cast<PlayFunction>(dlsym(canberra, "ca_context_play"));
    destroy_ = reinterpret_cast<DestroyFunction>(dlsym(canberra, "ca_context_destroy"));
    if (!create || !play_ || !destroy_ || create(&context_) != CA_SUCCESS)
        context_ = nullptr;
}

SoundLibrary::~SoundLibrary() {
    if (context_)
        destroy_(context_);
}

void SoundLibrary::Play(const char* eventId) {
    if (context_)
        play_(context_, 0, CA_PROP_EVENT_ID, eventId, nullptr);
}
