#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with Debian's hardening flags, checks it with
# lintian, installs it with apt, starts the installed trainer under Xvfb,
# checks that its main window appears and its manual page is found, and
# removes the package again. Needs root or sudo for apt.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${RUN_PACKAGES[@]}" dpkg-dev file lintian man-db xvfb xauth x11-utils

# The compiler and linker flags a Debian package build uses: fortified libc
# calls, stack protector, relocations read-only and bound at start-up. CMake
# does not read CPPFLAGS, so they go in front of CXXFLAGS.
debflags() { (cd "$ROOT" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }

build="$ROOT/build-package"
# Configured every time, so that a build directory from before gets the flags.
cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DZIFFERION_BUILD_TESTS=OFF -DZIFFERION_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(debflags CPPFLAGS) $(debflags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(debflags LDFLAGS)" >/dev/null
cmake --build "$build"
bash "$ROOT/tests/packaging/check_deb.sh" "$build" --hardened
# The package just made is the newest in the build folder.
deb=""
for file in "$build"/zifferion_*.deb; do
    if [ -z "$deb" ] || [ "$file" -nt "$deb" ]; then deb="$file"; fi
done
echo "Paket: $deb"
dpkg-deb --field "$deb" Package Version Depends

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb" >/dev/null
cleanup() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq zifferion >/dev/null || true; }
trap cleanup EXIT

echo "Installiert: $(command -v zifferion)"
manpage="$(man -w 6 zifferion)"
echo "Handbuchseite: $manpage"
# Start the installed program on a private X server and wait for its window.
xvfb-run -a bash -c '
    zifferion &
    pid=$!
    for _ in $(seq 1 100); do
        if xwininfo -root -tree | grep -q "\"Mein Zifferion\""; then
            echo "Hauptfenster erschienen: Mein Zifferion"
            kill "$pid"
            exit 0
        fi
        sleep 0.1
    done
    echo "Hauptfenster nicht erschienen" >&2
    kill "$pid" 2>/dev/null
    exit 1
'
cleanup
trap - EXIT
if command -v zifferion >/dev/null; then
    echo "Entfernen fehlgeschlagen" >&2
    exit 1
fi
echo "Wieder entfernt."
