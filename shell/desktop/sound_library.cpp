#include "shell/desktop/sound_library.h"

#include "core/platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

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

// The folders where the desktop looks for sound themes, in order: the
// user's data folder, then the system's.
std::vector<std::string> dataFolders() {
    std::vector<std::string> folders;
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home && *home)
        folders.emplace_back(home);
    else if (const char* user = std::getenv("HOME"); user && *user)
        folders.push_back(std::string(user) + "/.local/share");
    const char* system = std::getenv("XDG_DATA_DIRS");
    std::string list = system && *system ? system : "/usr/local/share/:/usr/share/";
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

bool isFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file of an event id's sound in the freedesktop theme, for stereo
// output; empty when the theme has none.
std::string themeFile(const char* eventId) {
    for (const std::string& folder : dataFolders())
        for (const char* type : {".oga", ".ogg", ".wav"}) {
            const std::string path =
                folder + "/sounds/freedesktop/stereo/" + std::string(eventId) + type;
            if (isFile(path))
                return path;
        }
    return {};
}

// Said once a process, at the first sound that the theme lacks.
void sayThemeMissing() {
    static bool said = false;
    if (said)
        return;
    said = true;
    std::fputs("tavik: the freedesktop sound theme is missing, so the display's bell rings in "
               "place of its sounds: install the Debian package sound-theme-freedesktop\n",
               stderr);
}

// The bell rings at most this often, as long as it sounds.
constexpr std::uint32_t bellMs = 100;

} // namespace

void NameSoundApplication(const std::string& name) {
    applicationName = name;
}

SoundLibrary::SoundLibrary(std::function<void(std::uint32_t)> ended, std::function<void()> bell)
    : ended_(std::move(ended)), bell_(std::move(bell)) {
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
    const std::string file = themeFile(eventId);
    if (file.empty()) {
        sayThemeMissing();
        const std::uint32_t now = SteadyMilliseconds();
        if (!rungBell_ || now - bellRungAt_ >= bellMs) {
            rungBell_ = true;
            bellRungAt_ = now;
            bell_();
        }
        ended_(id);
        return true;
    }
    if (!context_ || setString_(event_, CA_PROP_EVENT_ID, eventId) != CA_SUCCESS ||
        setString_(event_, CA_PROP_MEDIA_FILENAME, file.c_str()) != CA_SUCCESS)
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
