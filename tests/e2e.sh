#!/usr/bin/env bash
# End-to-end cases for wesole. Each runs the real program in a fresh folder
# and compares the exact bytes of its standard output, the text of its
# standard error and its exit status.
#
#   e2e.sh --list SYSTEM MESSAGES    the names of the cases that can run in
#                                    a build for SYSTEM (unix or windows)
#                                    whose messages come from MESSAGES
#                                    (gettext, table or english), one a line
#   e2e.sh WESOLE SOURCE_DIR CASE [EMULATOR...]
#                                    runs one case, through the emulator if
#                                    one is given (Wine, for wesole.exe)
#
# A case is the function case_NAME below; the test suite takes its list
# from --list, so a case written here is a case that runs, in every build
# but those that `runs_in` keeps it from.
# Exit status 0: passed; 1: failed; 77: skipped, with the reason printed.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit 77
}

# The builds that a case can run in, where not all: unix or windows, the
# system; gettext, the messages' back-end.
declare -A runs_in=(
    [standard_input_as_it_comes]=unix # FIFOs
    [non_blocking]=unix               # non-blocking pipes
    [pipe_of_a_mebibyte]=unix         # F_SETPIPE_SZ
    [progress_line]=unix              # a pseudo-terminal
    [input_output_error]=unix         # /proc/self/mem
    [failed_read_after_output]=unix   # a TCP connection as standard input
    [small_stack]=unix                # a stack limit that ulimit sets
    [threads_that_cannot_start]=unix  # an address space that ulimit sets
    [hint_reads_the_folder_once]=unix # strace
    [failed_read_after_a_long_item]=unix # strace
    [failed_read_cutting_an_item]=unix   # strace
    [out_of_memory_on_a_thread]=unix     # LD_PRELOAD
    [huge_sparse_file]=unix           # the count of the bytes read, apart from Wine's own
    [valgrind]=unix
    [hostile_catalogue]=gettext
    [catalogue_folders]=gettext
    [catalogue_race]=gettext
    [catalogue_race_delayed]=gettext
    [installed_copy]=gettext
    [console]=windows                 # a console of its own
)

# repeat and fill
source "$(dirname "${BASH_SOURCE[0]}")/../tools/text.sh"
# message_kinds and make_message
source "$(dirname "${BASH_SOURCE[0]}")/message_kinds.sh"

# short_warning N [NAME]: the warning for N integers, in NAME or liczby.txt.
short_warning() {
    if [ "$1" = 0 ]; then
        printf 'wesole: %s: warning: no integers found\n' "${2:-liczby.txt}"
    else
        printf 'wesole: %s: warning: only %s of 2001 integers found\n' "${2:-liczby.txt}" "$1"
    fi
}

# What this shell and the children it waited for have read, in bytes.
read_bytes() {
    local key value
    while read -r key value; do
        if [ "$key" = rchar: ]; then echo "$value"; fi
    done < /proc/$$/io
}

# expect STATUS STDOUT STDERR [HOW [ARGUMENT...]]: runs wesole here, with
# the arguments given and standard input from the file `stdin` (or
# /dev/null), its standard output to a file, or to /dev/full (HOW=full),
# or closed (HOW=closed), or to a file while its memory and reading are
# measured (HOW=bounded), or with standard input through a pipe
# (HOW=pipe), and compares what it did with what was expected. A
# successful run with no arguments is also run with --list, whose table
# must count the same happy integers and happy primes as the trace.
expect() {
    local want_status=$1 want_stdout=$2 want_stderr=$3 how=${4:-file} status=0 input=/dev/null
    shift $(($# < 4 ? $# : 4))
    [ ! -e stdin ] || input=stdin
    printf '%s' "$want_stdout" > want.out
    printf '%s' "$want_stderr" > want.err
    case $how in
        file) "${run[@]}" "$@" < "$input" > got.out 2> got.err || status=$? ;;
        pipe) cat "$input" | "${run[@]}" "$@" > got.out 2> got.err || status=$? ;;
        full) "${run[@]}" "$@" < "$input" > /dev/full 2> got.err || status=$?; : > got.out ;;
        closed) "${run[@]}" "$@" < "$input" >&- 2> got.err || status=$?; : > got.out ;;
        bounded)
            local before
            before=$(read_bytes)
            /usr/bin/time -f %M -o peak "${run[@]}" "$@" < "$input" > got.out 2> got.err || status=$?
            read_by_wesole=$(($(read_bytes) - before))
            peak=$(tail -n 1 peak)
            ;;
    esac
    as_unix_lines got.err
    cmp -s want.out got.out || fail "standard output differs: $(cmp want.out got.out 2>&1 || true)"
    cmp -s want.err got.err || fail "standard error is '$(cat got.err)', not '$(cat want.err)'"
    [ "$status" = "$want_status" ] || fail "exit status $status, not $want_status"
    if [ "$status" = 0 ] && [ "$how" = file ] && [ $# = 0 ]; then
        listing_agrees
        other_forms_agree
    fi
}

# Runs wesole on the same input as it writes while it reads, with -n 2001,
# which must write the same bytes and say the same; and with --counts,
# which must write the counts of got.out alone, and a line feed.
other_forms_agree() {
    "${run[@]}" -n 2001 < "$input" > streamed.out 2> streamed.err || fail "-n 2001: exit status $?"
    as_unix_lines streamed.err
    cmp -s got.out streamed.out || fail "-n 2001 writes other output: $(cmp got.out streamed.out 2>&1 || true)"
    cmp -s got.err streamed.err || fail "-n 2001 says '$(cat streamed.err)', not '$(cat got.err)'"
    "${run[@]}" --counts < "$input" > counts.out 2> /dev/null || fail "--counts: exit status $?"
    [ "$(cat counts.out)" = "$(tr '\t' '\n' < got.out | tail -n 2 | paste -s)" ] ||
        fail "--counts writes '$(cat counts.out)'"
    [ "$(tail -c 1 counts.out | od -An -c | tr -d ' ')" = '\n' ] || fail "--counts writes no final line feed"
}

# as_unix_lines FILE: FILE's lines ended with LF alone, as the Windows
# build ends a message's line with CR LF.
as_unix_lines() {
    if [ "$windows" = yes ]; then
        sed -i 's/\r$//' "$1"
    fi
}

# Runs wesole --list on the same input and checks that its table counts
# what the trace in got.out counts.
listing_agrees() {
    local counts
    counts=$(tr '\t' '\n' < got.out | tail -n 2 | paste -s -d ' ')
    "${run[@]}" --list > got.list 2> /dev/null
    local listed
    listed=$(awk -F'\t' 'NR > 1 && $4 == "yes" { b++; if ($5 == "yes") d++ } END { printf "%d %d", b, d }' got.list)
    [ "$listed" = "$counts" ] || fail "--list counts $listed, the trace $counts"
}

# Root reads any file, so a case about file modes run as root runs a copy
# of wesole as the user nobody, in a folder that nobody may enter.
run_as_nobody_when_root() {
    [ "$(id -u)" = 0 ] || return 0
    [ "$windows" = no ] || skip "Windows has no other users to run as"
    command -v setpriv > /dev/null || skip "running as root, and setpriv is missing"
    id nobody > /dev/null 2>&1 || skip "running as root, and there is no user nobody"
    chmod 755 "$work"
    cp "$wesole" ./wesole
    printf '#!/bin/sh\nexec setpriv --reuid=nobody --regid=%s --clear-groups ./wesole "$@"\n' \
        "$(id -g nobody)" > as_nobody
    chmod 755 as_nobody
    run=(./as_nobody)
}

trace_174=$'1\t.....1\t4\t'
trace_7=$'.....1\t'

# For the cases on huge files: wesole's peak memory on a plain file, and
# what that may grow by.
bounded_setup() {
    [ -x /usr/bin/time ] || skip "GNU time (/usr/bin/time) is not installed"
    [ -r /proc/$$/io ] || skip "this kernel does not account reads in /proc/PID/io"
    mkdir plain
    (
        cd plain
        repeat $'7\n' 2001 > liczby.txt
        expect 0 "$(repeat "$trace_7" 2001)"$'2001\t2001' "" bounded
        echo "$peak" > ../plain_peak
    )
    plain_peak=$(cat plain_peak)
}

# check_peak [THREADS]: the peak at most 4 MiB a thread above the plain
# file's.
check_peak() {
    local allowed_peak=$((plain_peak + 4096 * ${1:-1}))
    if [ "$windows" = yes ]; then
        # What the Windows build itself uses is hidden in Wine's memory,
        # which swings by more than the margin.
        echo "peak memory not compared: Wine's own use swings by more than 4 MiB"
        return
    fi
    echo "peak memory: $peak KiB (on a plain file: $plain_peak KiB)"
    [ "$peak" -le "$allowed_peak" ] || fail "peak memory $peak KiB, more than $allowed_peak KiB"
}

case_first_2001_any_layout() {
    # 667 times "1 7 4" is 2001 integers, plainly written or with CRLF line
    # ends, runs of blanks and tabs, "+" signs, leading zeros and no final
    # line break. What follows is never read, so the bad items there go
    # unreported.
    local plain layout
    plain=$(repeat $'1 7 4\n' 667)
    layout=$(repeat $'+1\r\n  007\t\t\v\f04 \r\n' 666)$'000000001 +7    4'
    for text in "$plain" "$layout"; do
        printf '%s\n5 junk 0\n' "$text" > liczby.txt
        expect 0 "$(repeat "$trace_174" 667)"$'1334\t667' ""
    done
}

case_one_seven_four() {
    printf '1 7 4\n' > liczby.txt
    expect 0 "$trace_174"$'2\t1' "$(short_warning 3)"$'\n'
}

case_only_seven() {
    printf '7' > liczby.txt
    expect 0 "$trace_7"$'1\t1' "$(short_warning 1)"$'\n'
}

case_no_integers() {
    for text in '' $' \r\n\t\n'; do
        printf '%s' "$text" > liczby.txt
        expect 0 $'0\t0' "$(short_warning 0)"$'\n'
    done
}

case_byte_order_mark() {
    # as Windows editors write it: skipped, and the lines count as without it
    printf '\xef\xbb\xbf7\r\n3x' > liczby.txt
    expect 1 "" $'wesole: liczby.txt:2: "3x" is not an integer\n'
}

case_command_line() {
    # The calls a user types: each row's standard output, standard error and
    # exit status. dane.txt and a file named -x stand beside liczby.txt.
    local version
    version=$(sed -n 's/^project(wesole VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
    printf '13 16' > liczby.txt
    printf '7\n' > dane.txt
    printf '10' > ./-x
    local trace_13_16=$'..1\t.......4\t1\t1' trace_10=$'.1\t1\t0'

    expect 0 "$trace_13_16" "$(short_warning 2)"$'\n'
    expect 0 "$trace_7"$'1\t1' "$(short_warning 1 dane.txt)"$'\n' file dane.txt
    expect 0 "$trace_10" "$(short_warning 1 -x)"$'\n' file -- -x
    cp dane.txt stdin
    expect 0 "$trace_7"$'1\t1' "$(short_warning 1 'standard input')"$'\n' file -
    expect 0 "$trace_7"$'1\t1' "$(short_warning 1 'standard input')"$'\n' pipe -
    rm stdin
    expect 0 $'line\tinteger\tsteps\thappy\tprime\n1\t7\t5\tyes\tyes\n' \
        "$(short_warning 1 dane.txt)"$'\n' file dane.txt -l
    expect 0 $'line\tinteger\tsteps\thappy\tprime\n1\t13\t2\tyes\tyes\n1\t16\t7\tno\tno\n' \
        "$(short_warning 2)"$'\n' file --li
    local version_text="wesole $version
Copyright (C) 2026 The wesole authors.
License: MIT <https://opensource.org/license/mit>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
"
    expect 0 "$version_text" "" file --version dane.txt
    expect 0 "$version_text" "" file --vers --bogus
    expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus --help
    expect 2 "" "wesole: invalid option -- 'x'"$'\n'"$try_help" file -lx
    expect 2 "" "wesole: extra operand '-'"$'\n'"$try_help" file - dane.txt -
    expect 2 "" "wesole: option '--list' doesn't allow an argument"$'\n'"$try_help" file --list=yes
    # a name shown safely, whatever bytes it holds (Windows allows no
    # control characters in a name)
    local reason='No such file or directory'
    [ "$windows" = no ] || reason='Invalid argument'
    expect 1 "" "wesole: a\\x0a\\x1b[2Jb: $reason"$'\n' file $'a\n\e[2Jb'
    expect 1 "" 'wesole: --bogus: No such file or directory'$'\n' file -- --bogus
    # in the C locale, every byte above 0x7E as \xHH
    [ "$windows" = yes ] ||
        expect 1 "" 'wesole: \xc5\xbc\xc3\xb3\xc5\x82w.txt: No such file or directory'$'\n' file $'\xc5\xbc\xc3\xb3\xc5\x82w.txt'
    # --help: the synopsis first, every option, no file read
    rm liczby.txt
    "${run[@]}" --help > got.out 2> got.err || fail "--help: exit status $?"
    [ ! -s got.err ] || fail "--help wrote to standard error: $(cat got.err)"
    [ "$(head -n 1 got.out)" = "Usage: $program [OPTION]... [FILE]..." ] || fail "--help begins: $(head -n 1 got.out)"
    for option in '-l, --list' --help --version 'Exit status'; do
        grep -qF -- "$option" got.out || fail "--help does not mention $option"
    done
    # /? and -? are the help on Windows, as its tools take them, and
    # elsewhere a name and an unknown option
    if [ "$windows" = yes ]; then
        expect 0 "$(cat got.out)"$'\n' "" file '/?'
        expect 0 "$(cat got.out)"$'\n' "" file '-?'
    else
        expect 1 "" $'wesole: /?: No such file or directory\n' file '/?'
        expect 2 "" $'wesole: invalid option -- \'?\'\n'"$try_help" file '-?'
    fi
    # and a failed write, as for the trace
    for option in --help --version; do
        expect 1 "" $'wesole: write error: No space left on device\n' full "$option"
    done
}

# Three files for the cases of many: a.txt (7 and 13), b.txt (10) and
# bad.txt (1, then a bad item on line 2).
many_files() {
    printf '7 13\n' > a.txt
    printf '10' > b.txt
    printf '1\n4 x\n' > bad.txt
}

case_many_files() {
    # Each form of two files, as head and wc name theirs, in English and in
    # Polish, and standard input among them.
    many_files
    local english=("${run[@]}") total stdin_name
    for language in en pl; do
        run=("${english[@]}") total=total stdin_name='standard input'
        if [ "$language" = pl ]; then
            run=(env LANGUAGE=pl LC_ALL=C.UTF-8 "${english[@]}")
            total=$(say razem total) stdin_name=$(say 'standardowe wejście' 'standard input')
        fi
        expect 0 $'==> a.txt <==\n.....1\t..1\t2\t2\n==> b.txt <==\n.1\t1\t0' "" file -n all a.txt b.txt
        expect 0 $'2\t2\ta.txt\n1\t0\tb.txt\n3\t2\t'"$total"$'\n' "" file -n all -c a.txt b.txt
        expect 0 $'file\tline\tinteger\tsteps\thappy\tprime\na.txt\t1\t7\t5\tyes\tyes\na.txt\t1\t13\t2\tyes\tyes\nb.txt\t1\t10\t1\tyes\tno\n' \
            "" file -n all -l a.txt b.txt
        printf '16' > stdin
        expect 0 $'==> a.txt <==\n.....1\t..1\t2\t2\n==> '"$stdin_name"$' <==\n.......4\t0\t0' "" file -n all a.txt -
        rm stdin
    done
    run=("${english[@]}")
    # the same file twice is read twice; the one file of --files0-from is
    # named, as wc names it, for a list may go on, but has no sums
    expect 0 $'2\t2\ta.txt\n2\t2\ta.txt\n4\t4\ttotal\n' "" file -n all -c a.txt a.txt
    printf 'b.txt' > names
    expect 0 $'1\t0\tb.txt\n' "" file -n all -c --files0-from=names
    expect 0 $'==> b.txt <==\n.1\t1\t0' "" file -n all --files0-from=names
}

case_many_files_open_one_at_a_time() {
    # Each file is closed once it is read: 60 files under a limit of 30
    # open ones are all counted, on one thread and on eight, each of which
    # holds one file open at the most (Wine needs more of them for itself).
    [ "$windows" = no ] || skip "Wine opens more files than the limit leaves"
    local k
    for k in $(seq 60); do printf '7\n' > "n$k.txt"; done
    local threads
    for threads in 1 8; do
        (ulimit -n 30 && "${run[@]}" -n all -c -j "$threads" n*.txt > got.out 2> got.err) ||
            fail "-j $threads: exit status $?: $(head -n 2 got.err)"
        [ "$(tail -n 1 got.out)" = $'60\t60\ttotal' ] || fail "-j $threads: the sums: $(tail -n 1 got.out)"
    done
}

case_many_files_each_tried() {
    # A file that cannot be opened, or holds a bad item, has its message
    # and counts nothing, and the next is tried; without -n it leaves no
    # output, with it what came before the bad item. Exit status 1.
    many_files
    local missing='No such file or directory'
    expect 1 $'2\t2\ta.txt\n1\t0\tb.txt\n3\t2\ttotal\n' "wesole: nope.txt: $missing"$'\n' file -n all -c a.txt nope.txt b.txt
    local bad=$'wesole: bad.txt:2: "x" is not an integer\n'
    expect 1 $'==> a.txt <==\n.....1\t..1\t2\t2' "$bad$(short_warning 2 a.txt)"$'\n' file bad.txt a.txt
    expect 1 $'==> bad.txt <==\n1\t4\t\n==> a.txt <==\n.....1\t..1\t2\t2' "$bad" file -n all bad.txt a.txt
    expect 1 $'file\tline\tinteger\tsteps\thappy\tprime\na.txt\t1\t7\t5\tyes\tyes\na.txt\t1\t13\t2\tyes\tyes\n' \
        "$(short_warning 2 a.txt)"$'\n'"$bad" file -l a.txt bad.txt
    expect 1 $'file\tline\tinteger\tsteps\thappy\tprime\nbad.txt\t1\t1\t0\tyes\tno\nbad.txt\t2\t4\t0\tno\tno\nb.txt\t1\t10\t1\tyes\tno\n' \
        "$bad" file -n all -l bad.txt b.txt
    expect 1 $'2\t2\ta.txt\n2\t2\ttotal\n' "$bad" file -n all -c bad.txt a.txt
}

case_many_files_on_threads() {
    # Many files on threads, the small ones classified side by side, give
    # the bytes, messages and exit status of one thread, in every form:
    # files empty, of one integer, of many, of more than 1 MiB, with a bad
    # item, too short for -n, missing, a directory, and standard input
    # from a pipe among them; named on the command line, and in a list of
    # --files0-from, from a file and from a pipe.
    many_files
    : > empty.txt
    printf '16' > one.txt
    mkdir folder
    local k
    for k in $(seq 40); do seq "$k" $((k * 997)) > "s$k.txt"; done
    awk 'BEGIN { for (i = 1; i <= 150000; i++) printf "%d\n", (i * 2654435761) % 2147483647 + 1 }' > big.txt
    printf '1 1 1 1\n' > input.txt
    local files=(s1.txt a.txt bad.txt nope.txt s2.txt - empty.txt s3.txt one.txt big.txt s4.txt folder b.txt s*.txt)
    printf '%s\0' "${files[@]}" > names
    local options threads
    for options in '-n all' '-n all -c' '-n all -l' '-n 3' '-n 3 -l' '-n 1000 -c'; do
        # shellcheck disable=SC2206 # the options, word by word
        local args=($options) status=0 want said
        cp input.txt stdin
        "${run[@]}" "${args[@]}" -j 1 "${files[@]}" < stdin > one.out 2> one.err || status=$?
        as_unix_lines one.err
        want=$(cat one.out; echo .) said=$(cat one.err; echo .)
        for threads in 2 7; do
            echo "-j $threads $options, the files named"
            expect "$status" "${want%.}" "${said%.}" file "${args[@]}" -j "$threads" "${files[@]}"
        done
        rm stdin
        # the list names standard input, so it is read from a file here
        status=0
        "${run[@]}" "${args[@]}" -j 1 --files0-from=names < input.txt > one.out 2> one.err || status=$?
        as_unix_lines one.err
        want=$(cat one.out; echo .) said=$(cat one.err; echo .)
        echo "-j 7 $options, the files listed"
        cp input.txt stdin
        expect "$status" "${want%.}" "${said%.}" file "${args[@]}" -j 7 --files0-from=names
        rm stdin
        printf '%s\0' "${files[@]:6}" > stdin
        status=0
        "${run[@]}" "${args[@]}" -j 1 --files0-from=- < stdin > one.out 2> one.err || status=$?
        as_unix_lines one.err
        want=$(cat one.out; echo .) said=$(cat one.err; echo .)
        echo "-j 7 $options, the files listed through a pipe"
        expect "$status" "${want%.}" "${said%.}" pipe "${args[@]}" -j 7 --files0-from=-
        rm stdin
    done
    [ "$(wc -l < one.out)" -gt 40 ] || fail "only $(wc -l < one.out) lines to compare"
}

case_files_from_a_list() {
    # --files0-from, from a file and from standard input: names ended by
    # NUL, the last perhaps by the end; an empty name and "-" from standard
    # input are errors of their own entry
    many_files
    printf 'a.txt\0\0b.txt\0' > names
    expect 1 $'2\t2\ta.txt\n1\t0\tb.txt\n3\t2\ttotal\n' $'wesole: names:2: invalid zero-length file name\n' \
        file -n all -c --files0-from=names
    printf 'a.txt\0-\0b.txt' > stdin
    expect 1 $'2\t2\ta.txt\n1\t0\tb.txt\n3\t2\ttotal\n' \
        $'wesole: when reading file names from standard input, no file name of \'-\' allowed\n' \
        file -n all -c --files0-from=-
    printf '16' > stdin
    printf 'a.txt\0-\0' > names
    expect 0 $'2\t2\ta.txt\n0\t0\tstandard input\n2\t2\ttotal\n' "" file -n all -c --files0-from=names
    rm stdin
    : > names
    expect 0 "" "" file -c --files0-from=names
    expect 1 "" $'wesole: nope: No such file or directory\n' file -c --files0-from=nope
    [ "$windows" = no ] || return 0
    # names that hold a line feed or a tab, shown so that they break no line
    printf '7' > $'x\ny.txt'
    printf '13' > $'t\tb.txt'
    printf 'x\ny.txt\0t\tb.txt\0' > names
    expect 0 $'1\t1\tx\\x0ay.txt\n1\t1\tt\\x09b.txt\n2\t2\ttotal\n' "" file -n all -c --files0-from=names
    expect 0 $'file\tline\tinteger\tsteps\thappy\tprime\nx\\x0ay.txt\t1\t7\t5\tyes\tyes\nt\\x09b.txt\t1\t13\t2\tyes\tyes\n' \
        "" file -n all -l --files0-from=names
    expect 0 $'==> x\\x0ay.txt <==\n.....1\t1\t1\n==> t\\x09b.txt <==\n..1\t1\t1' "" file -n all --files0-from=names
}

case_many_files_as_single_runs() {
    # Each form of many files, with and without -n, is what a run of each
    # file alone writes and says, one after another, named: the model
    # built here from the single runs.
    many_files
    : > empty.txt
    printf '1 1 1 1\n' > stdin
    local files=(a.txt bad.txt nope.txt - empty.txt b.txt) options file name part
    for options in '' '-n all' '-n 3' '-c' '-c -n all' '-l' '-l -n all'; do
        # shellcheck disable=SC2206 # the options, word by word
        local args=($options) status=0 first=yes header=
        : > model.out
        : > model.err
        for file in "${files[@]}"; do
            "${run[@]}" "${args[@]}" "$file" < stdin > part.out 2>> model.err || status=1
            [ -s part.out ] || continue
            name=$file
            [ "$file" != - ] || name='standard input'
            case $options in
                -c*) printf '%s\t%s\n' "$(tr -d '\n' < part.out)" "$name" >> model.out ;;
                -l*)
                    [ -n "$header" ] || { header=yes; printf 'file\t' >> model.out; head -n 1 part.out >> model.out; }
                    tail -n +2 part.out | sed "s/^/$name\t/" >> model.out
                    ;;
                *)
                    [ "$first" = yes ] || printf '\n' >> model.out
                    printf '==> %s <==\n' "$name" >> model.out
                    cat part.out >> model.out
                    ;;
            esac
            first=no
        done
        if [[ $options == -c* ]]; then
            awk -F'\t' '{ b += $1; d += $2 } END { printf "%d\t%d\ttotal\n", b, d }' model.out > total.out
            cat total.out >> model.out
        fi
        as_unix_lines model.err
        echo "many files, with the options '$options'"
        local want
        want=$(cat model.out; echo .)
        expect "$status" "${want%.}" "$(cat model.err)"$'\n' file "${args[@]}" "${files[@]}"
    done
}

case_threads_same_bytes() {
    # On any number of threads, the bytes written, the messages and the
    # exit status are those of one: for the trace, the table and the
    # counts; all the integers, a count that ends inside a piece, and a
    # short input; a bad item after more than a megabyte of output; CR LF,
    # a byte-order mark and UTF-16; and through a pipe. Each input is one
    # that threads read: a file of more than 1 MiB, or a pipe.
    # every fifth integer of 11 to 20 digits, up to 2^64 - 1
    awk 'BEGIN { for (i = 1; i <= 300000; i++) {
        if (i % 5) printf "%d", (i * 2654435761) % 2147483647 + 1
        else printf "%d%010d", (i * 2654435761) % 1844674407, (i * 40503) % 10000000000
        printf "%s", (i % 7 ? " " : "\r\n") } }' > big.txt
    { printf '\xef\xbb\xbf'; cat big.txt; printf '\n+007 x\n5\n'; } > bad.txt
    printf '7 13\n' > short.txt
    python3 -c 'import sys; sys.stdout.buffer.write(open("big.txt", "rb").read().decode().encode("utf-16"))' > utf16.txt
    local options file threads
    for options in '-n all' '-n all -c' '-n all -l' '-n 123457' '-n 123457 -l' '-n 3'; do
        for file in big.txt bad.txt short.txt utf16.txt; do
            # the short input through a pipe, as a file of 1 MiB or less
            # is read on one thread whatever -j says
            local how=file operand=$file
            if [ "$file" = short.txt ]; then
                how=pipe operand=-
                cp short.txt stdin
            fi
            # shellcheck disable=SC2206 # the options, word by word
            local args=($options "$operand") status=0 want said
            "${run[@]}" "${args[@]}" -j 1 < "$file" > one.out 2> one.err || status=$?
            as_unix_lines one.err
            want=$(cat one.out; echo .) said=$(cat one.err; echo .)
            for threads in 2 7; do
                echo "-j $threads $options $file"
                expect "$status" "${want%.}" "${said%.}" "$how" "${args[@]}" -j "$threads"
            done
            rm -f stdin
        done
    done
    [ "$(wc -c < one.out)" -gt 0 ] || fail "no output to compare"
    "${run[@]}" -n all bad.txt > bad.out 2> /dev/null || true
    [ "$(wc -c < bad.out)" -gt 1000000 ] || fail "the bad item comes after $(wc -c < bad.out) bytes of output"
    cp big.txt stdin
    "${run[@]}" -n all -l -j 1 big.txt > one.out
    want=$(cat one.out; echo .)
    expect 0 "${want%.}" "" pipe -n all -l -j 4 -
}

case_against_the_plain_reader() {
    # The table on one thread and on many is the one that the tests' plain
    # reader makes (plain_table), which reads every input the same way with
    # no pieces: so a fault in the cutting that both thread counts share
    # still shows. Files of more than 1 MiB, which threads read, with 64-bit
    # integers, blanks of every kind, CR LF, a byte-order mark, UTF-16, an
    # item of 2 MiB after some lines, which the caller's thread reads, and a
    # bad item; and through a pipe.
    [ -n "${WESOLE_PLAIN_TABLE:-}" ] || skip "WESOLE_PLAIN_TABLE does not name the plain reader's program"
    local plain=("${run[@]:0:${#run[@]}-1}" "$WESOLE_PLAIN_TABLE")
    awk 'BEGIN { split(" |\t|\n|\r\n|  \v|\f", blank, "|")
        for (i = 1; i <= 250000; i++) {
            if (i % 4) printf "%d", (i * 2654435761) % 4294967295 + 1
            else printf "%d%010d", (i * 2654435761) % 1844674407, (i * 40503) % 10000000000
            printf "%s", blank[i % 6 + 1] } }' > big.txt
    { printf '\xef\xbb\xbf'; cat big.txt; printf '\n13 +007 x\n5\n'; } > bad.txt
    { head -n 3000 big.txt; fill 2097152 0; printf '1\r\n'; cat big.txt; printf '\n0x7\n'; } > long.txt
    python3 -c 'import sys; sys.stdout.buffer.write(open("big.txt", "rb").read().decode().encode("utf-16"))' > utf16.txt
    local count file threads
    for count in all 123457; do
        for file in big.txt bad.txt long.txt utf16.txt; do
            local status=0 want said
            "${plain[@]}" "$count" "$file" > plain.out 2> plain.err || status=$?
            as_unix_lines plain.err
            want=$(cat plain.out; echo .) said=$(cat plain.err; echo .)
            [ "$(wc -l < plain.out)" -gt 100000 ] || fail "the plain reader wrote $(wc -l < plain.out) rows of $file"
            for threads in 1 7; do
                echo "-n $count -l -j $threads $file"
                expect "$status" "${want%.}" "${said%.}" file -n "$count" -l -j "$threads" "$file"
            done
        done
    done
    cp bad.txt stdin
    "${plain[@]}" all - < bad.txt > plain.out 2> plain.err || true
    as_unix_lines plain.err
    want=$(cat plain.out; echo .) said=$(cat plain.err; echo .)
    echo "-n all -l -j 7 - from a pipe"
    expect 1 "${want%.}" "${said%.}" pipe -n all -l -j 7 -
}

case_against_factor() {
    # The prime column of the table for a million integers drawn evenly
    # over the bit lengths 33 to 64, and the hard cases of the test there,
    # against coreutils' factor, exact for every 64-bit integer.
    command -v factor > /dev/null || skip "factor is not installed (Debian: coreutils)"
    command -v python3 > /dev/null || skip "python3 is not installed"
    python3 - > integers.txt <<'END'
import random
r = random.Random(64)
for _ in range(1000000):
    bits = r.randint(33, 64)
    print(r.randrange(1 << (bits - 1), 1 << bits))
top = (1 << 64) - 1
for k in (0, 2, 58, 60, 82, 94, 178, 188, 256, 278, 322, 352, 362):
    print(top - k)
for n in (2147483648, 2147483659, 3215031751, 4294967291, 4294967297, 4294967311, 4295098369,
          4294967291 * 4294967291, 4294967291 * 4294967279, 9624742921, 21515221081,
          2152302898747, 3474749660383, 341550071728321, 3825123056546413051, 4409872741):
    print(n)
END
    local parts
    parts=$(nproc 2> /dev/null || echo 2)
    split -n "l/$parts" integers.txt part.
    local part
    for part in part.*; do
        factor < "$part" > "$part.factors" &
    done
    wait
    # a prime is its only factor: "N: N"
    cat part.*.factors | awk '{ print NF == 2 ? "yes" : "no" }' > want.txt
    "${run[@]}" -n all -l integers.txt > table.txt || fail "wesole -n all -l: exit status $?"
    awk -F '\t' 'NR > 1 { print $5 }' table.txt > got.txt
    [ "$(wc -l < got.txt)" = "$(wc -l < integers.txt)" ] || fail "$(wc -l < got.txt) rows for $(wc -l < integers.txt) integers"
    cmp -s got.txt want.txt || fail "the prime column differs from factor's, first at: $(diff got.txt want.txt | head -n 2)"
}

case_threads_after_a_long_item() {
    # After an item of more than 1 MiB with no blank, a good integer here
    # (a million zeros, then 1), the rest of the input is read on the
    # caller's thread, with the bytes of one thread: its table's lines and
    # its bad item's line right, its output of more than 128 KiB written
    # once, and -n N ending at the Nth integer, also on a pipe that never
    # ends.
    { fill 1048577 0; printf '1\n2\n'; repeat $'7\n' 40000; printf '3 x 4\n'; } > long.txt
    local options status want said
    for options in '-n 30000' '-n 30000 -l' '-n all' '-n all -l'; do
        # shellcheck disable=SC2206 # the options, word by word
        local args=($options long.txt)
        status=0
        "${run[@]}" "${args[@]}" -j 1 > one.out 2> one.err || status=$?
        as_unix_lines one.err
        want=$(cat one.out; echo .) said=$(cat one.err; echo .)
        [ "$(wc -c < one.out)" -gt 131072 ] || fail "$options: only $(wc -c < one.out) bytes after the long item"
        expect "$status" "${want%.}" "${said%.}" file "${args[@]}" -j 3
    done
    [ "$(tail -n 1 one.out)" = $'40003\t3\t11\tno\tyes' ] || fail "the table's last row: $(tail -n 1 one.out)"
    { echo "$BASHPID" > writer.pid; fill 1048577 0; printf '1 7 13 '; exec sleep 30; } 2> /dev/null | {
        local start=$SECONDS
        "${run[@]}" -n 3 -j 3 - > got.out 2> got.err
        echo "$? $((SECONDS - start))" > took
    } &
    local pipeline=$! _
    for _ in $(seq 250); do
        [ ! -s took ] || break
        sleep 0.1
    done
    kill "$(cat writer.pid)" 2> /dev/null || true
    wait "$pipeline" || true
    [ -s took ] || fail "-n 3 on a pipe: no answer while the writer waited"
    local took
    read -r status took < took
    [ "$status" = 0 ] || fail "-n 3 on a pipe: exit status $status: $(cat got.err)"
    [ "$(cat got.out)" = $'1\t.....1\t..1\t3\t2' ] || fail "-n 3 on a pipe wrote $(cat got.out)"
    [ "$took" -lt 20 ] || fail "-n 3 on a pipe answered after $took s, once the writer had closed"
}

case_failed_read_after_a_long_item() {
    # After an item of more than 1 MiB, which sends the rest of the input
    # to the caller's thread, a read that fails is told, with what was
    # classified before it written; and a bad item read before the failed
    # read is the one told. strace fails the 20th read of the file: 1.2 MiB
    # in with the reads of 64 KiB of the table, 2.3 MiB with those of 128 KiB
    # of the other forms.
    command -v strace > /dev/null || skip "strace is not installed (Debian: apt-get install strace)"
    strace -qq -o /dev/null true 2> /dev/null || skip "this system lets strace trace nothing"
    sevens() { awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) print 7 }'; }
    { fill 1048577 0; printf '1\n'; sevens 1500000; } > long.txt
    { fill 1048577 0; printf '1\n'; sevens 20000; printf 'x\n'; sevens 1480000; } > bad.txt
    local file options status
    for file in long.txt bad.txt; do
        for options in '-n all' '-n 1200000' '-n all -l'; do
            # shellcheck disable=SC2206 # the options, word by word
            local args=($options -j 3 "$file")
            status=0
            "${run[@]}" "${args[@]}" > whole.out 2> whole.err || status=$?
            status=0
            # (LeakSanitizer cannot run under strace: its check is off there)
            strace -f -qq -o /dev/null -P "$file" -e trace=read -e inject=read:error=EIO:when=20 \
                env ASAN_OPTIONS=detect_leaks=0 "${run[@]}" "${args[@]}" > got.out 2> got.err || status=$?
            grep -v '^strace: ' got.err > said || true
            [ "$status" = 1 ] || fail "$options $file, the 20th read failing: exit status $status"
            if [ "$file" = bad.txt ]; then
                cmp -s whole.out got.out || fail "$options $file: the output differs where a read fails after the bad item"
                cmp -s whole.err said || fail "$options $file said $(cat said), not $(cat whole.err)"
                continue
            fi
            [ "$(cat said)" = "wesole: $file: Input/output error" ] || fail "$options $file said: $(cat said)"
            local got
            got=$(wc -c < got.out)
            [ "$got" -gt 0 ] && [ "$got" -lt "$(wc -c < whole.out)" ] ||
                fail "$options $file: $got bytes of $(wc -c < whole.out) written before the failed read"
            cmp -s -n "$got" got.out whole.out || fail "$options $file: what came before the failed read differs"
        done
    done
}

case_failed_read_cutting_an_item() {
    # A read that fails right after a bad item that it cuts short, "7x" at
    # byte 425984, where the reads of 64 KiB of one thread and of 128 KiB
    # of threads both end: on threads the same output, message and status
    # as on one.
    command -v strace > /dev/null || skip "strace is not installed (Debian: apt-get install strace)"
    strace -qq -o /dev/null true 2> /dev/null || skip "this system lets strace trace nothing"
    awk 'BEGIN { for (i = 0; i < 212991; i++) print 7; printf "7x"; for (i = 0; i < 200000; i++) print "9 7" }' > cut.txt
    local threads when status
    for threads in 1 3; do
        when=$([ "$threads" = 1 ] && echo 8 || echo 5) status=0
        strace -f -qq -o /dev/null -P cut.txt -e trace=read -e inject=read:error=EIO:when="$when" \
            env ASAN_OPTIONS=detect_leaks=0 "${run[@]}" -n all -j "$threads" cut.txt > "got$threads.out" 2> got.err ||
            status=$?
        grep -v '^strace: ' got.err > "said$threads" || true
        echo "$status" >> "said$threads"
    done
    [ "$(wc -c < got1.out)" -gt 0 ] || fail "nothing written before the failed read"
    cmp -s got1.out got3.out || fail "-j 3 wrote $(wc -c < got3.out) bytes before the failed read, -j 1 $(wc -c < got1.out)"
    cmp -s said1 said3 || fail "-j 3 said $(cat said3), -j 1 $(cat said1)"
}

case_out_of_memory_on_a_thread() {
    # Where a thread that classifies runs out of memory, the run ends with
    # the message of it and exit status 1, the output of the pieces before
    # it written. A malloc put before the C library's fails every request
    # of 64 KiB or more of the threads but the main one after their eighth.
    command -v cc > /dev/null || skip "no C compiler to build the failing malloc"
    cat > failing_malloc.c <<'END'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>
static atomic_int large;
void* malloc(size_t n)
{
    static void* (*real)(size_t);
    if (!real) {
        real = (void* (*)(size_t))dlsym(RTLD_NEXT, "malloc");
    }
    if (n >= 65536 && syscall(SYS_gettid) != getpid() && atomic_fetch_add(&large, 1) >= 8) {
        return NULL;
    }
    return real(n);
}
END
    cc -shared -fPIC -O2 failing_malloc.c -o failing_malloc.so -ldl 2> /dev/null || skip "cc cannot build a shared library here"
    printf '7\n' > one.txt
    LD_PRELOAD=$PWD/failing_malloc.so "${run[@]}" -n all one.txt > /dev/null 2>&1 ||
        skip "this build takes no malloc of its own (a sanitizer's)"
    awk 'BEGIN { for (i = 1; i <= 400000; i++) printf "%d\n", (i * 2654435761) % 2147483647 + 1 }' > big.txt
    "${run[@]}" -n all -j 3 big.txt > whole.out
    # which piece fails turns on the threads' pace: where it is the first,
    # nothing comes before it, which five runs in a row would not all meet
    local try status written=0
    for try in 1 2 3 4 5; do
        status=0
        LD_PRELOAD=$PWD/failing_malloc.so "${run[@]}" -n all -j 3 big.txt > got.out 2> got.err || status=$?
        [ "$status" = 1 ] || fail "out of memory on a thread: exit status $status"
        [ "$(cat got.err)" = "wesole: std::bad_alloc" ] || fail "out of memory on a thread said: $(cat got.err)"
        written=$(wc -c < got.out)
        cmp -s -n "$written" got.out whole.out || fail "what came before the failure differs from the output"
        [ "$written" = 0 ] || break
    done
    [ "$written" -gt 0 ] || fail "out of memory on a thread: nothing written before it, five times"
}

case_threads_that_cannot_start() {
    # Where the system starts no thread, a run on threads goes on on its
    # own, with the bytes of one, as sort does, for a large file and for
    # small ones: here a thread's stack is as large as the stack's limit,
    # 1 GiB, twice the address space left.
    awk 'BEGIN { for (i = 1; i <= 200000; i++) printf "%d\n", (i * 2654435761) % 2147483647 + 1 }' > big.txt
    split -n l/4 big.txt small.
    "${run[@]}" -n all -c -j 1 big.txt small.* > one.out || fail "-j 1: exit status $?"
    (ulimit -s 1048576 -v 524288 && "${run[@]}" -n all -c -j 1 big.txt > /dev/null 2>&1) ||
        skip "this build needs more than 512 MiB of address space (a sanitizer's)"
    local status=0
    (ulimit -s 1048576 -v 524288 && "${run[@]}" -n all -c -j 8 big.txt small.* > got.out 2> got.err) || status=$?
    [ "$status" = 0 ] || fail "-j 8 with no room for a thread: exit status $status: $(cat got.err)"
    cmp -s one.out got.out || fail "-j 8 with no room for a thread wrote $(cat got.out), not $(cat one.out)"
}

case_listing_example() {
    cp "$source_dir/examples/liczby.txt" .
    expect 0 "$(cat "$source_dir/tests/golden/example.list")"$'\n' "" file --list
}

case_listing_bad_item() {
    printf '1 7\n4 x\n' > liczby.txt
    expect 1 "" $'wesole: liczby.txt:2: "x" is not an integer\n' file --list
}

case_standard_input_as_it_comes() {
    # A writer that sends 2001 integers and then waits for the answer
    # before it closes gets the answer while it waits.
    mkfifo fifo
    (repeat $'7\n' 2001; exec sleep 60) > fifo 2> /dev/null &
    local writer=$!
    expect 0 "$(repeat "$trace_7" 2001)"$'2001\t2001' "" file fifo
    kill -0 "$writer" 2> /dev/null || fail "wesole answered only once the writer had closed"
    kill "$writer"
    # and so with as many as --integers asks for
    # on threads too, and where what came fills whole reads of 64 KiB
    for threads in 1 3; do
        for count in 5 81920; do
            (repeat $'7\n' "$count"; exec sleep 60) > fifo 2> /dev/null &
            writer=$!
            expect 0 "$(repeat "$trace_7" "$count")$count"$'\t'"$count" "" file -n "$count" -j "$threads" fifo
            kill -0 "$writer" 2> /dev/null ||
                fail "wesole -n 5 -j $threads answered only once the writer of $count had closed"
            kill "$writer"
        done
    done
    # A list of --files0-from is read as it comes: each file named so far
    # is classified while the list's writer waits, as wc counts them.
    printf '7 13\n' > a.txt
    (printf 'a.txt\0'; exec sleep 60) > fifo 2> /dev/null &
    writer=$!
    "${run[@]}" -n all -c --files0-from=fifo > got.out 2> got.err &
    local reader=$!
    for _ in $(seq 100); do
        [ ! -s got.out ] || break
        sleep 0.1
    done
    [ -s got.out ] || fail "--files0-from classified nothing while the list's writer waited"
    kill "$writer"
    wait "$reader" || fail "--files0-from=fifo: exit status $?: $(cat got.err)"
    [ "$(cat got.out)" = $'2\t2\ta.txt' ] || fail "--files0-from=fifo wrote: $(cat got.out)"
}

case_progress_line() {
    # With --integers, a run of more than a second shows its progress on a
    # terminal that standard error alone goes to, in the user's language,
    # and erases it at the end; a file never gets it.
    command -v python3 > /dev/null || skip "python3 is not installed"
    local status=0
    python3 "$source_dir/tests/progress.py" 'integers read' "${run[@]}" || status=$?
    [ "$status" != 77 ] || skip "this system gives no pseudo-terminal (is /dev/pts mounted?)"
    [ "$status" = 0 ] || fail "progress line in English"
    python3 "$source_dir/tests/progress.py" "$(say 'przeczytane liczby: [0-9]+\r' 'integers read')" \
        env LANGUAGE=pl LC_ALL=C.UTF-8 "${run[@]}" || fail "progress line in Polish"
    # the count's thousands grouped as the locale groups them, where the
    # locale is installed: 2,000 in English, 2 000 (a narrow no-break
    # space) in Polish
    if locale -a 2> /dev/null | grep -qix en_us.utf8; then
        python3 "$source_dir/tests/progress.py" '[0-9],[0-9]{3} integers read' \
            env LANGUAGE= LC_ALL=en_US.UTF-8 "${run[@]}" || fail "progress line grouped in English"
    fi
    if locale -a 2> /dev/null | grep -qix pl_pl.utf8; then
        python3 "$source_dir/tests/progress.py" "$(say 'przeczytane liczby: [0-9]\u202f[0-9]{3}' '[0-9]\u202f[0-9]{3} integers read')" \
            env LANGUAGE= LC_ALL=pl_PL.UTF-8 "${run[@]}" || fail "progress line grouped in Polish"
    fi
    python3 "$source_dir/tests/progress.py" --no-terminal 'integers read' "${run[@]}" || fail "progress line in a file"
    # cut short of a narrow terminal's last column, in columns, so that
    # its erasing leaves no row behind; and never drawn by a background
    # job, which stty tostop would stop at its first write
    local columns
    for columns in 40 20; do
        python3 "$source_dir/tests/progress.py" --columns "$columns" "$(say 'przeczytane' 'integers')" \
            env LANGUAGE=pl LC_ALL=C.UTF-8 "${run[@]}" || fail "progress line on $columns columns"
    done
    python3 "$source_dir/tests/progress.py" --columns 10 '[0-9]{4} int' "${run[@]}" || fail "progress line on 10 columns"
    python3 "$source_dir/tests/progress.py" --columns 0 'integers read' "${run[@]}" ||
        fail "progress line on a terminal that reports no width"
    # and on a terminal made narrower than the line while it shows
    python3 "$source_dir/tests/progress.py" --resize 10 'integers read' "${run[@]}" ||
        fail "progress line on a terminal made 10 columns wide"
    python3 "$source_dir/tests/progress.py" --background 'integers read' "${run[@]}" || fail "progress line of a background job"
    python3 "$source_dir/tests/progress.py" --moved-to-background 'integers read' "${run[@]}" ||
        fail "progress line of a job moved to the background"
    # nor where standard output or the input is the terminal too, nor
    # without -n
    python3 "$source_dir/tests/progress.py" --stdout-terminal 'integers read' "${run[@]}" ||
        fail "progress line with standard output on the terminal"
    python3 "$source_dir/tests/progress.py" --input-terminal 'integers read' "${run[@]}" ||
        fail "progress line with the input typed at the terminal"
    python3 "$source_dir/tests/progress.py" --without-n 'integers read' "${run[@]}" || fail "progress line without -n"
    # Its words take the form that the count asks for, which a catalogue
    # whose forms differ shows: the Polish rule's third for 200, 400, ...
    if [ "${WESOLE_MESSAGES:-}" = gettext ]; then
        cmake --install "$(dirname "$wesole")" --prefix "$work/prefix" > /dev/null
        catalogue 'ZLE ' "$work/prefix/share/locale/xx"
        python3 "$source_dir/tests/progress.py" 'ZLE 2:' env LANGUAGE=xx LC_ALL=C.UTF-8 "$work/prefix/bin/wesole" ||
            fail "progress line in the form of its count"
        # and a refused translation gives the English of that count
        catalogue '\033[1A' "$work/prefix/share/locale/xx"
        python3 "$source_dir/tests/progress.py" '\r[0-9]+ integers read' env LANGUAGE=xx LC_ALL=C.UTF-8 \
            "$work/prefix/bin/wesole" || fail "progress line of a refused translation"
    fi
}

case_integers_as_they_come() {
    # --integers: as many as it says, or all of them, written as they are
    # read; a warning only where the input holds fewer than it asked for.
    repeat $'7\n' 3000 > liczby.txt
    local rows=$'line\tinteger\tsteps\thappy\tprime\n1\t7\t5\tyes\tyes\n2\t7\t5\tyes\tyes\n'
    expect 0 "$(repeat "$trace_7" 2500)"$'2500\t2500' "" file -n 2500
    expect 0 "$(repeat "$trace_7" 3000)"$'3000\t3000' "" file -n all
    expect 0 "$(repeat "$trace_7" 3000)"$'3000\t3000' "$(short_warning 3000 | sed 's/ 2001 / 4000 /')"$'\n' file --integers=4000
    expect 0 $'3000\t3000\n' "" file -n all -c
    expect 0 "$rows" "" file -n 2 --list
    : > empty
    expect 0 $'0\t0' "$(short_warning 0 empty)"$'\n' file -n all empty
    # A bad item after more output than one block ends the run there: what
    # came before it is written, and no counts.
    { repeat $'7\n' 60000; printf 'x\n7\n'; } > liczby.txt
    expect 1 "$(repeat "$trace_7" 60000)" $'wesole: liczby.txt:60001: "x" is not an integer\n' file -n all
    # Whatever the input's length, the memory stays that of a short run,
    # and 4 MiB more a thread: here a million rows of the table.
    bounded_setup
    repeat $'123456789\n' 100000 > tenth.txt
    for _ in 1 2 3 4 5 6 7 8 9 10; do cat tenth.txt; done > liczby.txt
    for threads in 1 8; do
        /usr/bin/time -f %M -o peak "${run[@]}" -n all -j "$threads" --list > got.out 2> got.err < /dev/null ||
            fail "-n all --list: exit status $?, $(cat got.err)"
        peak=$(tail -n 1 peak)
        [ "$(wc -l < got.out)" = 1000001 ] || fail "-n all --list wrote $(wc -l < got.out) lines"
        check_peak "$threads"
    done
}

case_slow_pipe() {
    # A pipe's writer that has sent the integers asked for and waits gets
    # the answer while it waits, on any number of threads and on every
    # system: here the writer waits 6 s, and each run must end well
    # before it does (a pipe, not a FIFO, so that Windows runs it too).
    local threads pids=()
    for threads in 1 2 7; do
        { printf '1 7 4 13 16 '; sleep 6; } | {
            local start=$SECONDS
            "${run[@]}" -n 5 -j "$threads" - > "got$threads.out" 2> "got$threads.err"
            echo "$? $((SECONDS - start))" > "took$threads"
        } &
        pids+=($!)
    done
    wait "${pids[@]}"
    for threads in 1 2 7; do
        local status took
        [ -s "took$threads" ] || fail "-j $threads: no run ended"
        read -r status took < "took$threads"
        [ "$status" = 0 ] || fail "-j $threads: exit status $status: $(cat "got$threads.err")"
        [ "$(cat "got$threads.out")" = $'1\t.....1\t4\t..1\t.......4\t3\t2' ] ||
            fail "-j $threads wrote $(cat "got$threads.out")"
        [ "$took" -lt 4 ] || fail "-j $threads answered after $took s, once the writer had closed"
    done
}

case_pipe_of_a_mebibyte() {
    # An output written as it is read asks for a pipe of 1 MiB before its
    # first byte, with the same bytes in it; a larger pipe, where this
    # user may make one (CAP_SYS_RESOURCE), stays as large; and the output
    # of a run of 2001 integers, written once, leaves the pipe as it is.
    seq 200000 > big.txt
    local size options
    for size in 65536 2097152; do
        for options in '-n all' ''; do
            # shellcheck disable=SC2086 # the options, word by word
            "${run[@]}" $options big.txt > want.out
            # shellcheck disable=SC2086 # the options, word by word
            python3 - "$size" "${run[@]}" $options big.txt > got.out <<'END' || fail "$options: $(cat got.out)"
import fcntl, os, subprocess, sys
F_SETPIPE_SZ, F_GETPIPE_SZ = 1031, 1032
reader, writer = os.pipe()
try:
    fcntl.fcntl(writer, F_SETPIPE_SZ, int(sys.argv[1]))
except PermissionError:
    print("skip")
    sys.exit(0)
before = fcntl.fcntl(writer, F_GETPIPE_SZ)
wesole = subprocess.Popen(sys.argv[2:], stdout=writer)
os.close(writer)
with os.fdopen(reader, "rb") as pipe:
    first = pipe.read(1)
    after = fcntl.fcntl(pipe.fileno(), F_GETPIPE_SZ)
    written = first + pipe.read()
status = wesole.wait()
open("piped.out", "wb").write(written)
print(before, after, status)
END
            local got
            got=$(cat got.out)
            [ "$got" != skip ] || continue
            local before after status want_size=$size
            read -r before after status <<< "$got"
            [ -z "$options" ] || [ "$size" -ge 1048576 ] || want_size=1048576
            [ "$status" = 0 ] || fail "'$options': exit status $status"
            [ "$after" = "$want_size" ] || fail "'$options' into a pipe of $before bytes: $after, not $want_size"
            cmp -s want.out piped.out || fail "'$options': other bytes through the pipe"
        done
    done
}

case_non_blocking() {
    # Standard input and output that a parent left non-blocking: wesole
    # waits for a slow writer and for a late reader, as for blocking ones.
    command -v python3 > /dev/null || skip "python3 is not installed"
    local status=0
    python3 "$source_dir/tests/nonblocking.py" input "${run[@]}" > got.out 2> got.err || status=$?
    printf '%s' "$(repeat "$trace_7" 3)"$'3\t3' > want.out
    cmp -s want.out got.out || fail "from a slow writer: $(cat got.out) (stderr: $(cat got.err))"
    [ "$status" = 0 ] || fail "from a slow writer: exit status $status"
    repeat $'7\n' 2001 > liczby.txt
    status=0
    python3 "$source_dir/tests/nonblocking.py" output "${run[@]}" > got.out 2> got.err || status=$?
    printf '%s' "$(repeat "$trace_7" 2001)"$'2001\t2001' > want.out
    cmp -s want.out got.out || fail "to a late reader: $(wc -c < got.out) bytes (stderr: $(cat got.err))"
    [ "$status" = 0 ] || fail "to a late reader: exit status $status"
}

case_languages() {
    # Every kind of message in Polish, where the build has catalogues (from
    # gettext, or made into the program), and in English where it has
    # none, under LANGUAGE=pl LC_ALL=C.UTF-8, which needs no generated
    # locale; in the C locale, English. The reasons are glibc's words in
    # every build, and the data is the same bytes in every language.
    local english=("${run[@]}")
    local polish=(env LANGUAGE=pl LC_ALL=C.UTF-8 "${english[@]}")
    every_message
    run=("${polish[@]}")

    # the data: the example's trace and table
    cp "$source_dir/examples/liczby.txt" .
    expect 0 "$(cat "$source_dir/tests/golden/example.stdout")" ""
    expect 0 "$(cat "$source_dir/tests/golden/example.list")"$'\n' "" file --list
    # the texts in the locale's character set, whatever OUTPUT_CHARSET says
    run=(env OUTPUT_CHARSET=UTF-16 LANGUAGE=pl LC_ALL=C.UTF-8 "${english[@]}")
    expect 2 "" "wesole: $(say 'nadmiarowy argument „-”' "extra operand '-'")"$'\n'"$try" file - -
    # LANGUAGE counts for nothing in the C locale, nor, on Unix, in one that
    # is not installed, which is C to the C library; and in it C ends the list
    local bogus_en="wesole: unrecognized option '--bogus'"$'\n'"$try_help"
    run=(env LANGUAGE=pl LC_ALL=C "${english[@]}")
    expect 2 "" "$bogus_en" file --bogus
    run=(env LANGUAGE=en:C:pl LC_ALL=C.UTF-8 "${english[@]}")
    expect 2 "" "$bogus_en" file --bogus
    if [ "$windows" = no ]; then
        run=(env LANGUAGE=pl LC_ALL=pl_XX.UTF-8 "${english[@]}")
        expect 2 "" "$bogus_en" file --bogus
    fi
    # the system's reason in the language the program's own words were
    # found in, though glibc has a catalogue for a language asked for first
    # (de), for which the program has none; and in English where the
    # program speaks only English
    rm -f liczby.txt
    touch liczby.csv
    run=(env LANGUAGE=de:pl LC_ALL=C.UTF-8 "${english[@]}")
    expect 1 "" "wesole: liczby.txt: $(say 'Nie ma takiego pliku ani katalogu; czy chodziło o „liczby.csv”?' \
        "No such file or directory; did you mean 'liczby.csv'?")"$'\n' file
    run=(env LANGUAGE=de LC_ALL=C.UTF-8 "${english[@]}")
    expect 1 "" $'wesole: liczby.txt: No such file or directory; did you mean \'liczby.csv\'?\n' file
    # a reason of no row of the program's own, here a loop of symbolic
    # links, in English in every language, though glibc words it in Polish
    if [ "$windows" = no ]; then
        ln -s liczby.txt liczby.txt
        run=("${polish[@]}")
        expect 1 "" $'wesole: liczby.txt: Too many levels of symbolic links\n' file
    fi
}

case_languages_by_locale() {
    # Each of the locale's variables names the language without LANGUAGE:
    # LANG alone (every kind of message), LC_ALL, and LC_MESSAGES, which
    # leaves the character set to LANG; on Windows, with no variable set,
    # the display language, which Wine takes from LANG as it starts, and
    # cmd then unsets LANG. In the Polish locale, the system's or else one
    # made here.
    local english=("${run[@]}")
    polish_locale
    local polish=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=pl_PL.UTF-8 "${english[@]}")
    every_message
    for variables in LC_ALL=pl_PL.UTF-8 'LANG=C.UTF-8 LC_MESSAGES=pl_PL.UTF-8'; do
        # shellcheck disable=SC2086 # one or two assignments
        run=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $variables "${english[@]}")
        expect 2 "" "wesole: $(say 'nadmiarowy argument „-”' "extra operand '-'")"$'\n'"$try" file - -
    done
    # In a locale of another character set, gettext writes Polish in it;
    # a build without gettext, whose texts are UTF-8, writes English.
    mkdir -p "$work/locales"
    if [ "$windows" = no ] && localedef -i pl_PL -f ISO-8859-2 "$work/locales/pl_PL.ISO-8859-2" > /dev/null 2>&1; then
        run=(env -u LANGUAGE -u LC_MESSAGES LOCPATH="$work/locales" LC_ALL=pl_PL.ISO-8859-2 "${english[@]}")
        if [ "${WESOLE_MESSAGES:-}" = gettext ]; then
            expect 2 "" "$(printf 'wesole: nadmiarowy argument „-”\n%s' "$try" | iconv -f UTF-8 -t ISO-8859-2//TRANSLIT)"$'\n' file - -
        else
            expect 2 "" $'wesole: extra operand \'-\'\n'"$try_help" file - -
        fi
    fi
    if [ "$windows" = yes ]; then
        local wine=("${english[@]:0:${#english[@]}-1}") exe
        exe=$("${wine[@]}" winepath -w "$wesole")
        polish=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=pl_PL.UTF-8 "${wine[@]}" cmd /c "set LANG=&& $exe")
        every_message
        run=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "${wine[@]}" cmd /c "set LANG=&& $exe")
        expect 2 "" $'wesole: extra operand \'-\'\n'"$try_help" file - -
    fi
}

# polish_locale: makes sure that pl_PL.UTF-8 is a locale here: the
# system's, or else one made with localedef in the case's folder, which
# LOCPATH then names; skips the case when neither can be had.
polish_locale() {
    if locale -a 2> /dev/null | grep -qix 'pl_PL.utf8'; then
        return
    fi
    command -v localedef > /dev/null || skip "no pl_PL.UTF-8 locale here, and no localedef to make one"
    mkdir -p "$work/locales"
    localedef -i pl_PL -f UTF-8 "$work/locales/pl_PL.UTF-8" > /dev/null 2>&1 ||
        skip "no pl_PL.UTF-8 locale here, and localedef cannot make one (Debian: apt-get install locales)"
    export LOCPATH=$work/locales
}

# paragraphs: standard input's paragraphs, each on one line.
paragraphs() { awk 'BEGIN { RS = "" } { gsub(/\r?\n/, " "); print }'; }

# say POLISH ENGLISH: the text this build should write, in Polish where it
# has catalogues.
say() { if [ "${WESOLE_MESSAGES:-english}" != english ]; then printf '%s' "$1"; else printf '%s' "$2"; fi; }

# every_message: each kind of message (message_kinds.sh), with the
# command in `polish`, in a folder of its own, and the names, --help and
# --version in the same language.
every_message() {
    echo "every message: ${polish[*]}"
    local missing folder kind
    folder=$(mktemp -d "$work/messages.XXXXXX")
    (
        cd "$folder"
        run=("${polish[@]}")
        for kind in "${message_kinds[@]}"; do
            make_message "$kind"
            expect "$message_status" "$message_stdout" "$(say "$message_pl" "$message_en")"$'\n' "$message_how" "${message_args[@]}"
        done
        rm -f liczby.txt
        missing=$(say 'Nie ma takiego pliku ani katalogu' 'No such file or directory')
        printf '0' > stdin
        expect 1 "" "wesole: $(say 'standardowe wejście:1: „0” jest poza zakresem od 1 do 18446744073709551615' 'standard input:1: "0" is out of range 1 to 18446744073709551615')"$'\n' file -
        rm stdin
        # names and items as typed where the locale prints them, but for
        # what would hide or break the line (a Windows name holds neither
        # a line feed nor bytes that are no UTF-8)
        printf '1 2 pięć' > źródło.txt
        expect 1 "" "wesole: źródło.txt:1: $(say '„pięć” nie jest liczbą całkowitą' '"pięć" is not an integer')"$'\n' file źródło.txt
        # a quote shown as itself where the message's quotes are others
        printf '1 x"y' > cudzyslow.txt
        expect 1 "" "wesole: cudzyslow.txt:1: $(say '„x"y” nie jest liczbą całkowitą' '"x\x22y" is not an integer')"$'\n' file cudzyslow.txt
        expect 1 "" "wesole: a\\xc2\\xa0b: $missing"$'\n' file $'a\xc2\xa0b'
        if [ "$windows" = no ]; then
            expect 1 "" "wesole: a\\xffb: $missing"$'\n' file $'a\xffb'
            expect 1 "" "wesole: a\\x0ab: $missing"$'\n' file $'a\nb'
        fi
        "${run[@]}" --help > help.txt || fail "--help: exit status $?"
        [ "$(head -n 1 help.txt)" = "$(say "Składnia: $program [OPCJA]... [PLIK]..." "Usage: $program [OPTION]... [FILE]...")" ] ||
            fail "--help begins: $(head -n 1 help.txt)"
        local documentation=('Pełna dokumentacja: man wesole' 'Full documentation: man wesole')
        [ "$windows" = no ] ||
            documentation=('Pełna dokumentacja: plik PODRECZNIK.txt w folderze programu wesole.exe' 'Full documentation: MANUAL.txt, beside wesole.exe')
        [ "$(tail -n 1 help.txt)" = "$(say "${documentation[@]}")" ] || fail "--help ends: $(tail -n 1 help.txt)"
        # the whole help in the language asked for: no paragraph of it the
        # English one's, and on Unix the same bytes from every back-end
        if [ "$(say pl en)" = pl ]; then
            "${english[@]}" --help | paragraphs > english.txt
            paragraphs < help.txt | grep -Fxf english.txt > same.txt && fail "--help has English paragraphs: $(cat same.txt)"
            [ "$windows" = yes ] || cmp -s help.txt "$source_dir/tests/golden/help.pl" ||
                fail "the Polish --help differs from tests/golden/help.pl: $(diff "$source_dir/tests/golden/help.pl" help.txt)"
        fi
        # no line of the help wider than 79 columns, in either language
        for help in "$("${english[@]}" --help)" "$(cat help.txt)"; do
            [ "$(LC_ALL=C.UTF-8 wc -L <<< "$help")" -le 79 ] || fail "--help has a line wider than 79 columns"
        done
        "${run[@]}" --version > got.out || fail "--version: exit status $?"
        [ "$(sed -n 3p got.out)" = "$(say 'Licencja: MIT <https://opensource.org/license/mit>.' \
            'License: MIT <https://opensource.org/license/mit>.')" ] || fail "--version: $(cat got.out)"
    )
}

# catalogue PREFIX DIR: a catalogue of wesole's texts in DIR/LC_MESSAGES,
# which says each text as it is in English but with PREFIX, as a .po file
# writes it (so \033 is ESC), before it, in every plural form; built
# without format checks, as a hostile one would be.
catalogue() {
    bash "$source_dir/po/make_pot.sh" "$source_dir" wesole.pot
    {
        printf 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n'
        # the Polish rule, as po/pl.po has it
        sed -n '/^"Plural-Forms:/,/\\n"$/p' "$source_dir/po/pl.po"
        # each text's entry, past the template's header, its translation
        # the text itself with PREFIX before it, taken as it stands, and
        # in plural form K "K:" after that, so that the forms differ: the
        # third the second's text, as msgen makes English's two
        msgen wesole.pot | prefix=$1 awk 'function translate(line, form) {
                i = index(line, "\""); return substr(line, 1, i) ENVIRON["prefix"] form substr(line, i + 1) }
            body && /^msgstr / { $0 = translate($0, "") }
            body && /^msgstr\[0\]/ { $0 = translate($0, "0:") }
            body && /^msgstr\[1\]/ { print translate($0, "1:"); sub(/^msgstr\[1\]/, "msgstr[2]"); $0 = translate($0, "2:") }
            /^$/ { body = 1 } body { print }'
    } > catalogue.po
    mkdir -p "$2/LC_MESSAGES"
    msgfmt -o "$2/LC_MESSAGES/wesole.mo" catalogue.po
}

case_hostile_catalogue() {
    # A catalogue in the program's own install, whose translations hold
    # other printf directives than the texts they stand for, or control
    # characters that would drive the terminal or add a line: every such
    # translation is passed over for the English text, which is then
    # written exactly. A harmless one, first, shows that the catalogue is
    # read. Its language is one of no other catalogue, glibc's either, so
    # the system's reasons stay English.
    local english=("${run[@]}")
    cmake --install "$(dirname "$wesole")" --prefix "$work/prefix" > /dev/null
    local installed=$work/prefix/share/locale/xx
    "${english[@]}" --help > help.txt
    run=(env LANGUAGE=xx LC_ALL=C.UTF-8 "$work/prefix/bin/wesole")
    catalogue 'ZLE ' "$installed"
    expect 2 "" "wesole: ZLE unrecognized option '--bogus'"$'\n'"ZLE $try_help" file --bogus
    for prefix in '%p ' '%s%s%s%s ' '%n ' '%999999999d ' '%1$s ' '%*d ' \
        '\033]0;owned\007' '\033[1A\033[2K' 'a\n' '\r' '\302\233' '\177' \
        '\302\237' '\342\200\256' '\342\200\250' '\342\200\213' '\302\240' '\233'; do
        catalogue "$prefix" "$installed"
        for kind in "${message_kinds[@]}"; do
            make_message "$kind"
            expect "$message_status" "$message_stdout" "$message_en"$'\n' "$message_how" "${message_args[@]}"
        done
        printf '0' > stdin
        expect 1 "" $'wesole: standard input:1: "0" is out of range 1 to 18446744073709551615\n' file -
        rm stdin
        # a paragraph of the help may be wrapped into more lines, so a line
        # feed is refused only where it would add a line to a message
        [ "$prefix" = 'a\n' ] || expect 0 "$(cat help.txt)"$'\n' "" file --help
    done
    # In a locale of another character set, gettext gives the translation
    # in it, where a C1 control is one byte; it is refused there too.
    mkdir -p "$work/locales"
    if localedef -i pl_PL -f ISO-8859-2 "$work/locales/pl_PL.ISO-8859-2" > /dev/null 2>&1; then
        catalogue '\302\233' "$installed"
        run=(env LOCPATH="$work/locales" LANGUAGE=xx LC_ALL=pl_PL.ISO-8859-2 "$work/prefix/bin/wesole")
        expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus
    fi
    # Nor does LANGUAGE lead gettext out of the catalogues' folder, to one
    # that anyone may have made: a name with a "/" or a leading "." is no
    # language, and yy has no catalogue.
    catalogue 'ZLE ' "$work/evil/xx"
    run=(env LANGUAGE=../../../evil/xx:.:/xx:yy LC_ALL=C.UTF-8 "$work/prefix/bin/wesole")
    expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus
}

case_catalogue_folders() {
    # A copy of the program reads the catalogues beside it, or where an
    # install puts them, only from a folder that no one but root and the
    # user can change: not from one that others may write to, sticky or
    # not, nor from one that lies in such a folder (but for a sticky one,
    # as /tmp is) or in a folder another user owns, which only root can
    # make here. There it speaks English; its language is one of no other
    # catalogue.
    local folder
    mkdir -p sticky/x shared/x shared/share open/x
    chmod 1777 sticky
    chmod 777 shared
    if [ "$(id -u)" = 0 ]; then
        mkdir -p foreign/x
        chown nobody foreign
    fi
    for folder in sticky/x shared/x open/x foreign/x; do
        [ -d "$folder" ] || continue
        ln "$wesole" "$folder/wesole" 2> /dev/null || cp "$wesole" "$folder/wesole"
        catalogue 'ZLE ' "$folder/locale/xx"
    done
    catalogue 'ZLE ' shared/share/locale/xx
    chmod 1777 open/x/locale
    run=(env LANGUAGE=xx LC_ALL=C.UTF-8 sticky/x/wesole)
    expect 2 "" "wesole: ZLE unrecognized option '--bogus'"$'\n'"ZLE $try_help" file --bogus
    for folder in shared/x open/x foreign/x; do
        [ -d "$folder" ] || continue
        run=(env LANGUAGE=xx LC_ALL=C.UTF-8 "$folder/wesole")
        expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus
    done
    # Nor does it read, below a trusted folder, a language's folder, its
    # LC_MESSAGES or its wesole.mo that others may write to, or a
    # wesole.mo of another user's.
    local below
    for below in xx xx/LC_MESSAGES xx/LC_MESSAGES/wesole.mo owner; do
        rm -rf below && mkdir -p below/x
        cp "$wesole" below/x/wesole
        catalogue 'ZLE ' below/x/locale/xx
        case $below in
            owner) [ "$(id -u)" = 0 ] || continue; chown nobody below/x/locale/xx/LC_MESSAGES/wesole.mo ;;
            *) chmod go+w "below/x/locale/$below" ;;
        esac
        run=(env LANGUAGE=xx LC_ALL=C.UTF-8 below/x/wesole)
        expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus
    done
    # A language named by its alias, as locale.alias makes polish
    # pl_PL.ISO-8859-2, is judged by the folders that gettext reads for
    # what it expands to: pl/ here, read where it is trusted, and not
    # where others may write to its LC_MESSAGES.
    if grep -qis '^polish[[:space:]]' /usr/share/locale/locale.alias; then
        mkdir -p alias/x
        cp "$wesole" alias/x/wesole
        catalogue 'ZLE ' alias/x/locale/pl
        run=(env LANGUAGE=polish LC_ALL=C.UTF-8 alias/x/wesole)
        expect 2 "" "wesole: ZLE unrecognized option '--bogus'"$'\n'"ZLE $try_help" file --bogus
        chmod go+w alias/x/locale/pl/LC_MESSAGES
        expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus
    fi
    # Nor, below a trusted folder, a language's folder, its LC_MESSAGES or
    # its wesole.mo that is a symlink, even to a trusted one: a link could
    # be turned elsewhere between the check and the open.
    catalogue 'ZLE ' target/xx
    for below in xx xx/LC_MESSAGES xx/LC_MESSAGES/wesole.mo; do
        rm -rf linked_below && mkdir -p "linked_below/x/locale/$(dirname "$below")"
        cp "$wesole" linked_below/x/wesole
        ln -s "$PWD/target/$below" "linked_below/x/locale/$below"
        run=(env LANGUAGE=xx LC_ALL=C.UTF-8 linked_below/x/wesole)
        expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus
    done
    # An entry of LANGUAGE that leads out of the folder, "..", is no
    # language: gettext never reads locale/../LC_MESSAGES for it.
    mkdir -p dots/x/locale/xx
    cp "$wesole" dots/x/wesole
    catalogue 'ZLE ' dots/x
    run=(env LANGUAGE=..:xx LC_ALL=C.UTF-8 dots/x/wesole)
    expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus
    # Nor from a folder that its group may write to.
    mkdir -p group/x
    cp "$wesole" group/x/wesole
    catalogue 'ZLE ' group/x/locale/xx
    chmod g+w group/x/locale
    run=(env LANGUAGE=xx LC_ALL=C.UTF-8 group/x/wesole)
    expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus
    # A locale/ that is a symlink is judged where it leads, by the folders
    # above its target: not from one under a folder others may write to,
    # though the link lies in a trusted one; and from a trusted one.
    mkdir -p astray/x shared/elsewhere
    cp "$wesole" astray/x/wesole
    catalogue 'ZLE ' shared/elsewhere/locale/xx
    ln -s "$PWD/shared/elsewhere/locale" astray/x/locale
    run=(env LANGUAGE=xx LC_ALL=C.UTF-8 astray/x/wesole)
    expect 2 "" "wesole: unrecognized option '--bogus'"$'\n'"$try_help" file --bogus
    mkdir -p linked/x elsewhere
    cp "$wesole" linked/x/wesole
    catalogue 'ZLE ' elsewhere/locale/xx
    ln -s "$PWD/elsewhere/locale" linked/x/locale
    run=(env LANGUAGE=xx LC_ALL=C.UTF-8 linked/x/wesole)
    expect 2 "" "wesole: ZLE unrecognized option '--bogus'"$'\n'"ZLE $try_help" file --bogus
}

case_catalogue_race() {
    # Another user flips a locale symlink, beside the program in a sticky
    # folder, between a trusted catalogue and their own while the program
    # runs again and again: the folder read is the one that was judged, so
    # no run speaks the other user's words. As root, with nobody for the
    # other user.
    [ "$(id -u)" = 0 ] || skip "needs root, to run a second user"
    command -v setpriv > /dev/null || skip "setpriv is not installed (Debian: util-linux)"
    chmod 755 "$work"
    mkdir -m 1777 sticky
    mkdir trusted
    cp "$wesole" sticky/wesole
    catalogue 'DOBRE ' trusted/locale/xx
    setpriv --reuid=nobody --regid=nogroup --clear-groups mkdir -p sticky/evil
    catalogue 'ZLE ' evil.tmp/xx
    cp -r evil.tmp/. sticky/evil/ && chown -R nobody sticky/evil
    setpriv --reuid=nobody --regid=nogroup --clear-groups sh -c '
        while :; do ln -sfn "$1" "$2.new" && mv -T "$2.new" "$2"; ln -sfn "$3" "$2.new" && mv -T "$2.new" "$2"; done
        ' sh "$PWD/trusted/locale" sticky/locale "$PWD/sticky/evil" &
    local flipper=$! runs=0 evil=0 said
    while [ "$runs" -lt 2000 ]; do
        said=$(LANGUAGE=xx LC_ALL=C.UTF-8 sticky/wesole --bogus 2>&1 || true)
        [[ "$said" != *ZLE* ]] || evil=$((evil + 1))
        runs=$((runs + 1))
    done
    kill "$flipper"
    wait "$flipper" 2> /dev/null || true
    [ "$evil" = 0 ] || fail "$evil of $runs runs read the other user's catalogue"
    echo "$runs runs, none read the other user's catalogue"
}

case_catalogue_race_delayed() {
    # The same race won every time: strace holds the open of the catalogue
    # for a second, and the symlink beside the program, in a sticky
    # folder, is turned to another catalogue meanwhile. The program opens
    # the folder it judged, not where the symlink leads by then.
    command -v strace > /dev/null || skip "strace is not installed (Debian: apt-get install strace)"
    strace -qq -o /dev/null true 2> /dev/null || skip "this system lets strace trace nothing"
    mkdir -m 1777 sticky
    cp "$wesole" sticky/wesole
    catalogue 'DOBRE ' trusted/locale/xx
    catalogue 'ZLE ' sticky/evil/xx
    ln -s "$PWD/trusted/locale" sticky/locale
    (sleep 0.5 && ln -sfn "$PWD/sticky/evil" sticky/locale.new && mv -T sticky/locale.new sticky/locale) &
    local said
    said=$(LANGUAGE=xx LC_ALL=C.UTF-8 strace -f -qq -o /dev/null -P "$PWD/sticky/locale/xx/LC_MESSAGES/wesole.mo" \
        -e trace=openat -e inject=openat:delay_enter=1000000 sticky/wesole --bogus 2>&1 | grep -v '^strace:' || true)
    wait
    [[ "$said" == *"DOBRE unrecognized option"* ]] || fail "with the open held, the program said: $said"
}

case_installed_copy() {
    # installed under a prefix of its own, the program finds its catalogues
    # there, from its own place
    cmake --install "$(dirname "$wesole")" --prefix "$work/prefix" > /dev/null
    run=(env LANGUAGE=pl LC_ALL=C.UTF-8 "$work/prefix/bin/wesole")
    expect 2 "" $'wesole: nadmiarowy argument „-”\nNapisz „wesole --help” dla uzyskania informacji.\n' file - -
}

case_writes_no_files() {
    printf '1 7 4' > liczby.txt
    "${run[@]}" > /dev/null 2>&1 || true
    [ "$(ls -A)" = liczby.txt ] || fail "the folder now holds: $(ls -A | tr '\n' ' ')"
}

case_example() {
    cp "$source_dir/examples/liczby.txt" .
    expect 0 "$(cat "$source_dir/tests/golden/example.stdout")" ""
}

case_no_file() {
    # missing, and a link to a missing file
    expect 1 "" $'wesole: liczby.txt: No such file or directory\n'
    ln -s nowhere.txt liczby.txt
    expect 1 "" $'wesole: liczby.txt: No such file or directory\n'
}

case_hint_reads_the_folder_once() {
    # Many missing names of one folder, as a list of files removed since
    # gives them, read the folder once, however many there are, and each
    # still gets its hint: here strace counts the folder's opens.
    command -v strace > /dev/null || skip "strace is not installed (Debian: apt-get install strace)"
    strace -qq -o /dev/null true 2> /dev/null || skip "this system lets strace trace nothing"
    mkdir folder
    touch folder/a.csv folder/b.csv folder/c.csv folder/other
    printf 'folder/a.txt\0folder/b.txt\0folder/c.txt' > names
    # (LeakSanitizer cannot run under strace: its check is off there)
    strace -f -qq -o trace -e trace=openat,open env ASAN_OPTIONS=detect_leaks=0 "${run[@]}" -c --files0-from=names \
        > /dev/null 2> got.err || true
    [ "$(grep -c "did you mean 'folder/[abc].csv'?" got.err)" = 3 ] || fail "the hints: $(cat got.err)"
    local opens
    opens=$(grep -c 'O_DIRECTORY' trace || true)
    [ "$opens" = 1 ] || fail "the folder was opened $opens times for three missing names"
}

case_near_miss() {
    # The file is missing, and the folder holds files of like names: the
    # message names the first in byte order that the user may have meant.
    local missing=$'wesole: liczby.txt: No such file or directory'
    hint() {
        rm -rf -- *
        touch "$@"
    }
    for name in liczby.txt.txt liczby.txt.csv liczby.csv liczby LICZBY.TXT; do
        # Windows finds LICZBY.TXT for liczby.txt, and so reads it
        [ "$windows" = no ] || [ "$name" != LICZBY.TXT ] || continue
        hint "$name"
        expect 1 "" "$missing; did you mean '$name'?"$'\n'
    done
    hint liczby.txt.txt liczby.csv
    expect 1 "" "$missing; did you mean 'liczby.csv'?"$'\n'
    # Windows' names ignore case, and so does every rule of its hint
    hint LICZBY.TXT.TXT Liczby.Csv
    if [ "$windows" = yes ]; then
        expect 1 "" "$missing; did you mean 'LICZBY.TXT.TXT'?"$'\n'
    else
        expect 1 "" "$missing"$'\n'
    fi
    hint dane.txt liczbyx liczby.txt.a.b xliczby.txt
    expect 1 "" "$missing"$'\n'
    rm -rf -- *
    mkdir liczby.csv
    expect 1 "" "$missing"$'\n'
    # a hinted name is shown as safely as any other (Windows allows no
    # control characters in a name)
    if [ "$windows" = no ]; then
        hint $'liczby.\e[2J'
        expect 1 "" "$missing; did you mean 'liczby.\\x1b[2J'?"$'\n'
    fi
    # an empty FILE has no name to be like
    hint .liczby
    expect 1 "" $'wesole: : No such file or directory\n' file ''
    # a FILE in another folder: the hint is a path from here too
    mkdir sub
    touch sub/dane.csv
    expect 1 "" $'wesole: sub/dane.txt: No such file or directory; did you mean \'sub/dane.csv\'?\n' file sub/dane.txt
}

case_unicode_names() {
    # Names beyond ASCII and beyond any one code page open, and every name
    # and item is shown as typed, by the Linux build in a UTF-8 locale (C's
    # and Polish, where it exists) and by the Windows build always; under
    # Wine, in the Western and the Polish code page (1252 and 1250), where
    # the locales exist.
    local english=("${run[@]}") locales=(C.UTF-8 pl_PL.UTF-8) tried=0
    [ "$windows" = no ] || locales=(en_US.UTF-8 pl_PL.UTF-8)
    for locale in "${locales[@]}"; do
        if ! locale -a 2> /dev/null | sed 's/utf8$/UTF-8/' | grep -qix "$locale"; then
            echo "not tried in $locale: no such locale here"
            continue
        fi
        tried=$((tried + 1))
        run=(env LANGUAGE=en LC_ALL="$locale" "${english[@]}")
        rm -rf -- *
        for name in łódź.txt año.txt 日本.txt żółć.txt; do
            cp "$source_dir/examples/liczby.txt" "$name"
            expect 0 "$(cat "$source_dir/tests/golden/example.stdout")" "" file "$name"
        done
        printf '1 2 zażółć' > żółć.txt
        expect 1 "" $'wesole: żółć.txt:1: "zażółć" is not an integer\n' file żółć.txt
        printf '\xff\xfe1\x00 \x00z\x00\x7c\x01' > żółć.txt # UTF-16: "1 zż"
        expect 1 "" $'wesole: żółć.txt:1: "zż" is not an integer\n' file żółć.txt
        # an option letter of more than one byte, named whole
        expect 2 "" $'wesole: invalid option -- \'é\'\n'"$try_help" file -é
        # the hint, to be typed back
        mv 日本.txt 日本.csv
        expect 1 "" $'wesole: 日本.txt: No such file or directory; did you mean \'日本.csv\'?\n' file 日本.txt
        # what prints as nothing, on both systems alike: U+034F, U+00AD,
        # U+115F, U+3164, U+2800, U+E0041 (a tag), U+061C, and a combining
        # mark that begins a name, U+0301
        for bytes in 'cd 8f' 'c2 ad' 'e1 85 9f' 'e3 85 a4' 'e2 a0 80' 'f3 a0 81 81' 'd8 9c' 'cc 81'; do
            local character escaped
            character=$(printf "\\x${bytes// /\\x}")
            escaped="\\x${bytes// /\\x}"
            expect 1 "" "wesole: ${escaped}x: No such file or directory"$'\n' file "${character}x"
        done
    done
    [ "$tried" -gt 0 ] || skip "none of ${locales[*]} is here (locale-gen)"
}

case_console() {
    # A Windows console shows Polish letters in any code page, as wesole
    # writes to it in UTF-16 (the bytes of UTF-8 come out garbled): here
    # Wine's console, on a terminal that script(1) gives it, in the Polish
    # code page, 1250. (Output to a file or a pipe, UTF-8, is what every
    # other case reads.)
    command -v script > /dev/null || skip "script(1) is missing (Debian: bsdutils)"
    locale -a 2> /dev/null | grep -qix 'pl_PL.utf8' || skip "no pl_PL.UTF-8 locale here (locale-gen)"
    # on_console ARGUMENT...: what wesole writes to the console, without
    # the terminal's escape sequences and carriage returns
    on_console() {
        local command
        command=$(printf '%q ' env LANG=pl_PL.UTF-8 LC_ALL= LANGUAGE= "${run[@]}" "$@")
        script -qec "$command" /dev/null < /dev/null | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g; s/\r//g'
    }
    printf '7 żółw' > liczby.txt
    [ "$(on_console)" = 'wesole: liczby.txt:1: „żółw” nie jest liczbą całkowitą' ] ||
        fail "the console shows: $(on_console | od -c | head -n 5)"
    [ "$(on_console --help | tail -n 1)" = 'Pełna dokumentacja: plik PODRECZNIK.txt w folderze programu wesole.exe' ] ||
        fail "the console shows: $(on_console --help | tail -n 1 | od -c | head -n 5)"
}

case_directory() {
    mkdir liczby.txt
    expect 1 "" $'wesole: liczby.txt: Is a directory\n'
}

case_nothing_before_a_failed_open() {
    # An input that cannot be opened, or is a directory, leaves standard
    # output empty in every form, as written as it is read too: nothing was
    # read, so the table's header does not come before the message.
    mkdir folder
    local how
    for how in "" -c -l "-n 5" "-n 5 -l" "-n all -c"; do
        # shellcheck disable=SC2086 # the options, split
        expect 1 "" $'wesole: nosuch.txt: No such file or directory\n' file $how nosuch.txt
        # shellcheck disable=SC2086
        expect 1 "" $'wesole: folder: Is a directory\n' file $how folder
    done
    if [ "$windows" = no ]; then
        mkdir stdin # the file that expect gives as standard input
        expect 1 "" $'wesole: standard input: Is a directory\n' file -n 5 -l -
        rmdir stdin
    fi
}

case_failed_read_after_output() {
    # With --integers, what came before a failed read is written, and then
    # its message: standard input a TCP connection on the loopback, reset
    # after 100 integers.
    command -v python3 > /dev/null || skip "python3 is not installed"
    python3 "$source_dir/tests/reset_input.py" "${run[@]}" || fail "a read that fails after output"
}

case_input_output_error() {
    # Reading a process's own memory from offset 0 fails with EIO.
    [ -e /proc/self/mem ] || skip "this system has no /proc/self/mem"
    ln -s /proc/self/mem liczby.txt
    expect 1 "" $'wesole: liczby.txt: Input/output error\n'
}

case_unreadable() {
    # there, but not to be read: no hint for a file of a like name
    printf '7' > liczby.txt
    touch liczby.txt.txt
    chmod 000 liczby.txt
    run_as_nobody_when_root
    expect 1 "" $'wesole: liczby.txt: Permission denied\n'
}

case_read_only() {
    printf '7' > liczby.txt
    chmod 444 liczby.txt
    run_as_nobody_when_root
    expect 0 "$trace_7"$'1\t1' "$(short_warning 1)"$'\n'
}

case_not_an_integer() {
    printf '1 2\r\n3\n\n 12abc 5\n' > liczby.txt
    expect 1 "" $'wesole: liczby.txt:4: "12abc" is not an integer\n'
}

case_end_of_file_byte() {
    # Byte 0x1A, which a Windows text stream takes for the end of the file,
    # is a byte like any other before the input's last byte, on every
    # system (the last is end_of_file_mark's).
    printf '7 13\x1a 10 x' > liczby.txt
    expect 1 "" $'wesole: liczby.txt:1: "13\\x1a" is not an integer\n'
    # and from standard input, a file or a pipe, which Windows would read
    # in text mode, ending it at the 0x1A
    cp liczby.txt stdin
    expect 1 "" $'wesole: standard input:1: "13\\x1a" is not an integer\n' file -
    expect 1 "" $'wesole: standard input:1: "13\\x1a" is not an integer\n' pipe -
}

case_utf16() {
    # as Notepad's "Unicode" and spreadsheets' "Unicode text" save it, and
    # big-endian: read as the text it holds, CRLF and all
    printf '\xff\xfe1\x00 \x007\x00\r\x00\n\x004\x00\r\x00\n\x00' > liczby.txt
    expect 0 "$trace_174"$'2\t1' "$(short_warning 3)"$'\n'
    printf '\xfe\xff\x001\x00 \x007\x00\n\x004\x00\n\x01\x05' > liczby.txt
    # in the C locale, in which the cases run, the item's UTF-8 as \xHH;
    # on Windows, in UTF-8, as the Windows build shows every name and item
    local item='\xc4\x85'
    [ "$windows" = no ] || item=ą
    expect 1 "" "wesole: liczby.txt:3: \"$item\" is not an integer"$'\n'
}

case_end_of_file_mark() {
    # as 'copy a.txt+b.txt liczby.txt' ends a file: the final 0x1A is
    # ignored; one before it is not, and nothing after it goes unread
    printf '1 7\r\n4\r\n\x1a' > liczby.txt
    expect 0 "$trace_174"$'2\t1' "$(short_warning 3)"$'\n'
    printf '1 7 4\x1a\x1a' > liczby.txt
    expect 1 "" $'wesole: liczby.txt:1: "4\\x1a" is not an integer\n'
}

case_out_of_range() {
    for item in 0 -0 +0 -7 -2147483648 18446744073709551616 99999999999999999999 184467440737095516150; do
        printf '1 7\n4 %s\n' "$item" > liczby.txt
        expect 1 "" "wesole: liczby.txt:2: \"$item\" is out of range 1 to 18446744073709551615"$'\n'
    done
}

case_long_item() {
    { printf '7\n'; repeat 'x' 50; } > liczby.txt
    expect 1 "" "wesole: liczby.txt:2: \"$(repeat x 40)...\" is not an integer"$'\n'
}

case_endless_bad_item() {
    # Reading stops once an item is known to be bad and has 41 bytes.
    ln -s /dev/zero liczby.txt
    expect 1 "" "wesole: liczby.txt:1: \"$(repeat '\x00' 40)...\" is not an integer"$'\n'
}

case_dev_full() {
    # A long trace fails while it is written, a short one only when it is
    # flushed: both must be reported.
    repeat $'7\n' 2001 > liczby.txt
    expect 1 "" $'wesole: write error: No space left on device\n' full
    printf '7' > liczby.txt
    expect 1 "" "$(short_warning 1)"$'\nwesole: write error: No space left on device\n' full
    # A failed write ends a run of many files at once, with one message.
    printf '7 13\n' > a.txt
    cp a.txt b.txt
    cp a.txt c.txt
    expect 1 "" $'wesole: write error: No space left on device\n' full -n all a.txt b.txt c.txt
    # And after a write that failed, nothing more is written, by any
    # thread: strace fails the first write to standard output, a file, and
    # counts those after it (of the program, not of Wine, nor of a
    # sanitizer's own writes as threads start).
    if [ "$windows" = no ] && command -v strace > /dev/null && strace -qq -o /dev/null true 2> /dev/null; then
        repeat $'7\n' 200000 > liczby.txt
        # (LeakSanitizer cannot run under strace: its check is off there)
        strace -f -qq -o writes -P "$PWD/out.txt" -e trace=write -e inject=write:error=ENOSPC:when=1 \
            env ASAN_OPTIONS=detect_leaks=0 "${run[@]}" -n all liczby.txt a.txt > out.txt 2> got.err &&
            fail "a failed write: exit status 0"
        [ "$(cat got.err)" = 'wesole: write error: No space left on device' ] || fail "a failed write said: $(cat got.err)"
        [ "$(grep -c 'write(1,' writes)" = 1 ] || fail "written after the failed write: $(grep 'write(1,' writes | tail -n +2 | head -n 2)"
    fi
}

case_stdout_closed() {
    repeat $'7\n' 2001 > liczby.txt
    expect 1 "" $'wesole: write error: Bad file descriptor\n' closed
}

case_small_stack() {
    # The reader's buffers are no burden on the stack: a run that reads
    # 2001 integers, or UTF-16, fits in 32 KiB, as cat does in 16 KiB.
    repeat $'7\n' 2001 > liczby.txt
    (ulimit -s 32 && expect 0 "$(repeat "$trace_7" 2001)"$'2001\t2001' "")
    printf '\xff\xfe7\x00' > liczby.txt
    (ulimit -s 32 && expect 0 "$trace_7"$'1\t1' "$(short_warning 1)"$'\n')
    # and so does a list of --files0-from, read through a buffer of its own
    printf 'liczby.txt\0liczby.txt' > names
    (ulimit -s 32 && expect 0 $'1\t1\tliczby.txt\n1\t1\tliczby.txt\n2\t2\ttotal\n' \
        "$(short_warning 1)"$'\n'"$(short_warning 1)"$'\n' file -c --files0-from=names)
}

case_huge_sparse_file() {
    # 1 GiB, of which only the first 2001 lines are read; the rest is NUL
    # bytes, which would be an error if they were.
    bounded_setup
    repeat $'7\n' 2001 > liczby.txt
    truncate -s 1G liczby.txt
    expect 0 "$(repeat "$trace_7" 2001)"$'2001\t2001' "" bounded
    check_peak
    echo "read: $read_by_wesole bytes"
    [ "$read_by_wesole" -lt 1000000 ] || fail "read $read_by_wesole bytes of the file"
}

case_huge_item() {
    bounded_setup
    { printf '7 '; fill 100000000 9; } > liczby.txt
    local message="wesole: liczby.txt:1: \"$(repeat 9 40)...\" is out of range 1 to 18446744073709551615"$'\n'
    expect 1 "" "$message" bounded
    check_peak
    # on threads, an item too long for a piece is read on one
    expect 1 "$trace_7" "$message" bounded -n all -j 3
    check_peak 3
}

case_huge_zeros() {
    bounded_setup
    { fill 100000000 0; printf '7'; } > liczby.txt
    expect 0 "$trace_7"$'1\t1' "$(short_warning 1)"$'\n' bounded
    check_peak
    expect 0 "$trace_7"$'1\t1' "" bounded -n all -j 3
    check_peak 3
}

case_huge_whitespace() {
    bounded_setup
    { yes $' \t\r' || true; } | head -c 100000000 > liczby.txt
    expect 0 $'0\t0' "$(short_warning 0)"$'\n' bounded
    check_peak
    expect 0 $'0\t0' "$(short_warning 0)"$'\n' bounded -n all -j 3
    check_peak 3
}

case_valgrind() {
    # memcheck on the example and on hostile files. Their own exit status
    # is 0 or 1; memcheck's finding anything makes it 99.
    command -v valgrind > /dev/null || skip "valgrind is not installed"
    memcheck() {
        local status=0
        valgrind -q --error-exitcode=99 --leak-check=full "$wesole" > /dev/null 2> got.err || status=$?
        [ "$status" != 99 ] || fail "memcheck on $1: $(cat got.err)"
    }
    for input in "$source_dir/examples/liczby.txt" "$source_dir"/fuzz/corpus/*; do
        cp "$input" liczby.txt
        memcheck "$(basename "$input")"
    done
    { printf '7 '; fill 100000 9; } > liczby.txt
    memcheck "a long item"
    rm liczby.txt
    memcheck "no file"
    mkdir liczby.txt
    memcheck "a directory"
}

if [ "${1:-}" = --list ]; then
    for case in $(declare -F | sed -n 's/^declare -f case_//p'); do
        where=${runs_in[$case]:-}
        if [ -z "$where" ] || [ "$where" = "$2" ] || [ "$where" = "$3" ]; then
            echo "$case"
        fi
    done
    exit 0
fi

wesole=$(realpath "$1")
source_dir=$(realpath "$2")
case_name=$3
run=("${@:4}" "$wesole")
windows=no
if [[ $wesole == *.exe ]]; then windows=yes; fi
# the program as a user of the system types it, and the line after a usage
# error, in English and as this build writes it in Polish: the help as such
# a user asks for it
program=wesole help_command='wesole --help'
[ "$windows" = no ] || program=wesole.exe help_command='wesole.exe /?'
try_help="Try '$help_command' for more information."$'\n'
try=$(say "Napisz „$help_command” dla uzyskania informacji." "${try_help%$'\n'}")$'\n'
declare -F "case_$case_name" > /dev/null || fail "no case named $case_name"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"case_$case_name"
echo "PASS: $case_name"
