#!/bin/sh
# lintian on a package build's .changes, pedantic and with its informational
# tags: no tag of any level. An error or warning is fixed; an informational
# or pedantic tag is fixed, or overridden in debian/ with the reason.
# One tag is let pass by name, since no override can name it on every
# release (Debian 12's lintian does not know it, and calls an override of it
# an error): appstream-metadata-validation-failed of Debian 13's lintian and
# later, whose appstreamcli warns that the AppStream file gives no home page.
# The game has none, and a made-up address would show as a dead link in a
# software centre. The tag passes only where appstreamcli finds nothing else
# in the package's tree.
# Usage: lintian_check.sh CHANGES
set -eu
check=lintian
. "$(dirname "$0")/lib.sh"
status=0
report=$(lintian --allow-root --pedantic --display-info --fail-on error,warning,info,pedantic \
    "$1" 2>&1) || status=$?
known='^W: tavik: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree"\.$'
if printf '%s\n' "$report" | grep -q "$known"; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    dpkg-deb --extract "$(dirname "$1")/tavik_$(basename "$1" .changes | cut -d_ -f2-).deb" "$tree"
    appstreamcli validate-tree --pedantic --no-net --override=url-homepage-missing=info "$tree" >&2 ||
        fail "appstreamcli finds more than the missing home page in the package"
    report=$(printf '%s\n' "$report" | grep -v "$known" || true)
    [ -n "$report" ] || status=0
fi
[ $status -eq 0 ] && [ -z "$report" ] ||
    { echo "$report" >&2; fail "lintian has tags for $(basename "$1")"; }
echo "$check: $(lintian --version), no tag for $(basename "$1")"
