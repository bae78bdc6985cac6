#!/usr/bin/env bash
# The shared library exports its interface and nothing else: every symbol it defines for others
# is of the nadrevo namespace or a function of the C interface, and each function the C header
# declares is there.
#   ExportedSymbols.sh LIBRARY C_HEADER
set -euo pipefail
library=$1 header=$2
symbols=$(nm -D --defined-only -C "$library" | cut -d' ' -f3-)
others=$(grep -v -e '^nadrevo::' -e '^nadrevo_' <<<"$symbols" || true)
[ -z "$others" ] || { printf 'exported beside the interface:\n%s\n' "$others" >&2; exit 1; }
declared=$(grep -o 'nadrevo_[a-z_]*(' "$header" | tr -d '(' | sort -u)
missing=$(comm -23 <(echo "$declared") <(grep '^nadrevo_' <<<"$symbols" | sort -u))
[ -z "$missing" ] || { printf 'declared but not exported:\n%s\n' "$missing" >&2; exit 1; }
echo "$(wc -l <<<"$symbols") symbols, all of the interface; the C header's $(wc -l <<<"$declared") functions among them"
