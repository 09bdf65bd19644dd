#!/usr/bin/env bash
# Checks the manual page: that a linter finds nothing in it, and that every
# kind of message wesole prints is described both there and in the README.
# The messages come from running wesole, so a new one that the page or the
# README lacks fails here.
#
#   man_page.sh WESOLE MANUAL_PAGE README
set -euo pipefail

wesole=$(realpath "$1")
page=$(realpath "$2")
readme=$(realpath "$3")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if command -v mandoc > /dev/null; then
    lint=$(mandoc -Tlint -Wwarning "$page" 2>&1) || fail "mandoc -Tlint: $lint"
else
    lint=$(groff -man -ww -z "$page" 2>&1) || true
    [ -z "$lint" ] || fail "groff -man -ww: $lint"
fi

# The page as a reader sees it, one paragraph a line.
text=$(groff -man -Tascii -rLL=1000n "$page" 2> /dev/null | col -b)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# message SETUP: the message that wesole prints on standard error after
# SETUP, which may also set the arguments `args`, with what varies from run
# to run put as the page puts it.
message() {
    rm -rf liczby.txt liczby.txt.txt
    local args=()
    eval "$1"
    "$wesole" "${args[@]}" > /dev/full 2> got.err || true
    sed -E -e "s/^(wesole: liczby\\.txt: )[A-Z][^;]*; did you mean '.*'\\?\$/\\1REASON; did you mean 'NAME'?/" \
        -e 's/^(wesole: liczby\.txt:)[0-9]+: "[^"]*"/\1LINE: "ITEM"/' \
        -e 's/only [0-9]+ of/only N of/' \
        -e 's/^(wesole: liczby\.txt: )[A-Z].*/\1REASON/' \
        -e 's/^(wesole: write error: ).*/\1REASON/' \
        -e "s/^(wesole: unrecognized option ).*/\\1'OPTION'/" \
        -e "s/^(wesole: invalid option -- ).*/\\1'C'/" \
        -e "s/^(wesole: extra operand ).*/\\1'OPERAND'/" got.err
}

setups=(
    ":"                                  # no file
    "touch liczby.txt.txt"               # no file, but one of a like name
    "printf '1 x' > liczby.txt"          # not an integer
    "printf '1 0' > liczby.txt"          # out of range
    "printf '7' > liczby.txt"            # too few integers, and then a write error
    ": > liczby.txt"                     # no integers, and then a write error
    "args=(--bogus)"                     # the usage errors
    "args=(-x)"
    "args=(a b)"
    "args=(--list=1)"
)
checked=0
for setup in "${setups[@]}"; do
    while IFS= read -r line; do
        grep -qF -- "$line" <<< "$text" || fail "the manual page lacks the message '$line'"
        grep -qF -- "$line" "$readme" || fail "the README lacks the message '$line'"
        checked=$((checked + 1))
    done < <(message "$setup")
done
[ "$checked" = 16 ] || fail "expected 16 message lines from wesole, got $checked"
echo "PASS: lint clean; $checked messages described in both"
