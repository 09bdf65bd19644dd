#!/usr/bin/env bash
# Writes the template of the message catalogues: every text that the
# sources mark for translation, with its TRANSLATORS comment. The pot and
# update-po build targets and the catalogues test all run this, so there is
# one set of xgettext options.
#
#   make_pot.sh SOURCE_DIR OUTPUT
set -euo pipefail

cd "$1"
output=$2
case $output in /*) ;; *) output=$OLDPWD/$output ;; esac
xgettext --language=C++ --from-code=UTF-8 --keyword=_ --keyword=N_ --keyword=przetlumacz:1,2 \
    --add-comments=TRANSLATORS: --add-location=file --package-name=wesole \
    --msgid-bugs-address=maintainers@wesole.invalid -o "$output" src/*.cpp src/*.h
