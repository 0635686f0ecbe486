#!/bin/sh
# Installs the Debian packages that tavik needs and this machine lacks.
# debian/control says what building the game needs (its Build-Depends, with
# build-essential, which apt-get build-dep installs beside them), what
# running it needs (the binary package's Depends) and what playing it with
# sound and on Wayland needs (its Recommends); packages.txt lists the test
# tools. `run` installs those of debian/control but the Build-Depends kept
# for the package's own tests (the nocheck build profile) and the package
# build's own tools (debhelper), which building the game by hand needs
# neither; `test` all of debian/control and the test tools, of the names
# kept for some releases those of this machine's release; `qa`, in the root
# where `make qa` builds the package, all of debian/control and the test
# tools marked qa-root.
# When nothing is missing it only reads dpkg's database: no apt-get, no
# network. As root it runs apt-get itself, with sudo when that works without
# a password; otherwise it prints the exact command to run and fails.
# Usage: install-deps.sh run|test|qa
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
    run) profiles=nocheck; packaging=0; qa_root=0; tools="" ;;
    test) profiles=""; packaging=1; qa_root=0; tools=$top/packages.txt ;;
    qa) profiles=""; packaging=1; qa_root=1; tools=$top/packages.txt ;;
    *) echo "usage: install-deps.sh run|test|qa" >&2; exit 2 ;;
esac
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$release" ] || { echo "install-deps.sh: /etc/os-release names no release" >&2; exit 1; }
missing=$(dpkg-query -W -f='${Status}\t${Package}\t${Provides}\n' |
    awk -v profiles="$profiles" -v release="$release" -v packaging="$packaging" \
        -v qa_root="$qa_root" -f "$top/scripts/missing-deps.awk" \
        - "$top/debian/control" ${tools:+"$tools"})
[ -z "$missing" ] && exit 0

# Where the package is built, apt-get build-dep reads debian/control itself,
# with its alternatives, versions and profiles; apt-get satisfy installs the
# other relations as they are written, and for the game alone the
# Build-Depends too, which build-dep would install with debhelper. Each
# waits up to 15 minutes for an apt-get or dpkg that another suite runs, and
# tries a failed download three times more.
apt="apt-get -o DPkg::Lock::Timeout=900 -o Acquire::Retries=3"
line="$apt update -qq"
by_build_dep='^Build-Depends'
[ "$packaging" -eq 1 ] || by_build_dep='^$'
if printf '%s\n' "$missing" | grep -q "$by_build_dep"; then
    line="$line && $apt build-dep -y --no-install-recommends${profiles:+ -P $profiles} '$top'"
fi
others=$(printf '%s\n' "$missing" | grep -v "$by_build_dep" |
    awk '{ sub(/^[^:]*: /, ""); all = all (all == "" ? "" : ", ") $0 } END { print all }')
if [ -n "$others" ]; then
    line="$line && $apt satisfy -y --no-install-recommends '$others'"
fi
if [ "$(id -u)" -eq 0 ]; then
    run=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    run="sudo"
else
    echo "tavik needs Debian packages that are missing. Run as root:" >&2
    echo "  $line" >&2
    exit 1
fi
echo "Installing:" $(printf '%s\n' "$missing" | sed 's/^[^:]*: //; s/ .*//')
$run env DEBIAN_FRONTEND=noninteractive sh -c "$line"
