#!/bin/sh
# The desktop's switch of event sounds, on a private X display and session
# bus with a PulseAudio server of the check's own (a null sink) that counts
# the game's sound streams. By row, the switch as the desktop says it: not
# at all, by an XSETTINGS manager (Net/EnableEventSounds, as GNOME's and
# Xfce's settings daemons publish it), or by GNOME's setting
# org.gnome.desktop.sound event-sounds; then a move (Ctrl+1, Ctrl+3: three
# sounds) and a refused one (Ctrl+1, Ctrl+3 on the smaller disk: two
# more). Off, the game opens no stream; on, it opens some, as without a
# switch. A row with the sound theme hidden has the display's bell ring in
# its place: the game's one line about the missing theme comes at the
# first beep that would ring it, and not at all when the sounds are off.
# Usage: sound_switch_check.sh GAME XSETTINGS_OWNER
set -eu
game=$(realpath "$1")
owner=$(realpath "$2")
check="sound switch check"
. "$(dirname "$(realpath "$0")")/../../scripts/lib.sh"

# The rows: a name, where the switch is said (none, xsettings, gnome), its
# value, whether the theme is hidden, and whether sounds are to play.
rows="none:-:-:theme:on xsettings-off:xsettings:0:theme:off xsettings-on:xsettings:1:theme:on
gnome-off:gnome:false:theme:off gnome-on:gnome:true:theme:on
bell-off:xsettings:0:hidden:off bell-on:xsettings:1:hidden:on"

private_runtime
cd "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" XDG_CONFIG_HOME="$runtime/config"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
start_virtual_display
start_session_bus

mkdir -p "$runtime/no-theme"
# The machine's sound server with a null sink, PulseAudio or PipeWire's.
start_sound_server

placed_window() { game_window "$game_pid" >/dev/null; }
owned() { grep -q owned owner.out; }
streams() { grep -c "'new' on sink-input" events || true; }

for row in $rows; do
    IFS=: read -r name source value theme want <<ROW
$row
ROW
    owner_pid=""
    case $source in
        xsettings)
            "$owner" "$value" >owner.out 2>owner.err &
            owner_pid=$!
            pids="$pids $owner_pid"
            wait_for_start "$owner_pid" 10 "the XSETTINGS manager" owner.err owned
            ;;
        gnome)
            gsettings set org.gnome.desktop.sound event-sounds "$value"
            [ "$(gsettings get org.gnome.desktop.sound event-sounds)" = "$value" ] ||
                fail "$name: GNOME's setting is not $value"
            ;;
    esac
    pactl subscribe >events 2>/dev/null &
    subscriber=$!
    pids="$pids $subscriber"
    sleep 0.3
    if [ "$theme" = hidden ]; then
        XDG_DATA_DIRS="$runtime/no-theme" start_game
    else
        start_game
    fi
    within 10 0.1 placed_window || fail "$name: no window within 10 s"
    # The set-up of the first activation has run by the first clock tick.
    sleep 1.5
    for key in ctrl+1 ctrl+3 ctrl+1 ctrl+3; do
        xdotool key "$key"
        sleep 0.4
    done
    sleep 1
    count=$(streams)
    xdotool key ctrl+q
    ended_within "$prompt_end" "$game_pid" || fail "$name: the game did not end after Ctrl+Q"
    game_pid=""
    [ "$status" -eq 0 ] || fail "$name: the game ended with code $status"
    kill "$subscriber"
    wait "$subscriber" 2>/dev/null || true
    [ -z "$owner_pid" ] || { kill "$owner_pid"; wait "$owner_pid" 2>/dev/null || true; }
    [ "$source" != gnome ] || gsettings reset org.gnome.desktop.sound event-sounds
    if [ "$theme" = hidden ]; then
        said=$(grep -c 'sound theme is missing' game.err || true)
        if [ "$want" = on ]; then
            [ "$said" -eq 1 ] || { cat game.err >&2; fail "$name: the bell's line said $said times"; }
        else
            no_stderr "$name: the game wrote to stderr with the sounds off"
        fi
        echo "$check: $name: the missing theme's bell line $said times, $count streams"
        [ "$count" -eq 0 ] || fail "$name: $count streams without a theme"
        continue
    fi
    no_stderr "$name: the game wrote to stderr"
    if [ "$want" = on ]; then
        [ "$count" -gt 0 ] || fail "$name: no sound stream, with the sounds on"
    else
        [ "$count" -eq 0 ] || fail "$name: $count sound streams, with the sounds off"
    fi
    echo "$check: $name: $count sound streams for a move and a refused one"
done
