#pragma once
// The desktop's switch for event sounds, which the game's sounds follow: off,
// the game opens no sound stream and rings no bell. The desktop says it
// - on X11, by its settings manager's Net/EnableEventSounds (XSETTINGS, as
//   GNOME's and Xfce's settings daemons publish it), read from the manager's
//   window; or else
// - by GNOME's setting org.gnome.desktop.sound event-sounds, read through
//   GIO's GSettings where its schema is installed and a session bus is
//   there: GSettings watches its value on the bus, and without one GIO
//   would start a bus of its own. GIO is opened at the start, on a thread
//   of its own, as a bus that hangs would hold up its opening; of its
//   modules GSettings loads only its store's (dconf's), so no other
//   module's service (gvfs) starts. A closed bus leaves the game playing:
//   the connection that GIO shares does not end the process with it.
// Neither saying, the sounds are on.

#include <optional>
#include <string_view>

// Opens GNOME's switch, on a thread of its own; until it is open, and where
// it is not called, only XSETTINGS is read. Call once, at the start.
void OpenEventSoundSwitch();

// Whether event sounds are on, as the desktop says it now. It is read at
// most once a second, so a switch turned while the game runs is followed
// within a second and a solve's beeps cost no reading each.
bool EventSoundsOn();

// Net/EnableEventSounds in the value of an XSETTINGS manager's
// _XSETTINGS_SETTINGS property; none where it is not there or the value is
// not whole.
std::optional<bool> EventSoundsInXSettings(std::string_view settings);
