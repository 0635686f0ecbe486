#!/bin/sh
# What scripts/missing-deps.awk finds missing, case by case: a control file
# and a test list of a few relations each, and the packages that dpkg says
# are installed. Each case gives the build profiles, whether the package is
# built (1) or only the game (0), whether only the tools of the root where
# `make qa` builds the package are read (1), the release, the installed
# packages (a name, name=what it provides, or ~name for one removed
# but for its configuration) and the lines it must print, no more, no fewer.
# Usage: missing_deps_check.sh
set -eu
check="missing-packages check"
scripts="$(dirname "$0")/../scripts"
. "$scripts/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/control" <<'EOF'
Source: demo
# A comment between the fields.
Build-Depends: debhelper-compat (= 13),
               dh-sequence-demo,
               cmake (>= 3.25),
               libgtest-dev <!nocheck>,
               qt6-base-dev (>= 6.4) | qt6-base-dev-next,
Standards-Version: 4.6.2

Package: demo
Depends: ${misc:Depends},
         ${shlibs:Depends},
         libasound2,
         fonts-dejavu-core,
Recommends: qt6-wayland,
Description: a demonstration
 Depends: not-a-relation
EOF
cat >"$work/tools" <<'EOF'
# A comment.
weston
# Either sound server.
pulseaudio | pipewire-audio
libweston-10-dev bookworm
libweston-14-dev trixie forky
# The tools of the root where the package is checked.
lintian qa-root
reprotest trixie qa-root
EOF

# What the control file needs, all of it.
control_all="build-essential debhelper-compat dh-sequence-demo cmake libgtest-dev qt6-base-dev libasound2 \
fonts-dejavu-core qt6-wayland"
# Each case: its name; profiles; packaging; qa_root; release; the installed
# packages; the test list read or not (tools or -); the expected lines,
# separated by "; ".
cases='
nothing installed, run: no packaging tools|nocheck|0|0|bookworm||-|Build-Depends: build-essential; Build-Depends: cmake (>= 3.25); Build-Depends: qt6-base-dev (>= 6.4) | qt6-base-dev-next; Depends: libasound2; Depends: fonts-dejavu-core; Recommends: qt6-wayland
nothing installed, test on bookworm||1|0|bookworm||tools|Build-Depends: build-essential; Build-Depends: debhelper-compat (= 13); Build-Depends: dh-sequence-demo; Build-Depends: cmake (>= 3.25); Build-Depends: libgtest-dev; Build-Depends: qt6-base-dev (>= 6.4) | qt6-base-dev-next; Depends: libasound2; Depends: fonts-dejavu-core; Recommends: qt6-wayland; test: weston; test: pulseaudio|pipewire-audio; test: libweston-10-dev; test: lintian
everything installed, test on bookworm||1|0|bookworm|'"$control_all"' weston pulseaudio libweston-10-dev lintian|tools|
the release names its weston library, the second sound server||1|0|trixie|'"$control_all"' weston pipewire-audio libweston-10-dev lintian|tools|test: libweston-14-dev; test: reprotest
the root of the package checks: its tools alone||1|1|trixie|'"$control_all"'|tools|test: lintian; test: reprotest
the root of the package checks, another release||1|1|bookworm|'"$control_all"' lintian|tools|
a later alternative, a provided name|nocheck|1|0|trixie|build-essential debhelper=debhelper-compat dh-sequence-demo cmake qt6-base-dev-next libasound2t64=libasound2 fonts-dejavu-core qt6-wayland|-|
a package removed but for its configuration|nocheck|0|0|trixie|build-essential ~cmake qt6-base-dev libasound2 fonts-dejavu-core qt6-wayland|-|Build-Depends: cmake (>= 3.25)
'

# dpkg always lists some packages: base-files stands for them.
status_lines() {
    for package in base-files $1; do
        case $package in
            "~"*) printf 'deinstall ok config-files\t%s\t\n' "${package#"~"}" ;;
            *=*) printf 'install ok installed\t%s\t%s\n' "${package%%=*}" "${package#*=}" ;;
            *) printf 'install ok installed\t%s\t\n' "$package" ;;
        esac
    done
}

printf '%s\n' "$cases" | while IFS='|' read -r name profiles packaging qa_root release installed tools expected; do
    [ -n "$name" ] || continue
    list=""
    [ "$tools" = - ] || list="$work/tools"
    status_lines "$installed" |
        awk -v profiles="$profiles" -v release="$release" -v packaging="$packaging" \
            -v qa_root="$qa_root" -f "$scripts/missing-deps.awk" \
            - "$work/control" $list >"$work/got"
    printf '%s\n' "$expected" | sed 's/; /\n/g' | sed '/^$/d' >"$work/want"
    if ! cmp -s "$work/got" "$work/want"; then
        echo "$check: $name: the lines differ from those wanted (- wanted, + found):" >&2
        diff "$work/want" "$work/got" | sed -n 's/^</-/p; s/^>/+/p' >&2
        exit 1
    fi
done || fail "a case failed"
echo "$check: every case found what is missing, and only that"
