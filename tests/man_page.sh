#!/usr/bin/env bash
# Checks a manual page: that a linter finds nothing in it, and that every
# kind of message wesole prints is described there and, for the English
# page, in the README. The messages come from running wesole, in the
# page's language, so a new one that the page or the README lacks fails
# here.
#
#   man_page.sh WESOLE MANUAL_PAGE README [LANGUAGE]    (LANGUAGE: en or pl)
set -euo pipefail

wesole=$(realpath "$1")
page=$(realpath "$2")
readme=$(realpath "$3")
language=${4:-en}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# repeat, message_kinds and make_message
source "$(dirname "${BASH_SOURCE[0]}")/../tools/text.sh"
source "$(dirname "${BASH_SOURCE[0]}")/message_kinds.sh"

# Every linter that is here: mandoc and groff each warn of what the other
# lets pass.
linters=groff
if command -v mandoc > /dev/null; then
    lint=$(mandoc -Tlint -Wwarning "$page" 2>&1) || fail "mandoc -Tlint: $lint"
    linters="mandoc and groff"
fi
lint=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1) || true
[ -z "$lint" ] || fail "groff -man -ww: $lint"

# The page as a terminal shows it: the example table on 8-column tab
# stops, the licence's address whole, and in a translated page no word
# hyphenated at a line's end.
shown=$(groff -k -man -Tutf8 "$page" 2> /dev/null | col -b)
grep -qF 'line    integer steps   happy   prime' <<< "$shown" || fail "the example table is not on 8-column tab stops"
grep -qF 'https://opensource.org/license/mit' <<< "$shown" || fail "the licence's address is broken"
if [ "$language" != en ] && grep -q $'\xe2\x80\x90$' <<< "$shown"; then
    fail "a word is hyphenated: $(grep $'\xe2\x80\x90$' <<< "$shown" | head -n 1)"
fi
# Polish typesetting keeps a one-letter word (a, i, o, u, w, z) with the
# next one: no line ends in one, at the width man gives a terminal of 80
# columns, nor at 80 itself.
if [ "$language" = pl ]; then
    for width in 78n 80n; do
        orphan=$(groff -k -man -Tutf8 -rLL=$width "$page" 2> /dev/null | col -b |
            grep -nE '(^|[[:space:]])[aiouwzAIOUWZ]$' | head -n 1 || true)
        [ -z "$orphan" ] || fail "a line ends in a one-letter word at LL=$width: $orphan"
    done
fi

# The page as a reader sees it, one paragraph a line, with groff's
# typographic hyphens and minus signs as the ASCII ones a program writes.
text=$(groff -k -man -Tutf8 -rLL=1000n "$page" 2> /dev/null | col -b | sed 's/\xe2\x80\x90/-/g; s/\xe2\x88\x92/-/g')

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# What varies from run to run in a message, put as the page puts it: a
# sed script for each language.
case $language in
    en)
        run=("$wesole")
        normalise=(
            -e "s/^(wesole: liczby\\.txt: )[A-Z][^;]*; did you mean '.*'\\?\$/\\1REASON; did you mean 'NAME'?/"
            -e 's/^(wesole: liczby\.txt:)[0-9]+: "[^"]*"/\1LINE: "ITEM"/'
            -e 's/only [0-9]+ of/only N of/'
            -e 's/^(wesole: liczby\.txt: )[A-Z].*/\1REASON/'
            -e 's/^(wesole: write error: ).*/\1REASON/'
            -e "s/^(wesole: unrecognized option ).*/\\1'OPTION'/"
            -e "s/^(wesole: invalid option -- ).*/\\1'C'/"
            -e "s/^(wesole: extra operand ).*/\\1'OPERAND'/"
            -e 's/^(wesole: )lista:[0-9]+:/\1LIST:N:/'
            -e "s/^(wesole: invalid number of integers: ).*/\\1'N'/"
            -e "s/^(wesole: invalid number of threads: ).*/\\1'N'/")
        ;;
    pl)
        run=(env LANGUAGE=pl LC_ALL=C.UTF-8 "$wesole")
        normalise=(
            -e 's/^(wesole: liczby\.txt: )[A-Z][^;]*; czy chodziło o „.*”\?$/\1POWÓD; czy chodziło o „NAZWA”?/'
            -e 's/^(wesole: liczby\.txt:)[0-9]+: „[^”]*”/\1WIERSZ: „ELEMENT”/'
            -e 's/tylko [0-9]+ z/tylko N z/'
            -e 's/^(wesole: liczby\.txt: )[A-Z].*/\1POWÓD/'
            -e 's/^(wesole: błąd zapisu: ).*/\1POWÓD/'
            -e 's/^(wesole: nierozpoznana opcja ).*/\1„OPCJA”/'
            -e 's/^(wesole: błędna opcja -- ).*/\1„ZNAK”/'
            -e 's/^(wesole: nadmiarowy argument ).*/\1„ARGUMENT”/'
            -e 's/^(wesole: )lista:[0-9]+:/\1LISTA:N:/'
            -e 's/^(wesole: błędna liczba liczb do sprawdzenia: ).*/\1„N”/'
            -e 's/^(wesole: błędna liczba wątków: ).*/\1„N”/')
        ;;
    *) fail "no placeholders for the language $language" ;;
esac

# message KIND: the message of that kind (message_kinds.sh) that wesole
# prints, normalised; `expected` counts its lines.
message() {
    make_message "$1"
    local input=/dev/null
    [ ! -e stdin ] || input=stdin
    if [ "$message_how" = full ]; then
        "${run[@]}" "${message_args[@]}" < "$input" > /dev/full 2> got.err || true
    else
        "${run[@]}" "${message_args[@]}" < "$input" > /dev/null 2> got.err || true
    fi
    sed -E "${normalise[@]}" got.err
}

checked=0 expected=0
for kind in "${message_kinds[@]}"; do
    make_message "$kind"
    expected=$((expected + $(printf '%s\n' "$message_en" | wc -l)))
    while IFS= read -r line; do
        grep -qF -- "$line" <<< "$text" || fail "the manual page lacks the message '$line'"
        [ "$language" != en ] || grep -qF -- "$line" "$readme" || fail "the README lacks the message '$line'"
        checked=$((checked + 1))
    done < <(message "$kind")
done
[ "$checked" = "$expected" ] || fail "expected $expected message lines from wesole, got $checked"
echo "PASS: $language page lint clean by $linters; $checked messages described"
