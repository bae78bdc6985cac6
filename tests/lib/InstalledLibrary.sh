#!/usr/bin/env bash
# libnadrevo as another program gets it: the build installed with cmake --install into a prefix
# of its own, and the library alone built static and installed into another; the example built
# against each through the CMake package and through pkg-config, and run. The installed
# nadrevo-cli must find its library by itself. The C example, a project of C alone, and the
# programs of examples/jobs, one for each job, are built against each through the CMake package
# too, the jobs' output held to jobs.expected.
#   InstalledLibrary.sh BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
build=$1 source=$2 work=$3
example=$source/examples/validate-ids
c_example=$source/examples/c-interface
jobs=$source/examples/jobs
rm -rf "$work"
unset LD_LIBRARY_PATH

input=$'A123456789\nA123456788\n04595252\nnot a number\n/U.5+A33\n'
expected=A123456789
fail() { echo "$*" >&2; exit 1; }

# Each job's program run on the numbers of jobs.expected, with what it prints and how it ends.
run_jobs() { # run_jobs DIR
    local line
    while IFS= read -r line; do
        [[ $line == '$ '* ]] || continue
        echo "$line"
        local words=(${line#'$ '})
        words=("${words[@]//<ESC>/$'\e'}")
        "$1/${words[0]}" "${words[@]:1}" || echo "exit $?"
    done <"$source/tests/lib/jobs.expected"
}

# Builds and runs the example against the library installed in PREFIX; pkg-config flags extra.
example_against() {
    local prefix=$1 name=$2
    shift 2
    cmake -S "$example" -B "$work/$name-cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$work/$name-cmake" >/dev/null
    [ "$(LD_LIBRARY_PATH=$prefix/lib "$work/$name-cmake/validate-ids" <<<"$input")" = "$expected" ] ||
        fail "$name, CMake: wrong output"
    export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
    c++ -o "$work/$name-pkg-config" "$example/main.cpp" $(pkg-config --cflags --libs "$@" nadrevo)
    [ "$(LD_LIBRARY_PATH=$prefix/lib "$work/$name-pkg-config" <<<"$input")" = "$expected" ] ||
        fail "$name, pkg-config: wrong output"
    # No -std of ours in a user's build.
    ! pkg-config --cflags nadrevo | grep -q -- -std || fail "$name: the .pc file sets -std"
    cmake -S "$c_example" -B "$work/$name-c" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$work/$name-c" >/dev/null || fail "$name: a C program does not build"
    [ "$(LD_LIBRARY_PATH=$prefix/lib "$work/$name-c/check-national" <<<$'A123456789\nA123456788')" = \
        $'A123456789\nA123456788: check digit 8 should be 9' ] || fail "$name, C: wrong output"
    cmake -S "$jobs" -B "$work/$name-jobs" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$work/$name-jobs" >/dev/null || fail "$name: the jobs' programs do not build"
    LD_LIBRARY_PATH=$prefix/lib run_jobs "$work/$name-jobs" >"$work/$name-jobs.out"
    diff -u "$source/tests/lib/jobs.expected" "$work/$name-jobs.out" >&2 ||
        fail "$name: the jobs' programs print what they should not"
}

shared=$work/shared
for component in app lib dev; do
    cmake --install "$build" --prefix "$shared" --component $component >/dev/null
done
if [ -e "$build/cli/nadrevo-cli" ]; then
    [ "$("$shared/bin/nadrevo-cli" generate --region 1 --sex male --seed 1000000000)" = B131459231 ] ||
        fail "the installed nadrevo-cli does not run"
fi
example_against "$shared" shared

# A program built with the old std::string ABI reads results right, since they hold no string,
# and a call that returns one fails to link rather than be misread.
flags=$(PKG_CONFIG_PATH=$shared/lib/pkgconfig pkg-config --cflags --libs nadrevo)
c++ -D_GLIBCXX_USE_CXX11_ABI=0 -o "$work/old-abi" "$example/main.cpp" $flags
[ "$(LD_LIBRARY_PATH=$shared/lib "$work/old-abi" <<<"$input")" = "$expected" ] ||
    fail "old string ABI: wrong output"
printf '#include <nadrevo/nadrevo.h>\nint main() { return int(nadrevo::Validate("A1").Message().size()); }\n' \
    >"$work/message.cpp"
! c++ -D_GLIBCXX_USE_CXX11_ABI=0 -o "$work/message" "$work/message.cpp" $flags 2>/dev/null ||
    fail "old string ABI: a string returned across it linked"
c++ -o "$work/message" "$work/message.cpp" $flags || fail "the message does not link at all"

static=$work/static
cmake -S "$source" -B "$work/static-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNADREVO_PROGRAMS=OFF -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/static-build" >/dev/null
cmake --install "$work/static-build" --prefix "$static" >/dev/null
[ -e "$static/lib/libnadrevo.a" ] && ! ls "$static"/lib/libnadrevo.so* >/dev/null 2>&1 ||
    fail "the static build installed no static library alone"
example_against "$static" static --static
for program in "$work/static-cmake/validate-ids" "$work/static-pkg-config"; do
    ! readelf -d "$program" | grep -q 'libnadrevo' || fail "$program needs a shared libnadrevo"
done
echo "the installed library builds and runs the example, shared and static, both ways"
