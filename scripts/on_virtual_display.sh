#!/bin/sh
# Runs a command on a virtual display of its own (scripts/virtual_display.sh:
# Xvfb picks a display number that is free, also of the X servers of a host
# whose abstract sockets a Debian root shares), and ends the display after
# it. The command's exit code is this script's.
# Usage: on_virtual_display.sh COMMAND [ARGUMENT...]
set -eu
. "$(dirname "$0")/virtual_display.sh"
display_dir=$(mktemp -d)
xvfb_pid=""
stop_display() {
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
    rm -rf "$display_dir"
}
trap stop_display EXIT
trap 'exit 1' HUP INT TERM
start_virtual_display "$display_dir" || { echo "on_virtual_display.sh: Xvfb did not start" >&2; exit 1; }
status=0
"$@" || status=$?
exit $status
