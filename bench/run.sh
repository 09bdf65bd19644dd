#!/usr/bin/env bash
# Measures wesole against its performance targets and prints each figure
# beside its bound:
#   wall time     on W, the 2001 largest happy primes below 2^31, at most
#                 1.5 times that of a minimal iostream program (g++ -O2);
#   instructions  (callgrind) on W, at most 0.25 times those of coreutils
#                 factor reading the same numbers;
#   peak memory   on W, at most 1.1 times the minimal program's;
# and, to show how the cost moves with the input, the same figures for the
# 2001 smallest happy integers and for 2001 random integers, then time and
# memory on huge files. Timings are medians, so a busy machine moves them
# less, but they are still timings: this is read by people, not by CI.
#
#   bash bench/run.sh [SAMPLES]     (default 11 samples of 100 runs each)
set -euo pipefail
cd "$(dirname "$0")/.."
samples=${1:-11}

need=()
command -v hyperfine > /dev/null || need+=(hyperfine)
command -v valgrind > /dev/null || need+=(valgrind)
[ -x /usr/bin/time ] || need+=(time)
command -v factor > /dev/null || need+=(coreutils)
if [ ${#need[@]} -gt 0 ]; then
    apt-get update && apt-get install -y --no-install-recommends "${need[@]}"
fi

cmake -S . -B build-bench -DBUILD_TESTING=OFF > /dev/null
cmake --build build-bench > /dev/null
wesole=$(realpath build-bench/wesole)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 bench/make_inputs.cpp -o "$work/make_inputs"
printf '#include <iostream>\nint main() { std::cout << 1; }\n' > "$work/minimal.cpp"
g++ -O2 "$work/minimal.cpp" -o "$work/minimal"
minimal=$work/minimal

for input in worst cheap random; do
    mkdir "$work/$input"
    "$work/make_inputs" "$input" > "$work/$input/liczby.txt"
    "$work/make_inputs" expected < "$work/$input/liczby.txt" > "$work/$input/expected"
    (cd "$work/$input" && "$wesole" > got)
    cmp -s "$work/$input/expected" "$work/$input/got" || { echo "wesole's output on $input is wrong" >&2; exit 1; }
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# wall_ms RUNS COMMAND: the median wall time of the command's runs, in
# milliseconds. A failing exit status (bad input) is part of the run.
wall_ms() {
    hyperfine -N -i --warmup 5 --runs "$1" --export-csv "$work/t.csv" "$2" > /dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.4f\n", $4 * 1000 }' "$work/t.csv"
}

# fill BYTES CHAR: BYTES times CHAR.
fill() {
    head -c "$1" /dev/zero | tr '\0' "$2"
}

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 > /dev/null |
        awk '/Collected/ { print $NF }'
}

peak_kb() {
    for _ in 1 2 3 4 5 6 7 8 9; do
        { /usr/bin/time -f %M "$@" 2>&1 > /dev/null || true; } | tail -n 1
    done | median
}

verdict() { awk -v r="$1" -v b="$2" 'BEGIN { print (r <= b) ? "met" : "MISSED" }'; }

echo "wesole $(git rev-parse --short HEAD 2>/dev/null || echo '?') on $(nproc) cores, $(date -u +%F)"
echo
row() { printf '%-6s | %9s %10s %5s | %9s %9s %5s | %10s %11s %5s\n' "$@"; }
row input "wesole ms" "minimal ms" ratio "wesole Ir" "factor Ir" ratio "wesole KiB" "minimal KiB" ratio
for input in worst cheap random; do
    cd "$work/$input"
    # Samples alternate the two programs; the ratio quoted is the median
    # of the samples' ratios.
    : > ratios
    : > ours
    : > theirs
    for ((s = 0; s < samples; s++)); do
        a=$(wall_ms 100 "$wesole")
        b=$(wall_ms 100 "$minimal")
        echo "$a" >> ours
        echo "$b" >> theirs
        awk -v a="$a" -v b="$b" 'BEGIN { print a / b }' >> ratios
    done
    wall_ratio=$(printf '%.2f' "$(median < ratios)")
    ours_i=$(instructions "$wesole")
    factor_i=$(instructions factor < liczby.txt)
    insn_ratio=$(awk -v a="$ours_i" -v b="$factor_i" 'BEGIN { printf "%.3f", a / b }')
    ours_m=$(peak_kb "$wesole")
    theirs_m=$(peak_kb "$minimal")
    mem_ratio=$(awk -v a="$ours_m" -v b="$theirs_m" 'BEGIN { printf "%.2f", a / b }')
    row "$input" "$(printf '%.2f' "$(median < ours)")" "$(printf '%.2f' "$(median < theirs)")" \
        "$wall_ratio" "$ours_i" "$factor_i" "$insn_ratio" "$ours_m" "$theirs_m" "$mem_ratio"
    if [ "$input" = worst ]; then
        worst_line="targets on worst: wall $wall_ratio <= 1.5 $(verdict "$wall_ratio" 1.5);"
        worst_line+=" instructions $insn_ratio <= 0.25 $(verdict "$insn_ratio" 0.25);"
        worst_line+=" peak memory $mem_ratio <= 1.1 $(verdict "$mem_ratio" 1.1)"
    fi
done
echo
echo "$worst_line"
echo "(the output on every input above equals the plain reference's)"

echo
echo "huge files: median wall time over 10 runs, and peak memory"
cd "$work"
mkdir huge && cd huge
huge_case() {
    printf '  %-44s %9.1f ms %7s KiB\n' "$1" "$(wall_ms 10 "$wesole")" "$(peak_kb "$wesole")"
}
for ((k = 0; k < 2001; k++)); do echo 7; done > liczby.txt
huge_case "2001 integers"
truncate -s 1G liczby.txt
huge_case "the same followed by 1 GiB of NUL bytes"
{ printf '7 '; fill 100000000 9; } > liczby.txt
huge_case "one item of 100 MB of digits"
{ fill 100000000 0; printf 7; } > liczby.txt
huge_case "100 MB of zeros, then 7"
fill 100000000 ' ' > liczby.txt
huge_case "100 MB of spaces"
