#!/bin/sh
# What naming the desktop costs the game: start-up to first paint and peak
# memory with XDG_CURRENT_DESKTOP set to GNOME and to KDE, each beside the
# yardstick of no desktop named, in one run and one session of the script's
# own (a virtual display, a session bus and mutter). The game is drawn by Qt
# alone wherever it runs, so each ratio is about 1. Medians over the runs;
# the three take turns at going first.
# Usage: desktop_named.sh BUILD_DIR [RUNS]
set -eu
check=desktop_named.sh
. "$(dirname "$0")/../scripts/lib.sh"
. "$(dirname "$0")/measure.sh"
build=$(cd "$1" && pwd)
runs=${2:-5}
if [ -z "${TAVIK_BENCH_SESSION_BUS:-}" ]; then
    exec env TAVIK_BENCH_SESSION_BUS=1 dbus-run-session -- sh "$0" "$build" "$runs"
fi
tavik=$build/tavik
probe=$build/bench/libpaint_probe.so
window_manager_command mutter || { echo "$check: no window manager mutter" >&2; exit 2; }
private_runtime
export XDG_RUNTIME_DIR="$runtime"
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME
start_virtual_display
start_window_manager mutter

# Runs the game with the desktop named $1 ("none": unset) and notes its
# figures under that name.
measure() {
    if [ "$1" = none ]; then
        set -- none env -u XDG_CURRENT_DESKTOP
    else
        set -- "$1" env XDG_CURRENT_DESKTOP="$1"
    fi
    name=$1
    shift
    startup_ms "$@" "$tavik" >>"$runtime/start.$name"
    peak_kib "$@" "$tavik" >>"$runtime/mem.$name"
}
for i in $(seq "$runs"); do
    case $((i % 3)) in
    1) measure none; measure GNOME; measure KDE ;;
    2) measure GNOME; measure KDE; measure none ;;
    0) measure KDE; measure none; measure GNOME ;;
    esac
done

echo "The desktop named, medians of $runs runs, under Xvfb with mutter and a session bus:"
printf '| %-28s | %9s | %9s | %5s | %9s | %5s |\n' figure none GNOME ratio KDE ratio
printf '|%s|-----------|-----------|-------|-----------|-------|\n' "$(printf '%30s' '' | tr ' ' -)"
for figure in "start-up to first paint (ms)|start" "peak memory (KiB)|mem"; do
    label=${figure%|*}
    file=${figure#*|}
    n=$(median <"$runtime/$file.none")
    g=$(median <"$runtime/$file.GNOME")
    k=$(median <"$runtime/$file.KDE")
    echo "$label|$n|$g|$k" | awk -F'|' '
        function ratio(x, y) { return (y > 0) ? sprintf("%.2f", x / y) : "n/a" }
        { printf "| %-28s | %9s | %9s | %5s | %9s | %5s |\n", $1, $2, $3, ratio($3, $2), $4, ratio($4, $2) }'
done
echo "ratio: the figure with the desktop named over the figure with none."
