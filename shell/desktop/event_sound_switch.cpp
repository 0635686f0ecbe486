#include "shell/desktop/event_sound_switch.h"

#include "core/platform.h"

// GIO's headers name a field "signals", which Qt's headers make a keyword.
#include <gio/gio.h>
#include <xcb/xcb.h>

#include <QGuiApplication>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>

#include <sys/stat.h>

#include <dlfcn.h>

namespace {

// The XSETTINGS manager's own layout: a header, then each setting with its
// type, name and value, in the byte order that the header's first byte names.
class XSettingsReader {
  public:
    explicit XSettingsReader(std::string_view bytes) : bytes_(bytes) {}

    bool mostFirst() const { return !bytes_.empty() && bytes_[0] == 1; }
    bool skip(std::size_t n) {
        if (bytes_.size() - at_ < n)
            return false;
        at_ += n;
        return true;
    }
    std::optional<std::uint32_t> card(int size) {
        if (bytes_.size() - at_ < std::size_t(size))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            const auto byte =
                static_cast<std::uint8_t>(bytes_[at_ + (mostFirst() ? i : size - 1 - i)]);
            value = value << 8 | byte;
        }
        at_ += size;
        return value;
    }
    std::optional<std::string_view> text(std::size_t length) {
        if (bytes_.size() - at_ < length)
            return std::nullopt;
        const std::string_view t = bytes_.substr(at_, length);
        at_ += length;
        return t;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

constexpr std::size_t padded(std::size_t n) {
    return (n + 3) / 4 * 4;
}

// The value of _XSETTINGS_SETTINGS on the manager of the display's first
// screen; none without an X11 display or a manager.
std::optional<std::string> xsettingsProperty() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t* c = x11->connection();
    auto atom = [c](const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    static const xcb_atom_t selection = atom("_XSETTINGS_S0");
    static const xcb_atom_t settings = atom("_XSETTINGS_SETTINGS");
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, owner->owner, settings, settings, 0, 1 << 16), nullptr),
        &std::free);
    if (!property || property->type != settings)
        return std::nullopt;
    return std::string(static_cast<const char*>(xcb_get_property_value(property.get())),
                       xcb_get_property_value_length(property.get()));
}

// Whether a session bus is there to be reached: named, or at its usual place.
bool sessionBusThere() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    return runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &st) == 0 &&
           S_ISSOCK(st.st_mode);
}

// GNOME's switch through GSettings, opened once; none where GIO, the schema
// or a session bus is missing.
class GnomeSwitch {
  public:
    GnomeSwitch() {
        if (!sessionBusThere())
            return;
        void* gio = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!gio)
            return;
        auto find = [gio](const char* name, auto& function) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(gio, name));
            return function != nullptr;
        };
        decltype(&g_settings_schema_source_get_default) sources = nullptr;
        decltype(&g_settings_schema_source_lookup) lookup = nullptr;
        decltype(&g_settings_schema_unref) unrefSchema = nullptr;
        decltype(&g_settings_new_full) open = nullptr;
        decltype(&g_bus_get_sync) bus = nullptr;
        decltype(&g_dbus_connection_set_exit_on_close) exitOnClose = nullptr;
        if (!find("g_settings_schema_source_get_default", sources) ||
            !find("g_settings_schema_source_lookup", lookup) ||
            !find("g_settings_schema_unref", unrefSchema) || !find("g_settings_new_full", open) ||
            !find("g_bus_get_sync", bus) ||
            !find("g_dbus_connection_set_exit_on_close", exitOnClose) ||
            !find("g_settings_get_boolean", getBoolean_))
            return;
        GSettingsSchemaSource* source = sources();
        GSettingsSchema* schema =
            source ? lookup(source, "org.gnome.desktop.sound", TRUE) : nullptr;
        if (!schema)
            return;
        // The session bus's shared connection, which the store's watch uses,
        // ends the process when the bus goes by default; the game plays on.
        if (GDBusConnection* connection = bus(G_BUS_TYPE_SESSION, nullptr, nullptr))
            exitOnClose(connection, FALSE);
        settings_ = open(schema, nullptr, nullptr);
        unrefSchema(schema);
    }

    std::optional<bool> on() const {
        if (!settings_)
            return std::nullopt;
        return getBoolean_(settings_, "event-sounds") != FALSE;
    }

  private:
    GSettings* settings_ = nullptr;
    decltype(&g_settings_get_boolean) getBoolean_ = nullptr;
};

// How long a reading of the switch holds.
constexpr std::uint32_t readEvery = 1000;

// GNOME's switch once it is open; none before.
std::atomic<const GnomeSwitch*> gnomeSwitch{nullptr};

} // namespace

void OpenEventSoundSwitch() {
    // Opening it connects to the session bus, which may be slow to answer,
    // or never answer when it hangs: never on the thread that plays. The
    // thread ends with its opening, or with the process while it waits.
    std::thread([] {
        static const GnomeSwitch gnome;
        gnomeSwitch.store(&gnome);
    }).detach();
}

std::optional<bool> EventSoundsInXSettings(std::string_view bytes) {
    XSettingsReader r(bytes);
    if (!r.skip(4) || !r.card(4))
        return std::nullopt;
    const std::optional<std::uint32_t> count = r.card(4);
    if (!count)
        return std::nullopt;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::optional<std::uint32_t> type = r.card(1);
        if (!type || !r.skip(1))
            return std::nullopt;
        const std::optional<std::uint32_t> length = r.card(2);
        if (!length)
            return std::nullopt;
        const std::optional<std::string_view> name = r.text(*length);
        if (!name || !r.skip(padded(*length) - *length) || !r.card(4))
            return std::nullopt;
        switch (*type) {
        case 0: { // an integer
            const std::optional<std::uint32_t> value = r.card(4);
            if (!value)
                return std::nullopt;
            if (*name == "Net/EnableEventSounds")
                return *value != 0;
            break;
        }
        case 1: { // a string
            const std::optional<std::uint32_t> size = r.card(4);
            if (!size || !r.skip(padded(*size)))
                return std::nullopt;
            break;
        }
        case 2: // a colour, four 16-bit parts
            if (!r.skip(8))
                return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool EventSoundsOn() {
    static bool read = false;
    static bool on = true;
    static std::uint32_t readAt = 0;
    const std::uint32_t now = SteadyMilliseconds();
    if (read && now - readAt < readEvery)
        return on;
    read = true;
    readAt = now;
    std::optional<bool> said;
    if (const std::optional<std::string> property = xsettingsProperty())
        said = EventSoundsInXSettings(*property);
    if (!said) {
        if (const GnomeSwitch* gnome = gnomeSwitch.load())
            said = gnome->on();
    }
    on = said.value_or(true);
    return on;
}
