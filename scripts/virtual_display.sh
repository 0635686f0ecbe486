# Sourced, not run, by the scripts that start a desktop session of their own.
# start_virtual_display DIR starts Xvfb, 1024 x 768, on the first free display
# number, which Xvfb itself picks and writes to DIR/display, so that parallel
# runs never share one; its log is DIR/xvfb.log. Once the display is ready,
# within 10 s, it sets xvfb_pid and exports DISPLAY; otherwise it prints the
# log and returns 1. The caller ends Xvfb (xvfb_pid).
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" >"$1/xvfb.log" 2>&1 &
    xvfb_pid=$!
    xvfb_tries=0
    until [ -s "$1/display" ]; do
        xvfb_tries=$((xvfb_tries + 1))
        [ $xvfb_tries -le 100 ] || { cat "$1/xvfb.log" >&2; return 1; }
        sleep 0.1
    done
    DISPLAY=":$(cat "$1/display")"
    export DISPLAY
}
