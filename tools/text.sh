# Shell helpers that make the texts of the tests and the benchmarks;
# sourced by tests/e2e.sh and bench/run.sh.

# repeat TEXT N: TEXT N times over.
repeat() {
    local text=
    for ((k = 0; k < $2; k++)); do text+=$1; done
    printf '%s' "$text"
}

# fill BYTES CHAR: BYTES times CHAR.
fill() {
    head -c "$1" /dev/zero | tr '\0' "$2"
}
