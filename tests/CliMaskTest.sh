#!/usr/bin/env bash
# nadrevo-cli mask end to end: 100,000 unique national numbers in a CSV with other columns, each
# stand-in valid with its letter and sex, none twice, the other columns byte for byte, and the
# file back byte for byte; the same stand-ins in text and JSON lines; another key, others; keys
# refused without a word of their content.
#   CliMaskTest.sh NADREVO_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "broken: $*" >&2; failures=$((failures + 1)); }

"$cli" mask --new-key >k
"$cli" mask --new-key >other
[ "$(wc -c <k)" = 65 ] && ! cmp -s k other || fail "two new 64-digit keys"

"$cli" generate --count 100000 --unique --region all --seed 5 >numbers
awk 'BEGIN { print "id,\"name, quoted\",number,note\r" }
     { printf "%d,\"Person %d, Jr.\",%s,\"say \"\"%d\"\"\"\r\n", NR, NR, $0, NR }' numbers >people.csv
"$cli" mask --key-file k --field number <people.csv >masked.csv
others() { cut -d, -f1-3,5- "$1"; }
cmp -s <(others people.csv) <(others masked.csv) || fail "the other columns as they were"
tail -n +2 masked.csv | cut -d, -f4 >standins
"$cli" validate --kind national <standins >/dev/null || fail "every stand-in valid"
[ "$(sort -u standins | wc -l)" = 100000 ] || fail "no two stand-ins alike"
cmp -s <(cut -c1-2 numbers) <(cut -c1-2 standins) || fail "each letter and sex kept"
[ "$(paste -d' ' numbers standins | awk '$1 == $2' | wc -l)" -lt 10 ] || fail "numbers changed"
NADREVO_MASK_KEY_FILE=k "$cli" mask --reverse --field number --format csv <masked.csv |
    cmp -s - people.csv || fail "the CSV back byte for byte"

# The same key gives the same stand-ins in text and JSON lines; another key others.
head -3 numbers | awk '{ printf "{\"number\": \"%s\"}\n", $0 }' >three.jsonl
"$cli" mask --key-file k --format jsonl --field number <three.jsonl | cut -d'"' -f4 >from-json
cmp -s from-json <(head -3 standins) || fail "JSON lines give the CSV's stand-ins"
printf '編號%s，另%s。\n' "$(sed -n 1p numbers)" "$(sed -n 2p numbers)" >text
"$cli" mask --key-file k <text >masked-text
[ "$(cat masked-text)" = "編號$(sed -n 1p standins)，另$(sed -n 2p standins)。" ] ||
    fail "text gives the CSV's stand-ins, in place"
"$cli" mask --key-file other <text | cmp -s - masked-text && fail "another key, other stand-ins"

# No key, or a file that holds none: refused, the file's content never shown.
printf 'secret-words-not-a-key\n' >bad
for key in "" "--key-file bad" "--key-file missing"; do
    # shellcheck disable=SC2086
    if env -u NADREVO_MASK_KEY_FILE "$cli" mask $key <text >out 2>err; then
        fail "mask $key refused"
    fi
    [ ! -s out ] && ! grep -q secret err || fail "mask $key: nothing of the key shown"
done

[ $failures -eq 0 ] && echo "mask: all cases pass"
exit $((failures > 0))
