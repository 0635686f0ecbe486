#!/bin/sh
# Builds the Debian package with Debian's own tools (dpkg-buildpackage, on
# debian/) from a copy of the source tree, so that the tree itself stays as
# it is, and leaves the binary packages, the debug-symbols package, the
# .changes and the .buildinfo in OUT_DIR; the build's log is OUT_DIR/build.log.
# Usage: build_package.sh OUT_DIR
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
check=build_package.sh
. "$top/scripts/lib.sh"
mkdir -p "$1"
out=$(cd "$1" && pwd)
work=$(mktemp -d "$out/package.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/tavik"
tar -C "$top" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/tavik" -xf -
echo "$check: dpkg-buildpackage -us -uc -b, log in $out/build.log"
if ! (cd "$work/tavik" &&
    DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b) \
    >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log" >&2
    fail "dpkg-buildpackage failed; the whole log is $out/build.log"
fi
for file in "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo; do
    mv "$file" "$out/"
    echo "$check: $out/$(basename "$file")"
done
