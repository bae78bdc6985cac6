#!/usr/bin/env bash
# The manual page of nadrevo-cli names the values of each option, and the kinds, as the C
# interface's tables list them (OPTION_TABLES prints them): every value in the option's first
# paragraph, generate's, and no value the option does not take in any of them.
#   CliManPageTest.sh MANUAL_PAGE OPTION_TABLES
set -uo pipefail

failures=0
fail()
{
    echo "$1" >&2
    failures=$((failures + 1))
}

# The words in bold, one a line, of each paragraph of the page that opens with the option, each
# paragraph's after a line "--"; for KINDS, of that section.
page=$1
tables=$("$2") || exit 1
[ -n "$tables" ] || exit 1
while read -r table name values; do
    name=${name%:}
    case $table:$name in
    option:kind) option=KINDS ;;
    option:region | option:sex | option:category | option:rule | option:invalid) option=$name ;;
    *) continue ;;
    esac
    words=$(awk -v option="$option" '
        /^\.SH/ || (option != "KINDS" && /^\.(TP|RE|PP|RS)/) { inside = 0 }
        option == "KINDS" && /^\.SH KINDS/ { inside = 1; print "--"; next }
        option != "KINDS" && index($0, ".BI \\-\\-" option " ") == 1 { inside = 1; print "--"; next }
        inside && /^\.BR? / { word = $2; gsub(/\\-/, "-", word); print word }
    ' "$page")
    [ -n "$words" ] || fail "the page has no paragraph for $option"
    taken=" $values "
    for word in $words; do
        [ "$word" = -- ] || [[ $taken == *" $word "* ]] || fail "the page gives $name the value $word"
    done
    first=$(awk '/^--$/ { n++; next } n == 1' <<<"$words")
    # Letters and digits the page gives as ranges, "A to Z", "0 to 9".
    for value in $values; do
        [ ${#value} -eq 1 ] || grep -qxF -- "$value" <<<"$first" || fail "the page does not give $name the value $value"
    done
done <<<"$tables"

[ $failures -eq 0 ] && echo "manual page: every list is the library's"
exit $((failures > 0))
