#!/usr/bin/env bash
# Measures wesole and prints each figure beside the budget the project sets
# for it (see bench/README.md for why these budgets):
#
#   a thousand one-line files in one run at most 0.05 times the time of a
#   run for each; a thousand names missing from a folder of 20,000 files,
#   each with its hint, at most 30 times one name missing from it;
#
#   the worst case against the floor: W, the 2001 largest happy primes
#   below 2^31, against a file holding only 7, both run by wesole side by
#   side: W at most 1.3 times the one-integer run's wall time; a
#   statically linked empty C program shows what any process costs here;
#
#   instructions on W (callgrind): at most 1.3.0's 2,336,302 in all and
#   0.075 times those of coreutils factor on the same numbers; of them the
#   prime test at most 1.4 M, the walks 0.35 M, reading 0.36 M (inclusive
#   counts of ilePierwszych, wpiszSlad and Czytnik::nastepna); and
#   the one-integer file and W with LANG
#   unset, C.UTF-8 and pl_PL.UTF-8;
#
#   then, for W, the 2001 smallest happy integers and 2001 random integers:
#   wall time against a minimal iostream program, instructions against
#   factor and peak memory against the minimal program; time and memory
#   on huge files;
#
#   and all of 10 and 100 million random integers (-n all), on one core
#   (-j 1), against the plain reading loop of bench/plain_read.cpp: the
#   trace at most 1.0 times its wall time, to /dev/null and to a pipe, the
#   counts 0.8 and the table 1.5; at most 100 instructions an integer for
#   the trace and the counts, 250 for the table; at most 4 MiB of memory;
#   the 100 million at most 10.5 times the 10 million; UTF-16 at most
#   twice the time of the same integers in bytes;
#
#   and the 100 million on 8 threads (or as many as there are cores):
#   the counts at least 6 times as fast as on one, the trace 5, the counts
#   within twice the time of cat, and at most 4 MiB of memory a thread;
#
#   and 10 million integers drawn from 1 to 2^64 - 1, on one core, against
#   plain_read --64: the counts at most 1.5 times its wall time, the trace
#   1.6, the table 3; the counts on 8 threads at least 6 times as fast as
#   on one; the table of 100,000 of them at least 100 times as fast as
#   factor; and the 32-bit million at most 1.02 times 1.6.0's instructions.
#
# Timings are medians of samples that alternate the programs compared, so a
# busy machine moves them less, but they are still timings: this is read
# by people, not by CI.
#
#   bash bench/run.sh [SAMPLES]     (default 11 samples of 100 runs each)
set -euo pipefail
cd "$(dirname "$0")/.."
samples=${1:-11}
source tools/text.sh # fill

need=()
command -v hyperfine > /dev/null || need+=(hyperfine)
command -v valgrind > /dev/null || need+=(valgrind)
[ -x /usr/bin/time ] || need+=(time)
command -v factor > /dev/null || need+=(coreutils)
if [ ${#need[@]} -gt 0 ]; then
    echo "bench/run.sh needs what is missing here; on Debian: apt-get install ${need[*]}" >&2
    exit 1
fi

cmake -S . -B build-bench -DBUILD_TESTING=OFF > /dev/null
cmake --build build-bench --target wesole make_inputs plain_read > /dev/null
wesole=$(realpath build-bench/wesole)
make_inputs=$(realpath build-bench/make_inputs)
plain_read=$(realpath build-bench/plain_read)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <iostream>\nint main() { std::cout << 1; }\n' > "$work/minimal.cpp"
g++ -O2 "$work/minimal.cpp" -o "$work/minimal"
minimal=$work/minimal
printf 'int main(void) { return 0; }\n' > "$work/empty.c"
gcc -O2 -static "$work/empty.c" -o "$work/empty"
empty=$work/empty

for input in worst cheap random; do
    mkdir "$work/$input"
    "$make_inputs" "$input" > "$work/$input/liczby.txt"
    "$make_inputs" expected < "$work/$input/liczby.txt" > "$work/$input/expected"
    (cd "$work/$input" && "$wesole" > got)
    cmp -s "$work/$input/expected" "$work/$input/got" || { echo "wesole's output on $input is wrong" >&2; exit 1; }
done
mkdir "$work/one"
printf '7\n' > "$work/one/liczby.txt"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# wall_ms RUNS COMMAND: the median wall time of the command's runs, in
# milliseconds. A failing exit status (bad input) is part of the run.
wall_ms() {
    hyperfine -N -i --warmup 5 --runs "$1" --export-csv "$work/t.csv" "$2" > /dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.4f\n", $4 * 1000 }' "$work/t.csv"
}

# compare A_DIR A_COMMAND B_DIR B_COMMAND: alternating samples of the two,
# each run in its folder; sets a_ms and b_ms to their medians and ratio to
# the median of the samples' ratios.
compare() {
    : > "$work/a" ; : > "$work/b" ; : > "$work/r"
    local a b
    for ((s = 0; s < samples; s++)); do
        a=$(cd "$1" && wall_ms 100 "$2")
        b=$(cd "$3" && wall_ms 100 "$4")
        echo "$a" >> "$work/a"
        echo "$b" >> "$work/b"
        awk -v a="$a" -v b="$b" 'BEGIN { print a / b }' >> "$work/r"
    done
    a_ms=$(printf '%.3f' "$(median < "$work/a")")
    b_ms=$(printf '%.3f' "$(median < "$work/b")")
    ratio=$(printf '%.2f' "$(median < "$work/r")")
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

verdict() { awk -v r="$1" -v b="$2" 'BEGIN { print (r <= b) ? "within" : "OVER" }'; }
budget() { printf '  %-34s %12s   budget %9s   %s\n' "$1" "$2" "$3" "$(verdict "$2" "$3")"; }

echo "wesole $(git rev-parse --short HEAD 2>/dev/null || echo '?') on $(nproc) cores, $(date -u +%F)"
echo
echo "the worst case against the floor (median wall time of $samples samples of 100 runs)"
compare "$work/worst" "$wesole" "$work/one" "$wesole"
w_ms=$a_ms one_ms=$b_ms w_ratio=$ratio
compare "$work/one" "$empty" "$work/one" "$wesole"
printf '  W %s ms, one integer %s ms, a static empty C program %s ms (%s of one integer)\n' \
    "$w_ms" "$one_ms" "$a_ms" "$ratio"
budget "W / one integer, wall" "$w_ratio" 1.3

echo
echo "instructions on W (callgrind)"
cd "$work/worst"
valgrind --tool=callgrind --callgrind-out-file="$work/w.cg" "$wesole" > /dev/null 2> "$work/w.err"
w_insn=$(awk '/Collected/ { print $NF }' "$work/w.err")
factor_insn=$(instructions factor < liczby.txt)
# part NAME: callgrind's inclusive count for the function NAME.
part() {
    callgrind_annotate --inclusive=yes "$work/w.cg" 2> /dev/null |
        awk -v f="$1(" 'index($0, f) { gsub(",", "", $1); print $1; exit }'
}
budget "in all, against 1.3.0" "$w_insn" 2336302
budget "in all, against 1.6.0" "$w_insn" 1844228
budget "in all / factor's $factor_insn" "$(awk -v a="$w_insn" -v b="$factor_insn" 'BEGIN { printf "%.3f", a / b }')" 0.075
budget "prime test (ilePierwszych)" "$(part ilePierwszych)" 1400000
budget "walks (wpiszSlad)" "$(part wpiszSlad)" 350000
budget "reading (Czytnik::nastepna)" "$(part Czytnik::nastepna)" 360000
instructions_one=$(cd "$work/one" && instructions "$wesole")
printf '  %-34s %12s\n' "one integer, in all" "$instructions_one"
budget "W / one integer, instructions" "$(awk -v a="$w_insn" -v b="$instructions_one" 'BEGIN { printf "%.2f", a / b }')" 1.3

# The one-integer file writes a warning, so it pays for setting up the
# language; W writes no message. pl_PL.UTF-8 is Polish only where that
# locale has been generated (localedef -i pl_PL -f UTF-8 pl_PL.UTF-8).
echo
echo "instructions by language: LANG unset, C.UTF-8, pl_PL.UTF-8 ($(locale -a 2> /dev/null |
    grep -qix 'pl_PL.utf8' && echo generated || echo 'not generated: English'))"
# by_language ROW DIR [ARGUMENT]: the instructions of wesole run in DIR
# under each language, with ARGUMENT "-" reading liczby.txt from a pipe.
by_language() {
    local counts=() lang
    for lang in unset C.UTF-8 pl_PL.UTF-8; do
        counts+=("$(
            unset LANG LANGUAGE LC_ALL LC_MESSAGES
            [ "$lang" = unset ] || export LANG=$lang
            cd "$2" && instructions "$wesole" "${@:3}" < <(cat liczby.txt)
        )")
    done
    printf '  %-8s %12s %12s %12s\n' "$1" "${counts[@]}"
}
by_language one "$work/one"
by_language worst "$work/worst"
# W from a pipe names its input "standard input" only in a message, and
# writes none: it pays nothing for Polish.
by_language "W, pipe" "$work/worst" -

echo
echo "by input: wall time against a minimal iostream program, instructions"
echo "against factor, peak memory against the minimal program"
row() { printf '%-6s | %9s %10s %5s | %9s %9s %5s | %10s %11s %5s\n' "$@"; }
row input "wesole ms" "minimal ms" ratio "wesole Ir" "factor Ir" ratio "wesole KiB" "minimal KiB" ratio
for input in worst cheap random; do
    cd "$work/$input"
    compare "$work/$input" "$wesole" "$work/$input" "$minimal"
    ours_i=$(instructions "$wesole")
    factor_i=$(instructions factor < liczby.txt)
    insn_ratio=$(awk -v a="$ours_i" -v b="$factor_i" 'BEGIN { printf "%.3f", a / b }')
    ours_m=$(peak_kb "$wesole")
    theirs_m=$(peak_kb "$minimal")
    mem_ratio=$(awk -v a="$ours_m" -v b="$theirs_m" 'BEGIN { printf "%.2f", a / b }')
    row "$input" "$a_ms" "$b_ms" "$ratio" "$ours_i" "$factor_i" "$insn_ratio" "$ours_m" "$theirs_m" "$mem_ratio"
done
echo "(the output on every input above equals the plain reference's)"

echo
echo "many files: a thousand one-line files, in one run against a run for each"
echo "(median wall time of 5 samples, each run from sh)"
mkdir "$work/many" && cd "$work/many"
for ((k = 1; k <= 1000; k++)); do echo "$k" > "f$k.txt"; done
printf '"$1" -n all -c f*.txt\n' > one_run.sh
printf 'for f in f*.txt; do "$1" -n all -c "$f"; done\n' > each_run.sh
sh_ms() {
    hyperfine -N --warmup 1 --runs 5 --output=null --export-csv "$work/t.csv" "sh $1 $wesole" > /dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.1f\n", $4 * 1000 }' "$work/t.csv"
}
one_run_ms=$(sh_ms one_run.sh)
each_run_ms=$(sh_ms each_run.sh)
[ "$(sh one_run.sh "$wesole" | tail -n 1)" = "$(sh each_run.sh "$wesole" |
    awk -F'\t' '{ b += $1; d += $2 } END { print b "\t" d "\ttotal" }')" ] ||
    { echo "the run of many files counts other than the runs of each" >&2; exit 1; }
printf '  one run %s ms, a run for each %s ms\n' "$one_run_ms" "$each_run_ms"
budget "one run / a run for each, wall" "$(awk -v a="$one_run_ms" -v b="$each_run_ms" 'BEGIN { printf "%.3f", a / b }')" 0.05

echo
echo "missing names: a thousand names missing from a folder of 20,000 files,"
echo "each with its hint, against one name missing from it, whose hint reads"
echo "the folder once as well"
mkdir "$work/missing" && cd "$work/missing"
mkdir folder
(cd folder && seq -f 'f%g.txt' 20000 | xargs touch)
seq -f 'folder/g%g.txt' 1000 | tr '\n' '\0' > many.names
printf 'folder/g1.txt' > one.names
printf '"$1" -c --files0-from=many.names 2> /dev/null || true\n' > many.sh
printf '"$1" -c --files0-from=one.names 2> /dev/null || true\n' > one.sh
many_ms=$(sh_ms many.sh)
one_ms=$(sh_ms one.sh)
printf '  a thousand names %s ms, one name %s ms\n' "$many_ms" "$one_ms"
budget "a thousand names / one, wall" "$(awk -v a="$many_ms" -v b="$one_ms" 'BEGIN { printf "%.1f", a / b }')" 30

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

echo
echo "all of a large file (-n all), on one core, against the plain reading loop"
echo "(bench/plain_read.cpp); median wall time of 5 samples, the file in the page cache"
one_core=()
! command -v taskset > /dev/null || one_core=(taskset -c 0)
"$make_inputs" millions 10 > ten.txt
"$make_inputs" millions 100 > hundred.txt
"$make_inputs" utf16 < ten.txt > ten16.txt
cat ten.txt hundred.txt ten16.txt > /dev/null
# large_ms FILE [ARGUMENT...]: wesole -n all -j 1 on FILE, or the plain
# loop with ARGUMENT "plain", on one core, its output to /dev/null.
large_ms() {
    local file=$1 command=("${one_core[@]}" "$wesole" -n all -j 1)
    shift
    [ "${1:-}" != plain ] || { command=("${one_core[@]}" "$plain_read"); shift; }
    hyperfine -N --warmup 1 --runs 5 --output=null --export-csv "$work/t.csv" \
        "$(printf '%q ' "${command[@]}" "$@" "$file")" > /dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.1f\n", $4 * 1000 }' "$work/t.csv" # the median
}
# piped_ms FILE [ARGUMENT...]: the same, its output to a pipe that cat reads.
piped_ms() {
    local file=$1
    shift
    hyperfine --shell=bash --warmup 1 --runs 5 --export-csv "$work/t.csv" \
        "$(printf '%q ' "${one_core[@]}" "$wesole" -n all -j 1 "$@" "$file") | cat > /dev/null" > /dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.1f\n", $4 * 1000 }' "$work/t.csv"
}
plain_ms=$(large_ms ten.txt plain)
trace_ms=$(large_ms ten.txt)
piped_trace_ms=$(piped_ms ten.txt)
counts_ms=$(large_ms ten.txt -c)
list_ms=$(large_ms ten.txt -l)
utf16_ms=$(large_ms ten16.txt)
hundred_ms=$(large_ms hundred.txt)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '  10 million: plain loop %s ms, trace %s ms (to a pipe %s ms), counts %s ms, table %s ms;\n' \
    "$plain_ms" "$trace_ms" "$piped_trace_ms" "$counts_ms" "$list_ms"
printf '  UTF-16 trace %s ms; 100 million %s ms\n' "$utf16_ms" "$hundred_ms"
budget "trace / plain loop, wall" "$(ratio "$trace_ms" "$plain_ms")" 1.0
budget "trace to a pipe / plain loop, wall" "$(ratio "$piped_trace_ms" "$plain_ms")" 1.0
budget "counts / plain loop, wall" "$(ratio "$counts_ms" "$plain_ms")" 0.8
budget "table / plain loop, wall" "$(ratio "$list_ms" "$plain_ms")" 1.5
budget "UTF-16 / bytes, wall" "$(ratio "$utf16_ms" "$trace_ms")" 2.0
budget "100 million / 10 million, wall" "$(ratio "$hundred_ms" "$trace_ms")" 10.5
head -n 1000000 ten.txt > million.txt
per_integer() { awk -v a="$1" 'BEGIN { printf "%.1f", a / 1000000 }'; }
budget "instructions an integer, trace" "$(per_integer "$(instructions "$wesole" -n all -j 1 million.txt)")" 100
budget "instructions an integer, counts" "$(per_integer "$(instructions "$wesole" -n all -j 1 -c million.txt)")" 100
budget "instructions an integer, table" "$(per_integer "$(instructions "$wesole" -n all -j 1 -l million.txt)")" 250
# 64-bit integers cost the 32-bit files no more than 2 % over 1.6.0's
# 156.7, 130.5 and 529.8
budget "  the trace, 1.02 x 1.6.0's" "$(per_integer "$(instructions "$wesole" -n all -j 1 million.txt)")" 159.8
budget "  the counts, 1.02 x 1.6.0's" "$(per_integer "$(instructions "$wesole" -n all -j 1 -c million.txt)")" 133.1
budget "  the table, 1.02 x 1.6.0's" "$(per_integer "$(instructions "$wesole" -n all -j 1 -l million.txt)")" 540.4
printf '  %-34s %12s\n' "instructions an integer, plain loop" "$(per_integer "$(instructions "$plain_read" million.txt)")"
budget "peak KiB, 10 million" "$(peak_kb "$wesole" -n all -j 1 ten.txt)" 4096
budget "peak KiB, 100 million" "$(peak_kb "$wesole" -n all -j 1 hundred.txt)" 4096
echo "  where the time goes, on a million integers (callgrind, self, by function):"
valgrind --tool=callgrind --callgrind-out-file="$work/m.cg" "$wesole" -n all -j 1 million.txt > /dev/null 2>&1
callgrind_annotate "$work/m.cg" 2> /dev/null |
    awk '/file:function/ { on = 1; getline; next } on && NF { print "    " $0 }' |
    head -n 7 | sed -E 's/\?\?\?://; s/\(anonymous namespace\):://; s/(std::array<bool, 4ul> )?([A-Za-z_:<>0-9]+)\(.*/\2/'

echo
echo "the 100 million on threads (-j), against one thread and against cat"
threads=8
if [ "$(nproc)" -lt 9 ]; then
    threads=$(nproc)
    echo "  (this machine has $(nproc) cores, fewer than 9: -j $threads, and the budgets of -j 8 scaled to it)"
fi
# threads_ms THREADS [ARGUMENT...]: wesole -n all on the 100 million, to /dev/null.
threads_ms() {
    local threads=$1
    shift
    hyperfine -N --warmup 1 --runs 5 --output=null --export-csv "$work/t.csv" \
        "$(printf '%q ' "$wesole" -n all -j "$threads" "$@" hundred.txt)" > /dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.1f\n", $4 * 1000 }' "$work/t.csv"
}
hyperfine -N --warmup 1 --runs 5 --output=null --export-csv "$work/t.csv" "cat hundred.txt" > /dev/null 2>&1
cat_ms=$(awk -F, 'NR == 2 { printf "%.1f\n", $4 * 1000 }' "$work/t.csv")
one_counts_ms=$(threads_ms 1 -c)
many_counts_ms=$(threads_ms "$threads" -c)
one_trace_ms=$(threads_ms 1)
many_trace_ms=$(threads_ms "$threads")
printf '  cat %s ms; counts %s ms at -j 1, %s ms at -j %s; trace %s ms at -j 1, %s ms at -j %s\n' \
    "$cat_ms" "$one_counts_ms" "$many_counts_ms" "$threads" "$one_trace_ms" "$many_trace_ms" "$threads"
budget_min() { printf '  %-34s %12s   budget >= %6s   %s\n' "$1" "$2" "$3" "$(verdict "$3" "$2")"; }
scaled() { awk -v t="$threads" -v b="$1" 'BEGIN { printf "%.2f", b * t / 8 }'; }
budget_min "counts, -j 1 / -j $threads, wall" "$(ratio "$one_counts_ms" "$many_counts_ms")" "$(scaled 6)"
budget_min "trace, -j 1 / -j $threads, wall" "$(ratio "$one_trace_ms" "$many_trace_ms")" "$(scaled 5)"
budget "counts at -j $threads / cat, wall" "$(ratio "$many_counts_ms" "$cat_ms")" 2.0
budget "peak KiB, -j $threads, 100 million" "$(peak_kb "$wesole" -n all -j "$threads" -l hundred.txt)" \
    "$((4096 * threads))"

echo
echo "a file of 64-bit integers: 10 million drawn from 1 to 2^64 - 1, one a line, on one"
echo "core against the plain loop that reads them into a 64-bit value (plain_read --64)"
"$make_inputs" millions64 10 > ten64.txt
plain64_ms=$(large_ms ten64.txt plain --64)
trace64_ms=$(large_ms ten64.txt)
counts64_ms=$(large_ms ten64.txt -c)
list64_ms=$(large_ms ten64.txt -l)
printf '  plain loop %s ms, trace %s ms, counts %s ms, table %s ms\n' \
    "$plain64_ms" "$trace64_ms" "$counts64_ms" "$list64_ms"
budget "trace / plain loop, wall" "$(ratio "$trace64_ms" "$plain64_ms")" 1.6
budget "counts / plain loop, wall" "$(ratio "$counts64_ms" "$plain64_ms")" 1.5
budget "table / plain loop, wall" "$(ratio "$list64_ms" "$plain64_ms")" 3.0
# run_ms COMMAND...: its median wall time, its output to /dev/null.
run_ms() {
    hyperfine -N --warmup 1 --runs 5 --output=null --export-csv "$work/t.csv" "$(printf '%q ' "$@")" > /dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.1f\n", $4 * 1000 }' "$work/t.csv"
}
one64_ms=$(run_ms "$wesole" -n all -j 1 -c ten64.txt)
many64_ms=$(run_ms "$wesole" -n all -j "$threads" -c ten64.txt)
budget_min "counts, -j 1 / -j $threads, wall" "$(ratio "$one64_ms" "$many64_ms")" "$(scaled 6)"
head -n 100000 ten64.txt > factor64.txt
hyperfine --shell=bash --warmup 1 --runs 3 --output=null --export-csv "$work/t.csv" "factor < factor64.txt" > /dev/null 2>&1
factor64_ms=$(awk -F, 'NR == 2 { printf "%.1f\n", $4 * 1000 }' "$work/t.csv")
table64_ms=$(run_ms "$wesole" -n all -j 1 -l factor64.txt)
printf '  100,000 of them: factor %s ms, wesole -n all -l %s ms\n' "$factor64_ms" "$table64_ms"
budget_min "factor / table, wall" "$(ratio "$factor64_ms" "$table64_ms")" 100
echo "  where the time goes, on a million of them, the table (callgrind, self, by function):"
head -n 1000000 ten64.txt > million64.txt
valgrind --tool=callgrind --callgrind-out-file="$work/m64.cg" "$wesole" -n all -j 1 -l million64.txt > /dev/null 2>&1
callgrind_annotate "$work/m64.cg" 2> /dev/null |
    awk '/file:function/ { on = 1; getline; next } on && NF { print "    " $0 }' |
    head -n 7 | sed -E 's/\?\?\?://; s/\(anonymous namespace\):://; s/(std::array<bool, 4ul> )?([A-Za-z_:<>0-9]+)\(.*/\2/'
rm -f ten.txt hundred.txt ten16.txt million.txt ten64.txt factor64.txt million64.txt
