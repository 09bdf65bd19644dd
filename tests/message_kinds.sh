# Every kind of message that wesole writes, and what makes each: the one
# list that the end-to-end message cases (e2e.sh) and the manual page's
# test (man_page.sh) read, so that a new message is added here once.
# Sourced; needs repeat (tools/text.sh).

# The kinds, in the order the tests run them.
message_kinds=(missing like_name too_few_1 too_few_2 too_few_5 too_few_22 too_few_12 no_integers
    not_an_integer out_of_range write_error empty_name standard_input_name unrecognized_option
    invalid_option extra_operand operands_and_list option_argument option_needs_argument
    long_option_needs_argument bad_count bad_threads counts_and_list)

# make_message KIND: sets up, in the current folder, what makes the
# message KIND, and sets
#   message_args     the arguments to run wesole with (an array), its
#                    standard input the file `stdin` where there is one
#   message_how      where its standard output goes: file, or full for /dev/full
#   message_status   its exit status
#   message_stdout   its standard output, where that is a file
#   message_en       its standard error, in English, without the final line feed
#   message_pl       and in Polish
make_message() {
    rm -f liczby.txt liczby.txt.txt stdin
    message_args=() message_how=file message_status=1 message_stdout=
    local missing='liczby.txt: No such file or directory' brak='liczby.txt: Nie ma takiego pliku ani katalogu'
    # the help as a usage error points to it (help_command, where the
    # caller sets it for Windows)
    local try=$'\n'"Try '${help_command:-wesole --help}' for more information."
    local napisz=$'\n'"Napisz „${help_command:-wesole --help}” dla uzyskania informacji."
    case $1 in
        missing) message_en=$missing message_pl=$brak ;;
        like_name)
            touch liczby.txt.txt
            message_en="$missing; did you mean 'liczby.txt.txt'?" message_pl="$brak; czy chodziło o „liczby.txt.txt”?"
            ;;
        too_few_*)
            local count=${1#too_few_}
            repeat $'7\n' "$count" > liczby.txt
            message_status=0
            message_stdout=$(repeat $'.....1\t' "$count")$count$'\t'$count
            message_en="liczby.txt: warning: only $count of 2001 integers found"
            message_pl="liczby.txt: uwaga: znaleziono tylko $count z 2001 liczb całkowitych"
            ;;
        no_integers)
            : > liczby.txt
            message_status=0 message_stdout=$'0\t0'
            message_en='liczby.txt: warning: no integers found'
            message_pl='liczby.txt: uwaga: nie znaleziono żadnej liczby całkowitej'
            ;;
        not_an_integer)
            printf '7\n+13 x' > liczby.txt
            message_en='liczby.txt:2: "x" is not an integer' message_pl='liczby.txt:2: „x” nie jest liczbą całkowitą'
            ;;
        out_of_range)
            printf '1 0' > liczby.txt
            message_en='liczby.txt:1: "0" is out of range 1 to 18446744073709551615'
            message_pl='liczby.txt:1: „0” jest poza zakresem od 1 do 18446744073709551615'
            ;;
        write_error)
            repeat $'7\n' 2001 > liczby.txt
            message_how=full
            message_en='write error: No space left on device' message_pl='błąd zapisu: Brak miejsca na urządzeniu'
            ;;
        empty_name)
            printf '\0' > lista
            message_args=(--files0-from=lista)
            message_en='lista:1: invalid zero-length file name' message_pl='lista:1: błędna nazwa pliku o zerowej długości'
            ;;
        standard_input_name)
            printf -- '-\0' > stdin
            message_args=(--files0-from=-)
            message_en="when reading file names from standard input, no file name of '-' allowed"
            message_pl='przy czytaniu nazw plików ze standardowego wejścia plik nie może mieć nazwy „-”'
            ;;
        unrecognized_option)
            message_args=(--bogus) message_status=2
            message_en="unrecognized option '--bogus'$try" message_pl="nierozpoznana opcja „--bogus”$napisz"
            ;;
        invalid_option)
            message_args=(-x) message_status=2
            message_en="invalid option -- 'x'$try" message_pl="błędna opcja -- „x”$napisz"
            ;;
        extra_operand)
            message_args=(- -) message_status=2
            message_en="extra operand '-'$try" message_pl="nadmiarowy argument „-”$napisz"
            ;;
        operands_and_list)
            message_args=(--files0-from=- a) message_status=2
            message_en="extra operand 'a'"$'\n'"file operands cannot be combined with --files0-from$try"
            message_pl="nadmiarowy argument „a”"$'\n'"nie można podawać argumentów plikowych i opcji --files0-from równocześnie$napisz"
            ;;
        option_argument)
            message_args=(--list=1) message_status=2
            message_en="option '--list' doesn't allow an argument$try"
            message_pl="opcja „--list” nie może mieć argumentu$napisz"
            ;;
        option_needs_argument)
            message_args=(-n) message_status=2
            message_en="option requires an argument -- 'n'$try" message_pl="opcja wymaga argumentu -- „n”$napisz"
            ;;
        long_option_needs_argument)
            message_args=(--integers) message_status=2
            message_en="option '--integers' requires an argument$try"
            message_pl="opcja „--integers” wymaga argumentu$napisz"
            ;;
        bad_count)
            message_args=(-n 1e3) message_status=2
            message_en="invalid number of integers: '1e3'$try"
            message_pl="błędna liczba liczb do sprawdzenia: „1e3”$napisz"
            ;;
        bad_threads)
            message_args=(-n all -j 0) message_status=2
            message_en="invalid number of threads: '0'$try"
            message_pl="błędna liczba wątków: „0”$napisz"
            ;;
        counts_and_list)
            message_args=(-c -l) message_status=2
            message_en="options --counts and --list are mutually exclusive$try"
            message_pl="opcje --counts i --list wzajemnie się wykluczają$napisz"
            ;;
        *)
            echo "no message kind $1" >&2
            return 1
            ;;
    esac
    message_en="wesole: $message_en" message_pl="wesole: $message_pl"
}
