#!/usr/bin/env bash
# Makes the Debian package from a finished build and checks it as a
# distribution would: lintian --pedantic finds no error, warning or pedantic
# issue, and the package carries its copyright, changelog, manual page and an
# extended description.
# With --hardened it also insists on Debian's hardening (fortified calls,
# read-only relocations bound at start-up), which only a build configured
# with dpkg-buildflags has.
#
#   check_deb.sh BUILD_DIR [--hardened]
set -euo pipefail
build="$1"
hardened="${2:-}"

(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/zifferion_*.deb | head -n 1)"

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

# Errors, warnings and pedantic tags fail the check. The hardening tags are
# only informational, so they are asked for where the build has the flags.
# (CI runs as root; lintian's advice against that is no finding.)
info=()
[ "$hardened" = --hardened ] && info=(--display-info)
report="$(lintian --pedantic "${info[@]}" --fail-on none "$deb" \
              2> >(grep -v 'running with root privileges' >&2))"
[ -n "$report" ] && printf '%s\n' "$report"
if grep -E '^[EWP]: ' <<<"$report" >/dev/null; then
    echo "lintian: errors, warnings or pedantic tags left (see above)" >&2
    fail=1
fi
if [ "$hardened" = --hardened ] && grep -E '^[EWIP]: .* hardening-' <<<"$report" >/dev/null; then
    echo "lintian: the program is not hardened (see above)" >&2
    fail=1
fi
[ "$fail" -eq 0 ] && echo "ok: $deb"
exit "$fail"
