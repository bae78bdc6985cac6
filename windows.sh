#!/usr/bin/env bash
# Builds the 32-bit Windows programs with Debian's cross compiler and prints the paths of the
# zip and the installer that hold them. "./windows.sh test" runs the Windows tests under Wine as
# well.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

mode=${1:-build}
case $mode in
build | test) ;;
*)
    echo "usage: ./windows.sh [test]" >&2
    exit 2
    ;;
esac

nadrevo_install_packages "${NADREVO_WINDOWS_PACKAGES[@]}"
if [ "$mode" = test ]; then
    nadrevo_install_packages
    nadrevo_install_wine
fi

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-i686.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh" "${@:2}" >/dev/null
cmake --build build-windows >&2

if [ "$mode" = test ]; then
    # The Linux nadrevo-cli, which the Windows one is held against.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build --target nadrevo-cli >&2
    # The window tests move the pointer and the focus: they get a display of their own. A
    # program that Wine leaves hanging fails within minutes, not at ctest's default of 25.
    scripts/with-desktop.sh bash -c 'source scripts/setup.sh && nadrevo_wine_prefix &&
        ctest --test-dir build-windows --output-on-failure --timeout 600 -j "$(nproc)"' >&2
fi

(cd build-windows && cpack -G ZIP >/dev/null)
echo "build-windows/nadrevo-1.21-win32.zip"
echo "build-windows/nadrevo-1.21-win32.msi"
