#include "shell/desktop/sound_library.h"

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

// Written once at the start, before the sound thread that reads it starts.
std::string applicationName;

template <typename Function> void find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

void NameSoundApplication(const std::string& name) {
    applicationName = name;
}

SoundLibrary::SoundLibrary(std::function<void(std::uint32_t)> ended) : ended_(std::move(ended)) {
    silenceAlsa();
    void* canberra = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!canberra)
        return;
    int (*create)(ca_context**) = nullptr;
    int (*changeProps)(ca_context*, ...) = nullptr;
    int (*createList)(ca_proplist**) = nullptr;
    find(canberra, "ca_context_create", create);
    find(canberra, "ca_context_change_props", changeProps);
    find(canberra, "ca_proplist_create", createList);
    find(canberra, "ca_context_play_full", playFull_);
    find(canberra, "ca_context_cancel", cancel_);
    find(canberra, "ca_context_destroy", destroy_);
    find(canberra, "ca_proplist_sets", setString_);
    find(canberra, "ca_proplist_destroy", destroyList_);
    if (!create || !changeProps || !createList || !playFull_ || !cancel_ || !destroy_ ||
        !setString_ || !destroyList_)
        return;
    if (createList(&event_) != CA_SUCCESS) {
        event_ = nullptr;
        return;
    }
    if (create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    changeProps(context_, CA_PROP_APPLICATION_ID, "org.tavik.tavik", CA_PROP_APPLICATION_ICON_NAME,
                "tavik", nullptr);
    if (!applicationName.empty())
        changeProps(context_, CA_PROP_APPLICATION_NAME, applicationName.c_str(), nullptr);
}

SoundLibrary::~SoundLibrary() {
    if (context_)
        destroy_(context_);
    if (event_)
        destroyList_(event_);
}

bool SoundLibrary::Start(std::uint32_t id, const char* eventId) {
    if (!context_ || setString_(event_, CA_PROP_EVENT_ID, eventId) != CA_SUCCESS)
        return false;
    return playFull_(context_, id, event_, finished, this) == CA_SUCCESS;
}

void SoundLibrary::Cancel(std::uint32_t id) {
    if (context_)
        cancel_(context_, id);
}

void SoundLibrary::finished(ca_context*, std::uint32_t id, int, void* self) {
    static_cast<SoundLibrary*>(self)->ended_(id);
}
