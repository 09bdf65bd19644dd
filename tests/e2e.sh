#!/usr/bin/env bash
# End-to-end cases for wesole. Each runs the real program in a fresh folder
# and compares the exact bytes of its standard output, the text of its
# standard error and its exit status.
#
#   e2e.sh WESOLE SOURCE_DIR CASE
#
# Exit status 0: passed; 1: failed; 77: skipped, with the reason printed.
set -euo pipefail

wesole=$(realpath "$1")
source_dir=$(realpath "$2")
case_name=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit 77
}

# repeat TEXT N: TEXT N times over.
repeat() {
    local text=
    for ((k = 0; k < $2; k++)); do text+=$1; done
    printf '%s' "$text"
}

short_warning() {
    printf 'wesole: liczby.txt: warning: only %s of 2001 integers found\n' "$1"
}

# What this shell and the children it waited for have read, in bytes.
read_bytes() {
    local key value
    while read -r key value; do
        if [ "$key" = rchar: ]; then echo "$value"; fi
    done < /proc/$$/io
}

# expect STATUS STDOUT STDERR [HOW]: runs wesole here with its standard
# output to a file, or to /dev/full (HOW=full), or closed (HOW=closed), or
# to a file while its memory and reading are measured (HOW=bounded), and
# compares what it did with what was expected.
expect() {
    local want_status=$1 how=${4:-file} status=0
    printf '%s' "$2" > want.out
    printf '%s' "$3" > want.err
    case $how in
        file) "$wesole" > got.out 2> got.err || status=$? ;;
        full) "$wesole" > /dev/full 2> got.err || status=$?; : > got.out ;;
        closed) "$wesole" >&- 2> got.err || status=$?; : > got.out ;;
        bounded)
            local before
            before=$(read_bytes)
            /usr/bin/time -f %M -o peak "$wesole" > got.out 2> got.err || status=$?
            read_by_wesole=$(($(read_bytes) - before))
            peak=$(tail -n 1 peak)
            ;;
    esac
    cmp -s want.out got.out || fail "standard output differs: $(cmp want.out got.out 2>&1 || true)"
    cmp -s want.err got.err || fail "standard error is '$(cat got.err)', not '$(cat want.err)'"
    [ "$status" = "$want_status" ] || fail "exit status $status, not $want_status"
}

trace_174=$'1\t.....1\t4\t'

# For the cases on huge files: wesole's peak memory on a plain file, and
# what that may grow by.
bounded_setup() {
    [ -x /usr/bin/time ] || skip "GNU time (/usr/bin/time) is not installed"
    [ -r /proc/$$/io ] || skip "this kernel does not account reads in /proc/PID/io"
    mkdir plain
    (
        cd plain
        repeat $'7\n' 2001 > liczby.txt
        expect 0 "$(repeat $'.....1\t' 2001)"$'2001\t2001' "" bounded
        echo "$peak" > ../plain_peak
    )
    plain_peak=$(cat plain_peak)
    allowed_peak=$((plain_peak + 4096))
}

check_peak() {
    echo "peak memory: $peak KiB (on a plain file: $plain_peak KiB)"
    [ "$peak" -le "$allowed_peak" ] || fail "peak memory $peak KiB, more than $allowed_peak KiB"
}

# fill BYTES CHAR: BYTES times CHAR.
fill() {
    head -c "$1" /dev/zero | tr '\0' "$2"
}

case $case_name in
more_than_2001)
    # 667 times "1 7 4" is 2001 integers; what follows is never read, so
    # the bad items there go unreported.
    repeat $'1 7 4\n' 667 > liczby.txt
    printf '5 junk 0\n' >> liczby.txt
    expect 0 "$(repeat "$trace_174" 667)"$'1334\t667' ""
    ;;
layout)
    # CRLF line ends, runs of blanks and tabs, "+" signs, leading zeros and
    # no final line break read as plain integers would.
    { repeat $'+1\r\n  007\t\t\v\f04 \r\n' 666; printf '000000001 +7    4'; } > liczby.txt
    expect 0 "$(repeat "$trace_174" 667)"$'1334\t667' ""
    ;;
one_seven_four)
    printf '1 7 4\n' > liczby.txt
    expect 0 "$trace_174"$'2\t1' "$(short_warning 3)"$'\n'
    ;;
only_seven)
    printf '7' > liczby.txt
    expect 0 $'.....1\t1\t1' "$(short_warning 1)"$'\n'
    ;;
empty)
    : > liczby.txt
    expect 0 $'0\t0' "$(short_warning 0)"$'\n'
    ;;
whitespace_only)
    printf ' \r\n\t\n' > liczby.txt
    expect 0 $'0\t0' "$(short_warning 0)"$'\n'
    ;;
arguments_ignored)
    printf '7' > liczby.txt
    "$wesole" --help -x liczby.txt > got.out 2> got.err
    [ "$(cat got.out)" = $'.....1\t1\t1' ] || fail "arguments changed the output"
    ;;
writes_no_files)
    printf '1 7 4' > liczby.txt
    "$wesole" > /dev/null 2>&1
    [ "$(ls -A)" = liczby.txt ] || fail "the folder now holds: $(ls -A | tr '\n' ' ')"
    ;;
example)
    cp "$source_dir/examples/liczby.txt" .
    expect 0 "$(cat "$source_dir/tests/golden/example.stdout")" ""
    ;;
missing_file)
    expect 1 "" $'wesole: liczby.txt: No such file or directory\n'
    ;;
directory)
    mkdir liczby.txt
    expect 1 "" $'wesole: liczby.txt: Is a directory\n'
    ;;
dangling_link)
    ln -s nowhere.txt liczby.txt
    expect 1 "" $'wesole: liczby.txt: No such file or directory\n'
    ;;
unreadable)
    printf '7' > liczby.txt
    chmod 000 liczby.txt
    if [ "$(id -u)" = 0 ]; then
        # Root reads any file: run a copy of the program as nobody, in a
        # folder that nobody may enter.
        command -v setpriv > /dev/null || skip "running as root, and setpriv is missing"
        id nobody > /dev/null 2>&1 || skip "running as root, and there is no user nobody"
        chmod 755 "$work"
        cp "$wesole" ./wesole
        printf '#!/bin/sh\nexec setpriv --reuid=nobody --regid=%s --clear-groups ./wesole\n' \
            "$(id -g nobody)" > as_nobody
        chmod 755 as_nobody
        wesole=./as_nobody
    fi
    expect 1 "" $'wesole: liczby.txt: Permission denied\n'
    ;;
not_an_integer)
    printf '1 2\r\n3\n\n 12abc 5\n' > liczby.txt
    expect 1 "" $'wesole: liczby.txt:4: "12abc" is not an integer\n'
    ;;
out_of_range)
    for item in 0 -0 +0 -7 2147483648 99999999999999999999; do
        printf '1 7\n4 %s\n' "$item" > liczby.txt
        expect 1 "" "wesole: liczby.txt:2: \"$item\" is out of range 1 to 2147483647"$'\n'
    done
    ;;
long_item)
    { printf '7\n'; repeat 'x' 50; } > liczby.txt
    expect 1 "" "wesole: liczby.txt:2: \"$(repeat x 40)...\" is not an integer"$'\n'
    ;;
dev_full)
    repeat $'7\n' 2001 > liczby.txt
    expect 1 "" $'wesole: write error: No space left on device\n' full
    ;;
stdout_closed)
    repeat $'7\n' 2001 > liczby.txt
    expect 1 "" $'wesole: write error: Bad file descriptor\n' closed
    ;;
huge_sparse_file)
    # 1 GiB, of which only the first 2001 lines are read; the rest is NUL
    # bytes, which would be an error if they were.
    bounded_setup
    repeat $'7\n' 2001 > liczby.txt
    truncate -s 1G liczby.txt
    expect 0 "$(repeat $'.....1\t' 2001)"$'2001\t2001' "" bounded
    check_peak
    echo "read: $read_by_wesole bytes"
    [ "$read_by_wesole" -lt 1000000 ] || fail "read $read_by_wesole bytes of the file"
    ;;
huge_item)
    bounded_setup
    { printf '7 '; fill 100000000 9; } > liczby.txt
    expect 1 "" "wesole: liczby.txt:1: \"$(repeat 9 40)...\" is out of range 1 to 2147483647"$'\n' bounded
    check_peak
    ;;
huge_zeros)
    bounded_setup
    { fill 100000000 0; printf '7'; } > liczby.txt
    expect 0 $'.....1\t1\t1' "$(short_warning 1)"$'\n' bounded
    check_peak
    ;;
huge_whitespace)
    bounded_setup
    { yes $' \t\r' || true; } | head -c 100000000 > liczby.txt
    expect 0 $'0\t0' "$(short_warning 0)"$'\n' bounded
    check_peak
    ;;
valgrind)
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
    ;;
*)
    fail "no case named $case_name"
    ;;
esac
echo "PASS: $case_name"
