#!/bin/sh
# Runs a command on a virtual display of its own (start_virtual_display of
# scripts/lib.sh: Xvfb picks a display number that is free, also of the X
# servers of a host whose abstract sockets a Debian root shares), and ends the
# display after it. The command's exit code is this script's.
# Usage: on_virtual_display.sh COMMAND [ARGUMENT...]
set -eu
check=on_virtual_display.sh
. "$(dirname "$0")/lib.sh"
private_runtime
start_virtual_display
status=0
"$@" || status=$?
exit $status
