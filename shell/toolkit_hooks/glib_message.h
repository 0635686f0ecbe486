#pragma once
// A message of GLib's log, as the program's writer of that log reads it:
// its level, the part of the program that wrote it, and what it says. The
// game's rules about the display and the session bus are asked about each.

#include <glib.h>

#include <string_view>

struct GlibMessage {
    GLogLevelFlags level{};
    std::string_view domain;
    std::string_view text;
};
