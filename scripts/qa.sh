#!/bin/sh
# Debian's quality checks of the package, as Debian's CI runs them on an
# upload, for one release: the package is built (scripts/build_package.sh,
# as `make package` builds it) from a clean clone of the committed tree in a
# new minimal root of the release, and then checked, one line a job with its
# result and time:
#   lintian       the release's lintian, pedantic, with informational tags;
#   blhc          every hardening flag in each compiler and linker line of the
#                 build log;
#   licensecheck  each file's licence against debian/copyright;
#   reprotest     a second build under varied conditions gives the same bytes;
#   piuparts      install and purge in a new root, nothing left behind; on
#                 trixie also the upgrade from the Debian 12 build;
#   autopkgtest   the package's own tests, in a new root that has nothing else.
# The jobs run side by side in lines of their own, each in roots of its own:
# once the package is built, the checks of the build (lintian, blhc,
# licensecheck, then reprotest), piuparts and autopkgtest; on trixie, from
# the start, the Debian 12 build with the upgrade from it. Roots are made by mmdebstrap
# once and kept as tarballs in ROOTS_DIR, with the packages they downloaded;
# the builds, logs and packages are in DIR/RELEASE.
# Usage: qa.sh RELEASE DIR ROOTS_DIR [JOB...]     (as root; bookworm, trixie
# or forky; the jobs named, and the builds they need, or else every job)
set -eu
release=$1
top=$(cd "$(dirname "$0")/.." && pwd)
check="qa $release"
. "$top/scripts/lib.sh"
. "$top/scripts/roots.sh"
[ "$(id -u)" -eq 0 ] || fail "roots and chroot need root"
case $release in bookworm | trixie | forky) ;; *) fail "no release $release" ;; esac
dir=$(mkdir -p "$2" && cd "$2" && pwd)
roots=$(mkdir -p "$3" && cd "$3" && pwd)
work=$dir/$release
shift 3
asked="$*"
for name in $asked; do
    case $name in
        lintian | blhc | licensecheck | reprotest | piuparts | autopkgtest | piuparts-upgrade) ;;
        *) fail "no job $name" ;;
    esac
done

# job NAME COMMAND [ARGUMENT...]: runs COMMAND, its output in work/NAME.log,
# says how it went and in what time, and notes a failure in work/failed.
job() {
    name=$1
    shift
    started=$(date +%s)
    result=passed
    "$@" >"$work/$name.log" 2>&1 || result=failed
    [ "$result" = passed ] || echo "$name" >>"$work/failed"
    printf '%s: %-18s %s in %d s (%s)\n' "$check" "$name" "$result" \
        $(($(date +%s) - started)) "$work/$name.log"
    [ "$result" = passed ]
}
skipped() { printf '%s: %-18s skipped: %s\n' "$check" "$1" "$2"; }
# wanted NAME: the job NAME was asked for; says it is skipped if not.
wanted() {
    case " ${asked:-$1} " in
        *" $1 "*) return 0 ;;
        *) skipped "$1" "not asked for"; return 1 ;;
    esac
}

# At the end, or on a signal, the lines beside this shell (beside) are
# ended, each once its job has, and what this shell mounted is unmounted;
# each line does the same for its own mounts.
lines=""
end_all() {
    for line in $lines; do kill "$line" 2>/dev/null || true; done
    wait
    unmount_all
}
trap end_all EXIT
trap 'exit 1' HUP INT TERM
# beside COMMAND [ARGUMENT...]: COMMAND in a line of its own beside this
# shell, with mounts of its own, its process noted in lines.
beside() {
    (
        mounted=""
        lines=""
        trap end_all EXIT
        trap 'exit 1' HUP INT TERM
        "$@"
    ) &
    lines="$lines $!"
}

# The root where the package of a release is built and its build checked,
# root: a clean clone of the committed tree in /root/tavik, the test tools
# marked qa-root installed.
root=$work/root
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb sh -c "cd /root/tavik && $1"
}
# build_in_root RELEASE OUT: the package of RELEASE, built in a new root of
# it (root), its .deb, .changes, .buildinfo and build.log in OUT.
build_in_root() {
    base_tarball "$1" "$roots/$1.qa.tar.gz"
    remove_root "$root"
    mkdir -p "$root" "$roots/$1.qa.archives/partial"
    tar -C "$root" -xzf "$roots/$1.qa.tar.gz"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount_system "$root" "$roots/$1.qa.archives"
    mount_in --bind "$work/fuse" "$root/dev/fuse"
    # Debian 12's fusermount, with which disorderfs is unmounted after the
    # varied build, reads the mounts from /etc/mtab, which a root made by
    # mmdebstrap lacks.
    [ -e "$root/etc/mtab" ] || ln -s ../proc/self/mounts "$root/etc/mtab"
    git clone -q "$top" "$root/root/tavik"
    in_root 'sh scripts/install-deps.sh qa && sh scripts/build_package.sh build'
    rm -rf "$2"
    mkdir -p "$2"
    cp "$root"/root/tavik/build/*.deb "$root"/root/tavik/build/*.changes \
        "$root"/root/tavik/build/*.buildinfo "$root/root/tavik/build/build.log" "$2/"
}

# reprotest: the package built again, with another build path, time zone,
# locale, user and group, umask, file order (disorderfs), number of CPUs,
# environment, home and kernel name, and later time where faketime works;
# its .deb files must be the same bytes as those the package job built,
# reprotest's control build. The logic tests, which the package job ran, are
# not run again: they change no byte.
reproducible() {
    variations=+all,-domain_host
    in_root 'faketime "@0" date +%s | grep -qx 0' || variations="$variations,-time"
    in_root 'id tavik-build >/dev/null 2>&1 || useradd --create-home tavik-build'
    in_root 'rm -rf /root/reprotest-control && mkdir -p /root/reprotest-control/source-root &&
        cp build/tavik*.deb /root/reprotest-control/'
    status=0
    in_root "DEB_BUILD_OPTIONS=nocheck reprotest --verbosity 1 --no-diffoscope --store-dir=/root/reprotest \
        --control-build=/root/reprotest-control --vary=$variations \
        --vary=user_group.available+=tavik-build:tavik-build --min-cpus=2 . '../tavik*.deb' -- null" ||
        status=$?
    # A build that failed may leave its disorderfs mounted in the root.
    for point in $(findmnt -rn -o TARGET | grep "^$root/tmp/reprotest\." || true); do
        umount "$point" || umount -l "$point"
    done
    return $status
}

# piuparts: installed, removed and purged in a new root of the release,
# nothing left behind but debconf's folder of templates being read
# (/var/cache/debconf/tmp.ci), which Debian 13's debconf leaves once any
# package with templates is installed: the game's own dependencies have them.
piuparts_ignored=--ignore=/var/cache/debconf/tmp.ci/
piuparts_of() {
    option=""
    [ "$release" != forky ] || option=--no-check-valid-until
    extra=$(sources_of "$release" | tail -n +2)
    set --
    while IFS= read -r line; do
        [ -z "$line" ] || set -- "$@" --extra-repo="$line"
    done <<EOF
$extra
EOF
    piuparts --tmpdir="$work" -b "$roots/$release.qa.tar.gz" -d "$release" -m "$mirror" \
        $piuparts_ignored $option "$@" "$work"/package/tavik_*.deb
}

# autopkgtest: the tests of debian/tests against the installed package, in
# a new root of the release unpacked from its tarball, which has nothing
# else (autopkgtest-virt-chroot: autopkgtest-virt-unshare would need
# subordinate ids for root in /etc/subuid) but the package lists, which
# mmdebstrap leaves out of the tarball (--apt-upgrade fetches them); the
# packages it downloads are kept with the build root's.
tests_of() {
    testbed=$work/testbed
    remove_root "$testbed"
    mkdir -p "$testbed"
    tar -C "$testbed" -xzf "$roots/$release.qa.tar.gz"
    cp /etc/resolv.conf "$testbed/etc/resolv.conf"
    mount_system "$testbed" "$roots/$release.qa.archives"
    status=0
    autopkgtest --apt-upgrade --output-dir="$work/autopkgtest" "$work"/package/tavik_*.deb \
        "$root/root/tavik/" -- chroot "$testbed" || status=$?
    unmount_all
    remove_root "$testbed"
    return $status
}

# The upgrade from Debian 12's build to Debian 13's: the package of bookworm,
# from a local repository, installed in a new bookworm root, the root
# upgraded to trixie, and this release's package installed over it. Both
# builds have the tree's version: CMake takes no Debian suffix such as
# ~deb12u1 for the game's version.
upgrade_from_bookworm() {
    repo=$work/bookworm-package
    (cd "$repo" && dpkg-scanpackages . >Packages)
    piuparts --tmpdir="$work" -b "$roots/bookworm.qa.tar.gz" -d bookworm -d trixie -m "$mirror" \
        $piuparts_ignored --bindmount="$repo" --extra-repo="deb [trusted=yes] file://$repo ./" \
        "$work"/package/tavik_*.deb
}

# upgrade_line: the Debian 12 build, in a root of its own, beside this
# release's, and then, once this release's package job has ended
# (work/package.ended), the upgrade from it.
upgrade_line() {
    wanted piuparts-upgrade || return 0
    root=$work/bookworm-root
    if job package-bookworm build_in_root bookworm "$work/bookworm-package"; then
        unmount_all
        remove_root "$root"
        until [ -e "$work/package.ended" ]; do sleep 10; done
        if grep -qx package "$work/failed" 2>/dev/null; then
            skipped piuparts-upgrade "no package of $release"
        else
            job piuparts-upgrade upgrade_from_bookworm || true
        fi
    else
        skipped piuparts-upgrade "no package of bookworm"
    fi
}
# build_checks: the jobs that check the build in its own root.
build_checks() {
    ! wanted lintian || job lintian in_root "sh scripts/lintian_check.sh build/tavik_*.changes" || true
    ! wanted blhc || job blhc in_root 'blhc --all --debian --line-numbers build/build.log' || true
    ! wanted licensecheck || job licensecheck in_root 'sh scripts/licence_check.sh .' || true
    ! wanted reprotest || job reprotest reproducible || true
}

rm -rf "$work"
mkdir -p "$work"
# disorderfs, which reprotest runs as its build user, opens /dev/fuse, which
# this host lets only root open: each build root has this node of its own.
mknod -m 666 "$work/fuse" c 10 229
echo "$check: the package of $(git -C "$top" rev-parse --short HEAD) built and checked in new $release roots"
[ "$release" != trixie ] || beside upgrade_line
status=0
job package build_in_root "$release" "$work/package" || status=1
touch "$work/package.ended"
if [ $status -eq 0 ]; then
    ! wanted piuparts || beside job piuparts piuparts_of
    ! wanted autopkgtest || beside job autopkgtest tests_of
    build_checks
else
    for name in lintian blhc licensecheck reprotest piuparts autopkgtest; do
        skipped $name "the package did not build"
    done
fi
wait
lines=""
unmount_all
remove_root "$root"
[ ! -s "$work/failed" ] || fail "failed: $(echo $(cat "$work/failed")); the logs are in $work"
echo "$check: every job passed"
