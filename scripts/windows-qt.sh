#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Qt the Windows trainer links: Debian's own qt6-base source, the
# same version as the host's Qt tools (moc, uic and rcc run on the host),
# cross-compiled with Debian's MinGW-w64 for 64-bit Windows. Only Core, Gui,
# Widgets, PrintSupport and Test are built, with the windows and offscreen
# platforms and the Windows styles.
#
# The result is cached outside the checkout, under
# ${XDG_CACHE_HOME:-$HOME/.cache}/zifferion/, in a folder keyed by the Qt
# version and a hash of its recipe (the MinGW toolchain file and the feature
# choice in cmake/windows-qt-features.cmake), so a second run reuses it and a
# changed recipe builds anew. A build takes about half an hour on two cores.
# The last line printed is the prefix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

step="preparing"
steps=6
n=0
begin() {
    n=$((n + 1))
    step="$1"
    echo "Windows-Qt [$n/$steps]: $step" >&2
}
trap 'echo "Windows-Qt: step \"$step\" failed." >&2' ERR

begin "Debian packages (MinGW-w64, host Qt tools, dpkg-source)"
ensure_packages "${WINDOWS_BUILD_PACKAGES[@]}"

version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)"
recipe_hash="$(cat "$ROOT/cmake/mingw-w64.cmake" "$ROOT/cmake/windows-qt-features.cmake" | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zifferion"
key="qt-${version//[^A-Za-z0-9.]/_}-windows-$recipe_hash"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
    echo "Windows-Qt: reusing $prefix" >&2
    echo "$prefix"
    exit 0
fi

work="$cache/work-$recipe_hash"
rm -rf "$work" "$prefix"
mkdir -p "$cache"
# What an interrupted build of another recipe left.
find "$cache" -mindepth 1 -maxdepth 1 -name 'work-*' -exec rm -rf {} +
mkdir -p "$work"

begin "fetching Debian's qt6-base $version source"
# A private sources list and state folder: the machine's own apt
# configuration stays as it is. The deb-src entries are the machine's own deb
# entries.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
touch "$apt_dir/sources.list"
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
fi
for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
done
for file in /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt_dir/sources.list"
done
apt_private=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
             -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists"
             -o "Dir::Cache=$apt_dir/cache"
             -o "Debug::NoLocking=1"
             -o "APT::Sandbox::User=root")
apt-get "${apt_private[@]}" -qq update
(cd "$work" && apt-get "${apt_private[@]}" -qq source --download-only "qt6-base=$version")

begin "unpacking the source with Debian's patches"
dsc="$(find "$work" -maxdepth 1 -name 'qt6-base_*.dsc' | head -n 1)"
(cd "$work" && dpkg-source --no-check -x "$dsc" src >"$work/unpack.log" 2>&1) ||
    { tail -n 20 "$work/unpack.log" >&2; false; }

begin "configuring Qt for x86_64-w64-mingw32"
# Qt's own toolchain file, which builds of the trainer use, loads the MinGW
# one from where Qt was configured with it: a copy kept with the build, so it
# does not depend on this checkout.
mkdir -p "$prefix"
cp "$ROOT/cmake/mingw-w64.cmake" "$prefix/mingw-w64.cmake"
cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
    -C "$ROOT/cmake/windows-qt-features.cmake" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; false; }

begin "building Qt (ninja's step counter below)"
# Every 50th step: enough to see where the build is, without a thousand
# lines (and Qt's own warnings) in CI's log. The whole log stays in the work
# folder; a failure shows what failed.
status=0
cmake --build "$work/build" 2>&1 | tee "$work/build.log" |
    awk '/^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), p, "/"); if (p[1] % 50 == 0 || p[1] == p[2]) { print; fflush() } }' >&2 ||
    status=$?
if [ "$status" -ne 0 ]; then
    grep -A 25 '^FAILED:' "$work/build.log" | grep -v '^/usr/bin/' | head -n 60 >&2 || true
    echo "Windows-Qt: the whole log is $work/build.log" >&2
    false
fi

begin "installing into $prefix"
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
# Earlier recipes' builds are of no more use.
find "$cache" -mindepth 1 -maxdepth 1 -name 'qt-*-windows-*' ! -name "$key" -exec rm -rf {} +
echo "Windows-Qt: built in $((SECONDS / 60)) min $((SECONDS % 60)) s" >&2
echo "$prefix"
