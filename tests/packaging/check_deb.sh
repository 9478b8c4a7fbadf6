#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a binary build of the source package as a distribution would:
# lintian --pedantic on the .changes finds nothing, not even an informational
# tag, and the package carries its copyright, changelog, both manual pages,
# desktop files and an extended description.
#
#   check_deb.sh CHANGES_FILE
set -euo pipefail
changes="$1"
dir="$(dirname "$changes")"
deb="$(sed -n 's/^ [0-9a-f]\{64\} [0-9]* \(zifferion_[^ ]*\.deb\)$/\1/p' "$changes" | head -n 1)"
deb="$dir/$deb"

fail=0
contents="$(dpkg-deb --contents "$deb")"
for path in ./usr/bin/zifferion ./usr/share/doc/zifferion/copyright \
            ./usr/share/doc/zifferion/changelog.gz ./usr/share/man/man6/zifferion.6.gz \
            ./usr/share/man/de/man6/zifferion.6.gz \
            ./usr/share/applications/de.zifferion.Zifferion.desktop \
            ./usr/share/metainfo/de.zifferion.Zifferion.metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/zifferion.png; do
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

# Every tag fails the check, informational and pedantic ones included.
# (CI runs as root; lintian's advice against that is no finding.)
report="$(lintian --pedantic --display-info --fail-on none "$changes" \
              2> >(grep -v 'running with root privileges' >&2))"
if [ -n "$report" ]; then
    printf '%s\n' "$report"
    echo "lintian: tags left (see above)" >&2
    fail=1
fi
[ "$fail" -eq 0 ] && echo "ok: $deb"
exit "$fail"
