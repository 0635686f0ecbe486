#include "shell/start/display_guard.h"

#include "shell/toolkit_hooks/lost_display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <wayland-client-core.h>

#include <sys/stat.h>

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
        const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
        struct stat folder {};
        const std::string line = noDisplayLine(
            {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), runtimeFolder,
             isSet(runtimeFolder) && stat(runtimeFolder, &folder) == 0 && S_ISDIR(folder.st_mode),
             std::getenv("QT_QPA_PLATFORM")});
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    held.push_back({type, context.file ? context.file : "", context.line,
                    context.function ? context.function : "",
                    context.category ? context.category : "", text});
}

// The fewest bits of colour a pixel of the display may have: the game's
// pictures are drawn in 24-bit colour, and Qt's painting fails on a display
// of 8-bit colour, which only a palette of 256 colours can show.
constexpr int fewestColourBits = 15;

// A display that Qt reached but the game cannot draw on: one line, and code 1.
void refuseTooFewColours(const QString& platform) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= fewestColourBits)
        return;
    const bool wayland = platform.startsWith(QLatin1String("wayland"));
    const char* named = std::getenv(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    const std::string line = "tavik: the display " + std::string(isSet(named) ? named : "") +
                             (wayland ? " (WAYLAND_DISPLAY)" : " (DISPLAY)") + " shows " +
                             std::to_string(screen->depth()) +
                             "-bit colour, too few for the game's pictures: start tavik on a "
                             "display of 24-bit colour\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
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
    // Where Qt tried a platform that could not connect before the one that
    // did (Wayland named by the session with no runtime folder, then X11),
    // what it said of that try is not the player's: Qt says each platform
    // that failed in its category qt.qpa.plugin, after the platform's own
    // lines, and only the Wayland platform speaks through the Wayland library.
    const QString platform = QGuiApplication::platformName();
    if (!platform.startsWith(QLatin1String("wayland")))
        waylandLines.clear();
    auto kept = messages.cbegin();
    for (auto m = messages.cbegin(); m != messages.cend(); ++m)
        if (m->category == "qt.qpa.plugin")
            kept = m + 1;
    for (const std::string& text : waylandLines)
        std::fputs(text.c_str(), stderr);
    for (; kept != messages.cend(); ++kept) {
        const QMessageLogContext context(orNull(kept->file), kept->line, orNull(kept->function),
                                         orNull(kept->category));
        previousHandler(kept->type, context, kept->text);
    }
    refuseTooFewColours(platform);
}

std::string noDisplayLine(const DisplayEnvironment& environment) {
    const std::string advice = ": start tavik from a desktop session, or under xvfb-run\n";
    const std::string asked = environment.platform ? environment.platform : "";
    const bool waylandAsked = asked.find("wayland") != std::string::npos;
    const bool x11Asked = asked.find("xcb") != std::string::npos;
    // A platform named alone is the only one Qt tries; with none named, it
    // tries the displays that are set.
    const bool wayland =
        (waylandAsked && !x11Asked) || (!x11Asked && isSet(environment.waylandDisplay));
    const bool x11 =
        (x11Asked && !waylandAsked) || (!waylandAsked && isSet(environment.x11Display));
    if (!wayland && !x11)
        return "tavik: no display is set (neither DISPLAY nor WAYLAND_DISPLAY)" + advice;
    std::string named;
    if (wayland)
        named = isSet(environment.waylandDisplay)
                    ? std::string(environment.waylandDisplay) + " (WAYLAND_DISPLAY)"
                    : std::string("wayland-0 (WAYLAND_DISPLAY is not set)");
    if (x11)
        named +=
            (named.empty() ? "" : " or ") +
            (isSet(environment.x11Display) ? std::string(environment.x11Display) : std::string()) +
            " (DISPLAY)";
    const bool socketInRuntimeFolder =
        wayland && !(isSet(environment.waylandDisplay) && *environment.waylandDisplay == '/');
    if (socketInRuntimeFolder && !isSet(environment.runtimeFolder))
        return "tavik: cannot open the display " + named +
               ": XDG_RUNTIME_DIR, the folder of the Wayland display's socket, is not set: start "
               "tavik from a desktop session, which sets it\n";
    if (socketInRuntimeFolder && !environment.runtimeFolderExists)
        return "tavik: cannot open the display " + named +
               ": XDG_RUNTIME_DIR, the folder of the Wayland display's socket, is " +
               environment.runtimeFolder +
               ", which does not exist: start tavik from a desktop session, which makes it\n";
    return "tavik: cannot open the display " + named + advice;
}
