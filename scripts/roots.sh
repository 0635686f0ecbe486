# What the scripts that work in roots of Debian releases share; sourced, not
# run, with `.`, after scripts/lib.sh.

# The Debian mirror and its security archive, as apt is configured here.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Created-By: Packages' |
    head -n1)
mirror=${mirror%/}
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
security=$(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian-Security' \
    'Created-By: Packages' | head -n1)
security=${security%/}
[ -n "$security" ] || security=http://deb.debian.org/debian-security

# The lines of sources.list of RELEASE: a stable release with its updates and
# security fixes, testing (forky) alone.
sources_of() {
    echo "deb $mirror $1 main"
    case $1 in
        forky) ;;
        *)
            echo "deb $mirror $1-updates main"
            echo "deb $security $1-security main"
            ;;
    esac
}

# apt's options for RELEASE: the mirror serves testing as a snapshot whose
# Release file is past its Valid-Until date.
valid_until_option() {
    [ "$1" != forky ] || echo 'Acquire::Check-Valid-Until "false"'
}

# base_tarball RELEASE FILE: a minimal root of RELEASE (mmdebstrap's
# minbase), made once into the tarball FILE, its log beside it. Its apt, and
# that of every root made from it, tries a failed download three times more.
base_tarball() {
    [ -f "$2" ] && return
    option=$(valid_until_option "$1")
    sources_of "$1" |
        mmdebstrap --variant=minbase --aptopt='Acquire::Retries "3"' ${option:+--aptopt="$option"} \
            "$1" "$2.new.tar.gz" - >"$2.log" 2>&1 ||
        { tail -n 20 "$2.log" >&2; fail "mmdebstrap of $1 failed"; }
    mv "$2.new.tar.gz" "$2"
}

# Mounts in roots, noted in mounted, last first; unmount_all unmounts them.
mounted=""
unmount_all() {
    for point in $mounted; do
        umount "$point" 2>/dev/null || umount -l "$point" || true
    done
    mounted=""
}
# mount_in ARGUMENT... MOUNTPOINT: nothing mounted under it afterwards
# reaches the host's own mounts, even where the host shares its mounts.
mount_in() {
    mount "$@"
    eval "point=\${$#}"
    mounted="$point $mounted"
    mount --make-rslave "$point"
}
# mount_system ROOT [ARCHIVES]: proc, sys, dev, dev/pts and dev/shm into
# ROOT, and the folder ARCHIVES, where given, as its apt's cache of
# downloaded packages, kept for the next root.
mount_system() {
    mount_in -t proc proc "$1/proc"
    mount_in -t sysfs sys "$1/sys"
    mount_in --bind /dev "$1/dev"
    mount_in --bind /dev/pts "$1/dev/pts"
    mount_in -t tmpfs -o mode=1777 shm "$1/dev/shm"
    [ -z "${2:-}" ] || mount_in --bind "$2" "$1/var/cache/apt/archives"
}
# remove_root ROOT: a root that is still mounted (a run that was killed) is
# never removed.
remove_root() {
    if [ -d "$1" ]; then
        findmnt -rn -o TARGET | grep -q "^$1/" && fail "$1 still has mounts"
        rm -rf "$1"
    fi
}
