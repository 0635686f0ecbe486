#include "shell/toolkit_hooks/lost_display.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <glib.h>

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
std::string line;
std::atomic_flag ending = ATOMIC_FLAG_INIT;

// The first to meet the loss says the line and ends the process; one that
// meets it meanwhile, on another thread, waits for that end.
[[noreturn]] void endForLostDisplay() {
    if (!ending.test_and_set()) {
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
    if (type == QtWarningMsg && (text.startsWith(QLatin1String("The X11 connection broke")) ||
                                 text.startsWith(QLatin1String("The Wayland connection broke"))))
        endForLostDisplay();
    passOn(type, context, text);
}

// Xlib's handler of a lost connection: it must not return.
int lostXlibConnection(void*) {
    endForLostDisplay();
}

void endAtLostXlibConnection() {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib)
        return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        set(lostXlibConnection);
    dlclose(xlib);
}

// The words with which GDK's Wayland back end says that it lost the
// compositor, just before it ends the process with _exit(1).
constexpr std::string_view gdkLostCompositor[] = {
    "Error flushing display",
    "Error reading events from display",
    "dispatching to Wayland display",
    "Lost connection to Wayland compositor",
};

bool saysGdkLostCompositor(const GLogField* fields, gsize count) {
    std::string_view domain, message;
    for (const GLogField& field : std::span(fields, count)) {
        const auto* value = static_cast<const char*>(field.value);
        if (value == nullptr)
            continue;
        const std::string_view text =
            field.length < 0 ? std::string_view(value) : std::string_view(value, field.length);
        if (std::string_view(field.key) == "GLIB_DOMAIN")
            domain = text;
        else if (std::string_view(field.key) == "MESSAGE")
            message = text;
    }
    return domain == "Gdk" && std::ranges::any_of(gdkLostCompositor, [message](auto words) {
               return message.find(words) != std::string_view::npos;
           });
}

// The program's writer of GLib's log: GDK's word of a lost compositor ends
// the game with its own line instead; everything else is written as GLib
// writes it.
GLogWriterOutput writeGlibLog(GLogLevelFlags level, const GLogField* fields, gsize count,
                              gpointer data) {
    if ((level & G_LOG_LEVEL_MESSAGE) && saysGdkLostCompositor(fields, count))
        endForLostDisplay();
    return g_log_writer_default(level, fields, count, data);
}

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

void EndAtLostDisplay() {
    line = lostDisplayLine(QGuiApplication::platformName().toStdString(), std::getenv("DISPLAY"),
                           std::getenv("WAYLAND_DISPLAY"));
    passOn = qInstallMessageHandler(endAtLostDisplay);
    endAtLostXlibConnection();
    // GLib takes one writer for the life of the process, the program's own.
    static std::once_flag glibWriter;
    std::call_once(glibWriter, [] { g_log_set_writer_func(writeGlibLog, nullptr, nullptr); });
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
