#!/usr/bin/env bash
# The Windows zip's dev/ folder as a user of it gets it: installed from the build, the example
# cross-built against its CMake package and run under the build's emulator.
#   WindowsDevFolder.sh BUILD_DIR EXAMPLE_DIR TOOLCHAIN EMULATOR WORK_DIR
set -euo pipefail
build=$1 example=$2 toolchain=$3 emulator=$4 work=$5
rm -rf "$work"
cmake --install "$build" --prefix "$work/zip" --component dev >/dev/null
[ -e "$work/zip/dev/lib/libnadrevo.a" ] || { echo "dev/ holds no static library" >&2; exit 1; }
# A cross build looks for packages only beneath its own root, so the package is named.
cmake -S "$example" -B "$work/example" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DNadrevo_DIR="$work/zip/dev/lib/cmake/Nadrevo" >/dev/null
cmake --build "$work/example" >/dev/null
output=$(printf 'A123456789\r\nA123456788\r\n04595252\r\n' | "$emulator" "$work/example/validate-ids.exe" | tr -d '\r')
[ "$output" = A123456789 ] || { echo "wrong output: $output" >&2; exit 1; }
echo "the example builds against dev/ and runs"
