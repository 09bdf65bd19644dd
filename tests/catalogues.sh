#!/usr/bin/env bash
# Checks the message catalogues: that every text the sources mark for
# translation has an entry, translated and not fuzzy, in each language's
# po/LANGUAGE.po, and that msgfmt --check finds nothing wrong in it.
#
#   catalogues.sh SOURCE_DIR LANGUAGE...
set -euo pipefail

source_dir=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$source_dir/po/make_pot.sh" "$source_dir" "$work/wesole.pot"
cd "$source_dir"
for language in "$@"; do
    msgcmp "po/$language.po" "$work/wesole.pot"
    msgfmt --check --statistics -o /dev/null "po/$language.po"
done
echo "PASS: $# catalogue(s) complete, $(($(grep -c '^msgid "' "$work/wesole.pot") - 1)) messages"
