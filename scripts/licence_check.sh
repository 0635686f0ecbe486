#!/bin/sh
# The licence that licensecheck finds in each file of a source tree against
# the one debian/copyright gives that file (its last Files paragraph whose
# pattern matches). A file whose notice names no licence licensecheck knows
# (UNKNOWN: most files carry none, the tree's LICENSE covers them) is not
# compared; every other one must be the licence debian/copyright gives.
# debian/copyright itself is not compared: it holds the texts of all the
# licences it gives; nor are git's files and the build folder, which are not
# the source.
# Usage: licence_check.sh SOURCE_DIR
set -eu
check=licensecheck
. "$(dirname "$0")/lib.sh"
cd "$1"
found=$(licensecheck --recursive --deb-machine --ignore '^\./(\.git/|build/|debian/copyright$)' .) ||
    fail "licensecheck failed"
wrong=$(printf '%s\n' "$found" | awk '
    # debian/copyright: each Files paragraph, its patterns as expressions.
    FNR == 1 { file++ }
    file == 1 && /^Files:/ { patterns = substr($0, 7); in_files = 1; next }
    file == 1 && in_files && /^[ \t]/ { patterns = patterns " " $0; next }
    file == 1 { in_files = 0 }
    file == 1 && /^License:/ && patterns != "" {
        n = split(patterns, p, " ")
        for (i = 1; i <= n; i++) {
            expression = p[i]
            gsub(/[.+^$(){}|\[\]\\]/, "\\\\&", expression)
            gsub(/\*/, ".*", expression)
            gsub(/\?/, ".", expression)
            rules++
            rule[rules] = "^" expression "$"
            licence[rules] = $2
        }
        patterns = ""
        next
    }
    # licensecheck: each Files paragraph, and the licence it found there.
    file == 2 && /^Files:/ { files = substr($0, 7); in_found = 1; next }
    file == 2 && in_found && /^ \.\// { files = files " " $0; next }
    file == 2 { in_found = 0 }
    file == 2 && /^License:/ && files != "" {
        n = split(files, f, " ")
        for (i = 1; i <= n; i++)
            if ($2 != "UNKNOWN")
                compare(substr(f[i], 3), $2)
        files = ""
    }
    function compare(path, found,    r, given) {
        given = "none"
        for (r = 1; r <= rules; r++)
            if (path ~ rule[r])
                given = licence[r]
        if (given != found)
            print path ": licensecheck finds " found ", debian/copyright gives " given
    }
' debian/copyright -)
[ -z "$wrong" ] || { echo "$wrong" >&2; fail "debian/copyright gives files a licence not theirs"; }
echo "$check: every licence found is the one debian/copyright gives"
