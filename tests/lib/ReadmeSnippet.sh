#!/usr/bin/env bash
# The README's C++ snippet, the indented block after "One header has it all:", compiles as the
# C++17 it claims, and as C++20, against the library's headers.
#   ReadmeSnippet.sh README COMPILER INCLUDE GENERATED_INCLUDE WORK_DIR
set -euo pipefail
readme=$1 compiler=$2 include=$3 generated=$4 work=$5
mkdir -p "$work"
snippet=$(awk '/^One header has it all:/ {found=1; next}
               found && /^    / {print substr($0, 5); started=1; next}
               found && started && !/^$/ {exit}
               found && started {print}' "$readme")
[ -n "$snippet" ] || { echo "no snippet found in $readme" >&2; exit 1; }
{
    grep '^#include' <<<"$snippet"
    echo 'int main() {'
    grep -v '^#include' <<<"$snippet"
    echo '}'
} >"$work/snippet.cpp"
for standard in c++17 c++20; do
    "$compiler" -std=$standard -fsyntax-only -Wall -Wextra -Wpedantic -Werror -Wno-unused-variable -Wno-unused-but-set-variable -I"$include" -I"$generated" \
        "$work/snippet.cpp"
done
echo "the README's snippet compiles as C++17 and C++20"
