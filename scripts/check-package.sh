#!/usr/bin/env bash
# Checks the Debian package ./package.sh built: its files with Debian's validators, the package
# with lintian, then an install into a clean Debian root, where both programs must start.
#   scripts/check-package.sh DEB
# Needs root (or sudo) for debootstrap and chroot.
set -euo pipefail
deb=$(realpath "$1")
work=$(dirname "$deb")/check
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

"${sudo[@]}" rm -rf "$work"
mkdir -p "$work"
dpkg-deb -x "$deb" "$work/files"
desktop-file-validate "$work/files/usr/share/applications/nadrevo.desktop"
appstreamcli validate --no-net --pedantic \
    "$work/files/usr/share/metainfo/org.nadrevo.nadrevo.metainfo.xml"
for page in "$work"/files/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page: $warnings" >&2; exit 1; }
done
lintian --fail-on error,warning --display-info "$deb"

# Only what the package depends on: no recommended packages.
root=$work/root
"${sudo[@]}" debootstrap --variant=minbase bookworm "$root" \
    "${NADREVO_DEBIAN_MIRROR:-http://deb.debian.org/debian}" >/dev/null
"${sudo[@]}" cp "$deb" "$root/tmp/"
in_root() { "${sudo[@]}" chroot "$root" "$@"; }
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" >/dev/null

in_root /usr/bin/nadrevo-cli --version
[ "$(in_root /usr/bin/nadrevo-cli generate --region 1 --sex male --seed 1000000000)" = B131459231 ]
in_root sh -c '/usr/bin/nadrevo-cli generate --count 1000 | /usr/bin/nadrevo-cli validate >/dev/null'

# The window program runs until it is closed: it must still be running after a few seconds.
still_running_after_start() {
    "${sudo[@]}" chroot "$root" env "$@" /usr/bin/nadrevo &
    local pid=$!
    sleep 3
    kill -0 "$pid" || { echo "nadrevo did not keep running with $*" >&2; return 1; }
    kill "$pid"
    wait "$pid" || true
}
still_running_after_start QT_QPA_PLATFORM=offscreen
# And on an X display, with the xcb platform the desktop uses.
in_root apt-get install -y -q --no-install-recommends xvfb >/dev/null
in_root sh -c 'Xvfb :42 >/dev/null 2>&1 & echo $! > /tmp/xvfb.pid'
sleep 1
still_running_after_start DISPLAY=:42
in_root sh -c 'kill $(cat /tmp/xvfb.pid)'
echo "The package checks passed: $deb"
