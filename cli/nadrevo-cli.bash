# bash completion for nadrevo-cli: its commands, their options, and the options' fixed values.
_nadrevo_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command='' word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in
        generate | validate | decode | regions)
            command=$word
            break
            ;;
        esac
    done

    local words
    case $prev in
    --region) words='A B C D E F G H I J K L M N O P Q R S T U V any' ;;
    --sex) words='male female any' ;;
    --format) [ "$command" = decode ] && words='text jsonl' || words='text csv jsonl' ;;
    --count | --seed) words='' ;;
    *)
        case $command in
        '') words='generate validate decode regions --help --version' ;;
        generate) words='--region --sex --count --seed --unique --format --help' ;;
        decode) words='--format --help' ;;
        validate | regions) words='--help' ;;
        esac
        # Numbers to validate or decode are the user's own: only options are offered for them.
        case $command in validate | decode) [[ $cur == -* ]] || words='' ;; esac
        ;;
    esac
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
}
complete -F _nadrevo_cli nadrevo-cli
