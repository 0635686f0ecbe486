#include "shell/toolkit_hooks/lost_display.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client-core.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lostDisplay, "tavik.lost-display")

QtMessageHandler passOn = nullptr;
std::atomic_flag ending = ATOMIC_FLAG_INIT;

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// libxcb's calls, found in the library that Qt's xcb platform has loaded.
struct Xcb {
    int (*hasError)(void*) = nullptr;
    void* (*connect)(const char*, int*) = nullptr;
    void (*disconnect)(void*) = nullptr;
};

const Xcb& xcb() {
    static const Xcb calls = [] {
        Xcb found;
        if (void* library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD)) {
            found.hasError =
                reinterpret_cast<int (*)(void*)>(dlsym(library, "xcb_connection_has_error"));
            found.connect =
                reinterpret_cast<void* (*)(const char*, int*)>(dlsym(library, "xcb_connect"));
            found.disconnect = reinterpret_cast<void (*)(void*)>(dlsym(library, "xcb_disconnect"));
        }
        return found;
    }();
    return calls;
}

bool xcbConnectionBroken(void* connection) {
    return xcb().hasError != nullptr && xcb().hasError(connection) != 0;
}

// While the platform still sets itself up, before it gives its connection,
// the display is gone where it takes no connection any more.
bool displayTakesNoConnection(bool wayland) {
    if (wayland) {
        wl_display* another = wl_display_connect(nullptr);
        if (another == nullptr)
            return true;
        wl_display_disconnect(another);
        return false;
    }
    if (xcb().connect == nullptr || xcb().hasError == nullptr || xcb().disconnect == nullptr)
        return false;
    void* another = xcb().connect(nullptr, nullptr);
    const bool refused = xcb().hasError(another) != 0;
    xcb().disconnect(another);
    return refused;
}

// A connection that the compositor closed, as KWin closes its clients' on its
// way out, may carry no error of its own yet when Qt's write to it fails
// first; its socket then says that the other end has hung up.
bool waylandConnectionBroken(wl_display* connection) {
    if (wl_display_get_error(connection) != 0)
        return true;
    pollfd socket{wl_display_get_fd(connection), POLLRDHUP, 0};
    return poll(&socket, 1, 0) > 0 && (socket.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void warnOnceOfNoConnection(const QString& platform) {
    static std::atomic_flag warned = ATOMIC_FLAG_INIT;
    if (!warned.test_and_set())
        qCWarning(lostDisplay,
                  "the toolkit gives no connection of its %s platform to ask: a lost "
                  "display may end the game in the toolkit's words",
                  qPrintable(platform));
}

// The platform whose connection has broken, or null.
const char* brokenPlatform() {
    const QString platform = QGuiApplication::platformName();
    const bool wayland = platform.startsWith(QLatin1String("wayland"));
    if (!wayland && platform != QLatin1String("xcb"))
        return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    void* connection =
        native ? native->nativeResourceForIntegration(wayland ? "wl_display" : "connection")
               : nullptr;
    if (connection == nullptr) {
        if (native != nullptr)
            warnOnceOfNoConnection(platform);
        return displayTakesNoConnection(wayland) ? (wayland ? "wayland" : "xcb") : nullptr;
    }
    if (wayland)
        return waylandConnectionBroken(static_cast<wl_display*>(connection)) ? "wayland" : nullptr;
    return xcbConnectionBroken(connection) ? "xcb" : nullptr;
}

void endAtLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        EndIfDisplayLost();
    passOn(type, context, text);
}

} // namespace

void EndIfDisplayLost() {
    const char* platform = brokenPlatform();
    if (platform == nullptr)
        return;
    if (!ending.test_and_set()) {
        const std::string line =
            lostDisplayLine(platform, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    for (;;)
        pause();
}

void EndAtLostDisplay() {
    passOn = qInstallMessageHandler(endAtLostDisplay);
    // A compositor that ends removes its outputs first, and Qt notes that it
    // puts a stand-in screen in place of the last one just before it meets
    // the broken connection. Qt's notes of its Wayland platform are not the
    // player's; QT_LOGGING_RULES still brings them back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.info=false"));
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
