#!/bin/sh
# Installs the Debian packages of packages.txt that are not installed yet:
# those of its [run] list for `run`, those of both lists for `test`; of the
# names kept for some releases, those of this machine's release.
# As root it runs apt-get itself, with sudo when that works without a
# password; otherwise it prints the exact command to run and fails.
# Usage: install-deps.sh run|test
set -eu
here=$(dirname "$0")
case "${1:-}" in
    run) lists="run" ;;
    test) lists="run test" ;;
    *) echo "usage: install-deps.sh run|test" >&2; exit 2 ;;
esac
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$release" ] || { echo "install-deps.sh: /etc/os-release names no release" >&2; exit 1; }
list=$(awk -v lists=" $lists " -v release="$release" '
    /^[[:space:]]*(#|$)/ { next }
    /^\[.*\]$/ { wanted = index(lists, " " substr($0, 2, length($0) - 2) " ") > 0; next }
    !wanted { next }
    NF == 1 { print $1; next }
    { for (i = 2; i <= NF; i++) if ($i == release) { print $1; next } }' "$here/../packages.txt")
missing=""
for pkg in $list; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $pkg" ;;
    esac
done
[ -z "$missing" ] && exit 0
line="apt-get install -y --no-install-recommends$missing"
if [ "$(id -u)" -eq 0 ]; then
    run=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    run="sudo"
else
    echo "tavik needs Debian packages that are missing. Run as root:" >&2
    echo "  $line" >&2
    exit 1
fi
echo "Installing:$missing"
$run env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$run env DEBIAN_FRONTEND=noninteractive $line
