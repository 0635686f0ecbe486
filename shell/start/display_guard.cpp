#include "shell/start/display_guard.h"

#include "shell/toolkit_hooks/lost_display.h"

#include <QString>
#include <QtGlobal>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <wayland-client-core.h>

namespace {

// A message as Qt gave it, with copies of its context's texts.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// The Wayland library's own lines, held while the guard is armed as Qt's
// are: it says, for one, that XDG_RUNTIME_DIR is not set before Qt gives up.
std::vector<std::string> heldWaylandLines;

void holdWaylandLine(const char* format, va_list arguments) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    const std::lock_guard<std::mutex> lock(heldLock);
    heldWaylandLines.emplace_back(text);
}

// What the Wayland library does with its lines by itself.
void printWaylandLine(const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
}

const char* orNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The display reached and lost again while the application is made: Qt
    // ends the process right after saying so, and the game's line goes instead.
    if (type != QtDebugMsg && type != QtInfoMsg)
        EndIfDisplayLost();
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is being made:
        // no platform plugin could connect to a display.
        const std::string line = noDisplayLine(
            std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"));
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    held.push_back({type, context.file ? context.file : "", context.line,
                    context.function ? context.function : "",
                    context.category ? context.category : "", text});
}

} // namespace

DisplayGuard::DisplayGuard() {
    previousHandler = qInstallMessageHandler(holdOrGiveUp);
    wl_log_set_handler_client(holdWaylandLine);
}

DisplayGuard::~DisplayGuard() {
    connected();
}

void DisplayGuard::connected() {
    if (!armed_)
        return;
    armed_ = false;
    qInstallMessageHandler(previousHandler);
    wl_log_set_handler_client(printWaylandLine);
    std::vector<HeldMessage> messages;
    std::vector<std::string> waylandLines;
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        messages.swap(held);
        waylandLines.swap(heldWaylandLines);
    }
    for (const std::string& text : waylandLines)
        std::fputs(text.c_str(), stderr);
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        previousHandler(message.type, context, message.text);
    }
}

std::string noDisplayLine(const char* x11Display, const char* waylandDisplay,
                          const char* runtimeFolder) {
    const std::string advice = ": start tavik from a desktop session, or under xvfb-run\n";
    if (!isSet(x11Display) && !isSet(waylandDisplay))
        return "tavik: no display is set (neither DISPLAY nor WAYLAND_DISPLAY)" + advice;
    std::string named;
    if (isSet(waylandDisplay))
        named = std::string(waylandDisplay) + " (WAYLAND_DISPLAY)";
    if (isSet(x11Display))
        named += (named.empty() ? "" : " or ") + std::string(x11Display) + " (DISPLAY)";
    if (isSet(waylandDisplay) && *waylandDisplay != '/' && !isSet(runtimeFolder))
        return "tavik: cannot open the display " + named +
               ": XDG_RUNTIME_DIR, the folder of the Wayland display's socket, is not set: start "
               "tavik from a desktop session, which sets it\n";
    return "tavik: cannot open the display " + named + advice;
}
