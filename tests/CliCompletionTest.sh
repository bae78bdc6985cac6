#!/usr/bin/env bash
# The bash completion of nadrevo-cli: what a partial command, option or value completes to, and
# that its lists are the C interface's tables, as OPTION_TABLES prints them.
#   CliCompletionTest.sh COMPLETION_FILE OPTION_TABLES
set -uo pipefail
source "$1"

failures=0
expect() # expect "WORDS TYPED" "EXPECTED REPLIES"
{
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _nadrevo_cli
    if [ "${COMPREPLY[*]}" != "$2" ]; then
        echo "\"$1\" completes to \"${COMPREPLY[*]}\", expected \"$2\"" >&2
        failures=$((failures + 1))
    fi
}

expect 'nadrevo-cli gen' 'generate'
expect 'nadrevo-cli ' 'generate validate decode complete person company check mask regions kinds --lang --help --version'
expect 'nadrevo-cli --v' '--version'
expect 'nadrevo-cli generate --fo' '--format'
expect 'nadrevo-cli generate --s' '--sex --seed'
expect 'nadrevo-cli generate --format ' 'text csv jsonl xlsx'
expect 'nadrevo-cli decode --format j' 'jsonl'
expect 'nadrevo-cli decode --format ' 'text jsonl'
expect 'nadrevo-cli generate --sex f' 'female'
expect 'nadrevo-cli generate --region a' 'all any'
expect 'nadrevo-cli generate --kind res' 'resident resident-old'
expect 'nadrevo-cli validate --kind b' 'business'
expect 'nadrevo-cli generate --category h' 'hong-kong-macao'
expect 'nadrevo-cli generate --c' '--category --count'
expect 'nadrevo-cli validate --format ' 'text jsonl'
expect 'nadrevo-cli kinds --' '--lang --help'
expect 'nadrevo-cli generate --count ' ''
expect 'nadrevo-cli validate A1234' ''
expect 'nadrevo-cli validate --' '--kind --clean --rule --format --lang --help'
expect 'nadrevo-cli validate --rule ' 'current legacy both'
expect 'nadrevo-cli --lang ' 'en zh-TW'
expect 'nadrevo-cli regions --' '--lang --help'
expect 'nadrevo-cli generate --invalid c' 'check-digit character'
expect 'nadrevo-cli complete A1234' ''
expect 'nadrevo-cli complete --' '--kind --rule --lang --help'
# Once the kind is chosen, only the options it takes.
expect 'nadrevo-cli generate --kind business --' '--kind --rule --count --seed --unique --invalid --format --bom --lang --help'
expect 'nadrevo-cli generate --kind business --s' '--seed'
expect 'nadrevo-cli generate --count 3 --kind resident --c' '--category --count'
expect 'nadrevo-cli generate --kind national --' '--kind --region --sex --count --seed --unique --invalid --format --bom --lang --help'
expect 'nadrevo-cli generate --kind certificate --r' ''
expect 'nadrevo-cli generate --kind mobile-barcode --format ' 'text csv jsonl xlsx'
expect 'nadrevo-cli person --' '--kind --region --sex --category --born --age --as-of --address --count --seed --unique --format --bom --lang --help'
expect 'nadrevo-cli person --kind national --' '--kind --region --sex --born --age --as-of --address --count --seed --unique --format --bom --lang --help'
expect 'nadrevo-cli person --kind ' 'national resident'
expect 'nadrevo-cli person --address ' 'registered anywhere'
expect 'nadrevo-cli person --format ' 'text csv jsonl xlsx'
expect 'nadrevo-cli company --' '--rule --count --seed --unique --format --bom --lang --help'
expect 'nadrevo-cli company --rule current' 'current current-only'
expect 'nadrevo-cli check --format ' 'text jsonl'
expect 'nadrevo-cli mask --k' '--key-file --kind --keep'
expect 'nadrevo-cli mask --format ' 'text csv jsonl'
expect 'nadrevo-cli mask --keep ' 'facts kind'
expect 'nadrevo-cli mask --field ' ''

# Every list of values and of a kind's options is the library's.
tables=$("$2") || exit 1
[ -n "$tables" ] || exit 1
while read -r table name values; do
    name=${name%:}
    case $table:$name in
    option:kind) expect 'nadrevo-cli generate --kind ' "$values" ;;
    option:kinds)
        expect 'nadrevo-cli validate --kind ' "$values"
        expect 'nadrevo-cli complete --kind ' "$values"
        ;;
    option:region | option:sex | option:category | option:invalid)
        expect "nadrevo-cli generate --$name " "$values"
        ;;
    rule:*)
        expect "nadrevo-cli $name --rule " "$values"
        # A company's number is drawn as generate draws a business number.
        [ "$name" = generate ] && expect "nadrevo-cli company --rule " "$values"
        ;;
    kind:*)
        expect "nadrevo-cli generate --kind $name --" \
            "--kind${values:+ --${values// / --}} --count --seed --unique --invalid --format --bom --lang --help"
        ;;
    invalid:*) expect "nadrevo-cli generate --kind $name --invalid " "$values" ;;
    esac
done <<<"$tables"

[ $failures -eq 0 ] && echo "completion: all cases pass"
exit $((failures > 0))
