#!/usr/bin/env bash
# Checks the packages ./package.sh built: the Python wheel in a clean Debian root without the
# library, where it must work with the library it carries, and where a project's pytest run must
# pass once that library is gone; then the programs' files with Debian's validators, every Debian
# package with lintian, and an install into that root, where both programs must start, the Python
# module must work, and the library's example must build, through its CMake package and through
# pkg-config, and its API reference must be there.
#   scripts/check-package.sh DEB... SDIST WHEEL
# Needs root (or sudo) for debootstrap and chroot.
set -euo pipefail
debs=()
for each in "$@"; do
    case $each in
    *.deb) debs+=("$(realpath "$each")") ;;
    *.whl) wheel=$(realpath "$each") ;;
    esac
done
deb=$(printf '%s\n' "${debs[@]}" | grep '/nadrevo_')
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
lintian --fail-on error,warning --display-info "${debs[@]}"

# The library's symbols file lists exactly what the library exports, each symbol under its
# version node: dpkg-gensymbols fails on one missing or one more.
lib_deb=$(printf '%s\n' "${debs[@]}" | grep '/libnadrevo1_')
dpkg-deb -x "$lib_deb" "$work/lib"
dpkg-deb -e "$lib_deb" "$work/lib/DEBIAN"
mkdir -p "$work/symbols/debian"
printf 'Source: nadrevo\n\nPackage: libnadrevo1\nArchitecture: any\n' >"$work/symbols/debian/control"
(cd "$work/symbols" && dpkg-gensymbols -plibnadrevo1 -v"$(dpkg-deb -f "$lib_deb" Version)" \
    -e"$(ls "$work"/lib/usr/lib/*/libnadrevo.so.1.*)" -I"$work/lib/DEBIAN/symbols" -c4 -O/dev/null)

# Only what the package depends on: no recommended packages.
root=$work/root
"${sudo[@]}" debootstrap --variant=minbase bookworm "$root" \
    "${NADREVO_DEBIAN_MIRROR:-http://deb.debian.org/debian}" >/dev/null
"${sudo[@]}" cp "${debs[@]}" "$wheel" "$root/tmp/"
in_root() { "${sudo[@]}" chroot "$root" "$@"; }

# The wheel first, while the system has no libnadrevo: pip installs it into a fresh virtual
# environment (with the system's pytest), where it works with the library it carries.
in_root apt-get install -y -q --no-install-recommends python3-venv python3-pytest >/dev/null
in_root python3 -m venv --system-site-packages /tmp/venv
in_root /tmp/venv/bin/pip install -q --no-index "/tmp/$(basename "$wheel")"
[ "$(in_root /tmp/venv/bin/python -c 'import nadrevo; print(nadrevo.generate(region="B", sex="male", seed=1000000000))')" = \
    "['B131459231']" ]
# It has no masking: a manylinux wheel may not link to libcrypto, and masking says so.
in_root /tmp/venv/bin/python -c 'import nadrevo
try:
    nadrevo.mask(["A123456789"], "0" * 64)
except RuntimeError as error:
    assert "not available" in str(error), error
else:
    raise SystemExit("the wheel masks, without a cipher it may carry")'
# Its pytest plugin loads in every pytest run of the environment: without the library, a project
# that does not use it still passes, warnings made errors or not.
in_root sh -c 'rm /tmp/venv/lib/python3*/site-packages/nadrevo/libnadrevo.so.1 &&
    mkdir /tmp/unrelated && printf "def test_sum():\n    assert 1 + 1 == 2\n" >/tmp/unrelated/test_sum.py &&
    cd /tmp/unrelated && /tmp/venv/bin/python -m pytest -q -p no:cacheprovider &&
    /tmp/venv/bin/python -m pytest -q -p no:cacheprovider -W error'
in_root rm -r /tmp/venv /tmp/unrelated
# The programs alone first: they must bring the library with them.
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" \
    "/tmp/$(basename "$(printf '%s\n' "${debs[@]}" | grep '/libnadrevo1_')")" >/dev/null

in_root /usr/bin/nadrevo-cli --version
[ "$(in_root /usr/bin/nadrevo-cli generate --region 1 --sex male --seed 1000000000)" = B131459231 ]
in_root sh -c '/usr/bin/nadrevo-cli generate --count 1000 | /usr/bin/nadrevo-cli validate >/dev/null'

# The Python module: byte-compiled on install, its pytest plugin and strategies found as a user's
# tests find them, and nothing left once it is removed.
python_deb=/tmp/$(basename "$(printf '%s\n' "${debs[@]}" | grep '/python3-nadrevo_')")
in_root apt-get install -y -q --no-install-recommends "$python_deb" \
    "/tmp/$(basename "$(printf '%s\n' "${debs[@]}" | grep '/libnadrevo1_')")" \
    python3-pytest python3-hypothesis >/dev/null
[ "$(in_root python3 -c 'import nadrevo; print(nadrevo.generate(region="B", sex="male", seed=1000000000))')" = \
    "['B131459231']" ]
[ -d "$root/usr/lib/python3/dist-packages/nadrevo/__pycache__" ]
"${sudo[@]}" cp "$(dirname "$0")/../bindings/python/tests/test_installed.py" "$root/tmp/"
in_root sh -c 'cd /tmp && python3 -m pytest -q -p no:cacheprovider test_installed.py'
in_root apt-get remove -y -q python3-nadrevo >/dev/null
[ ! -e "$root/usr/lib/python3/dist-packages/nadrevo" ]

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

# The library's example, built as a user of libnadrevo-dev would: once with CMake, once with
# pkg-config.
in_root apt-get install -y -q --no-install-recommends \
    "/tmp/$(basename "$(printf '%s\n' "${debs[@]}" | grep '/libnadrevo-dev_')")" \
    g++ cmake make pkgconf >/dev/null
# The API reference came with it, its pages' jQuery that of Debian's libjs-jquery.
in_root test -f /usr/share/doc/libnadrevo-dev/html/index.html
in_root test -f /usr/share/doc/libnadrevo-dev/html/jquery.js
"${sudo[@]}" cp -r "$(dirname "$0")/../examples/validate-ids" "$root/tmp/"
input='A123456789\nA123456788\n04595252\n/U.5+A33\n'
in_root sh -c "cd /tmp/validate-ids && cmake -S . -B build >/dev/null && cmake --build build >/dev/null"
[ "$(in_root sh -c "printf '$input' | /tmp/validate-ids/build/validate-ids")" = \
    A123456789 ]
in_root sh -c 'cd /tmp/validate-ids && c++ -o validate-ids main.cpp $(pkg-config --cflags --libs nadrevo)'
[ "$(in_root sh -c "printf '$input' | /tmp/validate-ids/validate-ids")" = \
    A123456789 ]
echo "The package checks passed: ${debs[*]}"
