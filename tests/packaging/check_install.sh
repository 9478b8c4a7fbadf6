#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that a desktop finds the
# program: executable, desktop entry, icons at every size, AppStream metainfo,
# each valid by the desktop's own validators; and that the manual page is
# installed with it, in English and in German. (The documents Debian wants of a
# package come from debian/ and are checked in the package.)
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
expect() {
    if [ -e "$prefix/$1" ]; then echo "ok: $1"; else echo "missing: $1"; fail=1; fi
}
expect bin/zifferion
expect share/applications/de.zifferion.Zifferion.desktop
expect share/metainfo/de.zifferion.Zifferion.metainfo.xml
for size in 16 32 48 64 128 256; do
    expect "share/icons/hicolor/${size}x${size}/apps/zifferion.png"
done
expect share/man/man6/zifferion.6.gz
expect share/man/de/man6/zifferion.6.gz

desktop-file-validate "$prefix/share/applications/de.zifferion.Zifferion.desktop" || fail=1
appstreamcli validate --no-net "$prefix/share/metainfo/de.zifferion.Zifferion.metainfo.xml" || fail=1
grep -q '^Categories=Education;Math;$' "$prefix/share/applications/de.zifferion.Zifferion.desktop" || {
    echo "desktop entry lacks Categories=Education;Math;"; fail=1; }
exit $fail
