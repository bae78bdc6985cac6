#!/usr/bin/env bash
# The ABI gate: the installed shared library, with its debug information, against the baselines
# in BASELINES (lib/abi/), one for each inline namespace a release of the SONAME has had, named
# SONAME-NAMESPACE.abi. It fails on any change to a type or a function that programs built
# against a baseline use, and on a C function gone, unless the change comes with what it needs:
#   - a new SONAME: the baselines of another SONAME are not held against the library;
#   - a new inline namespace: the C++ symbols of a namespace the library no longer has may go
#     (a program built against it fails to load, rather than misread a layout), and the new
#     namespace needs a baseline of its own, which --update writes.
#   scripts/abi-check.sh LIBRARY HEADERS BASELINES
#   scripts/abi-check.sh --update LIBRARY HEADERS BASELINES   (writes the current namespace's)
set -euo pipefail
update=false
if [ "${1:-}" = --update ]; then
    update=true
    shift
fi
[ $# -eq 3 ] || { echo "usage: $0 [--update] LIBRARY HEADERS BASELINES" >&2; exit 2; }
library=$1 headers=$2 baselines=$3

soname=$(objdump -p "$library" | awk '$1 == "SONAME" { print $2 }')
# The inline namespaces whose C++ symbols the library exports.
namespaces=$(nm -D -C --defined-only "$library" | grep -o -E 'nadrevo::v[0-9]+::' |
    cut -d: -f3 | sort -u)
[ -n "$soname" ] && [ -n "$namespaces" ] || { echo "$library: no SONAME or no interface" >&2; exit 1; }

# The library's ABI as abidw records it: without paths or lines, and with ids that a type keeps,
# so that a baseline recorded again changes where the ABI does.
abi_of() { # abi_of OUTPUT
    abidw --headers-dir "$headers" --drop-private-types --no-show-locs --no-comp-dir-path \
        --no-corpus-path --type-id-style hash --out-file "$1" "$library"
}

if $update; then
    for namespace in $namespaces; do
        abi_of "$baselines/$soname-$namespace.abi"
        echo "recorded $baselines/$soname-$namespace.abi"
    done
    exit 0
fi

failures=0
fail() {
    echo "ABI: $1" >&2
    failures=$((failures + 1))
}

for namespace in $namespaces; do
    [ -e "$baselines/$soname-$namespace.abi" ] ||
        fail "$soname exports nadrevo::$namespace, which has no baseline: record it with $0 --update"
done

checked=0
for baseline in "$baselines/$soname"-v*.abi; do
    [ -e "$baseline" ] || continue
    checked=$((checked + 1))
    namespace=$(basename "$baseline" .abi)
    namespace=${namespace##*-}
    current=false
    grep -qx "$namespace" <<<"$namespaces" && current=true
    # abidiff's report, its symbols demangled: a line a change, "[D]" for a symbol gone, "[C]"
    # for one whose type changed. Its status is not needed: the report says it all.
    # The library is read whole: told the public headers, abidiff passes over a change reached
    # through a type of the standard library, such as std::optional<Facts>. And the changes it
    # deems harmless count: a member that fits in a struct's padding, as Invalid did in v1's
    # DrawOptions, is harmless to abidiff and misread by every program built before it.
    report=$(abidiff --harmless --no-added-syms "$baseline" "$library" | c++filt) || true
    while IFS= read -r line; do
        case $line in
        *"[C] "*) fail "$(basename "$baseline"): changed: ${line#*\[C\] }" ;;
        *"[D] "*)
            # A C++ symbol of a namespace that is gone is what the new namespace is for.
            [[ $line == *"nadrevo::$namespace::"* ]] && ! $current ||
                fail "$(basename "$baseline"): removed: ${line#*\[D\] }"
            ;;
        esac
    done <<<"$report"
    if [ "$failures" -gt 0 ]; then
        echo "abidiff's report against $(basename "$baseline"):" >&2
        echo "$report" >&2
    fi
done
[ "$checked" -gt 0 ] || fail "no baseline of $soname in $baselines"

[ "$failures" -eq 0 ] || exit 1
echo "ABI: $soname (nadrevo::$(echo $namespaces)) keeps every interface of its $checked baselines"
