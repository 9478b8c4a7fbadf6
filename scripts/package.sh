#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package the way a distribution does, from the source
# package in debian/ (dpkg-buildpackage, with Debian's hardening flags),
# checks it with lintian, and runs its installed-package test (autopkgtest,
# on this machine): the installed trainer shows its main window under Xvfb and
# its manual page opens in English and German. The package is removed again
# afterwards. Everything lands in build-deb/: the source tree is copied there
# first, so the checkout stays as it was. Needs root or sudo for apt.
#
#   package.sh [--keep]    --keep leaves the package installed
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

keep="${1:-}"
ensure_packages "${RUN_PACKAGES[@]}" debhelper dpkg-dev file lintian autopkgtest \
    man-db xvfb xauth x11-utils locales

version="$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)"
out="$ROOT/build-deb"
src="$out/zifferion-$version"
rm -rf "$out"
mkdir -p "$src"
# The sources as committed, with changes not yet committed; no build folders.
(cd "$ROOT" && git ls-files -z --cached --others --exclude-standard) |
    (cd "$ROOT" && tar --null --files-from=- --ignore-failed-read -cf -) |
    tar -xf - -C "$src"

echo "== dpkg-buildpackage =="
(cd "$src" && dpkg-buildpackage -us -uc -b)
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
changes="$out/zifferion_${version}_${arch}.changes"
deb="$out/zifferion_${version}_${arch}.deb"

echo "== lintian =="
bash "$ROOT/tests/packaging/check_deb.sh" "$changes"
dpkg-deb --field "$deb" Package Version Depends

echo "== autopkgtest =="
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
if [ "$keep" != --keep ]; then
    trap 'DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq zifferion >/dev/null || true' EXIT
fi
"${sudo[@]}" autopkgtest --output-dir="$out/autopkgtest" "$src" "$deb" -- null
echo "Paket: $deb"
