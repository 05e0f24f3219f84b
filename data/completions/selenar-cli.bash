# bash completion for selenar-cli                            -*- shell-script -*-

_selenar_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="day month search ics help"
    local words_now="now today tomorrow yesterday"
    local signs="овен телец близнецы рак лев дева весы скорпион стрелец козерог водолей рыбы
        aries taurus gemini cancer leo virgo libra scorpio sagittarius capricorn aquarius pisces"
    local place_options="--place --lat --lon --precise --from-moonrise"
    local command=""
    local i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            -*) ;;
            *) command=${words[i]}; break ;;
        esac
    done

    case $prev in
        --sign | -s)
            [[ $command == search ]] && { COMPREPLY=($(compgen -W "$signs {1..12}" -- "$cur")); return; }
            ;;
        --mode | -m)
            COMPREPLY=($(compgen -W "0 1 2 3" -- "$cur")); return ;;
        --from | -f | --to | -t)
            COMPREPLY=($(compgen -W "$words_now" -- "$cur")); return ;;
        --output | -o)
            _filedir ics; return ;;
        --lunar-day | -d | --to-day | --limit | -n | --lat | --lon)
            return ;;
        --place)
            # One name a line; a name with spaces stays one word.
            local places=""
            [[ -r /usr/share/selenar/places.txt ]] &&
                places=$(sed -e '/^#/d' -e 's/\t.*//' /usr/share/selenar/places.txt)
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$places" -- "$cur" | sed 's/ /\\ /g')); return ;;
    esac

    case $command in
        "")
            COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur")) ;;
        help)
            COMPREPLY=($(compgen -W "day month search ics" -- "$cur")) ;;
        day)
            COMPREPLY=($(compgen -W "--rise-set $place_options --json --help $words_now" -- "$cur")) ;;
        month)
            COMPREPLY=($(compgen -W "$place_options --json --help $words_now" -- "$cur")) ;;
        search)
            COMPREPLY=($(compgen -W "--from --mode --lunar-day --to-day --sign --limit $place_options --json --help" -- "$cur")) ;;
        ics)
            COMPREPLY=($(compgen -W "--from --to --phases --lunar-days --signs --moonrise --output $place_options --help" -- "$cur")) ;;
    esac
} &&
    complete -F _selenar_cli selenar-cli
