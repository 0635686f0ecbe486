#include "shell/toolkit_hooks/lost_display.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <glib.h>
#include <wayland-client-core.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <span>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

QtMessageHandler passOn = nullptr;
std::atomic_flag ending = ATOMIC_FLAG_INIT;

// The first to meet the loss of the display of the platform (xcb or wayland)
// says the line and ends the process; one that meets it meanwhile, on
// another thread, waits for that end.
[[noreturn]] void endForLostDisplay(const char* platform) {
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

void endAtLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (SaysDisplayLost(type, text))
        endForLostDisplay(text.startsWith(QLatin1String("The X11")) ? "xcb" : "wayland");
    passOn(type, context, text);
}

// Xlib's handler of a lost connection: it must not return.
int lostXlibConnection(void*) {
    endForLostDisplay("xcb");
}

} // namespace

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

// A message of GLib's log: the part of the program that wrote it, and what
// it says.
struct LogMessage {
    std::string_view domain;
    std::string_view text;
};

LogMessage readMessage(const GLogField* fields, gsize count) {
    LogMessage message;
    for (const GLogField& field : std::span(fields, count)) {
        const auto* value = static_cast<const char*>(field.value);
        if (value == nullptr)
            continue;
        const std::string_view text =
            field.length < 0 ? std::string_view(value) : std::string_view(value, field.length);
        if (std::string_view(field.key) == "GLIB_DOMAIN")
            message.domain = text;
        else if (std::string_view(field.key) == "MESSAGE")
            message.text = text;
    }
    return message;
}

bool saysGdkLostCompositor(const LogMessage& message) {
    return message.domain == "Gdk" &&
           std::ranges::any_of(gdkLostCompositor, [&message](std::string_view words) {
               return message.text.find(words) != std::string_view::npos;
           });
}

// GTK, started by the desktop's theme while the application connects, could
// not open the display that Qt has just reached: on Wayland, lost meanwhile
// when the compositor no longer takes a connection. GTK then ends the
// process with exit(1).
bool saysGtkLostCompositor(const LogMessage& message) {
    if (message.domain != "Gtk" || !message.text.starts_with("cannot open display") ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    wl_display* compositor = wl_display_connect(nullptr);
    if (compositor == nullptr)
        return true;
    wl_display_disconnect(compositor);
    return false;
}

// The program's writer of GLib's log: GDK's or GTK's word of a lost
// compositor ends the game with its own line instead; everything else is
// written as GLib writes it.
GLogWriterOutput writeGlibLog(GLogLevelFlags level, const GLogField* fields, gsize count,
                              gpointer data) {
    if (level & (G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_WARNING)) {
        const LogMessage message = readMessage(fields, count);
        if (saysGdkLostCompositor(message) || saysGtkLostCompositor(message))
            endForLostDisplay("wayland");
    }
    return g_log_writer_default(level, fields, count, data);
}

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

void EndAtLostDisplay() {
    passOn = qInstallMessageHandler(endAtLostDisplay);
    // GLib takes one writer for the life of the process, the program's own.
    static std::once_flag glibWriter;
    std::call_once(glibWriter, [] { g_log_set_writer_func(writeGlibLog, nullptr, nullptr); });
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
