#!/bin/sh
# The game as a blind player hears it: the real screen reader, Orca, with
# its speech through speech-dispatcher and espeak-ng to a sound server with
# a null sink, in a private desktop session (its own X display, session bus,
# accessibility bus, XDG_RUNTIME_DIR and HOME, with GNOME's or KDE's window
# manager on X11). The game is played by keys (orca_steps.txt, or, in
# English, orca_steps_en.txt), and each step must make Orca say what the
# table says, as Orca's debug file shows.
# Orca is started with a debug file and without --replace, by a starter that
# neither looks for nor ends other Orcas (orca_start.py): a player's own
# screen reader on the same machine is left alone, and everything started
# here is ended by its process id.
# A mutter without X11 (GNOME 49 and later) skips the check with code 77.
# Usage: orca_check.sh GAME [mutter|kwin_x11] [ja|en]
set -eu
game=$(realpath "$1")
wm=${2:-mutter}
# The game's language, and its steps. In Japanese, the locale is C, under
# which the game keeps the panel's Japanese and Orca speaks its own words
# in English; in English, both speak English.
case ${3:-ja} in
    ja) steps=orca_steps.txt title=ハノイの塔 locale=C.UTF-8 ;;
    en) steps=orca_steps_en.txt title="Tower of Hanoi" locale=en_US.UTF-8 ;;
    *) echo "orca_check.sh: no language $3 (ja or en)" >&2; exit 2 ;;
esac
check="screen reader check"
here=$(dirname "$(realpath "$0")")
. "$here/../../scripts/lib.sh"
window_manager_command "$wm" || { echo "orca_check.sh: no window manager $wm" >&2; exit 2; }
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-daemon gdbus xprop xdotool pactl speech-dispatcher \
    /usr/bin/python3 "$launcher" ${wm_command%% *}; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
skip_without_x11_session "$wm"
/usr/bin/python3 -c 'import orca.debug' 2>/dev/null || fail "orca is not installed"

private_runtime
# The game is started by the steps, which note its process id.
trap 'game_pid=$(cat "$runtime/game.pid" 2>/dev/null || true); end_runtime' EXIT
cd "$runtime"
mkdir home
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime/home" GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
    SPEECHD_ADDRESS PULSE_SERVER
export LANG=$locale LC_ALL=$locale
unset LANGUAGE
export XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORM=xcb

start_virtual_display
start_session_bus
start_window_manager "$wm"
start_accessibility_bus

# The sound server, with a null sink (start_sound_server): espeak-ng stops
# Orca at its start without one. Then speech-dispatcher on its socket in the
# runtime folder, where Orca's speech library looks for it.
start_sound_server
speech-dispatcher --run-single --timeout 0 >speech.log 2>&1 &
pids="$pids $!"
wait_for_start $! 30 speech-dispatcher speech.log test -S "$runtime/speech-dispatcher/speechd.sock"

/usr/bin/python3 "$here/orca_start.py" orca.log "$runtime/orca-prefs" >orca.out 2>orca.err &
orca_pid=$!
pids="$orca_pid $pids"
orca_on() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" orca.log 2>/dev/null; }
wait_for_start $orca_pid 30 Orca orca.err orca_on

status=0
/usr/bin/python3 -u "$here/orca_steps.py" "$here/$steps" orca.log "$game" "$title" || status=$?
[ "$status" -eq 0 ] || { cat game.err >&2; fail "the game is not heard as it should be (code $status)"; }
rm -f game.pid
# What Qt's bridge to the accessibility bus writes, each line let pass by
# its exact text; nothing else may come on stderr.
# - Qt hands each key to the bus's registry, which asks Orca whether it takes
#   the key, and waits 100 ms for the answer. When one answer is late, Qt
#   says so (keyEventError ... NoReply) and gives the game every key it
#   holds, late but in order; each answer that comes after that finds no key
#   of its own (notifyKeyboardListenerCallback with no queued key called).
#   Every step still hears its key. Both Qt 6.4 and 6.8, more often on a
#   loaded machine.
# - Orca 48 listens for window:destroy, an event of the bus that Qt 6.8's
#   bridge does not know (Subscription string not handled): once or twice
#   as Orca starts listening, whatever the game does.
# - The error box's text can be selected with the mouse (Qt's style on
#   GNOME), so its label lays the text out through a text control, and Qt
#   6.8 reports each change of that layout as a text event of the label,
#   whose accessible object has no text (a label is read by its name):
#   Received text event for invalid interface, a few lines each time the
#   box shows. Only a box whose text cannot be selected would stop them.
noreply='QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply" "Did not receive a reply. Possible causes include: the remote application did not send a reply, the message bus security policy blocked the reply, the reply timeout expired, or the network connection was broken."'
unqueued='QSpiApplication::notifyKeyboardListenerCallback with no queued key called'
unknown='qt.accessibility.atspi: Subscription string not handled: "Window:Destroy:"'
textless='qt.accessibility.atspi: Received text event for invalid interface.'
late=$(grep -c -x -F -e "$noreply" game.err || true)
grep -v -x -F -e "$noreply" -e "$unqueued" -e "$unknown" -e "$textless" game.err >game.rest || true
[ ! -s game.rest ] || { cat game.rest >&2; fail "the game wrote to stderr"; }
echo "screen reader check under $wm: every step said what it should ($late keys answered late)"
