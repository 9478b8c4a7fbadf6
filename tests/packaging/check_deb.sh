#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from a finished build and checks it as a
# distribution would: lintian --pedantic finds nothing, not even an
# informational tag, and the package carries its copyright, changelog, manual
# page and an extended description. With --hardened it also insists on
# Debian's hardening (fortified calls, read-only relocations bound at
# start-up), which only a build configured with dpkg-buildflags has.
#
#   check_deb.sh BUILD_DIR [--hardened]
set -euo pipefail
build="$1"
hardened="${2:-}"

(cd "$build" && cpack -G DEB >/dev/null)
# The package just made is the newest in the build folder.
deb=""
for file in "$build"/zifferion_*.deb; do
    if [ -z "$deb" ] || [ "$file" -nt "$deb" ]; then deb="$file"; fi
done

fail=0
contents="$(dpkg-deb --contents "$deb")"
for path in ./usr/bin/zifferion ./usr/share/doc/zifferion/copyright \
            ./usr/share/doc/zifferion/changelog.gz ./usr/share/man/man6/zifferion.6.gz; do
    if ! grep -q " $path\$" <<<"$contents"; then
        echo "missing in the package: $path" >&2
        fail=1
    fi
done
description_lines="$(dpkg-deb --field "$deb" Description | wc -l)"
if [ "$description_lines" -lt 3 ]; then
    echo "the package has no extended description" >&2
    fail=1
fi

# Every tag fails the check, informational ones included (an unstripped
# section, say), except that a build without Debian's flags cannot help the
# hardening tags; those count only with --hardened.
# (CI runs as root; lintian's advice against that is no finding.)
report="$(lintian --pedantic --display-info --fail-on none "$deb" \
              2> >(grep -v 'running with root privileges' >&2))"
if [ "$hardened" != --hardened ]; then
    report="$(grep -v '^I: .* hardening-' <<<"$report" || true)"
fi
if [ -n "$report" ]; then
    printf '%s\n' "$report"
    echo "lintian: tags left (see above)" >&2
    fail=1
fi
[ "$fail" -eq 0 ] && echo "ok: $deb"
exit "$fail"
