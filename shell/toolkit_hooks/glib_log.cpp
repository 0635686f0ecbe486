/*
 * Stands between GLib's log and its default writer. Each record is reduced to a GlibMessage, which
 * is asked first about a lost compositor, handed on to EndForLostDisplay, and then about a closed
 * session bus, whose complaint is dropped by reporting it as handled. Other records go on to
 * GLib's default writer with their fields untouched.
 */
#include "shell/toolkit_hooks/glib_log.h"

#include "shell/toolkit_hooks/glib_message.h"
#include "shell/toolkit_hooks/lost_display.h"
#include "shell/toolkit_hooks/lost_session_bus.h"

#include <glib.h>

#include <mutex>
#include <span>
#include <string_view>

namespace {

// The views point into GLib's own field values, so the message must not outlive the writer call
// that was given them.
GlibMessage readGlibMessage(const GLogField* fields, gsize count, GLogLevelFlags level) {
    GlibMessage message;
    message.level = level;
    for (const GLogField& field : std::span(fields, count)) {
        const auto* value = static_cast<const char*>(field.value);
        if (value == nullptr)
            continue;
        // A negative length marks a zero-terminated string; otherwise the value is that many bytes
        // and may have no terminator.
        const std::string_view text =
            field.length < 0 ? std::string_view(value) : std::string_view(value, field.length);
        if (std::string_view(field.key) == "GLIB_DOMAIN")
            message.domain = text;
        else if (std::string_view(field.key) == "MESSAGE")
            message.text = text;
    }
    return message;
}

GLogWriterOutput writeGlibLog(GLogLevelFlags level, const GLogField* fields, gsize count,
                              gpointer data) {
    const GlibMessage message = readGlibMessage(fields, count, level);
    if (SaysCompositorLost(message))
        EndForLostDisplay("wayland");
    if (SaysSessionBusClosed(message))
        return G_LOG_WRITER_HANDLED;
    return g_log_writer_default(level, fields, count, data);
}

} // namespace

void WriteGlibLogByGameRules() {
    static std::once_flag glibWriter;
    std::call_once(glibWriter, [] { g_log_set_writer_func(writeGlibLog, nullptr, nullptr); });
}
