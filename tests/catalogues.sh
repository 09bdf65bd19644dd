#!/usr/bin/env bash
# Checks the message catalogues: that every text the sources mark for
# translation has an entry, translated and not fuzzy, in each language's
# po/LANGUAGE.po, that msgfmt --check finds nothing wrong in it, and that
# its header names the version being released.
#
#   catalogues.sh SOURCE_DIR VERSION LANGUAGE...
set -euo pipefail

source_dir=$(realpath "$1")
version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$source_dir/po/make_pot.sh" "$source_dir" "$work/wesole.pot"
cd "$source_dir"
for language in "$@"; do
    msgcmp "po/$language.po" "$work/wesole.pot"
    msgfmt --check --statistics -o /dev/null "po/$language.po"
    grep -qx "\"Project-Id-Version: wesole $version\\\\n\"" "po/$language.po" ||
        { echo "FAIL: po/$language.po's Project-Id-Version is not wesole $version"; exit 1; }
done
echo "PASS: $# catalogue(s) complete, $(($(grep -c '^msgid "' "$work/wesole.pot") - 1)) messages"
