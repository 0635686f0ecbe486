#include "shell/start/display_guard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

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

const char* orNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is being made:
        // no platform plugin could connect to a display.
        const std::string line =
            noDisplayLine(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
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
}

DisplayGuard::~DisplayGuard() {
    connected();
}

void DisplayGuard::connected() {
    if (!armed_)
        return;
    armed_ = false;
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        previousHandler(message.type, context, message.text);
    }
}

std::string noDisplayLine(const char* x11Display, const char* waylandDisplay) {
    const std::string advice = ": start tavik from a desktop session, or under xvfb-run\n";
    if (!isSet(x11Display) && !isSet(waylandDisplay))
        return "tavik: no display is set (neither DISPLAY nor WAYLAND_DISPLAY)" + advice;
    std::string named;
    if (isSet(waylandDisplay))
        named = std::string(waylandDisplay) + " (WAYLAND_DISPLAY)";
    if (isSet(x11Display))
        named += (named.empty() ? "" : " or ") + std::string(x11Display) + " (DISPLAY)";
    return "tavik: cannot open the display " + named + advice;
}
