# fish completion for selenar-cli

set -l commands day month search ics help
set -l moments now today tomorrow yesterday
set -l signs овен телец близнецы рак лев дева весы скорпион стрелец козерог водолей рыбы aries taurus gemini cancer leo virgo libra scorpio sagittarius capricorn aquarius pisces 1 2 3 4 5 6 7 8 9 10 11 12

complete -c selenar-cli -f
complete -c selenar-cli -n "not __fish_seen_subcommand_from $commands" -a day -d "the Moon's state at a moment"
complete -c selenar-cli -n "not __fish_seen_subcommand_from $commands" -a month -d "the month grid"
complete -c selenar-cli -n "not __fish_seen_subcommand_from $commands" -a search -d "days with a lunar day and/or sign"
complete -c selenar-cli -n "not __fish_seen_subcommand_from $commands" -a ics -d "an iCalendar file"
complete -c selenar-cli -n "not __fish_seen_subcommand_from $commands" -a help -d "the options of a command"
complete -c selenar-cli -n "not __fish_seen_subcommand_from $commands" -s V -l version -d "show the version"
complete -c selenar-cli -s h -l help -d "show the help"

complete -c selenar-cli -n "__fish_seen_subcommand_from help" -a "day month search ics"
complete -c selenar-cli -n "__fish_seen_subcommand_from day month" -a "$moments"
complete -c selenar-cli -n "__fish_seen_subcommand_from day month search" -l json -d "print JSON"

complete -c selenar-cli -n "__fish_seen_subcommand_from search" -s f -l from -x -a "$moments" -d "start after this moment"
complete -c selenar-cli -n "__fish_seen_subcommand_from search" -s m -l mode -x -a "0 1 2 3" -d "what to match"
complete -c selenar-cli -n "__fish_seen_subcommand_from search" -s d -l lunar-day -x -d "the lunar day"
complete -c selenar-cli -n "__fish_seen_subcommand_from search" -s t -l to-day -x -d "the last lunar day of mode 3"
complete -c selenar-cli -n "__fish_seen_subcommand_from search" -s s -l sign -x -a "$signs" -d "the sign"
complete -c selenar-cli -n "__fish_seen_subcommand_from search" -s n -l limit -x -d "stop after K matches"

complete -c selenar-cli -n "__fish_seen_subcommand_from ics" -s f -l from -x -a "$moments" -d "the first date"
complete -c selenar-cli -n "__fish_seen_subcommand_from ics" -s t -l to -x -a "$moments" -d "the last date"
complete -c selenar-cli -n "__fish_seen_subcommand_from ics" -s p -l phases -d "new and full moons"
complete -c selenar-cli -n "__fish_seen_subcommand_from ics" -s l -l lunar-days -d "the lunar days"
complete -c selenar-cli -n "__fish_seen_subcommand_from ics" -s s -l signs -d "the Moon's entries into the signs"
complete -c selenar-cli -n "__fish_seen_subcommand_from ics" -l moonrise -d "moonrise and moonset at the place"
complete -c selenar-cli -n "__fish_seen_subcommand_from ics" -s o -l output -r -F -d "write FILE, - for standard output"

complete -c selenar-cli -n "__fish_seen_subcommand_from day" -l rise-set -d "the place's part for the default place"
complete -c selenar-cli -n "__fish_seen_subcommand_from day month search ics" -l place -x -a "(test -r /usr/share/selenar/places.txt; and string match -v -r '^#' < /usr/share/selenar/places.txt | string replace -r '\t.*' '')" -d "the place of moonrise"
complete -c selenar-cli -n "__fish_seen_subcommand_from day month search ics" -l lat -x -d "the latitude, south negative"
complete -c selenar-cli -n "__fish_seen_subcommand_from day month search ics" -l lon -x -d "the longitude, west negative"
complete -c selenar-cli -n "__fish_seen_subcommand_from day month search ics" -l precise -d "the precise Moon"
complete -c selenar-cli -n "__fish_seen_subcommand_from day month search ics" -l from-moonrise -d "lunar days counted from moonrise"
