#include "shell/toolkit_hooks/lost_display.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>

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

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

void EndAtLostDisplay() {
    line = lostDisplayLine(QGuiApplication::platformName().toStdString(), std::getenv("DISPLAY"),
                           std::getenv("WAYLAND_DISPLAY"));
    passOn = qInstallMessageHandler(endAtLostDisplay);
    endAtLostXlibConnection();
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
