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

# repeat TEXT N: TEXT N times over.
repeat() {
    local text=
    for ((k = 0; k < $2; k++)); do text+=$1; done
    printf '%s' "$text"
}

short_warning() {
    printf 'wesole: liczby.txt: warning: only %s of 2001 integers found\n' "$1"
}

# expect STATUS STDOUT STDERR [HOW]: runs wesole here with its standard
# output to a file, or to /dev/full (HOW=full), or closed (HOW=closed), and
# compares what it did with what was expected.
expect() {
    local want_status=$1 how=${4:-file} status=0
    printf '%s' "$2" > want.out
    printf '%s' "$3" > want.err
    case $how in
        file) "$wesole" > got.out 2> got.err || status=$? ;;
        full) "$wesole" > /dev/full 2> got.err || status=$?; : > got.out ;;
        closed) "$wesole" >&- 2> got.err || status=$?; : > got.out ;;
    esac
    cmp -s want.out got.out || fail "standard output differs: $(cmp want.out got.out 2>&1 || true)"
    cmp -s want.err got.err || fail "standard error is '$(cat got.err)', not '$(cat want.err)'"
    [ "$status" = "$want_status" ] || fail "exit status $status, not $want_status"
}

trace_174=$'1\t.....1\t4\t'

case $case_name in
more_than_2001)
    # 667 times "1 7 4" is 2001 integers; what follows is never read.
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
    if [ "$(id -u)" != 0 ]; then
        expect 1 "" $'wesole: liczby.txt: Permission denied\n'
    else
        # Root reads any file: run as nobody, with a copy of the program
        # that nobody may run, in a folder that nobody may enter.
        command -v setpriv > /dev/null || { echo "SKIP: running as root and setpriv is missing"; exit 77; }
        id nobody > /dev/null 2>&1 || { echo "SKIP: running as root and there is no user nobody"; exit 77; }
        chmod 755 "$work"
        cp "$wesole" ./wesole
        status=0
        setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups ./wesole > got.out 2> got.err || status=$?
        [ ! -s got.out ] || fail "wrote to standard output"
        [ "$(cat got.err)" = "wesole: liczby.txt: Permission denied" ] || fail "standard error is '$(cat got.err)'"
        [ "$status" = 1 ] || fail "exit status $status"
    fi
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
bad_item_after_2001)
    { repeat $'7\n' 2001; printf 'abc\n'; } > liczby.txt
    expect 0 "$(repeat $'.....1\t' 2001)"$'2001\t2001' ""
    ;;
dev_full)
    repeat $'7\n' 2001 > liczby.txt
    expect 1 "" $'wesole: write error: No space left on device\n' full
    ;;
stdout_closed)
    repeat $'7\n' 2001 > liczby.txt
    expect 1 "" $'wesole: write error: Bad file descriptor\n' closed
    ;;
*)
    fail "no case named $case_name"
    ;;
esac
echo "PASS: $case_name"
