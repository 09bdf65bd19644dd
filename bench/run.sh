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
#   trace at most 0.8 times its wall time to /dev/null and 1.0 to a pipe
#   that cat reads, the counts 0.7 and the table 1.8; at most 120
#   instructions an integer for the trace, 100 for the counts, 300 for the
#   table; at most 4 MiB of memory; the 100 million at most 10.5 times the
#   10 million; UTF-16 at most 1.2 times the same integers in bytes;
#
#   and the 100 million on 8 threads (or as many as there are cores): the
#   counts at least 7 times as fast as on one, the trace 6, the counts at
#   most 0.8 times the time of cat reading the file, at most 4 MiB of
#   memory a thread; and the same bytes in a thousand files at most 1.2
#   times the one file;
#
#   and 10 million integers drawn from 1 to 2^64 - 1, on one core, against
#   plain_read --64: the counts at most 1.5 times its wall time, the trace
#   1.6, the table 3; the counts on 8 threads at least 6 times as fast as
#   on one; the table of 100,000 of them at least 100 times as fast as
#   factor; and the 32-bit million at most 1.02 times 1.6.0's instructions.
#
# Each ratio is measured side by side: the program and its yardstick in
# one hyperfine call, one after the other, on the same core where one core
# is meant, in rounds with their order reversed every other round, so that
# a machine that grows busier, or a cache that one warms for the other,
# moves both; the median over the rounds is printed with its range. They
# are still timings: this is read by people, not by CI.
#
#   bash bench/run.sh [ROUNDS]     (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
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
factor=$(command -v factor)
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

# side_by_side [-N] YARDSTICK PROGRAM: the two commands in one hyperfine
# call, in $rounds rounds with their order reversed every other round:
# bash command lines run five times each after a warm-up, or, with -N,
# commands of plain words run a hundred times each with no shell and
# their output to /dev/null, for runs of a millisecond. Sets yard_ms and
# prog_ms to the medians over the rounds of each one's median, and ratio,
# low and high to the median, least and most over the rounds of
# PROGRAM's median / YARDSTICK's.
side_by_side() {
    local options=(--shell=bash --warmup 1 --runs 5)
    if [ "$1" = -N ]; then
        options=(-N -i --warmup 5 --runs 100 --output=null)
        shift
    fi
    : > "$work/rounds"
    local r
    for ((r = 0; r < rounds; r++)); do
        local order=("$1" "$2")
        ((r % 2 == 0)) || order=("$2" "$1")
        hyperfine "${options[@]}" --export-csv "$work/t.csv" "${order[@]}" > /dev/null 2>&1 ||
            { echo "hyperfine failed on: $1 / $2" >&2; exit 1; }
        awk -F, -v turned=$((r % 2)) 'NR == 2 { a = $4 } NR == 3 { b = $4 }
            END { y = turned ? b : a; p = turned ? a : b; print y * 1000, p * 1000, p / y }' \
            "$work/t.csv" >> "$work/rounds"
    done
    yard_ms=$(printf '%.3f' "$(awk '{ print $1 }' "$work/rounds" | median)")
    prog_ms=$(printf '%.3f' "$(awk '{ print $2 }' "$work/rounds" | median)")
    ratio=$(printf '%.3g' "$(awk '{ print $3 }' "$work/rounds" | median)")
    low=$(printf '%.3g' "$(awk '{ print $3 }' "$work/rounds" | sort -g | head -n 1)")
    high=$(printf '%.3g' "$(awk '{ print $3 }' "$work/rounds" | sort -g | tail -n 1)")
}

# callgrind ARGUMENT...: valgrind's callgrind, the program named by its
# path, in an empty environment but for LANG, as the size of the
# environment moves the count of a short run by a per cent or so; and the
# instructions of a run of it.
callgrind() {
    local keep=()
    [ -z "${LANG+set}" ] || keep=("LANG=$LANG")
    env -i "${keep[@]}" "$(command -v valgrind)" --tool=callgrind "$@"
}
instructions() {
    callgrind --callgrind-out-file=/dev/null "$@" 2>&1 > /dev/null | awk '/Collected/ { print $NF }'
}

peak_kb() {
    for _ in 1 2 3 4 5 6 7 8 9; do
        { /usr/bin/time -f %M "$@" 2>&1 > /dev/null || true; } | tail -n 1
    done | median
}

verdict() { awk -v r="$1" -v b="$2" 'BEGIN { print (r <= b) ? "within" : "OVER" }'; }
budget() { printf '  %-34s %12s   budget %9s   %s\n' "$1" "$2" "$3" "$(verdict "$2" "$3")"; }
# ratio_within NAME BUDGET: the last side_by_side's ratio, its range over
# the rounds, and at most BUDGET; ratio_at_least the same, at least BUDGET.
ratio_within() {
    printf '  %-34s %5s (%s-%s)   budget %9s   %s\n' "$1" "$ratio" "$low" "$high" "$2" "$(verdict "$ratio" "$2")"
}
ratio_at_least() {
    printf '  %-34s %5s (%s-%s)   budget >= %6s   %s\n' "$1" "$ratio" "$low" "$high" "$2" "$(verdict "$2" "$ratio")"
}

echo "wesole $(git rev-parse --short HEAD 2>/dev/null || echo '?') on $(nproc) cores, $(date -u +%F)"
echo
echo "the worst case against the floor (side by side, $rounds rounds of 100 runs each)"
side_by_side -N "$wesole $work/one/liczby.txt" "$wesole $work/worst/liczby.txt"
w_ms=$prog_ms one_ms=$yard_ms
ratio_within "W / one integer, wall" 1.3
side_by_side -N "$wesole $work/one/liczby.txt" "$empty"
printf '  W %s ms, one integer %s ms, a static empty C program %s ms (%s of one integer)\n' \
    "$w_ms" "$one_ms" "$prog_ms" "$ratio"

echo
echo "instructions on W (callgrind)"
cd "$work/worst"
callgrind --callgrind-out-file="$work/w.cg" "$wesole" > /dev/null 2> "$work/w.err"
w_insn=$(awk '/Collected/ { print $NF }' "$work/w.err")
factor_insn=$(instructions "$factor" < liczby.txt)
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
printf '  %-34s %12s\n' "W / one integer, instructions" \
    "$(awk -v a="$w_insn" -v b="$instructions_one" 'BEGIN { printf "%.2f", a / b }')"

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
    side_by_side -N "$minimal" "$wesole $work/$input/liczby.txt"
    ours_i=$(instructions "$wesole")
    factor_i=$(instructions "$factor" < liczby.txt)
    insn_ratio=$(awk -v a="$ours_i" -v b="$factor_i" 'BEGIN { printf "%.3f", a / b }')
    ours_m=$(peak_kb "$wesole")
    theirs_m=$(peak_kb "$minimal")
    mem_ratio=$(awk -v a="$ours_m" -v b="$theirs_m" 'BEGIN { printf "%.2f", a / b }')
    row "$input" "$prog_ms" "$yard_ms" "$ratio" "$ours_i" "$factor_i" "$insn_ratio" "$ours_m" "$theirs_m" "$mem_ratio"
done
echo "(the output on every input above equals the plain reference's)"

echo
echo "many files: a thousand one-line files, in one run against a run for each"
echo "(side by side, each run from sh)"
mkdir "$work/many" && cd "$work/many"
for ((k = 1; k <= 1000; k++)); do echo "$k" > "f$k.txt"; done
printf '"$1" -n all -c f*.txt\n' > one_run.sh
printf 'for f in f*.txt; do "$1" -n all -c "$f"; done\n' > each_run.sh
[ "$(sh one_run.sh "$wesole" | tail -n 1)" = "$(sh each_run.sh "$wesole" |
    awk -F'\t' '{ b += $1; d += $2 } END { print b "\t" d "\ttotal" }')" ] ||
    { echo "the run of many files counts other than the runs of each" >&2; exit 1; }
side_by_side "sh each_run.sh $wesole > /dev/null" "sh one_run.sh $wesole > /dev/null"
printf '  one run %s ms, a run for each %s ms\n' "$prog_ms" "$yard_ms"
ratio_within "one run / a run for each, wall" 0.05

echo
echo "missing names: a thousand names missing from a folder of 20,000 files,"
echo "each with its hint, against one name missing from it, whose hint reads"
echo "the folder once as well"
mkdir "$work/missing" && cd "$work/missing"
mkdir folder
(cd folder && seq -f 'f%g.txt' 20000 | xargs touch)
seq -f 'folder/g%g.txt' 1000 | tr '\n' '\0' > many.names
printf 'folder/g1.txt' > one.names
side_by_side "$wesole -c --files0-from=one.names 2> /dev/null || true" \
    "$wesole -c --files0-from=many.names 2> /dev/null || true"
printf '  a thousand names %s ms, one name %s ms\n' "$prog_ms" "$yard_ms"
ratio_within "a thousand names / one, wall" 30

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
echo "all of a large file (-n all), on one core (-j 1), against the plain reading loop"
echo "(bench/plain_read.cpp) in the same hyperfine call, pinned to the same core, in"
echo "$rounds rounds of 5 runs; the file in the page cache"
one_core=
! command -v taskset > /dev/null || one_core="taskset -c 1 "
"$make_inputs" millions 10 > ten.txt
"$make_inputs" millions 100 > hundred.txt
"$make_inputs" utf16 < ten.txt > ten16.txt
cat ten.txt hundred.txt ten16.txt > /dev/null
plain="${one_core}$plain_read ten.txt"
one="${one_core}$wesole -n all -j 1"
side_by_side "$plain" "$one ten.txt"
plain_ms=$yard_ms trace_ms=$prog_ms
ratio_within "trace / plain loop, wall" 0.8
side_by_side "$plain" "$one ten.txt | cat > /dev/null"
piped_ms=$prog_ms
ratio_within "trace to a pipe / plain loop, wall" 1.0
side_by_side "$plain" "$one -c ten.txt"
counts_ms=$prog_ms
ratio_within "counts / plain loop, wall" 0.7
side_by_side "$plain" "$one -l ten.txt"
list_ms=$prog_ms
ratio_within "table / plain loop, wall" 1.8
side_by_side "$one ten.txt" "$one ten16.txt"
utf16_ms=$prog_ms
ratio_within "UTF-16 / bytes, wall" 1.2
side_by_side "$one ten.txt" "$one hundred.txt"
hundred_ms=$prog_ms
ratio_within "100 million / 10 million, wall" 10.5
printf '  10 million: plain loop %s ms, trace %s ms (to a pipe %s ms), counts %s ms, table %s ms;\n' \
    "$plain_ms" "$trace_ms" "$piped_ms" "$counts_ms" "$list_ms"
printf '  UTF-16 trace %s ms; 100 million %s ms\n' "$utf16_ms" "$hundred_ms"
head -n 1000000 ten.txt > million.txt
per_integer() { awk -v a="$1" 'BEGIN { printf "%.1f", a / 1000000 }'; }
trace_ir=$(per_integer "$(instructions "$wesole" -n all -j 1 million.txt)")
counts_ir=$(per_integer "$(instructions "$wesole" -n all -j 1 -c million.txt)")
list_ir=$(per_integer "$(instructions "$wesole" -n all -j 1 -l million.txt)")
budget "instructions an integer, trace" "$trace_ir" 120
budget "instructions an integer, counts" "$counts_ir" 100
budget "instructions an integer, table" "$list_ir" 300
# 64-bit integers cost the 32-bit files no more than 2 % over 1.6.0's
# 156.7, 130.5 and 529.8
budget "  the trace, 1.02 x 1.6.0's" "$trace_ir" 159.8
budget "  the counts, 1.02 x 1.6.0's" "$counts_ir" 133.1
budget "  the table, 1.02 x 1.6.0's" "$list_ir" 540.4
printf '  %-34s %12s\n' "instructions an integer, plain loop" "$(per_integer "$(instructions "$plain_read" million.txt)")"
budget "peak KiB, 10 million" "$(peak_kb "$wesole" -n all -j 1 ten.txt)" 4096
budget "peak KiB, 100 million" "$(peak_kb "$wesole" -n all -j 1 hundred.txt)" 4096
# where_the_time_goes FILE [ARGUMENT...]: callgrind's top functions, self.
where_the_time_goes() {
    callgrind --callgrind-out-file="$work/m.cg" "$wesole" -n all -j 1 "$@" > /dev/null 2>&1
    callgrind_annotate "$work/m.cg" 2> /dev/null |
        awk '/file:function/ { on = 1; getline; next } on && NF { print "    " $0 }' |
        head -n 7 | sed -E 's/\?\?\?://; s/\(anonymous namespace\):://; s/(std::array<bool, 4ul> )?([A-Za-z_:<>0-9]+)\(.*/\2/'
}
for form in trace counts table; do
    echo "  where the time goes, on a million integers, the $form (callgrind, self, by function):"
    case $form in
        trace) where_the_time_goes million.txt ;;
        counts) where_the_time_goes -c million.txt ;;
        table) where_the_time_goes -l million.txt ;;
    esac
done

echo
echo "the 100 million on threads (-j), against one thread and against cat, side by side"
threads=8
if [ "$(nproc)" -lt 9 ]; then
    threads=$(nproc)
    echo "  (this machine has $(nproc) cores, fewer than 9: -j $threads, and the budgets of -j 8 scaled to it)"
fi
scaled() { awk -v t="$threads" -v b="$1" 'BEGIN { printf "%.2f", b * t / 8 }'; }
many="$wesole -n all -j $threads"
side_by_side "cat hundred.txt > /dev/null" "$many -c hundred.txt"
cat_ms=$yard_ms many_counts_ms=$prog_ms
ratio_within "counts at -j $threads / cat, wall" 0.8
side_by_side "$many -c hundred.txt" "$wesole -n all -j 1 -c hundred.txt"
one_counts_ms=$prog_ms
ratio_at_least "counts, -j 1 / -j $threads, wall" "$(scaled 7)"
side_by_side "$many hundred.txt" "$wesole -n all -j 1 hundred.txt"
many_trace_ms=$yard_ms one_trace_ms=$prog_ms
ratio_at_least "trace, -j 1 / -j $threads, wall" "$(scaled 6)"
printf '  cat %s ms; counts %s ms at -j 1, %s ms at -j %s; trace %s ms at -j 1, %s ms at -j %s\n' \
    "$cat_ms" "$one_counts_ms" "$many_counts_ms" "$threads" "$one_trace_ms" "$many_trace_ms" "$threads"
budget "peak KiB, -j $threads, 100 million" "$(peak_kb "$wesole" -n all -j "$threads" -l hundred.txt)" \
    "$((4096 * threads))"
# the same bytes in a thousand files of about 1 MB
mkdir files
split -n l/1000 -a 3 hundred.txt files/part.
side_by_side "$many -c hundred.txt" "$many -c files/part.*"
printf '  a thousand files %s ms, the same bytes in one %s ms, at -j %s\n' "$prog_ms" "$yard_ms" "$threads"
ratio_within "a thousand files / one, -j $threads, wall" 1.2
rm -r files

echo
echo "a file of 64-bit integers: 10 million drawn from 1 to 2^64 - 1, one a line, on one"
echo "core against the plain loop that reads them into a 64-bit value (plain_read --64),"
echo "side by side"
"$make_inputs" millions64 10 > ten64.txt
plain64="${one_core}$plain_read --64 ten64.txt"
side_by_side "$plain64" "$one ten64.txt"
plain64_ms=$yard_ms trace64_ms=$prog_ms
ratio_within "trace / plain loop, wall" 1.6
side_by_side "$plain64" "$one -c ten64.txt"
counts64_ms=$prog_ms
ratio_within "counts / plain loop, wall" 1.5
side_by_side "$plain64" "$one -l ten64.txt"
list64_ms=$prog_ms
ratio_within "table / plain loop, wall" 3.0
printf '  plain loop %s ms, trace %s ms, counts %s ms, table %s ms\n' \
    "$plain64_ms" "$trace64_ms" "$counts64_ms" "$list64_ms"
side_by_side "$many -c ten64.txt" "$wesole -n all -j 1 -c ten64.txt"
ratio_at_least "counts, -j 1 / -j $threads, wall" "$(scaled 6)"
head -n 100000 ten64.txt > factor64.txt
side_by_side "$wesole -n all -j 1 -l factor64.txt" "factor < factor64.txt"
printf '  100,000 of them: factor %s ms, wesole -n all -l %s ms\n' "$prog_ms" "$yard_ms"
ratio_at_least "factor / table, wall" 100
echo "  where the time goes, on a million of them, the table (callgrind, self, by function):"
head -n 1000000 ten64.txt > million64.txt
where_the_time_goes -l million64.txt
rm -f ten.txt hundred.txt ten16.txt million.txt ten64.txt factor64.txt million64.txt
