#!/usr/bin/env bash
# Runs the README's recipe for one large file over many cores with GNU
# parallel, as it stands there but with three jobs, on a file of three
# million integers, and compares the summed counts with one run's.
#
#   parallel_recipe.sh WESOLE README
set -euo pipefail
wesole=$(realpath "$1")
readme=$(realpath "$2")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# the recipe: its two lines, the pipe at the end of the first
recipe=$(sed -n '/^\$ parallel --pipepart/{N;s/^\$ //;s/\n/ /;p;q}' "$readme")
[ -n "$recipe" ] || fail "the README has no recipe that begins '\$ parallel --pipepart'"
case $recipe in
    *"-a big.txt"*"wesole -n all -c -"*"|"*"awk "*) ;;
    *) fail "the recipe is not one of big.txt, wesole -n all -c - and awk: $recipe" ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
seq 3000000 > big.txt
# parallel's notice goes, and its files stay, in the folder of the test
export HOME=$work PARALLEL=--will-cite PATH="$(dirname "$wesole"):$PATH"
got=$(bash -c "${recipe/parallel /parallel -j 3 }")
want=$("$wesole" -n all -c big.txt)
[ "$got" = "$want" ] || fail "the recipe counts '$got', one run '$want'"
pieces=$(parallel --pipepart -a big.txt --block "$(sed -n 's/.*--block \([^ ]*\).*/\1/p' <<< "$recipe")" -j 3 wc -l | wc -l)
[ "$pieces" -ge 3 ] || fail "the recipe cut the file into $pieces pieces only"
echo "PASS: the README's GNU parallel recipe, on three jobs and $pieces pieces, counts '$got' as one run"
