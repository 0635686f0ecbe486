#include "shell/toolkit_hooks/lost_session_bus.h"

#include <csignal>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace {

void onTerm(int signal, siginfo_t* info, void*) {
    if (info->si_code == SI_TKILL && info->si_pid == getpid())
        return;
    // From outside: the end that SIGTERM has always been.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

} // namespace

void PlayOnAtLostSessionBus() {
    // Unless the player asks for it, a check failure in libdbus is a warning,
    // not the end of the process.
    setenv("DBUS_FATAL_WARNINGS", "0", 0);
    struct sigaction action {};
    action.sa_sigaction = onTerm;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

bool SaysSessionBusClosed(const GlibMessage& message) {
    // The reason after the colon comes in the locale's language.
    constexpr std::string_view complaint = "Error while sending ";
    return (message.level & G_LOG_LEVEL_CRITICAL) && message.domain == "GLib-GIO" &&
           message.text.starts_with(complaint) &&
           message.text.find("() message: ", complaint.size()) != std::string_view::npos;
}
