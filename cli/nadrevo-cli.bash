# bash completion for nadrevo-cli: its commands, their options, and the options' fixed values.
_nadrevo_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command='' kind='' word previous=''
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in
        generate | validate | decode | complete | person | company | check | mask | regions | kinds) [ -z "$command" ] && command=$word ;;
        esac
        [ "$previous" = --kind ] && kind=$word
        previous=$word
    done
    # The options of generate that only some kinds take, and the reasons for --invalid: those of
    # the kind chosen, or all. The lists are the library's, which a test holds them to.
    local kind_options reasons='check-digit length character any'
    case $kind in
    national | resident-old) kind_options='--region --sex' ;;
    resident) kind_options='--region --sex --category' ;;
    business) kind_options='--rule' ;;
    certificate | mobile-barcode | donation-code) kind_options='' reasons='length character any' ;;
    *) kind_options='--region --sex --category --rule' ;;
    esac

    local words
    case $prev in
    --kind) [ "$command" = person ] && words='national resident' ||
        words='national resident resident-old business certificate mobile-barcode donation-code' ;;
    --region) words='A B C D E F G H I J K L M N O P Q R S T U V W X Y Z all issued any' ;;
    --sex) words='male female any' ;;
    --category) words='0 1 2 3 4 5 6 7 8 9 foreign unregistered-national hong-kong-macao mainland-china any' ;;
    --rule)
        case $command in
        validate | complete) words='current legacy both' ;;
        *) words='current legacy both current-only' ;;
        esac
        ;;
    --format)
        case $command in
        generate | person | company) words='text csv jsonl xlsx' ;;
        mask) words='text csv jsonl' ;;
        *) words='text jsonl' ;;
        esac
        ;;
    --address) words='registered anywhere' ;;
    --keep) words='facts kind' ;;
    --key-file) COMPREPLY=($(compgen -f -- "$cur")) && return ;;
    --invalid) words=$reasons ;;
    --lang) words='en zh-TW' ;;
    --count | --seed | --born | --age | --as-of | --field) words='' ;;
    *)
        case $command in
        '') words='generate validate decode complete person company check mask regions kinds --lang --help --version' ;;
        generate) words="--kind $kind_options --count --seed --unique --invalid --format --bom --lang --help" ;;
        validate) words='--kind --clean --rule --format --lang --help' ;;
        complete) words='--kind --rule --lang --help' ;;
        decode | check) words='--format --lang --help' ;;
        person) words="--kind ${kind_options/ --rule/} --born --age --as-of --address --count --seed --unique --format --bom --lang --help" ;;
        company) words='--rule --count --seed --unique --format --bom --lang --help' ;;
        mask) words='--key-file --new-key --reverse --format --field --kind --keep --lang --help' ;;
        regions | kinds) words='--lang --help' ;;
        esac
        # Numbers to validate or decode are the user's own: only options are offered for them.
        case $command in validate | decode | complete) [[ $cur == -* ]] || words='' ;; esac
        ;;
    esac
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
}
complete -F _nadrevo_cli nadrevo-cli
