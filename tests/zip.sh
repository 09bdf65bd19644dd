#!/usr/bin/env bash
# Builds the Windows zip from a finished Windows build folder and checks it
# as a user would take it: what it holds and how, that the program needs
# no DLL beside it, and that, unpacked into a fresh Wine prefix, it runs
# the example and speaks Polish. Needs unzip, MinGW-w64's objdump and
# Wine.
#
#   zip.sh BUILD_DIR SOURCE_DIR
#
# Exit status 0: passed; 1: failed.
set -euo pipefail

source_dir=$(realpath "$2")
# fail, package_setup, make_package
source "$(dirname "${BASH_SOURCE[0]}")/packaging.sh"

wine=$(command -v wine64 || command -v /usr/lib/wine/wine64 || true)
wineserver=$(command -v wineserver || command -v /usr/lib/wine/wineserver64 || true)
for tool in unzip x86_64-w64-mingw32-objdump "$wine" "$wineserver"; do
    command -v "$tool" > /dev/null || fail "${tool:-wine64} is missing: apt-get install unzip binutils-mingw-w64-x86-64 wine64"
done

package_setup "$1"
# Wine's server outlives the last program by a few seconds and writes to
# its prefix meanwhile: the scratch folder goes once it has ended.
trap 'WINEPREFIX=$out/wine "$wineserver" -w 2> /dev/null; rm -rf "$out"' EXIT
zip=$out/wesole-$version-win64.zip
make_package ZIP "$(basename "$zip")"

# the program and its texts at the zip's top, and nothing else
listed=$(unzip -Z1 "$zip" | sort | paste -s -d ' ')
[ "$listed" = "LICENSE.txt MANUAL.txt NEWS.txt PODRECZNIK.txt README.txt wesole.exe" ] ||
    fail "the zip holds: $listed"
mkdir "$out/unpacked"
unzip -q "$zip" -d "$out/unpacked"
cd "$out/unpacked"

# text as Notepad shows it: UTF-8 with a byte-order mark, every line
# ending in CR LF, saying what the source says; the manuals in their
# languages, with no backspace overstrikes and no word broken at a line's
# end, which a search would miss
for text in README.txt LICENSE.txt NEWS.txt MANUAL.txt PODRECZNIK.txt; do
    [ -s "$text" ] || fail "$text is empty"
    [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$text has no UTF-8 byte-order mark"
    ! grep -q $'[^\r]$\|^$' "$text" || fail "$text has a line that does not end in CR LF"
done
for source in doc/README-windows.txt=README.txt LICENSE=LICENSE.txt NEWS=NEWS.txt; do
    text=${source#*=}
    [ "$(tail -c +4 "$text" | tr -d '\r')" = "$(cat "$source_dir/${source%=*}")" ] || fail "$text is not ${source%=*}"
done
! grep -q $'\b' MANUAL.txt PODRECZNIK.txt || fail "a manual has backspace overstrikes"
! grep -q $'\xe2\x80\x90\r$' MANUAL.txt PODRECZNIK.txt || fail "a manual breaks a word: $(grep $'\xe2\x80\x90\r$' MANUAL.txt PODRECZNIK.txt | head -n 1)"
grep -q '^SYNOPSIS' MANUAL.txt || fail "MANUAL.txt is no English manual: $(head -n 3 MANUAL.txt)"
grep -q '^SKŁADNIA' PODRECZNIK.txt || fail "PODRECZNIK.txt is no Polish manual: $(head -n 3 PODRECZNIK.txt)"
# no advice that holds on Unix alone: no catalogue file, which this build
# never reads, and no factor(1)
unix_only='share/locale|factor\(1\)|man wesole'
! grep -qE "$unix_only" MANUAL.txt PODRECZNIK.txt ||
    fail "a manual has a line for Unix alone: $(grep -E "$unix_only" MANUAL.txt PODRECZNIK.txt | head -n 1)"

# no DLL but those every Windows has
dlls=$(x86_64-w64-mingw32-objdump -p wesole.exe | sed -n 's/^\s*DLL Name: //p' | tr 'a-z' 'A-Z' | sort | paste -s -d ' ')
for dll in $dlls; do
    case $dll in KERNEL32.DLL | MSVCRT.DLL) ;; *) fail "wesole.exe needs $dll" ;; esac
done

# unpacked and run as it is, in a Wine prefix of its own
export WINEPREFIX=$out/wine WINEDEBUG=-all
cp "$source_dir/examples/liczby.txt" .
LC_ALL=C "$wine" wesole.exe > got.out 2> got.err || fail "the example: exit status $?: $(cat got.err)"
cmp -s got.out "$source_dir/tests/golden/example.stdout" || fail "the example's output differs"
# the help in Windows words, in both languages: the program is wesole.exe,
# the terminal a console, a directory a folder
for language in en pl; do
    LANGUAGE=$language LC_ALL=C.UTF-8 "$wine" wesole.exe /? > help.txt 2>&1 || fail "/?: exit status $?: $(cat help.txt)"
    grep -qE '^(Usage|Składnia): wesole\.exe ' help.txt || fail "the $language help's synopsis: $(head -n 1 help.txt)"
    ! grep -qiE 'terminal|director|katalog|man wesole' help.txt ||
        fail "the $language help has Unix words: $(grep -iE 'terminal|director|katalog|man wesole' help.txt | head -n 1)"
done
rm liczby.txt
status=0
LANGUAGE=pl LC_ALL=C.UTF-8 "$wine" wesole.exe > /dev/null 2> got.err || status=$?
[ "$status" = 1 ] && [ "$(tr -d '\r' < got.err)" = 'wesole: liczby.txt: Nie ma takiego pliku ani katalogu' ] ||
    fail "in Polish: exit status $status: $(cat got.err)"
echo "PASS: $(basename "$zip"): $listed; DLLs: $dlls; the example runs, in Polish too"
