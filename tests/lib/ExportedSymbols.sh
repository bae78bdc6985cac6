#!/usr/bin/env bash
# The library defines its interface and nothing else, shared or static: every symbol it gives
# others is of a versioned namespace nadrevo::vN or a function of the C interface, and each
# function the C header declares is there, under the version node NADREVO_1 in the shared one.
# The static library may also hold the standard library's templates as instantiated for it,
# which are weak and merge with a program's own (a function template's name may start with its
# return type, and clang adds its own helper for ending on an exception), and, built with
# AddressSanitizer, the markers it gives each global.
#   ExportedSymbols.sh C_HEADER LIBRARY...
set -euo pipefail
header=$1
shift
declared=$(grep -o 'nadrevo_[a-z_]*(' "$header" | tr -d '(' | sort -u)
for library in "$@"; do
    case $library in
    *.a) listing=$(nm -C --defined-only --extern-only "$library" | grep -E '^[0-9a-f]+ ') ;;
    *) listing=$(nm -D -C --defined-only "$library") ;;
    esac
    # type and name, a line each, without the version node
    symbols=$(cut -d' ' -f2- <<<"$listing" | sed 's/@.*$//')
    # The version node's own symbol, NADREVO_1, is of the interface too.
    others=$(grep -v -E '^(. (nadrevo::v[0-9]+::|nadrevo_)|A NADREVO_[0-9]+$)' <<<"$symbols" |
        grep -v -E '^[VWuvw] ((.* )?(std::|__gnu_cxx::|DW\.ref\.|(typeinfo|typeinfo name|vtable) for std::)|__clang_call_terminate$)' |
        grep -v -E '^. __odr_asan\.' || true)
    [ -z "$others" ] || { printf '%s defines beside the interface:\n%s\n' "$library" "$others" >&2; exit 1; }
    # In the shared library every C function is under the version node NADREVO_1.
    unversioned=$(grep -E '^. nadrevo_' <<<"$(cut -d' ' -f2- <<<"$listing")" | grep -v '@@NADREVO_1$' || true)
    [[ $library == *.a || -z $unversioned ]] ||
        { printf '%s has C functions outside NADREVO_1:\n%s\n' "$library" "$unversioned" >&2; exit 1; }
    missing=$(comm -23 <(echo "$declared") <(grep -o -E '^. nadrevo_[a-z_]*$' <<<"$symbols" | cut -c3- | sort -u))
    [ -z "$missing" ] || { printf '%s lacks functions the header declares:\n%s\n' "$library" "$missing" >&2; exit 1; }
    echo "$library: $(wc -l <<<"$symbols") symbols, all of the interface; the C header's $(wc -l <<<"$declared") functions among them"
done
