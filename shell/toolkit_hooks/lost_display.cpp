#include "shell/toolkit_hooks/lost_display.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <wayland-client-core.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

QtMessageHandler passOn = nullptr;
std::atomic_flag ending = ATOMIC_FLAG_INIT;

void endAtLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (SaysDisplayLost(type, text))
        EndForLostDisplay(text.startsWith(QLatin1String("The X11")) ? "xcb" : "wayland");
    passOn(type, context, text);
}

// Xlib's handler of a lost connection: it must not return.
int lostXlibConnection(void*) {
    EndForLostDisplay("xcb");
}

} // namespace

void EndForLostDisplay(const char* platform) {
    if (!ending.test_and_set()) {
        const std::string line =
            lostDisplayLine(platform, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        // Nothing meeting the loss on another thread meanwhile (GTK's own
        // connection, on Wayland) adds a line of its own.
        if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        std::_Exit(1);
    }
    for (;;)
        pause();
}

void EndAtLostXlibConnection() {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib)
        return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        set(lostXlibConnection);
    dlclose(xlib);
}

namespace {

// The words with which GDK's Wayland back end says that it lost the
// compositor, just before it ends the process with _exit(1).
constexpr std::string_view gdkLostCompositor[] = {
    "Error flushing display",
    "Error reading events from display",
    "dispatching to Wayland display",
    "Lost connection to Wayland compositor",
};

bool saysGdkLostCompositor(const GlibMessage& message) {
    return message.domain == "Gdk" &&
           std::ranges::any_of(gdkLostCompositor, [&message](std::string_view words) {
               return message.text.find(words) != std::string_view::npos;
           });
}

// GTK, started by the desktop's theme while the application connects, could
// not open the display that Qt has just reached: on Wayland, lost meanwhile
// when the compositor no longer takes a connection. GTK then ends the
// process with exit(1).
bool saysGtkLostCompositor(const GlibMessage& message) {
    if (message.domain != "Gtk" || !message.text.starts_with("cannot open display") ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    wl_display* compositor = wl_display_connect(nullptr);
    if (compositor == nullptr)
        return true;
    wl_display_disconnect(compositor);
    return false;
}

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

bool SaysCompositorLost(const GlibMessage& message) {
    return (message.level & (G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_WARNING)) &&
           (saysGdkLostCompositor(message) || saysGtkLostCompositor(message));
}

void EndAtLostDisplay() {
    passOn = qInstallMessageHandler(endAtLostDisplay);
    // A compositor that ends removes its outputs first, and Qt notes that it
    // puts a stand-in screen in place of the last one just before it meets
    // the broken connection. Qt's notes of its Wayland platform are not the
    // player's; QT_LOGGING_RULES still brings them back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.info=false"));
}

bool SaysDisplayLost(QtMsgType type, const QString& text) {
    return type == QtWarningMsg && (text.startsWith(QLatin1String("The X11 connection broke")) ||
                                    text.startsWith(QLatin1String("The Wayland connection broke")));
}

std::string lostDisplayLine(const std::string& platform, const char* x11Display,
                            const char* waylandDisplay) {
    std::string named;
    if (platform.rfind("wayland", 0) == 0)
        named = std::string(isSet(waylandDisplay) ? waylandDisplay : "wayland-0") +
                " (WAYLAND_DISPLAY)";
    else
        named = std::string(isSet(x11Display) ? x11Display : "") + " (DISPLAY)";
    return "tavik: the display " + named + " is gone: its server or compositor has ended\n";
}
