#!/usr/bin/env bash
# libnadrevo inside another project, as FetchContent or add_subdirectory puts it: the project's
# own libraries stay as it builds them, and of ours only the library is built. Alone with no
# build type, it is built optimized.
#   InsideAnotherProject.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
mkdir -p "$work/parent"
fail() { echo "$*" >&2; exit 1; }

cat >"$work/parent/CMakeLists.txt" <<EOT
cmake_minimum_required(VERSION 3.25)
project(parent LANGUAGES C CXX)
include(FetchContent)
FetchContent_Declare(nadrevo SOURCE_DIR "$source")
FetchContent_MakeAvailable(nadrevo)
add_library(own own.c)
add_executable(user user.c)
target_link_libraries(user PRIVATE own Nadrevo::nadrevo)
EOT
echo 'int own(void) { return 0; }' >"$work/parent/own.c"
printf '#include <nadrevo/nadrevo_c.h>\n#include <stdio.h>\nint own(void);\nint main(void) { puts(nadrevo_version()); return own(); }\n' \
    >"$work/parent/user.c"
cmake -S "$work/parent" -B "$work/parent-build" -G Ninja >/dev/null
cmake --build "$work/parent-build" >/dev/null
[ -e "$work/parent-build/libown.a" ] || fail "the parent's own library is no longer static"
targets=$(cmake --build "$work/parent-build" --target help)
for target in nadrevo-cli library_tests generation_bench id_line_fuzz; do
    ! grep -q "^$target:" <<<"$targets" || fail "the parent project builds our $target"
done
"$work/parent-build/user" >/dev/null || fail "the parent's program does not run"

cmake -S "$source" -B "$work/alone" -G Ninja -DNADREVO_PROGRAMS=OFF -DBUILD_TESTING=OFF >/dev/null
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$work/alone/CMakeCache.txt" ||
    fail "built alone with no build type, the library is not built Release"
echo "inside another project only the library is built, and the parent's settings hold"
