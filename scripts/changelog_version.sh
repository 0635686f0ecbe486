#!/bin/sh
# Prints the program's version, which is written once: in the latest entry
# of the Debian changelog, which the package needs it in. Fails when the
# changelog does not begin with 'tavik (VERSION)', VERSION numbers and dots.
# Usage: changelog_version.sh [CHANGELOG]   (the tree's debian/changelog)
set -eu
check=changelog_version.sh
. "$(dirname "$0")/lib.sh"
changelog=${1:-$(dirname "$0")/../debian/changelog}
latest=$(head -n1 "$changelog")
version=$(echo "$latest" | sed -En 's/^tavik \(([0-9]+(\.[0-9]+)*)\).*/\1/p')
[ -n "$version" ] || fail "$changelog does not begin with 'tavik (VERSION)': $latest"
echo "$version"
