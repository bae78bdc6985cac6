#!/usr/bin/env bash
# The sources as the project formats them, and the library as clang-tidy judges it. CI runs both.
#   scripts/lint.sh format       clang-format, black and prettier check every source, changing none
#   scripts/lint.sh tidy BUILD   clang-tidy (.clang-tidy) over the library, with the compile
#                                commands of the build in BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

case ${1:-} in
format)
    nadrevo_install_packages "${NADREVO_LINT_PACKAGES[@]}"
    git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format --dry-run -Werror
    # One configuration for every Python file: the module's.
    git ls-files -z '*.py' | xargs -0 black --quiet --check --config bindings/python/pyproject.toml
    # The page's pinned tools, prettier among them.
    command -v node >/dev/null && command -v npm >/dev/null || nadrevo_install_packages nodejs npm
    [ -x web/node_modules/.bin/prettier ] ||
        (cd web && npm ci --no-audit --no-fund --loglevel=error) >&2
    web/node_modules/.bin/prettier --check --log-level warn \
        'bindings/js/**/*.{js,cjs,mjs,ts,json}' 'web/**/*.{js,mjs,css,html,json}'
    echo "formatted: C and C++ (clang-format), Python (black), JavaScript and the page (prettier)"
    ;;
tidy)
    build=${2:?usage: scripts/lint.sh tidy BUILD}
    nadrevo_install_packages "${NADREVO_LINT_PACKAGES[@]}"
    [ -e "$build/compile_commands.json" ] || { echo "$build has no compile_commands.json" >&2; exit 1; }
    # GCC's own warning flags in the commands mean nothing to clang, and its -fno-gnu-unique
    # is an error to it: the commands are read from a copy without it.
    commands=$(mktemp -d)
    trap 'rm -rf "$commands"' EXIT
    sed 's/ -fno-gnu-unique//g' "$build/compile_commands.json" >"$commands/compile_commands.json"
    # The library's sources this build compiles: a source it leaves out, such as the stand-in for
    # a cipher where the system has one, has no command to be read with.
    git ls-files -z 'generation/*.cpp' 'validation/*.cpp' 'lib/*.cpp' |
        while IFS= read -r -d '' source; do
            grep -q -F "\"file\": \"$PWD/$source\"" "$commands/compile_commands.json" &&
                printf '%s\0' "$source"
        done |
        xargs -0 -P "$(nproc)" -n 1 clang-tidy -p "$commands" --quiet \
            --extra-arg=-Wno-unknown-warning-option 2>/dev/null
    echo "clang-tidy: the library is clean"
    ;;
*)
    echo "usage: scripts/lint.sh format | tidy BUILD" >&2
    exit 2
    ;;
esac
