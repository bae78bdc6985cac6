#!/usr/bin/env bash
# libnadrevo as another program gets it: installed with cmake --install into a prefix of its own,
# then the example built against it twice, through the CMake package and through pkg-config, and
# run.
#   InstalledLibrary.sh BUILD_DIR EXAMPLE_DIR WORK_DIR
set -euo pipefail
build=$1 example=$2 work=$3
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" --component lib >/dev/null
cmake --install "$build" --prefix "$work/prefix" --component dev >/dev/null

input=$'A123456789\nA123456788\n04595252\nnot a number\n/U.5+A33\n'
expected=$'A123456789\n04595252\n/U.5+A33'
export LD_LIBRARY_PATH=$(dirname "$(find "$work/prefix" -name 'libnadrevo.so.1')")

cmake -S "$example" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
[ "$("$work/cmake/validate-ids" <<<"$input")" = "$expected" ] || { echo "CMake build: wrong output" >&2; exit 1; }

export PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name nadrevo.pc)")
c++ -o "$work/validate-ids" "$example/main.cpp" $(pkg-config --cflags --libs nadrevo)
[ "$("$work/validate-ids" <<<"$input")" = "$expected" ] || { echo "pkg-config build: wrong output" >&2; exit 1; }
echo "the installed library builds and runs the example both ways"
