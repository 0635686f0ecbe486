#!/bin/sh
# lintian on a package build's .changes, pedantic and with its informational
# tags: no tag of any level. An error or warning is fixed; an informational
# or pedantic tag is fixed, or overridden in debian/ with the reason.
# Usage: lintian_check.sh CHANGES
set -eu
check=lintian
. "$(dirname "$0")/lib.sh"
report=$(lintian --allow-root --pedantic --display-info --fail-on error,warning,info,pedantic \
    "$1" 2>&1) || { echo "$report" >&2; fail "lintian has tags for $(basename "$1")"; }
[ -z "$report" ] || { echo "$report" >&2; fail "lintian has tags for $(basename "$1")"; }
echo "$check: $(lintian --version), no tag for $(basename "$1")"
