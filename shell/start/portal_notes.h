#pragma once
// Qt 6.10 and later register every program with the desktop portal's host
// registry as they start, by the program's desktop file name, and warn in
// their logging category qt.qpa.services when that fails: where no portal
// runs, or where the game runs from a build tree whose menu entry is not
// installed. Nothing of the game depends on that registration, which only
// sandboxed programs need, so Qt's warnings of it are left unsaid by that
// category (QT_LOGGING_RULES still brings them back). Seen on Qt 6.11
// (Debian testing); the X11 and screen reader checks, which want nothing on
// stderr, fail where a warning of it is said.

// Installs the filter, in front of the one there is. Call before the
// application object is made.
void LeavePortalNotesUnsaid();
