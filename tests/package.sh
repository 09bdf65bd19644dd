#!/usr/bin/env bash
# Builds the Debian package from a finished build folder, configured for
# /usr with Debian's flags, and checks what it holds and what it says about
# itself. Needs dpkg-dev, and the file utility with which CPack finds the
# programs whose libraries it lists.
#
#   package.sh BUILD_DIR
#
# Exit status 0: passed; 1: failed.
set -euo pipefail

# fail, package_setup, make_package
source "$(dirname "${BASH_SOURCE[0]}")/packaging.sh"

for tool in dpkg-deb dpkg-shlibdeps file; do
    command -v "$tool" > /dev/null || fail "$tool is missing: apt-get install dpkg-dev file"
done

package_setup "$1"
deb=$out/wesole_${version}_$(dpkg --print-architecture).deb
make_package DEB "$(basename "$deb")"

# The Polish manual page is built where po4a is (CI has it).
polish_page=
[ ! -e "$build/man/pl/wesole.1.gz" ] || polish_page=./usr/share/man/pl/man1/wesole.1.gz
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort)
want=$(printf "%s\n" ./usr/bin/wesole ./usr/share/doc/wesole/changelog.gz ./usr/share/doc/wesole/copyright \
    ./usr/share/locale/pl/LC_MESSAGES/wesole.mo ./usr/share/man/man1/wesole.1.gz $polish_page | sort)
[ "$files" = "$want" ] || fail "the package holds: $files"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wesole ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = math ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer: $(field Maintainer)"
# linked as Debian links its programs: the C++ runtime shared, and named
[[ "$(field Depends)" == *libc6* ]] || fail "Depends, from dpkg-shlibdeps: $(field Depends)"
[[ "$(field Depends)" == *libstdc++6* ]] || fail "Depends has no libstdc++6: $(field Depends)"
[ -n "$(field Description)" ] || fail "no Description"

# The program is built for the package's prefix, and names no other, nor
# the folders it was built from.
dpkg-deb -x "$deb" "$out/root"
needed=$(objdump -p "$out/root/usr/bin/wesole" | sed -n 's/^ *NEEDED *//p' | paste -s -d ' ')
[[ " $needed " == *" libstdc++.so.6 "* ]] || fail "the package's wesole does not link libstdc++ shared: $needed"
for path in /usr/local "$build" "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"; do
    ! grep -qF "$path" "$out/root/usr/bin/wesole" || fail "the package's wesole names $path"
done

# The page inside is the installed program's page.
zcat "$out/root/usr/share/man/man1/wesole.1.gz" | grep -q "^\.TH WESOLE 1 .*wesole $version" ||
    fail "the manual page does not name version $version"
# man finds the Polish page for a Polish user.
if [ -n "$polish_page" ] && locale -a 2> /dev/null | grep -qix 'pl_PL.utf8'; then
    shown=$(LC_ALL=pl_PL.UTF-8 MANPATH="$out/root/usr/share/man" MANPAGER=cat man wesole 2> /dev/null)
    [[ "$shown" == *"SKŁADNIA"* ]] || fail "LANG=pl_PL.UTF-8 man wesole shows: $(head -n 3 <<< "$shown")"
fi
# and, in a locale that any machine has, when asked for it, as the README
# says to in a container
if [ -n "$polish_page" ] && command -v man > /dev/null; then
    shown=$(LC_ALL=C.UTF-8 MANPATH="$out/root/usr/share/man" MANPAGER=cat man -L pl wesole 2> /dev/null)
    [[ "$shown" == *"SKŁADNIA"* ]] || fail "man -L pl wesole shows: $(head -n 3 <<< "$shown")"
fi
# Where /proc is not mounted (a chroot, a minimal container), the program
# cannot tell its own place, and finds the package's catalogues all the
# same. Needs root, for a mount namespace of its own, which a container or
# a chroot whose / is no mount point cannot make.
if [ "$(id -u)" != 0 ] || ! command -v unshare > /dev/null; then
    echo "SKIP: the package's wesole without /proc: that needs root and unshare (util-linux)"
elif ! refused=$(unshare --mount --fork true 2>&1); then
    echo "SKIP: the package's wesole without /proc: no mount namespace here: $refused"
else
    said=$(LANGUAGE=pl LC_ALL=C.UTF-8 unshare --mount --fork sh -c '
        mount -t tmpfs none /proc &&
        mkdir -p /usr/share/locale/pl/LC_MESSAGES &&
        mount --bind "$1/usr/share/locale/pl/LC_MESSAGES" /usr/share/locale/pl/LC_MESSAGES &&
        "$1/usr/bin/wesole" --bogus' sh "$out/root" 2>&1) || true
    [[ "$said" == *"nierozpoznana opcja „--bogus”"* ]] || fail "without /proc the package's wesole said: $said"
fi
# lintian, when it is there (CI installs it): no error and no warning, and
# no hardening missing, which lintian reports only as information.
if command -v lintian > /dev/null; then
    lint=$(lintian -I "$deb" 2>&1 | grep -E '^(E|W): |^I: [^ ]+ hardening-' || true)
    [ -z "$lint" ] || fail "lintian: $lint"
fi
echo "PASS: $(basename "$deb"): $(echo "$files" | wc -l) files; Depends: $(field Depends)"
