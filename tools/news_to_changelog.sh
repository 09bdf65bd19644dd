#!/usr/bin/env bash
# Writes the Debian package's changelog from NEWS, which stays the one
# record of what each version brought:
#
#   news_to_changelog.sh NEWS VERSION MAINTAINER OUTPUT
#
# Each "* VERSION (YYYY-MM-DD HH:MM)" of NEWS, in UTC, becomes an entry; each "** heading"
# under it a "  * " item, with the paragraph below it as its text, and a
# paragraph with no heading an item of its own. VERSION must be the newest
# in NEWS, or nothing is written. The output goes through a temporary file.
set -euo pipefail
news=$1 version=$2 maintainer=$3 output=$4

newest=$(sed -n 's/^\* \([0-9.]*\) ([0-9-]* [0-9:]*)$/\1/p' "$news" | head -n 1)
if [ "$newest" != "$version" ]; then
    echo "news_to_changelog.sh: NEWS begins with version '$newest', not $version: add its entry" >&2
    exit 1
fi

awk -v maintainer="$maintainer" '
    function close_entry() {
        if (date != "") {
            cmd = "date -u -R -d \"" date " UTC\""
            cmd | getline stamp
            close(cmd)
            printf "\n -- %s  %s\n\n", maintainer, stamp
        }
    }
    /^\* [0-9.]+ \([0-9-]+ [0-9:]+\)$/ {
        close_entry()
        version = $2
        date = substr($3, 2) " " substr($4, 1, length($4) - 1)
        printf "wesole (%s) unstable; urgency=medium\n\n", version
        item = 0
        next
    }
    date == "" { next }          # the title, before the first version
    /^\*\* / { sub(/^\*\* /, ""); printf "  * %s\n", $0; item = 1; next }
    /^$/ { item = 0; next }
    { printf item ? "    %s\n" : "  * %s\n", $0; item = 1 }
    END { close_entry() }
' "$news" > "$output.tmp"
mv "$output.tmp" "$output"
