#!/bin/sh
# The game as a screen reader finds it on a GNOME desktop, drawn by Qt
# alone (no GTK, no theme plugin in its process): on a private X display and session
# bus with the desktop's accessibility bus, the game's process must have one
# application on the bus, tavik, whose tree (tree.txt) starts with a frame
# named ハノイの塔. So it must be when the screen reader is on at the start,
# and within a few seconds of its being turned on while the game runs, when
# the game is not on the bus before. The screen reader's press of 終了 ends
# the game with code 0 and nothing on stderr but the desktop's own lines
# that end_game names. Where the desktop portal is installed (testing, whose
# Qt 6.11 asks it for the desktop's settings), the session bus starts it
# when the game asks, as a GNOME session has it.
# With a window manager named (mutter or kwin_x11), all of it runs in that
# manager's session, as GNOME and KDE run it on X11. Either way the
# accessibility bus's launcher writes the bus's address on the root window
# (AT_SPI_BUS), which the game's toolkit reads at its start. Qt 6.8 and later
# then join that bus at the start, screen reader or not; Qt 6.4 must not.
# A mutter without X11 (GNOME 49 and later have no X11 session) skips the
# check with exit code 77.
# Usage: atspi_check.sh GAME [mutter|kwin_x11]
set -eu
game=$(realpath "$1")
wm=${2:-}
check="accessibility check"
here=$(dirname "$(realpath "$0")")
. "$here/../../scripts/lib.sh"
wm_command=""
if [ -n "$wm" ] && ! window_manager_command "$wm"; then
    echo "atspi_check.sh: no window manager $wm (mutter or kwin_x11)" >&2
    exit 2
fi
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-daemon gdbus xprop /usr/bin/python3 "$launcher" ${wm_command%% *}; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
skip_without_x11_session "$wm"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"

# A private runtime folder holds the display's number, the session bus and
# the logs; everything started here ends with the check.
private_runtime
cd "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime"
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORM=xcb

start_virtual_display
start_session_bus
[ -z "$wm_command" ] || start_window_manager "$wm"
# The accessibility bus, as the desktop starts it, with the display known so
# that its registry can start.
start_accessibility_bus
names_bus() { xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:'; }
within 10 0.1 names_bus || fail "the root window does not name the accessibility bus${wm:+ under $wm}"

# What a screen reader's start and end do to the bus's status: both its
# properties where the bus has ScreenReaderEnabled (at-spi2-core 2.62 has
# IsEnabled alone).
status_properties=IsEnabled
gdbus introspect --session --dest org.a11y.Bus --object-path /org/a11y/bus |
    grep -q ' ScreenReaderEnabled = ' && status_properties="IsEnabled ScreenReaderEnabled"
screen_reader() {
    for property in $status_properties; do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" "<$1>" \
            >/dev/null
    done
}
look() { /usr/bin/python3 "$here/atspi_look.py" tree "$game_pid" >tree.now 2>look.err; }
shows_game() { look && grep -q "^  frame '$title'\$" tree.now; }
has_window() { game_window "$game_pid" >/dev/null; }

check_tree() {
    # One application of the game's on the bus: Qt's, with no GTK beside it.
    only_qt_loaded
    diff -u "$here/tree.txt" tree.now >tree.diff ||
        { cat tree.diff >&2; fail "$1: the game has not its tree alone on the bus"; }
}
end_game() {
    /usr/bin/python3 "$here/atspi_look.py" press 終了 || fail "$1: 終了 could not be pressed"
    ended_within 10 "$game_pid" || fail "$1: the game did not end after 終了"
    game_pid=""
    [ "$status" -eq 0 ] || fail "$1: the game ended with code $status"
    # Two kinds of lines come from the desktop's own parts and Qt 6.11, whatever
    # the game does, and are let pass, these exact lines alone: the screen
    # reader's library and the bus's registry ask every application for a bus
    # of its own (GetApplicationBusAddress), which Qt 6.11's bridge does not
    # have and says so, and they then talk to it on the accessibility bus; and
    # Qt 6.11 registers the game with the desktop portal's host registry more
    # than once on one connection, which the portal refuses after the first
    # (the game of a build tree, not installed, has no menu entry for the
    # portal to find at the first).
    grep -v -x \
        -e 'qt\.accessibility\.atspi: AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"' \
        -e 'qt\.qpa\.services: Failed to register with host portal QDBusError("org\.freedesktop\.portal\.Error\.Failed", "Could not register app ID: App info not found for '"'org\\.tavik\\.tavik'"'")' \
        -e 'qt\.qpa\.services: Failed to register with host portal QDBusError("org\.freedesktop\.portal\.Error\.Failed", "Could not register app ID: Connection already associated with an application ID")' \
        game.err >game.rest || true
    [ ! -s game.rest ] || { cat game.rest >&2; fail "$1: the game wrote to stderr"; }
}

# A screen reader that is on when the game starts.
screen_reader true
start_game
within 10 0.1 shows_game || { cat tree.now look.err game.err >&2; fail "no frame of the game on the bus"; }
check_tree "on at the start"
end_game "on at the start"

# A screen reader turned on while the game runs.
screen_reader false
start_game
within 10 0.1 has_window || { cat game.err >&2; fail "the game's window did not show"; }
look
early=""
if grep -q "'tavik'" tree.now; then
    # The version of the Qt in the game, from the name of its Qt Gui library.
    qt=$(sed -n 's|.*/libQt6Gui\.so\.\([0-9]*\.[0-9]*\)\..*|\1|p' "/proc/$game_pid/maps" | head -n1)
    [ "$(printf '%s\n' 6.8 "$qt" | sort -V | head -n1)" = 6.8 ] ||
        fail "the game is on the bus while no screen reader is on"
    early="with Qt $qt the game was on the bus from its start; "
fi
screen_reader true
started=$(date +%s%N)
within 5 0.1 shows_game || { cat tree.now look.err game.err >&2; fail "the game did not appear within 5 s of the screen reader"; }
found=$((($(date +%s%N) - started) / 1000000))
check_tree "turned on later"
end_game "turned on later"
echo "accessibility check${wm:+ under $wm}: one application, tavik, with its frame; ${early}a screen reader turned on later found it in ${found} ms; 終了 ended it with code 0"
