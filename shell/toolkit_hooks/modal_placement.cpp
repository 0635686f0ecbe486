// The gtk_shell1 interface of GNOME's compositor, at version 1, with the two
// requests used here: get_gtk_surface, and set_modal on the surface's
// gtk_surface1. The tables are written out here, as a protocol scanner would
// write them, so that the build needs no protocol file.

#include "shell/toolkit_hooks/modal_placement.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace {

Q_LOGGING_CATEGORY(modalPlacement, "tavik.modal")

extern const wl_interface gtkSurfaceInterface;

// One entry for each letter of the signature "no": the new object is a gtk_surface1, the object
// passed in a wl_surface.
const wl_interface* getSurfaceTypes[] = {&gtkSurfaceInterface, &wl_surface_interface};
// Six entries because set_dbus_properties takes six strings, the longest signature that shares
// this table; plain values have no interface, hence null.
const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message gtkShellRequests[] = {{"get_gtk_surface", "no", getSurfaceTypes}};
const wl_message gtkShellEvents[] = {{"capabilities", "u", noTypes}};
// A request's place here is its number on the wire, so set_dbus_properties must stay first, though
// it is not sent, for set_modal to be 1.
const wl_message gtkSurfaceRequests[] = {{"set_dbus_properties", "?s?s?s?s?s?s", noTypes},
                                         {"set_modal", "", noTypes},
                                         {"unset_modal", "", noTypes}};
const wl_message gtkSurfaceEvents[] = {{"configure", "a", noTypes}};
const wl_interface gtkShellInterface = {"gtk_shell1", 1, 1, gtkShellRequests, 1, gtkShellEvents};
const wl_interface gtkSurfaceInterface = {"gtk_surface1",     1, 3,
                                          gtkSurfaceRequests, 1, gtkSurfaceEvents};
constexpr std::uint32_t getGtkSurface = 0;
constexpr std::uint32_t setModal = 1;

// Runs during the first roundtrip in PlaceOverParent, where data points at shellName; other
// globals leave it as it was.
void announced(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, gtkShellInterface.name) == 0)
        *static_cast<std::uint32_t*>(data) = name;
}

// Empty but needed: libwayland calls this entry when a global goes, and a null one would end the
// process.
void withdrawn(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener registryListener = {announced, withdrawn};

} // namespace

void PlaceOverParent(QWidget* box) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        !box->windowHandle())
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface =
        static_cast<wl_surface*>(native->nativeResourceForWindow("surface", box->windowHandle()));
    if (!display || !surface) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            qCWarning(modalPlacement,
                      "the toolkit gives no Wayland %s: the error box may open below its window",
                      display ? "surface for the box" : "display connection");
        }
        return;
    }
    // A queue of its own, so that the toolkit's queue sees none of this.
    wl_event_queue* queue = wl_display_create_queue(display);
    // The queue is set on a wrapper, not on the toolkit's display itself, so the registry made
    // through it belongs to the private queue from its first event.
    auto* ownDisplay = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(ownDisplay), queue);
    wl_registry* registry = wl_display_get_registry(ownDisplay);
    std::uint32_t shellName = 0;
    wl_registry_add_listener(registry, &registryListener, &shellName);
    // The globals have all been announced when this returns, so a shellName still 0 means that the
    // compositor has no gtk_shell1, and the box stays unmarked.
    wl_display_roundtrip_queue(display, queue);
    if (shellName != 0) {
        auto* shell =
            static_cast<wl_proxy*>(wl_registry_bind(registry, shellName, &gtkShellInterface, 1));
        // The null holds the place of the new object's id, the "n" of the signature; the surface
        // is its "o".
        wl_proxy* gtkSurface = wl_proxy_marshal_constructor(shell, getGtkSurface,
                                                            &gtkSurfaceInterface, nullptr, surface);
        wl_proxy_marshal(gtkSurface, setModal);
        // The compositor has taken the mark before the box's first picture.
        wl_display_roundtrip_queue(display, queue);
        // Frees the client's side only and sends no request, so the mark stays set.
        wl_proxy_destroy(gtkSurface);
        wl_proxy_destroy(shell);
    }
    // The queue goes last, after the proxies and the wrapper that are attached to it.
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(ownDisplay);
    wl_event_queue_destroy(queue);
}
