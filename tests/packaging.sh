# What tests/package.sh and tests/zip.sh share, sourced by both: failing,
# and making a package of a finished build folder with cpack.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# package_setup BUILD_DIR: sets `build` to the folder, `version` to its
# project's version and `out` to a scratch folder, removed at exit.
package_setup() {
    build=$(realpath "$1")
    version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
}

# make_package GENERATOR FILE: makes the package of `build` in `out` with
# cpack, and fails unless it is $out/FILE.
make_package() {
    cpack -G "$1" --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 ||
        fail "cpack: $(cat "$out/cpack.log")"
    [ -f "$out/$2" ] || fail "no $2; cpack wrote: $(ls "$out")"
}
