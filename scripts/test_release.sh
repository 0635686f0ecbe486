#!/bin/sh
# Runs `make test` as a new player of another Debian release would: in a new
# minimal root of that release (debootstrap's minbase with git and make), on
# a clean clone of this repository's committed HEAD. The root is made once
# and kept as a tarball in DIR; each run unpacks it anew, mounts what the
# tests need (proc, sys, dev, dev/pts, dev/shm), and unmounts it all however
# the run ends. Downloaded packages are kept in DIR too, so that a second run
# installs the same packages without fetching them again.
# With DESKTOP (gnome or kde), the root is a player's desktop machine first:
# that desktop's own Debian metapackage (gnome-core, kde-plasma-desktop) is
# installed with its Recommends, as Debian's installer installs it, before
# `make test` installs what it needs on top.
# Usage: test_release.sh RELEASE DIR [DESKTOP]   (as root; RELEASE bookworm, trixie or forky)
set -eu
release=$1
dir=$(mkdir -p "$2" && cd "$2" && pwd)
desktop=${3:-}
case $desktop in
    "") metapackage="" ;;
    gnome) metapackage=gnome-core ;;
    kde) metapackage=kde-plasma-desktop ;;
    *) echo "test-release: no desktop $desktop (gnome or kde)" >&2; exit 2 ;;
esac
top=$(cd "$(dirname "$0")/.." && pwd)
check=test-release
. "$top/scripts/lib.sh"
. "$top/scripts/roots.sh"
[ "$(id -u)" -eq 0 ] || fail "debootstrap and chroot need root"

tarball=$dir/$release.tar.gz
root=$dir/$release.root
archives=$dir/$release.archives
trap unmount_all EXIT
trap 'exit 1' HUP INT TERM

make_tarball() {
    case "$release" in
        forky) script=/usr/share/debootstrap/scripts/sid ;;
        *) script=/usr/share/debootstrap/scripts/$release ;;
    esac
    [ -f "$script" ] || fail "debootstrap knows no release $release"
    remove_root "$root"
    debootstrap --variant=minbase --include=git,make,ca-certificates \
        "$release" "$root" "$mirror" "$script" >"$dir/$release.debootstrap.log" 2>&1 ||
        { tail -n 20 "$dir/$release.debootstrap.log" >&2; fail "debootstrap of $release failed"; }
    # A stable release with its updates and security fixes; testing alone,
    # its snapshot's Release file read past its Valid-Until date.
    sources_of "$release" | tail -n +2 >>"$root/etc/apt/sources.list"
    option=$(valid_until_option "$release")
    [ -z "$option" ] || echo "$option;" >"$root/etc/apt/apt.conf.d/10snapshot"
    tar -C "$root" -czf "$tarball.new" .
    mv "$tarball.new" "$tarball"
    rm -rf "$root"
}

[ -f "$tarball" ] || make_tarball
remove_root "$root"
mkdir -p "$root" "$archives/partial"
tar -C "$root" -xzf "$tarball"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_system "$root" "$archives"

git clone -q "$top" "$root/root/tavik"
commit=$(git -C "$root/root/tavik" rev-parse --short HEAD)
packages() { chroot "$root" dpkg-query -W -f '${Status}\n' | grep -c 'install ok installed'; }
before=$(packages)
echo "$check: make test of $commit in a new $release root ($before packages)${metapackage:+, with $metapackage}"
started=$(date +%s)
status=0
# in_root COMMAND [PREFIX...]: COMMAND in the root's clone, chroot run by
# PREFIX when it is given.
in_root() {
    command=$1
    shift
    "$@" chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb sh -c "cd /root/tavik && $command"
}
# The packages are installed from the mirror first; the tests then run in a
# network namespace of their own, with only a loopback device: X servers'
# abstract sockets belong to the network namespace, so the root's displays
# and the host's (another suite's) can never be taken for each other.
# No service of the desktop starts in the root while its packages install.
if [ -n "$metapackage" ]; then
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    in_root "apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $metapackage >/root/desktop.log 2>&1" ||
        { tail -n 20 "$root/root/desktop.log" >&2; fail "$metapackage did not install in $release"; }
    rm -f "$root/usr/sbin/policy-rc.d"
    echo "$check: $metapackage installed: $(packages) packages"
fi
in_root 'sh scripts/install-deps.sh test' || status=$?
if [ $status -eq 0 ]; then
    in_root 'make test' unshare --net sh -c 'ip link set lo up && exec "$@"' sh || status=$?
fi
seconds=$(($(date +%s) - started))
after=$(packages)
unmount_all
result=passed
[ $status -eq 0 ] || result="failed (exit code $status)"
echo "$check: make test $result in $release after $((seconds / 60)) min $((seconds % 60)) s; $after packages installed ($((after - before)) by make test)"
[ $status -eq 0 ] || exit 1
remove_root "$root"
